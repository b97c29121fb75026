/*
 * Turns fixed-width table lines into sorted new-moon midnights, dates single days against that
 * list, and fills month grids from those dates. The two view builders differ in the text they pass
 * to the shared grid filler as a callback and in their headings; both look up each day afresh, so
 * no state passes from one day to the next. Days are compared as Julian Days of JST midnight
 * throughout, so the list and the day sought must come from the same conversion. Whatever cannot
 * be dated ends as blank text, not as an error.
 */
#include "independent_calendar.h"

#include "calendar/calendar.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <string_view>

namespace independent {

namespace {

long day_number(int y, int m, int d) {
    using namespace std::chrono;
    const sys_days days{year{y} / month{static_cast<unsigned>(m)} / day{static_cast<unsigned>(d)}};
    return days.time_since_epoch().count() + 2440588L; // JDN at noon
}

int days_in_month(int y, int m) {
    using namespace std::chrono;
    // std::chrono::last needs its qualifier: the variable being declared has the same name and
    // already hides it here.
    const year_month_day_last last{year{y} / month{static_cast<unsigned>(m)} / std::chrono::last};
    return static_cast<int>(unsigned(last.day()));
}

// Reads a two-character number: " 5" gives 5, two blanks give 0, and a line too short gives -1.
// Blanks are caught first because std::stoi throws on text without digits.
int field(const std::string& line, std::size_t column) {
    if (line.size() < column + 2) {
        return -1;
    }
    const std::string text = line.substr(column, 2);
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos) {
        return 0;
    }
    return std::stoi(text.substr(first));
}

// The first principal term L (a multiple of 30 deg) with from <= L < to,
// counted across 0 deg, as the number of its month; 0 when there is none.
int month_of_span(double from, double to) {
    // A span over 0 deg is unrolled: 345 to 14 becomes 345 to 374, and k = 12 (360 deg) then finds
    // the term and gives month 2.
    if (to < from) {
        to += 360.0;
    }
    for (int k = 0; k <= 12; ++k) {
        const double term = 30.0 * k;
        if (from <= term && term < to) {
            return (k + 1) % 12 + 1; // 0 deg: month 2, 30: 3, ... 330: 1
        }
    }
    return 0;
}

// Concatenation by appending (GCC 12 misreads chains of + at -O3).
std::string join(std::initializer_list<std::string_view> parts) {
    std::string out;
    for (const std::string_view part : parts) {
        out.append(part);
    }
    return out;
}

std::string full_width_digit(int n) {
    // U+FF10 + n is EF BC 90 + n in UTF-8.
    return std::string{"\xEF\xBC"} + static_cast<char>(0x90 + n);
}

// Only March and September depend on the year; the other dates are fixed.
bool holiday(int y, int m, int d) {
    switch (m) {
    case 1:
        return d == 1 || d == 15;
    case 2:
        return d == 11;
    case 3:
        return d == zarimek::y2syunbn(y, 135.0);
    case 4:
        return d == 29;
    case 5:
        return d == 3 || d == 5;
    case 9:
        return d == 15 || d == zarimek::y2syuubn(y, 135.0);
    case 10:
        return d == 10;
    case 11:
        return d == 3 || d == 23;
    case 12:
        return d == 23;
    default:
        return false;
    }
}

// The grid of a month with labels and colours; `lower` gives the lower text
// of a day.
template <typename Lower>
void lay_out(month_view& view, int y, int m, Lower lower) {
    for (int i = 0; i < 7; ++i) {
        for (cell& c : view.cells[static_cast<std::size_t>(i)]) {
            // Clearing each cell leaves the places before the 1st and after the last day blank,
            // while the colour still follows the column.
            c = cell{};
            c.color = i;
        }
    }
    const int first = weekday(y, m, 1);
    for (int d = 1; d <= days_in_month(y, m); ++d) {
        // Places count from the Sunday of the first row. With the 1st on a Wednesday (3), day 5
        // has place 7: column 0, row 1. The largest place, 6 + 30 = 36, is in row 5, so six rows
        // suffice.
        const int place = first + d - 1;
        cell& c =
            view.cells[static_cast<std::size_t>(place % 7)][static_cast<std::size_t>(place / 7)];
        c.upper = day_label(d);
        c.lower = lower(d);
        if (holiday(y, m, d)) {
            // The Sunday column's colour, whatever the weekday.
            c.color = 0;
        }
    }
}

} // namespace

// The day number belongs to noon UT; half a day back is 0h UT, and 0.375 day more is 0h JST.
// 2000-01-01 gives 2451545 - 0.875 = 2451544.125. These fractions are exact in binary, so equal
// days compare equal and differences are whole numbers.
double jst_midnight_jd(int y, int m, int d) {
    return static_cast<double>(day_number(y, m, d)) - 0.5 - 135.0 / 360.0;
}

// Adding 1 makes Sunday 0: 2000-01-01 gives 2451546 % 7 = 6, a Saturday.
int weekday(int y, int m, int d) {
    return static_cast<int>((day_number(y, m, d) + 1) % 7);
}

new_moon_table read_ddat(const std::string& path) {
    new_moon_table table;
    std::ifstream in(path, std::ios::binary);
    const std::string file{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    for (int y = 1870; y <= 2020; ++y) {
        // Records are 89 bytes, the last two being the line end, and the first stands for 1863;
        // 1870 thus starts at byte 623.
        const std::size_t at = static_cast<std::size_t>(y - 1863) * 89;
        if (file.size() < at + 89) {
            // Also the way out for a file that did not open, since it reads as empty. Years
            // already collected are dropped, so a caller gets the whole span or nothing.
            return {};
        }
        const std::string line = file.substr(at, 87);
        for (int m = 1; m <= 12; ++m) {
            const int d = field(line, static_cast<std::size_t>(6 * (m - 1) + 7));
            // 99 marks an entry without a new moon.
            if (d != 99) {
                table.days.push_back(jst_midnight_jd(y, m, d));
            }
        }
        // Up to two months with a second new moon: columns 76/79 and 81/83.
        for (const auto& [month_column, day_column] :
             {std::array<std::size_t, 2>{76, 79}, std::array<std::size_t, 2>{81, 83}}) {
            const int m = field(line, month_column);
            const int d = field(line, day_column);
            if (m != 99 && d != 99) {
                table.days.push_back(jst_midnight_jd(y, m, d));
            }
        }
        if (field(line, 85) != 99) {
            return {}; // a layout this check does not read
        }
    }
    // Second new moons were appended after December's, so the list is out of order until sorted,
    // and the binary search in lunar_date_of relies on the order.
    std::sort(table.days.begin(), table.days.end());
    return table;
}

lunar_date lunar_date_of(const new_moon_table& table, int y, int m, int d) {
    const double day = jst_midnight_jd(y, m, d);
    const auto& nm = table.days;
    // The lunation holding the day: nm[k] <= day < nm[k + 1], with a
    // lunation before it (the leap rule looks one back).
    const auto next = std::upper_bound(nm.begin(), nm.end(), day);
    // Past this test both nm[k - 1] and nm[k + 1] exist. An empty table also leaves here, undated.
    if (next == nm.end() || next - nm.begin() < 2) {
        return {};
    }
    const std::size_t k = static_cast<std::size_t>(next - nm.begin()) - 1;
    // Longitudes are taken at the midnights that open the new-moon days, so a term reached later
    // on a new-moon day counts for the lunation starting that day.
    const double a = zarimek::jd2sok(nm[k]);
    const double b = zarimek::jd2sok(nm[k + 1]);
    lunar_date out;
    out.month = month_of_span(a, b);
    if (out.month == 0) {
        out.leap = true;
        // No term in this lunation: it takes the number of the one before. If that has none
        // either, the day stays undated.
        out.month = month_of_span(zarimek::jd2sok(nm[k - 1]), a);
        if (out.month == 0) {
            return {};
        }
    }
    out.dated = true;
    // The new-moon day itself is day 1; four days later is day 5.
    out.day = static_cast<int>(day - nm[k]) + 1;
    out.year = y;
    // The lunar year starts after the Gregorian one, so month 11 or 12 in January, or 12 in
    // February, still belongs to the year before.
    if ((m == 1 && out.month >= 11) || (m == 2 && out.month == 12)) {
        out.year = y - 1;
    }
    return out;
}

month_view rokuyo_view(const new_moon_table& table, int y, int m) {
    month_view view;
    view.title = month_label(m);
    lay_out(view, y, m, [&](int d) {
        const lunar_date l = lunar_date_of(table, y, m, d);
        // Month 1 day 1 gives index 1, and month 5 day 2 gives 6 % 6 = 0. A leap month starts at
        // the same name as the month it repeats.
        return l.dated ? rokuyo_name((l.month + l.day - 1) % 6) : std::string{"    "};
    });
    return view;
}

month_view kyureki_view(const new_moon_table& table, int y, int m) {
    month_view view;
    // Sign and title describe the lunar month of the 1st only, though a later day may open another
    // one; the leap mark is therefore also set day by day below.
    const lunar_date first = lunar_date_of(table, y, m, 1);
    view.sign = !first.dated ? "    " : first.leap ? "旧閏" : "  旧";
    view.title = first.dated ? lunar_month_name(first.month) : "    ";
    lay_out(view, y, m, [&](int d) {
        const lunar_date l = lunar_date_of(table, y, m, d);
        if (!l.dated) {
            return std::string{"    "};
        }
        return join({lunar_day_label(l.day), l.leap ? "ｳ" : ""});
    });
    return view;
}

// Both forms fill four columns, a full-width digit taking two.
std::string day_label(int d) {
    return d < 10 ? join({" ", full_width_digit(d), " "})
                  : join({full_width_digit(d / 10), full_width_digit(d % 10)});
}

std::string month_label(int m) {
    return join({day_label(m), "月"});
}

std::string lunar_day_label(int d) {
    static const std::array<std::string, 10> units = {"",   "一", "二", "三", "四",
                                                      "五", "六", "七", "八", "九"};
    static const std::array<std::string, 4> small = {"", "壱", "弐", "参"};
    if (d <= 3) {
        return join({" ", small[static_cast<std::size_t>(d)], " "});
    }
    if (d < 10) {
        return join({" ", units[static_cast<std::size_t>(d)], " "});
    }
    if (d == 10) {
        return " 十 ";
    }
    static const std::array<std::string, 4> tens = {"", "拾", "弐", "参"};
    const std::string& ten = tens[static_cast<std::size_t>(d / 10)];
    // units[0] is empty, so round tens need their own sign: 20 gives "弐十", 21 "弐一" and 11 "拾一".
    return join({ten, d % 10 == 0 ? std::string{"十"} : units[static_cast<std::size_t>(d % 10)]});
}

std::string lunar_month_name(int m) {
    static const std::array<std::string, 12> names = {"睦月", "如月",   "弥生", "卯月",
                                                      "皐月", "水無月", "文月", "葉月",
                                                      "長月", "神無月", "霜月", "師走"};
    const std::string& name = names[static_cast<std::size_t>(m - 1)];
    return name.size() == 6 ? join({"  ", name}) : name; // two kanji: two spaces before
}

std::string rokuyo_name(int n) {
    static const std::array<std::string, 6> names = {"赤口", "先勝", "友引",
                                                     "先負", "仏滅", "大安"};
    return names[static_cast<std::size_t>(n)];
}

} // namespace independent
