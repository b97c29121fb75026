// month_days.h -- the days of a Gregorian month as the active rules see
// them, for the compact views and the iCalendar export.
#pragma once

#include <string>
#include <vector>

namespace zarimek::cal {

struct day_info {
    int day = 0;         // 1..31
    int weekday = 0;     // 0 = Sunday
    bool dated = false;  // the rules give the day a lunisolar date
    bool leap = false;   // in a leap month
    int lunar_month = 0; // 1..12 when dated
    int lunar_day = 0;   // 1..30 when dated
    int rokuyo = -1;     // 0..5 (the index rno2name takes) when dated
    bool holiday = false;
    std::string holiday_name; // UTF-8; empty when none or the rules know no names
};

// Every day of the month, in order.  The lunisolar date is converted on the
// 1st, after an undated day and once the running lunisolar day passes 27,
// and counted on in between, as the month fills do.
std::vector<day_info> month_days(int year, int month);

// The rokuyo name of an index 0..5 in UTF-8 ("" otherwise), and its
// one-character form for the compact views: 赤 (赤口), 勝 (先勝), 友 (友引),
// 負 (先負), 仏 (仏滅), 大 (大安).
std::string rokuyo_name(int rokuyo);
std::string rokuyo_letter(int rokuyo);

} // namespace zarimek::cal
