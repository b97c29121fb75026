// ddat_file -- locates and opens d.dat, reads a year's line and its fields,
// and keeps the flag of a table that could not be opened.
//
// The table is opened by its bare name first, as the program always did, so
// a d.dat in the current directory wins.  Started from another folder, the
// program still finds the copy beside its executable or the installed one
// (install_dir(), set by the build to <prefix>/share/zarimek), and at
// last <the program's folder>/../share/zarimek, for a tree installed under
// another prefix than the one configured.
//
// The folders are worked out once per process (the program's own folder
// asks the kernel for /proc/self/exe); the places are still tried in order
// on every read, so a table that appears in an earlier place, or vanishes,
// is seen at the next read, as the table was always opened anew.
//
// Only a regular file is read: each candidate is opened without blocking
// (a FIFO named d.dat would otherwise hold the program forever) and looked
// at with fstat before a byte is read; anything else counts as missing, and
// is said once on stderr with its path.  A table found but damaged (a line
// that cannot be read) is said once per run on stderr, with the file and
// the year; the readers' answers stay what they are.
#include "calendar/ddat_file.h"

#include "calendar/calendar.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <optional>
#include <set>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <utility>

namespace zarimek {
namespace {

bool open_failed = false;
std::optional<std::vector<std::string>> dirs_override;
std::optional<std::vector<std::string>> dirs_of_this_process; // worked out on first use
std::optional<std::vector<std::string>> data_places;          // d.dat in each of data_dirs()
bool damage_reported = false;
std::set<std::string> not_regular_reported;
std::string found_path; // the table the last open_ddat() found

// `path` as the user can find it again from anywhere.
std::string absolute(const std::string& path) {
    std::error_code ec;
    const std::filesystem::path where = std::filesystem::absolute(path, ec);
    return ec ? path : where.lexically_normal().string();
}

// One line on stderr, "PROGRAM: MESSAGE".
void say(const std::string& message) {
    const std::string line = std::string(program_invocation_short_name) + ": " + message + "\n";
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fflush(stderr);
}

// `path` opened for reading if it is a regular file; closed (null) when it
// cannot be opened, and also (said once) when it is something else.  The
// O_NONBLOCK it was opened with means nothing to a regular file.
ddat::table_file open_regular(const std::string& path) {
    ddat::table_file fd{::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY)};
    if (!fd) {
        return fd;
    }
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode)) {
        if (not_regular_reported.insert(path).second) {
            say(absolute(path) + " is not a regular file; it is not read as the new-moon table");
        }
        return {};
    }
    return fd;
}

void report_damaged(std::int16_t year) {
    if (damage_reported) {
        return;
    }
    damage_reported = true;
    say(absolute(found_path) + " is damaged: the line of year " + std::to_string(year) +
        " cannot be read");
}

} // namespace

bool ddat_open_failed() {
    return open_failed;
}
void ddat_clear_open_failed() {
    open_failed = false;
}

namespace ddat {

namespace {

// The program's own folder, the install location and the relocated share
// folder, as this process finds them.
std::vector<std::string> default_dirs() {
    std::vector<std::string> dirs;
    std::error_code ec;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec && exe.has_parent_path()) {
        dirs.push_back(exe.parent_path().string());
    }
    dirs.emplace_back(install_dir());
    if (!ec && exe.has_parent_path()) {
        const std::filesystem::path relocated =
            (exe.parent_path() / ".." / "share" / "zarimek").lexically_normal();
        if (relocated != std::filesystem::path(install_dir()).lexically_normal()) {
            dirs.push_back(relocated.string());
        }
    }
    return dirs;
}

} // namespace

const std::vector<std::string>& data_dirs() {
    if (dirs_override) {
        return *dirs_override;
    }
    if (!dirs_of_this_process) {
        dirs_of_this_process = default_dirs();
    }
    return *dirs_of_this_process;
}

void set_data_dirs(std::vector<std::string> dirs) {
    dirs_override = std::move(dirs);
    data_places.reset();
}
void reset_data_dirs() {
    dirs_override.reset();
    data_places.reset();
}

table_file::~table_file() {
    if (fd_ >= 0) {
        ::close(fd_);
    }
}

table_file open_ddat(std::string* path) {
    if (!data_places) {
        data_places.emplace();
        for (const std::string& dir : data_dirs()) {
            data_places->push_back((std::filesystem::path(dir) / kFileName).string());
        }
    }
    found_path = kFileName;
    table_file fd = open_regular(kFileName);
    for (const std::string& place : *data_places) {
        if (fd) {
            break;
        }
        found_path = place;
        fd = open_regular(found_path);
    }
    if (fd && path) {
        *path = found_path;
    }
    return fd;
}

void reset_reports() {
    damage_reported = false;
    not_regular_reported.clear();
}

void report_missing() {
    std::fputs(kMissingMessage, stdout);
    std::fputc('\n', stdout);
    open_failed = true;
}

bool read_year_line(const table_file& fd, std::int16_t year, year_line& line) {
    // Formed in 16 bits as the table was always addressed; 623..13973 for the
    // table's years, which the callers have checked.
    const auto offset = static_cast<std::int16_t>((year - kYearBase) * kLineBytes);
    if (::lseek(fd.get(), offset, SEEK_SET) != offset) {
        return false;
    }
    // The line as the standard line read with a limit of kLineBytes takes
    // it: at most 88 characters, up to and including its line feed, then a
    // zero byte; nothing read is the end of the file.
    std::size_t got = 0;
    constexpr auto most = static_cast<std::size_t>(kLineBytes - 1);
    while (got < most) {
        const ssize_t n = ::read(fd.get(), line.data() + got, most - got);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            break;
        }
        got += static_cast<std::size_t>(n);
    }
    if (got == 0) {
        return false;
    }
    const void* feed = std::memchr(line.data(), '\n', got);
    line[feed ? static_cast<std::size_t>(static_cast<const char*>(feed) - line.data()) + 1 : got] =
        '\0';
    // A zero byte inside the line also makes it short.
    const std::size_t length = std::strlen(line.data());
    return length >= static_cast<std::size_t>(kLineChars) &&
           std::strcspn(line.data(), "\r\n") >= static_cast<std::size_t>(kLineChars);
}

bool read_field(const year_line& line, int column, std::int16_t& value) {
    std::array<char, 3> field{line[static_cast<std::size_t>(column)],
                              line[static_cast<std::size_t>(column) + 1], '\0'};
    for (std::size_t i = 0; i < 2; ++i) {
        const char c = field[i];
        if (!((c >= '0' && c <= '9') || c == ' ' || c == '+' || c == '-')) {
            return false;
        }
    }
    value = static_cast<std::int16_t>(std::atoi(field.data()));
    return true;
}

time_parameter read_day(time_parameter& ad_tbl2, std::int16_t year, std::int16_t month,
                        day_column_reader day_column) {
    const auto no_new_moon = [&ad_tbl2] {
        ad_tbl2.yyyy = kNoNewMoon;
        ad_tbl2.mm = 99;
        ad_tbl2.dd = 99;
        return ad_tbl2;
    };
    if (year < kFirstYear || year > kLastYear || month < 1 || month > 12) {
        ad_tbl2.yyyy = kOutOfRange;
        ad_tbl2.mm = kOutOfRange;
        ad_tbl2.dd = kOutOfRange;
        return ad_tbl2;
    }
    const table_file fd = open_ddat();
    if (!fd) {
        report_missing();
        return no_new_moon();
    }
    year_line duncan_data{};
    if (!read_year_line(fd, year, duncan_data)) {
        report_damaged(year);
        return no_new_moon();
    }
    const int column = day_column(duncan_data, month);
    std::int16_t dd = 0;
    if (column < 0 || !read_field(duncan_data, column, dd)) {
        report_damaged(year);
        return no_new_moon();
    }
    ad_tbl2.yyyy = year;
    ad_tbl2.mm = month;
    ad_tbl2.dd = dd;
    if (ad_tbl2.dd == 99) {
        return no_new_moon();
    }
    return ad_tbl2;
}

} // namespace ddat
} // namespace zarimek
