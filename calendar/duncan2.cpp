// duncan2 -- the (first) new moon of a month, from the table d.dat.
//
// Frozen: a reader of the classic conversion, the classic rules' own. Every
// output of the classic rules is pinned (tests/calendar, tests/data), so
// this file changes only to mend a fault an issue names.
//
//   ad_tbl   only yyyy (1870..2020) and mm (1..12) are read
//   returns  yyyy, mm, dd of the new-moon day (JST), or a marker:
//              (9999, 99, 99)    the month holds no new moon, or the table
//                                cannot be opened or read for that line
//              (-999, -999, -999) year or month outside the table (the file
//                                is then not opened)
//            time, min, sec and lon are 0.0.
//
// The file is opened, positioned, read one line and closed on every call;
// nothing is cached.  Month m's day stands in columns 6(m-1)+7 and +8.  A
// table that cannot be opened is reported by ddat::report_missing.
#include "calendar/calendar.h"
#include "calendar/ddat_file.h"

namespace zarimek {
namespace {

time_parameter ad_tbl2;

// Month m's (first) new moon stands in columns 6(m-1)+7 and +8.
int day_column(const ddat::year_line& /*duncan_data*/, std::int16_t m) {
    return 6 * (m - 1) + 7;
}

} // namespace

time_parameter duncan2(time_parameter ad_tbl) {
    return ddat::read_day(ad_tbl2, ad_tbl.yyyy, ad_tbl.mm, day_column);
}

} // namespace zarimek
