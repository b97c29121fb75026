// day_text.cpp -- a day record's texts in UTF-8.
#include "day_text.h"

#include "calendar/calendar.h"
#include "text/cp932.h"

#include <array>
#include <string_view>

namespace zarimek::cal {

// The range test comes first, so rno2name is called only with 0 to 5 and any other index gives an
// empty string.
std::string rokuyo_name(int rokuyo) {
    return rokuyo >= 0 && rokuyo < 6 ? cp932::to_utf8(rno2name(rokuyo)) : "";
}

std::string rokuyo_letter(int rokuyo) {
    // The position in this array is the rokuyo index, so its order has to agree with rno2name:
    // index 0 gives 赤, index 5 gives 大.
    static constexpr std::array<std::string_view, 6> letters = {"赤", "勝", "友", "負", "仏", "大"};
    return rokuyo >= 0 && rokuyo < 6 ? std::string(letters[static_cast<std::size_t>(rokuyo)]) : "";
}

std::string holiday_shown(const day_record& day) {
    // Built on holiday_name, which has already turned a null name into an empty string.
    return holiday_name(day) + (day.holiday_foreseen ? "（予定）" : "");
}

std::string holiday_name(const day_record& day) {
    // A std::string must not be constructed from a null pointer, hence the test.
    return day.holiday_name != nullptr ? day.holiday_name : "";
}

std::string lunar_date(const day_record& day) {
    return std::string(day.leap ? "閏" : "") + std::to_string(day.lunar_month) + "月" +
           std::to_string(day.lunar_day) + "日";
}

std::string era_year_text(era_year year) {
    return std::string(current::era_name(year.era)) +
           (year.year == 1 ? std::string("元") : std::to_string(year.year)) + "年";
}

std::string kanshi_text(int kanshi) {
    return current::kanshi_name(kanshi);
}

std::vector<current::almanac_item> almanac_items(const day_record& day, kind_set kinds,
                                                 std::span<const current::almanac_kind> table) {
    // A record may have been built without its almanac, so this test has to precede the
    // dereference below.
    if (!day.almanac) {
        return {};
    }
    return current::almanac_items(*day.almanac, kinds, table);
}

} // namespace zarimek::cal
