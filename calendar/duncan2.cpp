// duncan2 -- the (first) new moon of a month, from the table d.dat.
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

void set_no_new_moon() {
    ad_tbl2.yyyy = kNoNewMoon;
    ad_tbl2.mm = 99;
    ad_tbl2.dd = 99;
}

} // namespace

time_parameter duncan2(time_parameter ad_tbl) {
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
    if (!ddat::read_year_line(fp.get(), y, duncan_data) ||
        !ddat::read_field(duncan_data, 6 * (m - 1) + 7, dd)) {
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
