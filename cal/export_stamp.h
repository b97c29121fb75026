// export_stamp.h -- the moment a run stamps its exports with: the DTSTAMP
// of every iCalendar event and the creation date of a PDF.  Read once a
// run (main.cpp) and handed to both.
//
//   export_time(source_date_epoch, clock, warning)
//     source_date_epoch  the value of SOURCE_DATE_EPOCH, or nullptr when it
//                        is not set
//     clock              the time of the run (seconds since 1970 UTC)
//     returns            SOURCE_DATE_EPOCH when it is a number of seconds
//                        0..253402300799 (to 9999-12-31, for reproducible
//                        output), fixed; else the clock.  A value set but
//                        bad leaves `warning` set to the line to show
//                        (without the program's name) and takes the clock.
//   ics_stamp_text  "20261220T095100Z", UTC
//   iso_stamp_text  "2026-12-20T09:51:00", UTC
#pragma once

#include <ctime>
#include <string>

namespace zarimek::cal {

struct export_stamp {
    std::time_t when = 0; // seconds since 1970-01-01 00:00 UTC
    bool fixed = false;   // given by SOURCE_DATE_EPOCH, not the clock
};

export_stamp export_time(const char* source_date_epoch, std::time_t clock, std::string& warning);

std::string ics_stamp_text(export_stamp stamp);
std::string iso_stamp_text(export_stamp stamp);

} // namespace zarimek::cal
