// month_days.cpp -- a month's days by the active rules.
#include "month_days.h"

#include "today.h"

#include "calendar/calendar.h"
#include "month/rules.h"
#include "platform/text/cp932.h"

#include <array>
#include <string_view>

namespace zarimek::cal {

// Builds one record per day of a month, carrying a running lunisolar date from day to day so that
// the rules convert it only when counting on is not enough. Weekday and holiday are asked for
// afresh each day. The rokuyo index stored in a record is what the two functions at the end turn
// into text. A month outside 1..12 has length 0 and gives an empty list.
std::vector<day_info> month_days(int year, int month) {
    const rule_set& rules = active_rules();
    std::vector<day_info> days;
    const int length = days_in_month(year, month);
    qreki_parameter q;
    bool convert = true;
    for (int d = 1; d <= length; ++d) {
        const time_parameter at = jst_midnight(year, month, d);
        if (convert) {
            q = rules.lunisolar(at);
        }
        day_info info;
        info.day = d;
        info.weekday = ad2youbi(at);
        info.dated = q.mm >= 1 && q.mm <= 12 && q.dd >= 1;
        if (info.dated) {
            info.leap = q.uruu == 'Y';
            info.lunar_month = q.mm;
            info.lunar_day = q.dd;
            // Lunisolar 1/1 gives 1 (先勝) and 8/15 gives 22 % 6 = 4 (仏滅).
            info.rokuyo = (q.mm + q.dd - 1) % 6;
            q.dd = static_cast<std::int16_t>(q.dd + 1);
            // A lunisolar month may end after day 29 or 30, so days from 28 on are converted, not
            // counted.
            convert = q.dd > 27;
        } else {
            convert = true;
        }
        info.holiday = rules.holiday(at) != 0;
        if (const char* name = rules.holiday_name(at); name != nullptr) {
            info.holiday_name = cp932::to_utf8(name);
        }
        days.push_back(std::move(info));
    }
    return days;
}

std::string rokuyo_name(int rokuyo) {
    return rokuyo >= 0 && rokuyo < 6 ? cp932::to_utf8(rno2name(rokuyo)) : "";
}

std::string rokuyo_letter(int rokuyo) {
    static constexpr std::array<std::string_view, 6> letters = {"赤", "勝", "友", "負", "仏", "大"};
    return rokuyo >= 0 && rokuyo < 6 ? std::string(letters[static_cast<std::size_t>(rokuyo)]) : "";
}

} // namespace zarimek::cal
