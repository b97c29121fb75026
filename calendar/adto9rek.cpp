// adto9rek -- Gregorian day to its date in the old lunisolar calendar.
//
// Frozen: the classic conversion, the classic rules' own. Every output of
// the classic rules is pinned (tests/calendar, tests/month, the
// screenshots), so this file changes only to mend a fault an issue names.
//
//   ad_tbl   the Gregorian day: yyyy, mm, dd are read; time, min and sec
//            are ignored (the day is taken at 0:00 JST); lon is only
//            copied into the result
//   returns  the lunisolar date: uruu 'Y' in a leap month, else 'N';
//            yyyy the lunisolar year (the Gregorian one, or one less for
//            January/February days of months 11/12 of the year before);
//            mm the month 1..12 (a leap month has the number of the month
//            it follows); dd the day 1..30 (1 on the new-moon day);
//            lon = ad_tbl.lon.
//            A day the new-moon table cannot date (before its first new
//            moons of 1870, after its last of 2020, or a table that cannot
//            be read) gets mm = 0, dd = 0, uruu 'N': "no lunisolar date".
//
// The new moons are not computed: the eight candidates of months M-2 .. M+1
// come from the table readers duncan2/duncan3, sorted, and the day falls
// between the previous/current new moon and the next one.  The month is
// numbered by the principal term (a solar longitude that is a multiple of
// 30 deg) that the current lunation holds; a lunation without one is a leap
// month and takes the number of the month before it.  Every instant is
// 0:00 of a calendar day at 135 deg east.
//
// The month table (this header is the one place it is written; its rows
// are explained, with their reasons, in docs/month-table.md).
// P = mae_ok, A = ima_ok, B = tugi_ok: the Sun's longitude (kokei) at the
// previous (maesaku), the current (imasaku) and the next (tugisaku) new-moon
// day.  The first row that holds gives mm and uruu:
//
//   row  condition               mm  uruu    row  condition               mm  uruu
//    1   A <=  30 and  30 < B     3   N       13  P <=  30 and  30 < B     3   Y
//    2   A <=  60 and  60 < B     4   N       14  P <=  60 and  60 < B     4   Y
//    3   A <=  90 and  90 < B     5   N       15  P <=  90 and  90 < B     5   Y
//    4   A <= 120 and 120 < B     6   N       16  P <= 120 and 120 < B     6   Y
//    5   A <= 150 and 150 < B     7   N       17  P <= 150 and 150 < B     7   Y
//    6   A <= 180 and 180 < B     8   N       18  P <= 180 and 180 < B     8   Y
//    7   A <= 210 and 210 < B     9   N       19  P <= 210 and 210 < B     9   Y
//    8   A <= 240 and 240 < B    10   N       20  P <= 240 and 240 < B    10   Y
//    9   A <= 270 and 270 < B    11   N       21  P <= 270 and 270 < B    11   Y
//   10   A <= 300 and 300 < B    12   N       22  P <= 300 and 300 < B    12   Y
//   11   A <= 330 and 330 < B     1   N       23  P <= 330 and 330 < B     1   Y
//   12   A >  330 and B <= 30     2   N       24  P >  330 and B <= 30     2   Y
//   25   the first term L in A .. B read across 0 deg (B + 360 if B < A)   month of L, N
//   26   the first term L in P .. B read across 0 deg                      month of L, Y
//   none of them: no lunisolar date (mm 0, dd 0, uruu N)
//
// (the month of L: 0 deg is month 2, 30 deg month 3, ... 330 deg month 1).
// Then the year rule: January in month 11 or 12, and February in month 12,
// belong to the lunisolar year Y - 1; the leap flag plays no part (a
// January day of a leap 12 is Y - 1 too), and a February day of month 11
// keeps Y.
//
// The steps: (1) the day at 0:00 JST and its Julian Day; (2) duncan2 and
// duncan3 for each of the months M-2 .. M+1, eight Julian Days; (3) their
// exchange sort, ascending; (4) the first candidate from index 2 on later
// than the day is the next new moon, the two below it the current and the
// previous one; when none is later (a January day on or after its last new
// moon, in a year whose February holds none) the next one is the first of
// month M+2; without three new moons of the table around the day there is
// no lunisolar date; (5) the lunisolar day is the days since the current
// new-moon day plus one (a span of more than 30 days means the table
// misses a new moon: no date); (6) P, A, B by jd2sok; (7) the month and
// the leap flag by the rows; (8) the year rule; (9) a copy of the result
// (q_tbl) is returned.
//
// Calls: ad2jd, duncan2, duncan3 (the new-moon table), jd2sok.
// Names: docs/names.md
#include "calendar/calendar.h"
#include "calendar/ddat_layout.h"

#include <array>
#include <cmath>

namespace zarimek {
namespace {

time_parameter toujitu_tbl;
double toujitu_jd = 0.0;
time_parameter work_tbl;
time_parameter work_tbl2;
std::array<double, 8> w_jd{};
double work_jd = 0.0;
double maesaku_jd = 0.0;
double imasaku_jd = 0.0;
double tugisaku_jd = 0.0;
double mae_ok = 0.0;
double ima_ok = 0.0;
double tugi_ok = 0.0;
qreki_parameter q_tbl;

// Working storage of the conversion: module statics, as all the calendar's
// operations keep their working records; each call writes every one of them
// before it reads it.  toujitu = the given day (当日); maesaku, imasaku,
// tugisaku = the previous, current and next new moon (前朔, 今朔, 次朔);
// *_ok = the Sun's longitude (黄経) at each.

// One row of the month table: the principal term L, tested on the span
// that starts at A (rows 1..12) or P (rows 13..24) and ends at B.
struct month_row {
    double term;
    std::int16_t mm;
};

// Rows 1..11 and 13..23 (A or P <= L and L < B); the 0 deg rows 12 and 24
// are written out below (A or P > 330 and B <= 30).
constexpr std::array<month_row, 11> term_rows = {{
    {30.0, 3},
    {60.0, 4},
    {90.0, 5},
    {120.0, 6},
    {150.0, 7},
    {180.0, 8},
    {210.0, 9},
    {240.0, 10},
    {270.0, 11},
    {300.0, 12},
    {330.0, 1},
}};

// Reads month mm of year yyyy (mm may leave 1..12 by one year either way)
// with a reader and gives the Julian Day of what it returned.
double candidate_jd(time_parameter (*reader)(time_parameter), int yyyy, int mm) {
    work_tbl = toujitu_tbl;
    if (mm < 1) {
        mm += 12;
        yyyy -= 1;
    } else if (mm > 12) {
        mm -= 12;
        yyyy += 1;
    }
    if (yyyy != toujitu_tbl.yyyy || mm != toujitu_tbl.mm) {
        work_tbl.dd = 1;
    }
    work_tbl.yyyy = static_cast<std::int16_t>(yyyy);
    work_tbl.mm = static_cast<std::int16_t>(mm);
    work_tbl2 = reader(work_tbl);
    work_tbl2.time = 0.0;
    work_tbl2.min = 0.0;
    work_tbl2.sec = 0.0;
    work_tbl2.lon = 135.0;
    return ad2jd(work_tbl2);
}

// A real new moon of the table, as opposed to a reader's marker: the
// out-of-range marker lies centuries before 1870, the no-new-moon marker
// millennia after 2020.  Bounds: 0:00 JST of 1 Jan 1870 and of 1 Jan 2021.
bool in_table(double jd) {
    static const double first_jd = ad2jd(jst_midnight(ddat::kFirstYear, 1, 1));
    static const double end_jd = ad2jd(jst_midnight(ddat::kLastYear + 1, 1, 1));
    return jd >= first_jd && jd < end_jd;
}

// Rows 1 to 24 of the month table as they are written: the month of the
// first row that holds, or 0 when none does.
std::int16_t month_by_rows(char& uruu) {
    uruu = 'Y';
    for (const month_row& row : term_rows) {
        if (ima_ok <= row.term && row.term < tugi_ok) {
            uruu = 'N';
            return row.mm;
        }
    }
    if (ima_ok > 330.0 && tugi_ok <= 30.0) {
        uruu = 'N';
        return 2;
    }
    for (const month_row& row : term_rows) {
        if (mae_ok <= row.term && row.term < tugi_ok) {
            return row.mm;
        }
    }
    if (mae_ok > 330.0 && tugi_ok <= 30.0) {
        return 2;
    }
    return 0;
}

// Rows 25 and 26: the month of the first principal term L with
// from <= L < to, the span read across the 0 deg wrap (to below from means
// to + 360); 0 if none.
std::int16_t month_of_first_term(double from, double to) {
    if (to < from) {
        to += 360.0;
    }
    const double term = std::ceil(from / 30.0) * 30.0;
    if (!(term < to)) {
        return 0;
    }
    // 0 deg (and 360) is the term of month 2, 30 of month 3, ... 330 of 1.
    const int index = static_cast<int>(term / 30.0) % 12;
    return static_cast<std::int16_t>((index + 1) % 12 + 1);
}

qreki_parameter no_lunisolar_date(const time_parameter& ad_tbl) {
    q_tbl.uruu = 'N';
    q_tbl.yyyy = ad_tbl.yyyy;
    q_tbl.mm = 0;
    q_tbl.dd = 0;
    q_tbl.lon = ad_tbl.lon;
    return q_tbl;
}

} // namespace

qreki_parameter adto9rek(time_parameter ad_tbl) {
    const int Y = ad_tbl.yyyy;
    const int M = ad_tbl.mm;

    // 1. The day: toujitu_tbl at 0:00 JST and its Julian Day.
    toujitu_tbl = jst_midnight(ad_tbl.yyyy, ad_tbl.mm, ad_tbl.dd);
    toujitu_jd = ad2jd(toujitu_tbl);

    // 2. The candidates: the first and the second new moon (duncan2, duncan3)
    // of each of the months M-2 .. M+1, as Julian Days in w_jd.
    for (int k = 0; k < 4; ++k) {
        const int month = M - 2 + k;
        w_jd[static_cast<std::size_t>(2 * k)] = candidate_jd(duncan2, Y, month);
        w_jd[static_cast<std::size_t>(2 * k + 1)] = candidate_jd(duncan3, Y, month);
    }

    // 3. The candidates sorted: exchange sort, ascending; equal values stay
    // where they are.
    for (std::size_t i = 0; i < 7; ++i) {
        for (std::size_t j = i + 1; j < 8; ++j) {
            if (w_jd[i] > w_jd[j]) {
                work_jd = w_jd[i];
                w_jd[i] = w_jd[j];
                w_jd[j] = work_jd;
            }
        }
    }

    // 4. The three new moons around the day: the first candidate from index 2
    // on that is later than the day is the next new moon; the two below it
    // are the previous and the current.  The search ends after index 7.
    std::size_t i = 2;
    char c = 'Y';
    while (c == 'Y' && i < 8) {
        if (w_jd[i] > toujitu_jd) {
            c = 'N';
        } else {
            i = i + 1;
        }
    }
    maesaku_jd = w_jd[i - 2];
    imasaku_jd = w_jd[i - 1];
    if (i < 8 && in_table(w_jd[i])) {
        tugisaku_jd = w_jd[i];
    } else {
        // No new moon of the four months is later than the day (a January
        // day on or after its last new moon when February holds none): the
        // next one is the first new moon of month M + 2.
        tugisaku_jd = candidate_jd(duncan2, Y, M + 2);
    }

    // Without a previous, a current and a next new moon of the table around
    // the day there is no lunisolar date.
    if (!in_table(maesaku_jd) || !in_table(imasaku_jd) || !in_table(tugisaku_jd) ||
        !(maesaku_jd < imasaku_jd) || !(imasaku_jd <= toujitu_jd) || !(toujitu_jd < tugisaku_jd)) {
        return no_lunisolar_date(ad_tbl);
    }

    // 5. The lunisolar day: days since the current new-moon day, plus one.
    // A lunation is 29 or 30 days; anything longer means the table misses a
    // new moon, and the day cannot be dated.
    const double days_since = std::floor(toujitu_jd - imasaku_jd) + 1.0;
    if (!(days_since >= 1.0 && days_since <= 30.0)) {
        return no_lunisolar_date(ad_tbl);
    }
    const auto work_dd = static_cast<std::int16_t>(days_since);

    // 6. The longitudes P, A, B at the three new-moon days.
    mae_ok = jd2sok(maesaku_jd);
    ima_ok = jd2sok(imasaku_jd);
    tugi_ok = jd2sok(tugisaku_jd);

    // 7. The month and the leap flag, by rows 1 to 24 of the month table.  A
    // span none of them reads (one straddling both 330 and 0 deg) is read
    // across the wrap: row 25, the first principal term of the current
    // lunation, else row 26, of the previous one for a leap month.
    char uruu = 'Y';
    std::int16_t mm = month_by_rows(uruu);
    if (mm == 0) {
        mm = month_of_first_term(ima_ok, tugi_ok);
        uruu = 'N';
        if (mm == 0) {
            mm = month_of_first_term(mae_ok, tugi_ok);
            uruu = 'Y';
        }
        if (mm == 0) {
            return no_lunisolar_date(ad_tbl);
        }
    }

    // 8. The result, and the year rule: January in month 11 or 12 and
    // February in month 12 belong to the lunisolar year before.
    q_tbl.mm = mm;
    q_tbl.uruu = uruu;
    q_tbl.yyyy = static_cast<std::int16_t>(Y);
    q_tbl.dd = work_dd;
    q_tbl.lon = ad_tbl.lon;
    if ((M == 1 && (q_tbl.mm == 11 || q_tbl.mm == 12)) || (M == 2 && q_tbl.mm == 12)) {
        q_tbl.yyyy = static_cast<std::int16_t>(Y - 1);
    }

    // 9. A copy of the result goes back to the caller.
    return q_tbl;
}

} // namespace zarimek
