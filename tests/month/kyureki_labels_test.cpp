// The label tables of the old-calendar view, decoded from Shift-JIS and
// compared with their text, with their exact byte widths.
#include "lunisolar_test_support.h"
#include "month/kyureki_labels.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

using lunisolar_test::utf8;

TEST(KyurekiLabels, MonthNames) {
    const char* names[] = {"  睦月", "  如月", "  弥生", "  卯月", "  皐月", "水無月",
                           "  文月", "  葉月", "  長月", "神無月", "  霜月", "  師走"};
    for (std::size_t k = 0; k < 12; ++k) {
        EXPECT_EQ(utf8(zarimek::kyu_tuki_data[k]), names[k]) << k + 1;
        EXPECT_EQ(std::strlen(zarimek::kyu_tuki_data[k].data()), 6u) << k + 1;
    }
}

TEST(KyurekiLabels, DayLabels) {
    const char* labels[] = {" 壱 ", " 弐 ", " 参 ", " 四 ", " 五 ", " 六 ", " 七 ", " 八 ",
                            " 九 ", " 十 ", "拾一", "拾二", "拾三", "拾四", "拾五", "拾六",
                            "拾七", "拾八", "拾九", "弐十", "弐一", "弐二", "弐三", "弐四",
                            "弐五", "弐六", "弐七", "弐八", "弐九", "参十", "参一"};
    for (std::size_t k = 0; k < 31; ++k) {
        EXPECT_EQ(utf8(zarimek::hiQ_data[k]), labels[k]) << k + 1;
        EXPECT_EQ(std::strlen(zarimek::hiQ_data[k].data()), 4u) << k + 1;
        // The independent label builder of the sweep agrees with the table.
        EXPECT_EQ(independent::lunar_day_label(static_cast<int>(k) + 1), labels[k]) << k + 1;
    }
}

TEST(KyurekiLabels, SignsAndLeapMark) {
    EXPECT_EQ(utf8(zarimek::kyu_sign), "  旧");
    EXPECT_EQ(utf8(zarimek::kyu_leap_sign), "旧閏");
    EXPECT_EQ(std::strlen(zarimek::kyu_sign.data()), 4u);
    EXPECT_EQ(std::strlen(zarimek::kyu_leap_sign.data()), 4u);
    EXPECT_EQ(zarimek::cp932::to_utf8(std::string(1, zarimek::leap_mark)), "ｳ");
}

} // namespace
