// print_current_tsv, print_current_risky, print_current_crosscheck -- the
// listings of `mkddat --current`.
//
//   phases, sun  the Moon's phases and the Sun's events (UT instants, with
//                their textbook-series instants in TT)
//
// An event near a JST midnight is one whose day depends on the last minutes
// of the computation: chiefly on Delta T, which after 2025 is extrapolated.
// The cross-check compares each libnova instant with the independent series
// (Meeus ch. 49 for the Moon, meeus_sun.cpp for the Sun) in TT, and
// the JST days both give with the same Delta T.
#include "current_reports.h"

#include "jst_day.h"
#include "meeus_sun.h"
#include "terms_table_writer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <tuple>

namespace zarimek::mkddat {
namespace {

// One event of either kind, as the listings need it.
struct report_event {
    std::string kind; // "new_moon" .. "last_quarter", "term_<lon>" or "sun_<lon>"
    bool moon = false;
    double jde = 0.0;
    double delta_t_s = 0.0;
    double jd_ut = 0.0;
    double series_jde = 0.0;
    double accuracy_s = 0.0; // of the series
};

// The textbook new-moon series' accuracy against ELP 2000-82B over these
// years (as for d.dat: about half a minute at worst).
constexpr double kMoonSeriesAccuracySeconds = 30.0;

std::vector<report_event> events_of(const std::vector<moon_phase>& phases,
                                    const std::vector<listed_sun_event>& sun) {
    static constexpr const char* kPhaseKinds[] = {"new_moon", "first_quarter", "full_moon",
                                                  "last_quarter"};
    std::vector<report_event> events;
    for (const moon_phase& p : phases) {
        const listed_new_moon& m = p.at;
        events.push_back({kPhaseKinds[p.quarter], true, m.jde, m.delta_t_s, m.jd_ut, m.meeus_jde,
                          kMoonSeriesAccuracySeconds});
    }
    for (const listed_sun_event& e : sun) {
        events.push_back({(e.longitude % 15 == 0 ? "term_" : "sun_") + std::to_string(e.longitude),
                          false, e.jde, e.delta_t_s, e.jd_ut, e.series_jde,
                          kMeeusSunAccuracySeconds});
    }
    std::sort(events.begin(), events.end(),
              [](const report_event& a, const report_event& b) { return a.jd_ut < b.jd_ut; });
    return events;
}

std::string day_text(long jdn) {
    return civil::format_iso_date(civil::from_jdn(static_cast<std::int32_t>(jdn)));
}

bool in_table(const report_event& e) {
    const long d = jst_jdn(e.jd_ut);
    return d >= kCurrentFirstJdn && d < kCurrentEndJdn;
}

} // namespace

void print_current_tsv(const std::vector<moon_phase>& phases,
                       const std::vector<listed_sun_event>& sun) {
    std::printf(
        "event\tjde_tt\tdelta_t_s\tut\tjst\tmin_from_jst_midnight\tseries_minus_libnova_s\n");
    for (const report_event& e : events_of(phases, sun)) {
        std::printf("%s\t%.6f\t%.2f\t%s\t%s\t%+.2f\t%+.1f\n", e.kind.c_str(), e.jde, e.delta_t_s,
                    format_instant(e.jd_ut, 0.0).c_str(),
                    format_instant(e.jd_ut, kJstOffsetDays).c_str(),
                    minutes_from_jst_midnight(e.jd_ut), (e.series_jde - e.jde) * 86400.0);
    }
}

void print_current_risky(const std::vector<moon_phase>& phases,
                         const std::vector<listed_sun_event>& sun, double minutes, int from_year,
                         int to_year) {
    std::printf("# events %d-%d within %g minutes of a JST midnight (minutes: - before, + after)\n",
                from_year, to_year, minutes);
    std::printf("event\tjst\tmin_from_midnight\ttable_day\tother_day\n");
    for (const report_event& e : events_of(phases, sun)) {
        const long day = jst_jdn(e.jd_ut);
        const int year = civil::from_jdn(static_cast<std::int32_t>(day)).year;
        const double off = minutes_from_jst_midnight(e.jd_ut);
        if (year < from_year || year > to_year || std::fabs(off) > minutes) {
            continue;
        }
        const long other = off < 0.0 ? day + 1 : day - 1;
        std::printf("%s\t%s\t%+.2f\t%s\t%s\n", e.kind.c_str(),
                    format_instant(e.jd_ut, kJstOffsetDays).c_str(), off, day_text(day).c_str(),
                    day_text(other).c_str());
    }
}

int print_current_crosscheck(const std::vector<moon_phase>& phases,
                             const std::vector<listed_sun_event>& sun) {
    int failures = 0;
    struct worst_case {
        double diff_s = 0.0;
        const report_event* event = nullptr;
    } worst_moon, worst_term;
    std::size_t moon_count = 0, term_count = 0;
    const std::vector<report_event> events = events_of(phases, sun);
    std::printf("# events whose JST day differs between libnova and the series\n");
    for (const report_event& e : events) {
        if (!in_table(e)) {
            continue;
        }
        const bool is_moon = e.moon;
        ++(is_moon ? moon_count : term_count);
        const double diff_s = (e.series_jde - e.jde) * 86400.0;
        worst_case& worst = is_moon ? worst_moon : worst_term;
        if (std::fabs(diff_s) >= std::fabs(worst.diff_s)) {
            worst = {diff_s, &e};
        }
        if (std::fabs(diff_s) > e.accuracy_s) {
            std::printf("FAIL: %s %s JST differs by %+.1f s\n", e.kind.c_str(),
                        format_instant(e.jd_ut, kJstOffsetDays).c_str(), diff_s);
            ++failures;
        }
        const double series_ut = e.series_jde - e.delta_t_s / 86400.0;
        if (jst_jdn(series_ut) != jst_jdn(e.jd_ut)) {
            const bool near_midnight =
                std::fabs(minutes_from_jst_midnight(e.jd_ut)) * 60.0 <= e.accuracy_s;
            std::printf("%s%s %s JST (libnova)  %s JST (series)\n",
                        near_midnight ? "" : "FAIL: ", e.kind.c_str(),
                        format_instant(e.jd_ut, kJstOffsetDays).c_str(),
                        format_instant(series_ut, kJstOffsetDays).c_str());
            failures += near_midnight ? 0 : 1;
        }
    }
    for (const auto& [name, w, accuracy] :
         {std::tuple{"moon phases", worst_moon, kMoonSeriesAccuracySeconds},
          std::tuple{"sun events", worst_term, kMeeusSunAccuracySeconds}}) {
        if (w.event != nullptr) {
            std::printf(
                "%s: largest difference series - libnova %+.1f s at %s JST (bound %.0f s)\n", name,
                w.diff_s, format_instant(w.event->jd_ut, kJstOffsetDays).c_str(), accuracy);
        }
    }
    std::printf("%zu moon phases, %zu sun events in 1869-09-01 .. 2101-03-31\n", moon_count,
                term_count);
    // 231.6 years: 4 x 12.37 phases and 76 longitudes a year.
    if (moon_count < 11450 || term_count < 17590) {
        std::printf("FAIL: too few events\n");
        ++failures;
    }
    return failures == 0 ? 0 : 1;
}

} // namespace zarimek::mkddat
