// The label tables: Shift-JIS bytes of exactly the given widths, decoded and
// compared with their texts.  This test is compiled without the CP932
// execution charset, so the literals here are UTF-8.
#include "month/month.h"
#include "text/cp932.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string_view>

namespace {

template <std::size_t N>
void expect_label(const std::array<char, N>& field, std::string_view utf8, std::size_t width) {
    const std::string_view sjis(field.data(), std::strlen(field.data()));
    EXPECT_EQ(sjis.size(), width) << utf8;
    EXPECT_EQ(zarimek::cp932::to_utf8(sjis), utf8);
    EXPECT_EQ(zarimek::cp932::from_utf8(utf8).value_or("?"), sjis) << utf8;
    for (std::size_t k = width; k < N; ++k) {
        EXPECT_EQ(field[k], '\0') << utf8;
    }
}

TEST(Labels, DayLabels) {
    const std::string_view days[31] = {
        " １ ", " ２ ", " ３ ", " ４ ", " ５ ", " ６ ", " ７ ", " ８ ", " ９ ", "１０", "１１",
        "１２", "１３", "１４", "１５", "１６", "１７", "１８", "１９", "２０", "２１", "２２",
        "２３", "２４", "２５", "２６", "２７", "２８", "２９", "３０", "３１"};
    for (std::size_t i = 0; i < 31; ++i) {
        expect_label(zarimek::hi_data[i], days[i], 4);
    }
    // " １ " is space, 0x82 0x50, space.
    EXPECT_EQ(std::memcmp(zarimek::hi_data[0].data(), " \x82\x50 ", 5), 0);
}

TEST(Labels, MonthLabels) {
    const std::string_view months[12] = {" １ 月", " ２ 月", " ３ 月", " ４ 月",
                                         " ５ 月", " ６ 月", " ７ 月", " ８ 月",
                                         " ９ 月", "１０月", "１１月", "１２月"};
    for (std::size_t i = 0; i < 12; ++i) {
        expect_label(zarimek::greg_tuki_data[i], months[i], 6);
    }
    // 月 is 0x8C 0x8E.
    EXPECT_EQ(std::memcmp(zarimek::greg_tuki_data[11].data() + 4, "\x8c\x8e", 3), 0);
}

TEST(Labels, BlankText) {
    EXPECT_EQ(std::memcmp(zarimek::blank_text, "    \0", 5), 0);
}

} // namespace
