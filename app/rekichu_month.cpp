// rekichu_month.cpp -- rekichu_month: the texts of a month's almanac for the
// dialog RCDIALOG, from the records of its days (month/day_record.h): the
// weekday, the holiday and the almanac (current/almanac.h) of each.
//
//   rules     the rule set (month/rules.h): one with an almanac
//   yyyy, mm  the month (1870-01 .. 2100-12 under the current rules)
//
// Returns the title "令和８年 丙午 １２月" (the era year of the 1st, and when
// the month ends in another era year "明治４５年・大正元年"; the year's sign;
// the month), every day with its colour code (0 red on a Sunday or a public
// holiday, 6 blue on a Saturday, otherwise the weekday), its events and its
// 選日 bits, and the names of the 選日 kinds.  Numbers are full-width digits
// as in the calendars' labels, the first year of an era "元年"; times are
// half-width "HH:MM", JST, as the almanac rounds them to the minute.
#include "app/rekichu.h"

#include "current/almanac.h"
#include "month/day_record.h"

#include <cstdio>

namespace zarimek::rekichu {
namespace {

// A number in full-width digits ("８", "４５").
std::string full_width(int n) {
    static const char digits[] = "０１２３４５６７８９";
    std::string text;
    for (const char c : std::to_string(n)) {
        const auto k = static_cast<std::size_t>(2 * (c - '0'));
        text += digits[k];
        text += digits[k + 1];
    }
    return text;
}

// "令和８年", "大正元年".
std::string era_year_text(const current::day_almanac& a) {
    return std::string(current::era_name(a.era)) +
           (a.era_year == 1 ? std::string("元") : full_width(a.era_year)) + "年";
}

// A name and its time of day, "冬至 09:50".
std::string timed(const char* name, int minute) {
    char time[8];
    std::snprintf(time, sizeof time, "%02d:%02d", (minute / 60) % 100, minute % 60);
    return std::string(name) + " " + time;
}

// Colour code of a day: Sunday and holidays red (0), Saturday blue (6),
// otherwise the weekday (black), as the calendar grids code them.
std::int16_t colour_code(const day_record& day) {
    return static_cast<std::int16_t>(day.holiday ? 0 : day.weekday);
}

std::vector<std::string> events_of(const current::day_almanac& a, const std::string& era_change) {
    std::vector<std::string> events;
    if (!era_change.empty()) {
        events.push_back(era_change);
    }
    if (a.sekki >= 0) {
        events.push_back(timed(current::sekki_name(a.sekki), a.sekki_minute));
    }
    for (int bit = 0; bit < current::kZassetsuCount; ++bit) {
        if ((a.zassetsu >> bit & 1u) != 0) {
            events.emplace_back(current::zassetsu_name(bit));
        }
    }
    if (a.ushi > 0) {
        events.emplace_back(current::ushi_name(a.ushi));
    }
    if (a.moon_phase >= 0) {
        events.push_back(timed(current::moon_phase_name(a.moon_phase), a.moon_phase_minute));
    }
    return events;
}

} // namespace

month_entries rekichu_month(const rule_set& rules, int yyyy, int mm) {
    month_entries month;
    for (int k = 0; k < kKinds; ++k) {
        month.kind_names[static_cast<std::size_t>(k)] = current::senjitsu_name(k);
    }
    std::string first_era;
    std::string last_era;
    int year_kanshi = -1;
    for (const day_record& day : ym2days(rules, yyyy, mm)) {
        const std::optional<current::day_almanac>& a = day.almanac;
        if (!a) {
            continue;
        }
        const std::string era = era_year_text(*a);
        const bool era_changed = !last_era.empty() && era != last_era;
        if (first_era.empty()) {
            first_era = era;
            year_kanshi = a->year_kanshi;
        }
        last_era = era;
        month.days.push_back({day.dd, colour_code(day),
                              events_of(*a, era_changed ? era : std::string()), a->senjitsu});
    }
    if (!first_era.empty()) {
        month.title = first_era + (last_era != first_era ? "・" + last_era : std::string()) + " " +
                      current::kanshi_name(year_kanshi) + " " + full_width(mm) + "月";
    }
    return month;
}

} // namespace zarimek::rekichu
