// duncan3 -- the second new moon of a month, from the table d.dat.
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

void set_no_new_moon() {
    ad_tbl2.yyyy = kNoNewMoon;
    ad_tbl2.mm = 99;
    ad_tbl2.dd = 99;
}

// The column of the day field that answers for month m in this line, or -1
// when a month field is unreadable.
int day_column(const ddat::Line& duncan_data, std::int16_t m) {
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
    const std::int16_t y = ad_tbl.yyyy;
    const std::int16_t m = ad_tbl.mm;
    if (y < ddat::kFirstYear || y > ddat::kLastYear || m < 1 || m > 12) {
        ad_tbl2.yyyy = kOutOfRange;
        ad_tbl2.mm = kOutOfRange;
        ad_tbl2.dd = kOutOfRange;
        return ad_tbl2;
    }
    const ddat::File fp = ddat::open_ddat();
    if (!fp) {
        ddat::report_missing();
        set_no_new_moon();
        return ad_tbl2;
    }
    ddat::Line duncan_data{};
    std::int16_t dd = 0;
    if (!ddat::read_year_line(fp.get(), y, duncan_data)) {
        set_no_new_moon();
        return ad_tbl2;
    }
    const int column = day_column(duncan_data, m);
    if (column < 0 || !ddat::read_field(duncan_data, column, dd)) {
        set_no_new_moon();
        return ad_tbl2;
    }
    ad_tbl2.yyyy = y;
    ad_tbl2.mm = m;
    ad_tbl2.dd = dd;
    if (ad_tbl2.dd == 99) {
        set_no_new_moon();
    }
    return ad_tbl2;
}

} // namespace zarimek
