// calendar.h -- the calendar library: date records, Julian Day, weekday,
// the Sun's longitude, equinox days, the new-moon table readers, the
// lunisolar (old calendar) conversion and the rokuyo cycle.
//
// One operation per source file, each named after the operation.  Every
// instant the library computes with is 0:00 of a calendar day at 135 deg
// east (Japan Standard Time), except the weekday, which is taken at noon UT.
// Nothing here validates its input; see each file for what odd input gives.
// None of the operations is re-entrant (they keep their working records in
// file statics), which the program's single thread allows.
// Names: docs/names.md
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace zarimek {

// A calendar date with a time of day and the longitude (degrees east) of the
// meridian whose local mean time it is: 135.0 is JST, 0.0 is UT.
struct time_parameter {
    std::int16_t yyyy = 0; // year (AD)
    std::int16_t mm = 0;   // month 1..12
    std::int16_t dd = 0;   // day 1..31
    double time = 0.0;     // hours
    double min = 0.0;      // minutes
    double sec = 0.0;      // seconds
    double lon = 0.0;      // degrees east
};

// 0:00 Japan Standard Time of a calendar day (time fields 0.0, lon 135.0):
// the instant every computation of the program works at.
constexpr time_parameter jst_midnight(int yyyy, int mm, int dd) {
    return {static_cast<std::int16_t>(yyyy),
            static_cast<std::int16_t>(mm),
            static_cast<std::int16_t>(dd),
            0.0,
            0.0,
            0.0,
            135.0};
}

// A date of the lunisolar calendar (qreki: q = kyu, 旧暦 kyureki).  uruu (閏,
// leap) is 'Y' in a leap month, else 'N'.
struct qreki_parameter {
    char uruu = 'N';
    std::int16_t yyyy = 0; // lunisolar year, numbered like the Gregorian one
    std::int16_t mm = 0;   // lunisolar month 1..12 (0: no lunisolar date)
    std::int16_t dd = 0;   // lunisolar day 1..30 (0: no lunisolar date)
    double lon = 0.0;      // copied from the converted date
};

// --- dates -------------------------------------------------------------------
double ad2jd(time_parameter ad_tbl); // AD to JD: Julian Day (UT) of a date and time
int ad2youbi(time_parameter ad_tbl); // AD to 曜日 (weekday), 0 = Sunday .. 6 = Saturday

// --- the Sun -----------------------------------------------------------------
double fnc(double in_fnc); // function cosine: cosine of degrees
double fns(double in_fns); // function sine: sine of degrees
double jd2sok(double jd);  // JD to solar 黄経: the Sun's ecliptic longitude, [0, 360) deg

// --- equinox days ------------------------------------------------------------
int y2syunbn(int yyyy, double lon); // year to 春分 (shunbun): day of March of the vernal equinox
int y2syuubn(int yyyy, double lon); // year to 秋分 (shubun): day of September, autumnal equinox

// --- the new-moon table d.dat -------------------------------------------------
// Markers in yyyy/mm/dd of what the readers return.
inline constexpr std::int16_t kNoNewMoon = 9999;  // with mm = dd = 99
inline constexpr std::int16_t kOutOfRange = -999; // all three fields

// The readers of the new-moon table (duncan: the program's name for them).
time_parameter duncan2(time_parameter ad_tbl); // (first) new moon of a month
time_parameter duncan3(time_parameter ad_tbl); // second new moon of a month

// A reader that cannot open d.dat prints its message on standard output and
// raises this flag; the window program reads it to show the message in a
// dialog, and clears it before each calendar it builds.
bool ddat_open_failed();
void ddat_clear_open_failed();

// Where the readers look for d.dat, in order (full paths), and whether one of
// those places holds a table that can be opened (ddat_places.cpp).
std::vector<std::string> ddat_places();
// "" when `place` holds no file or one that can be read, else the reason it
// cannot be ("Permission denied").
std::string ddat_place_problem(const std::string& place);
bool ddat_available();

// --- lunisolar date and rokuyo -------------------------------------------------
// adto9rek: AD to 9 (kyu) reki, 旧暦; ad26you: AD to 6 (roku) yo, 六曜; rno2name:
// rokuyo number to name.  The month table of adto9rek: docs/month-table.md.
qreki_parameter adto9rek(time_parameter ad_tbl); // Gregorian day to lunisolar
int ad26you(time_parameter ad_tbl);              // rokuyo number 0..5 of a day
const char* rno2name(int sixday_no);             // rokuyo name, 4 Shift-JIS bytes

} // namespace zarimek
