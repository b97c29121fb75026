// ddat_file -- locates and opens d.dat, reads a year's line and its fields,
// and keeps the flag of a table that could not be opened.
//
// The table is opened by its bare name first, as the program always did, so
// a d.dat in the current directory wins.  Started from another folder, the
// program still finds the copy beside its executable or the installed one
// (ZARIMEK_DATA_DIR, set by the build to <prefix>/share/zarimek).
#include "calendar/ddat_file.h"

#include "calendar/calendar.h"

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <system_error>
#include <utility>

#ifndef ZARIMEK_DATA_DIR
#define ZARIMEK_DATA_DIR "/usr/local/share/zarimek"
#endif

namespace zarimek {
namespace {

bool open_failed = false;
std::optional<std::vector<std::string>> dirs_override;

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
    return dirs;
}

void set_data_dirs(std::vector<std::string> dirs) {
    dirs_override = std::move(dirs);
}
void reset_data_dirs() {
    dirs_override.reset();
}

File open_ddat() {
    if (File fp{std::fopen(kFileName, "r")}) {
        return fp;
    }
    for (const std::string& dir : data_dirs()) {
        const std::string path = (std::filesystem::path(dir) / kFileName).string();
        if (File fp{std::fopen(path.c_str(), "r")}) {
            return fp;
        }
    }
    return nullptr;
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
        return no_new_moon();
    }
    const int column = day_column(duncan_data, month);
    std::int16_t dd = 0;
    if (column < 0 || !read_field(duncan_data, column, dd)) {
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
