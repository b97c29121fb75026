// day_text.cpp -- a day record's texts in UTF-8.
#include "day_text.h"

#include "utf8_cache.h"

#include "calendar/calendar.h"

#include <array>
#include <string_view>

namespace zarimek::cal {

// Turns the fields of a day record into UTF-8 text. A rokuyo index outside 0..5 or a null holiday
// name gives an empty string, tested before any lookup.
std::string rokuyo_name(int rokuyo) {
    return rokuyo >= 0 && rokuyo < 6 ? cached_utf8(rno2name(rokuyo)) : "";
}

std::string rokuyo_letter(int rokuyo) {
    // Entry i must stand for the same rokuyo that rno2name(i) names, or the two forms would
    // disagree.
    static constexpr std::array<std::string_view, 6> letters = {"赤", "勝", "友", "負", "仏", "大"};
    return rokuyo >= 0 && rokuyo < 6 ? std::string(letters[static_cast<std::size_t>(rokuyo)]) : "";
}

std::string holiday_name(const day_record& day) {
    return day.holiday_name != nullptr ? cached_utf8(day.holiday_name) : "";
}

// Month and day are printed unchecked, so pass only a day that has a lunar date.
std::string lunar_date(const day_record& day) {
    return std::string(day.leap ? "閏" : "") + std::to_string(day.lunar_month) + "月" +
           std::to_string(day.lunar_day) + "日";
}

} // namespace zarimek::cal
