// A second, independent computation of the lunisolar calendar and of the two
// month views, for checking the conversion and the fills: the new moons are
// read straight out of d.dat into one sorted list, each lunation is numbered
// by the first principal term it holds (a lunation without one repeats the
// previous lunation's number as a leap month), and the cells are built from
// labels written here in UTF-8.  Only the solar longitude (jd2sok) and the
// equinox days are taken from the library.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace independent {

// Julian Day of 0:00 JST of a Gregorian date (1583 and later).
double jst_midnight_jd(int y, int m, int d);

// Weekday of a Gregorian date, 0 = Sunday.
int weekday(int y, int m, int d);

// Every new-moon day of the table, as the Julian Day of its 0:00 JST,
// ascending.  Empty when the file cannot be read.
struct new_moon_table {
    std::vector<double> days;
};
new_moon_table read_ddat(const std::string& path);

struct lunar_date {
    bool dated = false;
    bool leap = false;
    int year = 0;
    int month = 0;
    int day = 0;
};
lunar_date lunar_date_of(const new_moon_table& table, int y, int m, int d);

struct cell {
    std::string upper = "    ";
    std::string lower = "    ";
    int color = 0;
};
struct month_view {
    std::string sign; // old-calendar view only
    std::string title;
    std::array<std::array<cell, 6>, 7> cells; // [column][row]
};

month_view rokuyo_view(const new_moon_table& table, int y, int m);
month_view kyureki_view(const new_moon_table& table, int y, int m);

// The labels, UTF-8.
std::string day_label(int d);        // " １ " .. "３１"
std::string month_label(int m);      // " １ 月" .. "１２月"
std::string lunar_day_label(int d);  // " 壱 " .. "参一"
std::string lunar_month_name(int m); // "  睦月" .. "  師走"
std::string rokuyo_name(int n);      // "赤口" .. "大安"

} // namespace independent
