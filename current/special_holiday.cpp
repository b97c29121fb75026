// special_holiday -- the single rest days made by laws of their own.
//
//   special_holiday(yyyy, mm, dd)  the record of the date's day, or nullptr
//
// Each of these laws names one day "休日"; only the 2019 law (平成30年法律
// 第99号, 天皇の即位の日及び即位礼正殿の儀の行われる日を休日とする法律)
// adds that its two days count as 国民の祝日 for article 3 (2) and (3) of
// 国民の祝日に関する法律, which is what makes 2019-04-30 and 2019-05-02
// 国民の休日.  The names are those the laws give the days.
#include "current/holiday_rules.h"

#include <array>

namespace zarimek::current::law {
namespace {

constexpr std::array<special_day, 6> kSpecialDays = {{
    {1959, 4, 10, false, "皇太子明仁親王の結婚の儀"}, // 昭和34年法律第16号
    {1989, 2, 24, false, "昭和天皇の大喪の礼"},       // 平成元年法律第4号
    {1990, 11, 12, false, "即位礼正殿の儀"},          // 平成2年法律第24号
    {1993, 6, 9, false, "皇太子徳仁親王の結婚の儀"},  // 平成5年法律第32号
    {2019, 5, 1, true, "天皇の即位の日"},             // 平成30年法律第99号
    {2019, 10, 22, true, "即位礼正殿の儀の行われる日"},
}};

} // namespace

const special_day* special_holiday(int yyyy, int mm, int dd) {
    for (const special_day& day : kSpecialDays) {
        if (day.yyyy == yyyy && day.mm == mm && day.dd == dd) {
            return &day;
        }
    }
    return nullptr;
}

} // namespace zarimek::current::law
