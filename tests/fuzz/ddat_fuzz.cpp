// libFuzzer target for the new-moon table readers: the input is the whole
// content of d.dat.  Built with the readers instrumented (see
// CMakeLists.txt here) and run by scripts/fuzz.sh and the fuzz tests.
//
// Every answer must be a marker or a record of the requested year and month.
#include "calendar/calendar.h"
#include "calendar/ddat_file.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <unistd.h>

namespace {

void check(const zarimek::time_parameter& t, int year, int month) {
    const bool marker = t.yyyy == zarimek::kNoNewMoon && t.mm == 99 && t.dd == 99;
    const bool record = t.yyyy == year && t.mm == month && t.dd >= -9 && t.dd <= 99;
    if (!(marker || record) || t.time != 0.0 || t.min != 0.0 || t.sec != 0.0 || t.lon != 0.0) {
        std::abort();
    }
}

// The run's own folder, removed when the fuzzer exits normally (a crash
// leaves it, with the input that caused it, for a look).
std::filesystem::path work_dir;

void remove_work_dir() {
    std::error_code ignored;
    std::filesystem::remove_all(work_dir, ignored);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // Work in a folder of our own, and let only its d.dat be found.
    work_dir =
        std::filesystem::temp_directory_path() / ("zarimek-fuzz-" + std::to_string(::getpid()));
    std::filesystem::create_directories(work_dir);
    std::filesystem::current_path(work_dir);
    std::atexit(remove_work_dir);
    zarimek::ddat::set_data_dirs({});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::FILE* fp = std::fopen("d.dat", "wb");
    if (fp == nullptr) {
        return 0;
    }
    std::fwrite(data, 1, size, fp);
    std::fclose(fp);
    // The first years, the last, and the year whose line the input reaches.
    const int reached = 1863 + static_cast<int>(size / 89);
    const int years[] = {1870, 1871, reached < 1870 ? 1872 : reached > 2020 ? 2020 : reached, 2020};
    for (int y : years) {
        for (int m = 1; m <= 12; ++m) {
            zarimek::time_parameter request;
            request.yyyy = static_cast<std::int16_t>(y);
            request.mm = static_cast<std::int16_t>(m);
            check(zarimek::duncan2(request), y, m);
            check(zarimek::duncan3(request), y, m);
        }
    }
    if (zarimek::ddat_open_failed()) {
        std::abort();
    }
    return 0;
}
