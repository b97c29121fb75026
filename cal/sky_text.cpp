// place_title, short_clock, sun_cell, moon_cell -- the sky's texts in the
// views.
//
//   at       a place; minute: minutes after midnight 0..1439; day: a day's
//            sky (sky/sky.h), -1 for what it has not
//   returns  UTF-8: the place's name or "LAT,LON"; "H:MM"; the printed
//            cells' lines "日の出 6:51 日の入 16:38", "月の出 0:46 月の入
//            11:44", each leaving out what the day lacks
//
// The printed cells drop the leading zero so that both the Sun's times fit
// one short line of an A4 cell; a name and its time are held together by a
// no-break space (U+00A0), so that a narrower cell breaks between the two.
//
// Calls: nothing.
#include "sky_days.h"

#include <array>
#include <charconv>

namespace zarimek::cal {
namespace {

std::string shortest(double degrees) {
    std::array<char, 32> buffer{};
    const auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), degrees);
    return error == std::errc{} ? std::string(buffer.data(), end) : std::string("?");
}

std::string pair_line(const char* first_name, int first, const char* second_name, int second) {
    std::string line;
    for (const auto& [name, minute] :
         {std::pair{first_name, first}, std::pair{second_name, second}}) {
        if (minute >= 0) {
            line.append(line.empty() ? "" : " ").append(name).append("\u00a0");
            line.append(short_clock(minute));
        }
    }
    return line;
}

} // namespace

std::string place_title(const sky::place& at) {
    if (!at.name.empty()) {
        return at.name;
    }
    std::string title = shortest(at.lat);
    title.append(",").append(shortest(at.lon));
    return title;
}

std::string short_clock(int minute) {
    const int m = minute % 60;
    std::string text = std::to_string(minute / 60);
    text.append(m < 10 ? ":0" : ":").append(std::to_string(m));
    return text;
}

std::string sun_cell(const sky::day_sky& day) {
    return pair_line("日の出", day.sunrise, "日の入", day.sunset);
}

std::string moon_cell(const sky::day_sky& day) {
    return pair_line("月の出", day.moonrise, "月の入", day.moonset);
}

} // namespace zarimek::cal
