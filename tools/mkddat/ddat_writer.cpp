// make_ddat -- formats the new-moon table d.dat.
//
//   moons    new moons (UT instants) covering the JST days of 1870..2020
//   returns  the file's bytes: 158 lines of 87 characters and CR LF
//
// Line layout (columns from 0; every field two characters, right-aligned,
// 99 for none):
//   0-3    the year
//   6(m-1)+7, +8   day of the first new moon of month m = 1..12
//   76-77  a month that holds a second new moon, 79-80 the day of it
//   81-82  a second month holding a second new moon (only when February
//          holds none can there be two), 83-84 the day of it
//   85-86  99: no new moon is the second of every other month
// The year's line starts at byte (Y - 1863) * 89, after the seven headings.
#include "ddat_writer.h"

#include "jst_day.h"

#include <array>
#include <cstdio>
#include <stdexcept>
#include <string_view>

namespace zarimek::mkddat {
namespace {

constexpr int kNone = 99;

constexpr std::array<std::string_view, kHeadingLines> kHeadings = {
    "d.dat  zarimek new-moon table 1870-2020: JST (UTC+9) calendar days of every new moon",
    "one line per year, 87 chars + CR LF; year Y at byte (Y-1863)*89; 2-char fields, 99=none",
    "cols 7-8,13-14..73-74: day of 1st new moon, Jan..Dec; 76-77/79-80: month/day of a 2nd",
    "cols 81-82/83-84: a 2nd month with two new moons, month/day of its 2nd; 85-86 always 99",
    "new moon: apparent geocentric ecliptic longitudes of Moon and Sun equal, solved in TT",
    "libnova 0.16: ELP2000-82B Moon, VSOP87 Sun, to date + aberration; Delta T Espenak-Meeus",
    "year  Jan   Feb   Mar   Apr   May   Jun   Jul   Aug   Sep   Oct   Nov   Dec 2m 2dXmXd--",
};

void put_field(std::string& line, int column, int value) {
    char text[3];
    std::snprintf(text, sizeof text, "%2d", value);
    line[static_cast<std::size_t>(column)] = text[0];
    line[static_cast<std::size_t>(column) + 1] = text[1];
}

std::string padded(std::string_view text) {
    if (text.size() > kLineChars) {
        throw std::logic_error("make_ddat: heading line too long");
    }
    std::string line(text);
    line.resize(kLineChars, ' ');
    return line + "\r\n";
}

} // namespace

std::string make_ddat(const std::vector<listed_new_moon>& moons) {
    constexpr int kYears = kLastYear - kFirstYear + 1;
    // days[year][month - 1]: the JST days of that month's new moons, in order.
    std::array<std::array<std::vector<int>, 12>, kYears> days;
    for (const listed_new_moon& m : moons) {
        const civil::date d = jst_day(m.jd_ut);
        if (d.year >= kFirstYear && d.year <= kLastYear) {
            days[static_cast<std::size_t>(d.year - kFirstYear)]
                [static_cast<std::size_t>(d.month - 1)]
                    .push_back(d.day);
        }
    }

    std::string file;
    for (std::string_view heading : kHeadings) {
        file += padded(heading);
    }
    for (int y = kFirstYear; y <= kLastYear; ++y) {
        std::string line(kLineChars, ' ');
        char year[5];
        std::snprintf(year, sizeof year, "%04d", y);
        line.replace(0, 4, year);
        std::vector<std::array<int, 2>> seconds; // {month, day}
        for (int m = 1; m <= 12; ++m) {
            const std::vector<int>& d =
                days[static_cast<std::size_t>(y - kFirstYear)][static_cast<std::size_t>(m - 1)];
            if (d.size() > 2) {
                throw std::runtime_error("make_ddat: three new moons in one month");
            }
            put_field(line, 6 * (m - 1) + 7, d.empty() ? kNone : d[0]);
            if (d.size() == 2) {
                seconds.push_back({m, d[1]});
            }
        }
        if (seconds.size() > 2) {
            throw std::runtime_error("make_ddat: more than two months with two new moons");
        }
        seconds.resize(2, {kNone, kNone});
        put_field(line, 76, seconds[0][0]);
        put_field(line, 79, seconds[0][1]);
        put_field(line, 81, seconds[1][0]);
        put_field(line, 83, seconds[1][1]);
        put_field(line, 85, kNone);
        file += line + "\r\n";
    }
    return file;
}

} // namespace zarimek::mkddat
