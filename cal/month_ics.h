// month_ics.h -- the iCalendar export of zarimek-cal.
#pragma once

#include "sky/sky.h"

#include "almanac_kinds.h"

#include "request.h"

#include "civil/civil.h"
#include "month/day_record.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace zarimek::cal {

// The start of the VCALENDAR (VERSION, PRODID, CALSCALE, X-WR-CALNAME the
// calendar's name).
std::string ics_begin(std::string_view name = "六曜・旧暦 (ザリメク)");

// The name of a calendar of these events: "六曜・旧暦 (ザリメク)" for the day
// events and the holidays, else the kinds it holds ("二十四節気・雑節 (ザリメク)").
std::string
ics_calendar_name(const ics_selection& what,
                  std::span<const current::almanac_kind> table = current::almanac_kinds());

// One VEVENT: an all-day event of `day` (DTSTART;VALUE=DATE, DTEND the next
// day), or, with `at_utc` ("20270105T141000Z"), an event at that instant
// with no duration (DTSTART alone); TRANSP:TRANSPARENT; DESCRIPTION and
// CATEGORIES only when not empty.
struct ics_event {
    std::string uid;
    civil::date day;
    std::optional<std::string> at_utc;
    std::string summary;
    std::string description;
    std::string category;
};
std::string ics_vevent(const ics_event& event, const std::string& stamp);

// The VEVENTs of one month, from its records (ym2days, with the almanac
// when `kinds` asks for some), DTSTAMP `stamp` ("20261220T095100Z",
// export_stamp.h): an all-day event a day the rules date (SUMMARY
// the rokuyo name, DESCRIPTION "旧暦 [閏]M月D日", UID YYYYMMDD-rokuyo@zarimek)
// and one a holiday whose name the rules know (SUMMARY the name, DESCRIPTION
// 祝日, 祭日 (a rite of the decrees before 1948) or, for a
// rest day, 休日, UID YYYYMMDD-holiday@zarimek).  With almanac
// kinds (rows of the table of kinds, current/almanac_kinds.h, under rules
// with an almanac), one event for each thing of those kinds on a day:
// SUMMARY its name, DESCRIPTION its kind's heading
// and time ("二十四節気 09:50"), CATEGORIES its category, UID YYYYMMDD-KEY@zarimek
// ("-sekki", "-moon", "-zassetsu-6", "-ushi", "-senjitsu-1", "-choku").
// The kinds whose row says in_description (tide, sun, moonrise) are no
// events of their own: each is a line of the rokuyo event's DESCRIPTION,
// after the date, its heading or, for the sky over a place, the place's
// name, then its items ("東京 日の出 06:50 南中 11:44 日の入 16:38", "潮 大潮").
// Each of these only when `what` asks for it (--only: the rokuyo events,
// the holidays, the kinds; a kind of the description is then an event of
// its own when the rokuyo events are not asked for); with what.timed, a
// thing with a time is an event at that instant (DTSTART in UTC, no
// duration) instead of all-day.
std::string ics_month(const month_record& days, const std::string& stamp, const ics_selection& what,
                      std::span<const current::almanac_kind> table = current::almanac_kinds(),
                      const sky::place* place = nullptr);
// The same with the day events, the holidays and the almanac's `kinds`.
std::string ics_month(const month_record& days, const std::string& stamp, kind_set kinds = 0,
                      std::span<const current::almanac_kind> table = current::almanac_kinds(),
                      const sky::place* place = nullptr);
std::string ics_end();

} // namespace zarimek::cal
