// day_text.h -- the texts of a day record (month/day_record.h) in UTF-8, as
// the terminal views and the iCalendar export print them.
#pragma once

#include "almanac_kinds.h"

#include "month/day_record.h"

#include <span>
#include <string>
#include <vector>

namespace zarimek::cal {

// The rokuyo name of an index 0..5 ("" otherwise), and its one-character
// form for the compact views: 赤 (赤口), 勝 (先勝), 友 (友引), 負 (先負),
// 仏 (仏滅), 大 (大安).
std::string rokuyo_name(int rokuyo);
std::string rokuyo_letter(int rokuyo);

// The holiday's name ("" when the day is none or the rules know no names).
std::string holiday_name(const day_record& day);
// The same as the lists and the printed cells show it: "（予定）" after the
// name of a holiday that is foreseen, not yet announced.
std::string holiday_shown(const day_record& day);

// The lunisolar date of a dated day: "閏" before a leap month, then "M月D日"
// ("11月8日", "閏5月1日").
std::string lunar_date(const day_record& day);

// --- the almanac (current/almanac.h) -------------------------------------------

// The era year: "令和8年", "平成元年".
std::string era_year_text(era_year year);

// The year's sexagenary sign ("丙午").
std::string kanshi_text(int kanshi);

// The items of the kinds asked for (rows of the table of kinds,
// current/almanac_kinds.h), row by row; none for a day without an almanac.
std::vector<current::almanac_item>
almanac_items(const day_record& day, kind_set kinds,
              std::span<const current::almanac_kind> table = current::almanac_kinds());

} // namespace zarimek::cal
