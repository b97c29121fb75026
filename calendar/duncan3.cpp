// duncan3 -- the second new moon of a month, from the table d.dat.
//
// Frozen: a reader of the classic conversion, the classic rules' own. Every
// output of the classic rules is pinned (tests/calendar, tests/data), so
// this file changes only to mend a fault an issue names.
//
//   ad_tbl   only yyyy (1870..2020) and mm (1..12) are read
//   returns  yyyy, mm, dd of the month's second new-moon day (JST), or a
//            marker, exactly as duncan2 does: (9999, 99, 99) for none or an
//            unreadable table, (-999, -999, -999) outside the table.
//
// Columns 76-77 name a month that holds a second new moon and 79-80 give its
// day.  A year can hold two such months (only when February holds no new
// moon): columns 81-82 name the other one and 83-84 give its day.  Every
// other month gets the day of columns 85-86, which the table keeps at 99.
// Months are compared by value: " 3" and "03" both name March.
#include "calendar/calendar.h"
#include "calendar/ddat_file.h"

namespace zarimek {
namespace {

time_parameter ad_tbl2;

// The column of the day field that answers for month m in this line, or -1
// when a month field is unreadable.
int day_column(const ddat::year_line& duncan_data, std::int16_t m) {
    std::int16_t mm_data = 0;
    if (!ddat::read_field(duncan_data, 76, mm_data)) {
        return -1;
    }
    if (mm_data == m) {
        return 79;
    }
    // The second month is an addition of this table; a table without it may
    // hold anything in those columns, which then names no month.
    std::int16_t other_mm = 0;
    const bool other_named = ddat::read_field(duncan_data, 81, other_mm) && other_mm == m;
    return other_named ? 83 : 85;
}

} // namespace

time_parameter duncan3(time_parameter ad_tbl) {
    return ddat::read_day(ad_tbl2, ad_tbl.yyyy, ad_tbl.mm, day_column);
}

} // namespace zarimek
