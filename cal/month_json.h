// month_json.h -- one month of both calendars as one line of JSON.
#pragma once

#include "almanac_kinds.h"
#include "sky_days.h"

#include "current/almanac_kinds.h"
#include "month/rules.h"

#include <span>

#include <string>

namespace zarimek {
struct day_record;
}

namespace zarimek::cal {

// Fills both calendars for the month by the rule set and gives
// {"year":Y,"month":M,"rokuyo":{"title":..,"cells":[..]},
//  "kyureki":{"sign":..,"title":..,"cells":[..]}}, without a line end.
// cells[i][j] is column i (weekday), row j (week); texts are the models'
// bytes in UTF-8, untrimmed.  Under rules with an almanac the line ends
// with "days":[..], one object a day in order:
//   {"date":"2026-12-16","kanshi":"甲子","year_kanshi":"丙午",
//    "era":{"name":"令和","year":8},"setsugetsu":11,
//    "sekki":null|{"name":"冬至","time":"HH:MM"},"zassetsu":[..],
//    "doyo":null|"夏土用","ushi":0|N,"moon_age":7.1,
//    "moon_phase":null|{"name":"満月","time":"HH:MM"},"senjitsu":[..],
//    "choku":"建","tide":"大潮","lunisolar":{"month":11,"day":8,"leap":false},
//    "rokuyo":"赤口","holiday":null|"name"}
// (the almanac's fields null or empty on a day without one, the last
// three null on a day the rules cannot date or that is no holiday).
// The almanac's members of a day are those of each kind of the table
// (current/almanac_kinds.h), in its order, but the sky's (over_place):
// given the month's sky over a place, those of `asked` too ("sun":{"rise":
// "HH:MM","transit":..,"set":..}, "moonrise":..,"moonset":.., each time null
// on a day without it), and the line then ends with
// "place":{"name":"東京"|null,"lat":35.657694,"lon":139.741464}.  A plain
// function of its arguments: it keeps nothing and writes nothing.
std::string month_json(const rule_set& rules, int year, int month,
                       std::span<const current::almanac_kind> kinds = current::almanac_kinds(),
                       const month_sky* sky = nullptr, kind_set asked = 0);

// One day's object of "days" (as above), for the views of single days.
std::string day_json(const day_record& day,
                     std::span<const current::almanac_kind> kinds = current::almanac_kinds());

} // namespace zarimek::cal
