// ad2syuku.cpp -- the public-holiday test and the marking of a holiday in
// the month grid.
//
// Frozen: the classic holiday list, the classic rules' own. Every output of
// the classic rules is pinned (tests/month, the screenshots), so this file
// changes only to mend a fault an issue names.
//
// The classic rules' holidays are a fixed table of month and day, the same every year,
// plus the vernal and autumnal equinox days of the year (at 135 deg east).
// No substitute holidays, no days between holidays, no weekday rules.
#include "month/day_record.h"
#include "month/month.h"

namespace zarimek {

int ad2syuku(time_parameter ad_tbl) {
    const int mm = ad_tbl.mm;
    const int dd = ad_tbl.dd;
    switch (mm) {
    case 1:
        return (dd == 1 || dd == 15) ? 1 : 0;
    case 2:
        return (dd == 11) ? 1 : 0;
    case 3:
        return (dd == y2syunbn(ad_tbl.yyyy, 135.0)) ? 1 : 0;
    case 4:
        return (dd == 29) ? 1 : 0;
    case 5:
        return (dd == 3 || dd == 5) ? 1 : 0;
    case 9:
        if (dd == 15) {
            return 1;
        }
        return (dd == y2syuubn(ad_tbl.yyyy, 135.0)) ? 1 : 0;
    case 10:
        return (dd == 10) ? 1 : 0;
    case 11:
        return (dd == 3 || dd == 23) ? 1 : 0;
    case 12:
        return (dd == 23) ? 1 : 0;
    default: // June, July, August and anything that is not a month
        return 0;
    }
}

void grid_mark_holiday(code_grid& line3_data, grid_cursor at, const day_record& day) {
    if (grid_on(at) && day.holiday) {
        grid_cell(line3_data, at) = 0;
    }
}

} // namespace zarimek
