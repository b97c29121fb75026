// month_ics.h -- the iCalendar export of zarimek-cal.
#pragma once

#include "sky/sky.h"

#include "almanac_kinds.h"

#include "month/day_record.h"

#include <string>

namespace zarimek::cal {

// The start of the VCALENDAR (VERSION, PRODID, CALSCALE, X-WR-CALNAME).
std::string ics_begin();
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
std::string ics_month(const month_record& days, const std::string& stamp, kind_set kinds = 0,
                      std::span<const current::almanac_kind> table = current::almanac_kinds(),
                      const sky::place* place = nullptr);
std::string ics_end();

} // namespace zarimek::cal
