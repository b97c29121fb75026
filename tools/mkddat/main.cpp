// mkddat -- writes the new-moon table d.dat, or shows how it was made.
//
//   mkddat [-o FILE]      the table (standard output without -o)
//   mkddat --tsv          every new moon 1869-12 .. 2021-01: lunation, TT, Delta T, UT, JST
//   mkddat --risky [N]    the N new moons (default 20) closest to a JST midnight
//   mkddat --crosscheck   libnova against the textbook series (Meeus ch. 49): the
//                         largest difference and the new moons whose JST day
//                         differs; fails when an instant differs by more than
//                         the series' accuracy, or a day differs for an instant
//                         farther than that from a JST midnight
//
//   mkddat --current [-o FILE]       the current rules' table, C++ source
//                                    (current/terms_table.cpp): every phase
//                                    of the Moon and every 5 deg of the
//                                    Sun (and 27, 117, 207, 297 deg)
//                                    1869-09..2101-03
//   mkddat --current --tsv           every event of it with its instants
//   mkddat --current --risky-minutes N
//                                    its events of 2021-2100 within N minutes
//                                    of a JST midnight, with both candidate days
//   mkddat --current --crosscheck    libnova against the textbook series for
//                                    every event (as --crosscheck)
#include "current_reports.h"
#include "ddat_writer.h"
#include "delta_t_measured.h"
#include "jst_day.h"
#include "new_moon_list.h"
#include "sun_event_list.h"
#include "terms_table_writer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace zarimek::mkddat;

void print_tsv(const std::vector<listed_new_moon>& moons) {
    std::printf(
        "lunation\tjde_tt\tdelta_t_s\tut\tjst\tmin_from_jst_midnight\tmeeus_minus_libnova_s\n");
    for (const listed_new_moon& m : moons) {
        std::printf("%d\t%.6f\t%.2f\t%s\t%s\t%+.2f\t%+.1f\n", m.lunation, m.jde, m.delta_t_s,
                    format_instant(m.jd_ut, 0.0).c_str(),
                    format_instant(m.jd_ut, kJstOffsetDays).c_str(),
                    minutes_from_jst_midnight(m.jd_ut), (m.meeus_jde - m.jde) * 86400.0);
    }
}

void print_risky(std::vector<listed_new_moon> moons, std::size_t count) {
    std::sort(moons.begin(), moons.end(), [](const listed_new_moon& a, const listed_new_moon& b) {
        return std::fabs(minutes_from_jst_midnight(a.jd_ut)) <
               std::fabs(minutes_from_jst_midnight(b.jd_ut));
    });
    moons.resize(std::min(count, moons.size()));
    std::printf("# new moons closest to a JST midnight (minutes: - before, + after)\n");
    std::printf("jst\tmin_from_midnight\tjst_day\n");
    for (const listed_new_moon& m : moons) {
        std::printf("%s\t%+.2f\t%s\n", format_instant(m.jd_ut, kJstOffsetDays).c_str(),
                    minutes_from_jst_midnight(m.jd_ut),
                    zarimek::civil::format_iso_date(jst_day(m.jd_ut)).c_str());
    }
}

// The textbook series' accuracy against ELP 2000-82B: "about half a minute"
// at worst over these years; it keeps under 18 s here.
constexpr double kSeriesAccuracySeconds = 30.0;

int print_crosscheck(const std::vector<listed_new_moon>& moons) {
    int failures = 0;
    double worst = 0.0;
    const listed_new_moon* worst_moon = nullptr;
    std::printf("# new moons whose JST day differs between libnova and the series\n");
    for (const listed_new_moon& m : moons) {
        const double diff_s = (m.meeus_jde - m.jde) * 86400.0;
        if (std::fabs(diff_s) > std::fabs(worst)) {
            worst = diff_s;
            worst_moon = &m;
        }
        if (std::fabs(diff_s) > kSeriesAccuracySeconds) {
            std::printf("FAIL: %s JST differs by %+.1f s\n",
                        format_instant(m.jd_ut, kJstOffsetDays).c_str(), diff_s);
            ++failures;
        }
        const double meeus_ut = m.meeus_jde - m.delta_t_s / 86400.0;
        if (!(jst_day(meeus_ut) == jst_day(m.jd_ut))) {
            const bool near_midnight =
                std::fabs(minutes_from_jst_midnight(m.jd_ut)) * 60.0 <= kSeriesAccuracySeconds;
            std::printf("%s%s JST (libnova)  %s JST (series)\n", near_midnight ? "" : "FAIL: ",
                        format_instant(m.jd_ut, kJstOffsetDays).c_str(),
                        format_instant(meeus_ut, kJstOffsetDays).c_str());
            failures += near_midnight ? 0 : 1;
        }
    }
    if (worst_moon != nullptr) {
        std::printf("%zu new moons; largest difference series - libnova %+.1f s at %s JST\n",
                    moons.size(), worst, format_instant(worst_moon->jd_ut, kJstOffsetDays).c_str());
    }
    if (moons.size() < 1860) { // 151 years of 12.37 lunations and two more months
        std::printf("FAIL: only %zu new moons\n", moons.size());
        ++failures;
    }
    return failures == 0 ? 0 : 1;
}

int usage() {
    std::fprintf(stderr, "usage: mkddat [-o FILE] | --tsv | --risky [N] | --crosscheck\n"
                         "       mkddat --current [-o FILE | --tsv | --risky-minutes N | "
                         "--crosscheck]\n");
    return 2;
}

// Writes the text to the file, or to standard output when path is empty.
int write_text(const std::string& text, std::string_view path) {
    std::FILE* out = stdout;
    if (!path.empty()) {
        out = std::fopen(std::string(path).c_str(), "wb");
        if (out == nullptr) {
            std::perror(std::string(path).c_str());
            return 1;
        }
    }
    const bool written = std::fwrite(text.data(), 1, text.size(), out) == text.size();
    const bool closed = out == stdout ? std::fflush(out) == 0 : std::fclose(out) == 0;
    if (!written || !closed) {
        std::fprintf(stderr, "mkddat: write failed\n");
        return 1;
    }
    return 0;
}

// The --current modes; args follow "--current".
int run_current(const std::vector<std::string_view>& args) {
    const bool table = args.empty() || (args.size() == 2 && args[0] == "-o");
    const bool tsv = args.size() == 1 && args[0] == "--tsv";
    const bool risky = args.size() == 2 && args[0] == "--risky-minutes";
    const bool crosscheck = args.size() == 1 && args[0] == "--crosscheck";
    double minutes = 0.0;
    if (risky) {
        char* end = nullptr;
        const std::string text(args[1]);
        minutes = std::strtod(text.c_str(), &end);
        if (end == text.c_str() || *end != '\0' || !(minutes > 0.0) || minutes > 720.0) {
            return usage();
        }
    }
    if (!table && !tsv && !risky && !crosscheck) {
        return usage();
    }
    const std::vector<moon_phase> moons =
        moon_phases_between(kCurrentFromJd, kCurrentToJd, delta_t_measured_seconds);
    const std::vector<listed_sun_event> terms =
        sun_events_between(kCurrentFromJd, kCurrentToJd, delta_t_measured_seconds);
    if (table) {
        return write_text(make_terms_table(moons, terms), args.empty() ? "" : args[1]);
    }
    if (tsv) {
        print_current_tsv(moons, terms);
        return 0;
    }
    if (risky) {
        print_current_risky(moons, terms, minutes, 2021, 2100);
        return 0;
    }
    return print_current_crosscheck(moons, terms);
}

} // namespace

int main(int argc, char** argv) {
    try {
        const std::vector<std::string_view> args(argv + 1, argv + argc);
        if (!args.empty() && args[0] == "--current") {
            return run_current({args.begin() + 1, args.end()});
        }
        const std::vector<listed_new_moon> moons = new_moons_between(kTableFromJd, kTableToJd);
        if (args.empty() || (args.size() == 2 && args[0] == "-o")) {
            return write_text(make_ddat(moons), args.empty() ? "" : args[1]);
        }
        if (args.size() == 1 && args[0] == "--tsv") {
            print_tsv(moons);
            return 0;
        }
        if (!args.empty() && args[0] == "--risky" && args.size() <= 2) {
            const long n =
                args.size() == 2 ? std::strtol(std::string(args[1]).c_str(), nullptr, 10) : 20;
            if (n <= 0) {
                return usage();
            }
            print_risky(moons, static_cast<std::size_t>(n));
            return 0;
        }
        if (args.size() == 1 && args[0] == "--crosscheck") {
            return print_crosscheck(moons);
        }
        return usage();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "mkddat: %s\n", e.what());
        return 1;
    }
}
