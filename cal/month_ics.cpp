// month_ics.cpp -- days and holidays as iCalendar (RFC 5545) events.
//
// Every event is an all-day one: DTSTART;VALUE=DATE the day, DTEND the next
// day (exclusive, 3.6.1), TRANSP:TRANSPARENT so that calendars do not show
// the day as busy.  UIDs are made of the date and the kind of event, so a
// calendar that matches events by UID updates them when the file is
// imported again.  No METHOD: a plain published calendar needs none (and
// METHOD:PUBLISH would want an ORGANIZER in every event).  A holiday's
// DESCRIPTION says whether the law makes it a 祝日 or a 休日, with
// "（予定）" after it when the day is foreseen, not yet announced; an
// almanac item's says its kind, its time and what more it has (the term
// and place of a 候: "七十二候 啓蟄 末候"; the 遁 of a 九星).  Only the
// current rules name their holidays, so only they have holiday events.
#include "month_ics.h"

#include "day_text.h"
#include "ics_lines.h"
#include "sky_days.h"
#include "today.h"

#include "calendar/calendar.h"
#include "current/current.h"

#include <cstdio>

namespace zarimek::cal {
namespace {

std::string date_value(int year, int month, int day) {
    char text[48];
    std::snprintf(text, sizeof text, "%04d%02d%02d", year, month, day);
    return text;
}

std::string next_day_value(int year, int month, int day) {
    if (day < days_in_month(year, month)) {
        return date_value(year, month, day + 1);
    }
    return month < 12 ? date_value(year, month + 1, 1) : date_value(year + 1, 1, 1);
}

// The DESCRIPTION of a holiday's event: what the law or decree calls it.
std::string holiday_word(current::holiday_kind kind) {
    switch (kind) {
    case current::holiday_kind::saijitsu:
        return "祭日";
    case current::holiday_kind::kyujitsu:
        return "休日";
    case current::holiday_kind::shukujitsu:
    case current::holiday_kind::none:
        break;
    }
    return "祝日";
}

std::string event(const std::string& uid, const std::string& stamp, int year, int month, int day,
                  const std::string& summary, const std::string& description,
                  const std::string& category = "") {
    return ics_vevent({uid, {year, month, day}, std::nullopt, summary, description, category},
                      stamp);
}

// The UTC instant "YYYYMMDDTHHMM00Z" of a JST day and its time "HH:MM".
std::string utc_instant(civil::date day, const std::string& time) {
    const int minute = std::stoi(time.substr(0, 2)) * 60 + std::stoi(time.substr(3, 2)) - 9 * 60;
    const civil::date utc_day = civil::from_jdn(civil::to_jdn(day) + (minute < 0 ? -1 : 0));
    const int utc_minute = (minute + 24 * 60) % (24 * 60);
    char text[64];
    std::snprintf(text, sizeof text, "%sT%02d%02d00Z",
                  date_value(utc_day.year, utc_day.month, utc_day.day).c_str(), utc_minute / 60,
                  utc_minute % 60);
    return text;
}

} // namespace

std::string ics_vevent(const ics_event& e, const std::string& stamp) {
    std::string out = "BEGIN:VEVENT\r\n";
    out += ics_line("UID", e.uid);
    out += ics_line("DTSTAMP", stamp);
    if (e.at_utc) {
        out += ics_line("DTSTART", *e.at_utc);
    } else {
        out += ics_line("DTSTART;VALUE=DATE", date_value(e.day.year, e.day.month, e.day.day));
        out += ics_line("DTEND;VALUE=DATE", next_day_value(e.day.year, e.day.month, e.day.day));
    }
    out += ics_line("SUMMARY", ics_text(e.summary));
    if (!e.description.empty()) {
        out += ics_line("DESCRIPTION", ics_text(e.description));
    }
    if (!e.category.empty()) {
        out += ics_line("CATEGORIES", ics_text(e.category));
    }
    out += "TRANSP:TRANSPARENT\r\n";
    out += "END:VEVENT\r\n";
    return out;
}

std::string ics_calendar_name(const ics_selection& what,
                              std::span<const current::almanac_kind> table) {
    std::string name;
    if (what.rokuyo && what.holiday) {
        name = "六曜・旧暦";
    } else {
        name = what.rokuyo ? "六曜" : what.holiday ? "祝日" : "";
        for (std::size_t i = 0; i < table.size(); ++i) {
            if ((what.kinds & current::kind_bit(i)) != 0) {
                name += name.empty() ? "" : "・";
                name += table[i].heading;
            }
        }
    }
    return name + " (ザリメク)";
}

std::string ics_begin(std::string_view name) {
    std::string out = "BEGIN:VCALENDAR\r\n";
    out += "VERSION:2.0\r\n";
    out += ics_line("PRODID", "-//zarimek//zarimek-cal " ZARIMEK_VERSION "//JA");
    out += "CALSCALE:GREGORIAN\r\n";
    out += ics_line("X-WR-CALNAME", ics_text(name));
    return out;
}

std::string ics_month(const month_record& days, const std::string& stamp, const ics_selection& what,
                      std::span<const current::almanac_kind> table, const sky::place* place) {
    std::string out;
    // A kind told in the rokuyo event's description is an event of its own
    // in a feed without the rokuyo (--only=tide).
    const auto in_description = [&](const current::almanac_item& item) {
        return item.kind->in_description && what.rokuyo;
    };
    for (const day_record& d : days) {
        const std::string date = date_value(d.yyyy, d.mm, d.dd);
        const std::vector<current::almanac_item> items = almanac_items(d, what.kinds, table);
        if (what.rokuyo && d.dated) {
            // The date, then a line for each kind told in the description.
            std::string description = "旧暦 " + lunar_date(d);
            const current::almanac_kind* line_kind = nullptr;
            for (const current::almanac_item& item : items) {
                if (!in_description(item)) {
                    continue;
                }
                if (item.kind != line_kind) {
                    description += '\n';
                    description += item.kind->over_place && place != nullptr
                                       ? place_title(*place)
                                       : std::string(item.kind->heading);
                    line_kind = item.kind;
                }
                description += ' ';
                description += item.name;
                description += item.time.empty() ? "" : " " + item.time;
            }
            out += event(date + "-rokuyo@zarimek", stamp, d.yyyy, d.mm, d.dd, rokuyo_name(d.rokuyo),
                         description);
        }
        if (what.holiday && d.holiday_name != nullptr) {
            out += event(date + "-holiday@zarimek", stamp, d.yyyy, d.mm, d.dd, holiday_name(d),
                         holiday_word(d.holiday_kind) + (d.holiday_foreseen ? "（予定）" : ""));
        }
        for (const current::almanac_item& item : items) {
            if (in_description(item)) {
                continue;
            }
            const std::string category(item.kind->heading);
            std::string description = category;
            description += item.time.empty() ? "" : " " + item.time;
            description += item.detail.empty() ? "" : " " + item.detail;
            ics_event e{date + "-" + item.key + "@zarimek",
                        {d.yyyy, d.mm, d.dd},
                        std::nullopt,
                        item.name,
                        description,
                        category};
            if (what.timed && !item.time.empty()) {
                e.at_utc = utc_instant(e.day, item.time);
            }
            out += ics_vevent(e, stamp);
        }
    }
    return out;
}

std::string ics_month(const month_record& days, const std::string& stamp, kind_set kinds,
                      std::span<const current::almanac_kind> table, const sky::place* place) {
    ics_selection what;
    what.kinds = kinds;
    return ics_month(days, stamp, what, table, place);
}

std::string ics_end() {
    return "END:VCALENDAR\r\n";
}

} // namespace zarimek::cal
