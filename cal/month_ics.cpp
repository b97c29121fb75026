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
    std::string out = "BEGIN:VEVENT\r\n";
    out += ics_line("UID", uid);
    out += ics_line("DTSTAMP", stamp);
    out += ics_line("DTSTART;VALUE=DATE", date_value(year, month, day));
    out += ics_line("DTEND;VALUE=DATE", next_day_value(year, month, day));
    out += ics_line("SUMMARY", ics_text(summary));
    if (!description.empty()) {
        out += ics_line("DESCRIPTION", ics_text(description));
    }
    if (!category.empty()) {
        out += ics_line("CATEGORIES", ics_text(category));
    }
    out += "TRANSP:TRANSPARENT\r\n";
    out += "END:VEVENT\r\n";
    return out;
}

} // namespace

std::string ics_begin() {
    std::string out = "BEGIN:VCALENDAR\r\n";
    out += "VERSION:2.0\r\n";
    out += ics_line("PRODID", "-//zarimek//zarimek-cal " ZARIMEK_VERSION "//JA");
    out += "CALSCALE:GREGORIAN\r\n";
    out += ics_line("X-WR-CALNAME", ics_text("六曜・旧暦 (ザリメク)"));
    return out;
}

std::string ics_month(const month_record& days, const std::string& stamp, kind_set kinds,
                      std::span<const current::almanac_kind> table, const sky::place* place) {
    std::string out;
    for (const day_record& d : days) {
        const std::string date = date_value(d.yyyy, d.mm, d.dd);
        const std::vector<current::almanac_item> items = almanac_items(d, kinds, table);
        if (d.dated) {
            // The date, then a line for each kind told in the description.
            std::string description = "旧暦 " + lunar_date(d);
            const current::almanac_kind* line_kind = nullptr;
            for (const current::almanac_item& item : items) {
                if (!item.kind->in_description) {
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
        if (d.holiday_name != nullptr) {
            out += event(date + "-holiday@zarimek", stamp, d.yyyy, d.mm, d.dd, holiday_name(d),
                         holiday_word(d.holiday_kind) + (d.holiday_foreseen ? "（予定）" : ""));
        }
        for (const current::almanac_item& item : items) {
            if (item.kind->in_description) {
                continue;
            }
            const std::string category(item.kind->heading);
            std::string description = category;
            description += item.time.empty() ? "" : " " + item.time;
            description += item.detail.empty() ? "" : " " + item.detail;
            out += event(date + "-" + item.key + "@zarimek", stamp, d.yyyy, d.mm, d.dd, item.name,
                         description, category);
        }
    }
    return out;
}

std::string ics_end() {
    return "END:VCALENDAR\r\n";
}

} // namespace zarimek::cal
