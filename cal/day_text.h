// day_text.h -- the texts of a day record (month/day_record.h) in UTF-8, as
// the terminal views and the iCalendar export print them.
#pragma once

#include "almanac_kinds.h"

#include "month/day_record.h"
#include "sky/sky.h"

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

// The lunisolar date of a dated day: "閏" before a leap month, then "M月D日"
// ("11月8日", "閏5月1日").
std::string lunar_date(const day_record& day);

// --- the almanac (current/almanac.h) -------------------------------------------

// A time of day in minutes after midnight as "HH:MM".
std::string clock_text(int minute);

// The era year: "令和8年", "平成元年".
std::string era_year_text(const current::day_almanac& almanac);

// The year's sexagenary sign ("丙午") and the moon's age ("11.1").
std::string kanshi_text(int kanshi);
std::string moon_age_text(int tenths);

// One thing of a day's almanac as the month view and the export show it.
struct almanac_item {
    almanac_kind kind = kind_sekki;
    std::string
        name; // "冬至", "夏土用 一の丑", "満月", "一粒万倍日", "十二直 定", "日の出", "大潮"
    std::string time; // "HH:MM" of a term, a phase, a rising or setting, else ""
    std::string key;  // unique within the day: "sekki", "zassetsu-6", "ushi", "sunrise", ...
};

// The items of the kinds asked for, in the order sekki, zassetsu (then the
// ox day), moon, senjitsu, choku, sun (日の出, 南中, 日の入), moonrise (月の
//出, 月の入), tide; none for a day without an almanac.  The sun and
// moonrise items come from `sky`, the day's sky over the place (none
// without it); a day shows only the risings and settings it has.
std::vector<almanac_item> almanac_items(const day_record& day, unsigned kinds,
                                        const sky::day_sky* sky = nullptr);

// The name of a kind as a category: 二十四節気, 雑節, 月相, 選日, 十二直,
// 日の出・日の入, 月の出・月の入, 潮.
std::string kind_category(almanac_kind kind);

} // namespace zarimek::cal
