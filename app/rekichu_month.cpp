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
// holiday, 6 blue on a Saturday, otherwise the weekday), its events (the
// holiday's name among them) and its 選日 bits, the names of the 選日 kinds
// (the 下段 days after the eight), and the 候 that begin in the month.  Numbers are full-width
// digits as in the calendars' labels, the first year of an era "元年"; times are half-width
// "HH:MM", JST, as the almanac rounds them to the minute.
#include "app/rekichu.h"

#include "current/almanac.h"
#include "current/almanac_kinds.h"
#include "month/day_record.h"
#include "text/cp932.h"

#include <algorithm>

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

// A name of the almanac (UTF-8) in the dialog's Shift-JIS.
std::string shown(const char* name) {
    return cp932::from_utf8_shown(name);
}

// "令和８年", "大正元年".
std::string era_year_text(era_year year) {
    return shown(current::era_name(year.era)) +
           (year.year == 1 ? std::string("元") : full_width(year.year)) + "年";
}

// Colour code of a day: Sunday and holidays red (0), Saturday blue (6),
// otherwise the weekday (black), as the calendar grids code them.
std::int16_t colour_code(const day_record& day) {
    return static_cast<std::int16_t>(day.holiday ? 0 : day.weekday);
}

// The kinds of the table the dialog lists, where it lists them.
current::kind_set kinds_at(current::dialog_place place) {
    current::kind_set set = 0;
    const std::span<const current::almanac_kind> kinds = current::almanac_kinds();
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        set |= kinds[i].dialog == place ? current::kind_bit(i) : 0;
    }
    return set;
}

// The kind whose names the right side lists with their days (the 選日), or
// nullptr.
const current::almanac_kind* table_kind() {
    for (const current::almanac_kind& kind : current::almanac_kinds()) {
        if (kind.dialog == current::dialog_place::table) {
            return &kind;
        }
    }
    return nullptr;
}

// The day's events: the era year's change, then the items of the kinds the
// dialog lists by the day, each its name and the time of a term or a phase
// ("冬至 09:50", "一の丑").
std::vector<std::string> events_of(const day_record& day, const current::day_almanac& a,
                                   const std::string& era_change) {
    std::vector<std::string> events;
    if (!era_change.empty()) {
        events.push_back(era_change);
    }
    if (day.holiday_name != nullptr) {
        events.push_back(shown(day.holiday_name) + (day.holiday_foreseen ? "（予定）" : ""));
    }
    for (const current::almanac_item& item :
         current::almanac_items(a, kinds_at(current::dialog_place::events))) {
        events.push_back(shown(item.brief.c_str()) + (item.time.empty() ? "" : " " + item.time));
    }
    return events;
}

// Bit k: the day has name k of the kind (kind_names).
std::uint16_t names_of_day(const current::day_almanac& a, const current::almanac_kind* kind,
                           const std::vector<std::string>& names) {
    unsigned bits = 0;
    if (kind == nullptr) {
        return 0;
    }
    for (const current::almanac_item& item : current::almanac_items(a, current::bit_of(*kind))) {
        const auto at = std::find(names.begin(), names.end(), item.brief);
        const auto k = static_cast<std::size_t>(at - names.begin());
        bits |= k < static_cast<std::size_t>(kKinds) ? 1u << k : 0u;
    }
    return static_cast<std::uint16_t>(bits); // kKinds bits at most
}

} // namespace

month_entries rekichu_month(const rule_set& rules, int yyyy, int mm) {
    month_entries month;
    const current::almanac_kind* by_name = table_kind();
    const std::vector<std::string> names =
        by_name != nullptr ? current::kind_names(*by_name) : std::vector<std::string>{};
    for (std::size_t k = 0; k < month.kind_names.size() && k < names.size(); ++k) {
        month.kind_names[k] = shown(names[k].c_str());
    }
    const month_record days = ym2days(rules, yyyy, mm);
    era_year last_era{};
    int year_kanshi = -1;
    for (const day_record& day : days) {
        const std::optional<current::day_almanac>& a = day.almanac;
        if (!a) {
            continue;
        }
        const era_year era{a->era, a->era_year};
        const bool era_changed = year_kanshi >= 0 && !(era == last_era);
        if (year_kanshi < 0) {
            year_kanshi = a->year_kanshi;
        }
        last_era = era;
        month.days.push_back({day.dd, colour_code(day),
                              events_of(day, *a, era_changed ? era_year_text(era) : std::string()),
                              names_of_day(*a, by_name, names)});
        for (const current::almanac_item& item :
             current::almanac_items(*a, kinds_at(current::dialog_place::listed))) {
            month.listed.push_back({day.dd, shown(item.brief.c_str())});
        }
    }
    // The era years of the 1st and of the month's end.
    const std::vector<era_year> eras = era_years_of(days);
    if (!eras.empty()) {
        month.title = era_year_text(eras.front()) +
                      (eras.size() > 1 ? "・" + era_year_text(eras.back()) : std::string()) + " " +
                      shown(current::kanshi_name(year_kanshi)) + " " + full_width(mm) + "月";
    }
    return month;
}

} // namespace zarimek::rekichu
