// ddat_file.h -- finding, opening and reading the new-moon table d.dat,
// shared by the two readers duncan2 and duncan3.
#pragma once

#include "calendar/calendar.h"
#include "calendar/ddat_layout.h"

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace zarimek::ddat {

inline constexpr const char* kFileName = "d.dat";

// "データ・ファイルがありませ～ん！" in Shift-JIS, spelled out in bytes so that
// the readers compile the same with compilers that cannot convert literals.
inline constexpr const char* kMissingMessage =
    "\x83\x66\x81\x5b\x83\x5e\x81\x45\x83\x74\x83\x40\x83\x43\x83\x8b"
    "\x82\xaa\x82\xa0\x82\xe8\x82\xdc\x82\xb9\x81\x60\x82\xf1\x81\x49";

// An open descriptor of the table, closed when it goes; false when none.
class table_file {
  public:
    table_file() = default;
    explicit table_file(int fd) : fd_(fd < 0 ? -1 : fd) {}
    table_file(table_file&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
    table_file& operator=(table_file&& other) noexcept {
        std::swap(fd_, other.fd_);
        return *this;
    }
    table_file(const table_file&) = delete;
    table_file& operator=(const table_file&) = delete;
    ~table_file();

    explicit operator bool() const { return fd_ >= 0; }
    int get() const { return fd_; }

  private:
    int fd_ = -1;
};

// The install location of the table: <prefix>/share/zarimek as the build
// configured it.
const char* install_dir();

// The folders searched after the current directory: the program's own
// folder (that of /proc/self/exe), the install location, then
// <the program's folder>/../share/zarimek; worked out once per process.
const std::vector<std::string>& data_dirs();
// Replaces that list (an empty optional restores it); for the tests.
void set_data_dirs(std::vector<std::string> dirs);
void reset_data_dirs();

// Opens d.dat for reading: "d.dat" in the current directory, else in the
// data folders in order, tried anew on every call; only a regular file,
// opened without blocking (anything else is said once on stderr and passed
// over).  False when none can be opened; else `path`, if given, receives
// the one opened.
table_file open_ddat(std::string* path = nullptr);

// The once-per-run notes on stderr (a damaged table, a d.dat that is not a
// regular file) may be given again; for the tests.
void reset_reports();

// The reader's answer to a table that cannot be opened: the message and a
// line feed on standard output, and the flag of ddat_open_failed() raised.
void report_missing();

// One line of the table as read, with room for the terminating zero.
using year_line = std::array<char, 90>;

// Positions at year's line and reads it (at most 88 characters).  False when
// positioning fails, the file ends first, or the line has fewer than 87
// characters before its end.
bool read_year_line(const table_file& fd, std::int16_t year, year_line& line);

// The two-character field at column (0..85) read as the standard atoi does.
// False when it holds anything but digits, blanks or a sign.
bool read_field(const year_line& line, int column, std::int16_t& value);

// Where a reader finds the day it answers for `month` in a year's line: the
// column of a day field, or -1 when the line cannot say.
using day_column_reader = int (*)(const year_line& line, std::int16_t month);

// The walk both readers make, building their answer in their own record
// `ad_tbl2` and returning a copy of it:
//   a year outside 1870..2020 or a month outside 1..12: the out-of-range
//     marker (-999, -999, -999), without opening the file;
//   a table that cannot be opened: report_missing(), and the no-new-moon
//     marker (9999, 99, 99);
//   otherwise the year's line is read and the field at day_column(line,
//     month) gives the day; a day of 99, or a line or field that cannot be
//     read, gives the no-new-moon marker (the latter also said once per run
//     on stderr: the file and the year).
time_parameter read_day(time_parameter& ad_tbl2, std::int16_t year, std::int16_t month,
                        day_column_reader day_column);

} // namespace zarimek::ddat
