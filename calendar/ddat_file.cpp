// ddat_file -- locates and opens d.dat, reads a year's line and its fields,
// and keeps the flag of a table that could not be opened.
//
// The table is opened by its bare name first, as the program always did, so
// a d.dat in the current directory wins.  Started from another folder, the
// program still finds the copy beside its executable or the installed one
// (ZARIMEK_DATA_DIR, set by the build to <prefix>/share/zarimek), and at
// last <the program's folder>/../share/zarimek, for a tree installed under
// another prefix than the one configured.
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

#ifndef ZARIMEK_DATA_DIR
#define ZARIMEK_DATA_DIR "/usr/local/share/zarimek"
#endif

namespace zarimek {
namespace {

bool open_failed = false;
std::optional<std::vector<std::string>> dirs_override;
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

// `path` opened for reading as text if it is a regular file; null when it
// cannot be opened, and also (said once) when it is something else.
ddat::File open_regular(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        return nullptr;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        if (not_regular_reported.insert(path).second) {
            say(absolute(path) + " is not a regular file; it is not read as the new-moon table");
        }
        return nullptr;
    }
    // A regular file never blocks; the flag is cleared all the same.
    if (const int flags = ::fcntl(fd, F_GETFL); flags >= 0) {
        ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    }
    ddat::File fp{::fdopen(fd, "r")};
    if (!fp) {
        ::close(fd);
    }
    return fp;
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

std::vector<std::string> data_dirs() {
    if (dirs_override) {
        return *dirs_override;
    }
    std::vector<std::string> dirs;
    std::error_code ec;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec && exe.has_parent_path()) {
        dirs.push_back(exe.parent_path().string());
    }
    dirs.emplace_back(ZARIMEK_DATA_DIR);
    if (!ec && exe.has_parent_path()) {
        const std::filesystem::path relocated =
            (exe.parent_path() / ".." / "share" / "zarimek").lexically_normal();
        if (relocated != std::filesystem::path(ZARIMEK_DATA_DIR).lexically_normal()) {
            dirs.push_back(relocated.string());
        }
    }
    return dirs;
}

void set_data_dirs(std::vector<std::string> dirs) {
    dirs_override = std::move(dirs);
}
void reset_data_dirs() {
    dirs_override.reset();
}

File open_ddat(std::string* path) {
    found_path = kFileName;
    File fp = open_regular(kFileName);
    for (const std::string& dir : data_dirs()) {
        if (fp) {
            break;
        }
        found_path = (std::filesystem::path(dir) / kFileName).string();
        fp = open_regular(found_path);
    }
    if (fp && path) {
        *path = found_path;
    }
    return fp;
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

bool read_year_line(std::FILE* fp, std::int16_t year, Line& line) {
    // Formed in 16 bits as the table was always addressed; 623..13973 for the
    // table's years, which the callers have checked.
    const auto offset = static_cast<std::int16_t>((year - kYearBase) * kLineBytes);
    if (std::fseek(fp, offset, SEEK_SET) != 0) {
        return false;
    }
    if (std::fgets(line.data(), kLineBytes, fp) == nullptr) {
        return false;
    }
    // A zero byte inside the line also makes it short.
    const std::size_t length = std::strlen(line.data());
    return length >= static_cast<std::size_t>(kLineChars) &&
           std::strcspn(line.data(), "\r\n") >= static_cast<std::size_t>(kLineChars);
}

bool read_field(const Line& line, int column, std::int16_t& value) {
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
                        DayColumn day_column) {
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
    const File fp = open_ddat();
    if (!fp) {
        report_missing();
        return no_new_moon();
    }
    Line duncan_data{};
    if (!read_year_line(fp.get(), year, duncan_data)) {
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
