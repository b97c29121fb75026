// day_text.h -- the texts of a day record (month/day_record.h) in UTF-8, as
// the terminal views and the iCalendar export print them.
#pragma once

#include "month/day_record.h"

#include <string>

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

} // namespace zarimek::cal
