// one_off_holiday -- the single rest days made by laws of their own.
//
//   one_off_holiday(yyyy, mm, dd)  the record of the date's day, or nullptr
//
// Each of these laws ("...の行われる日を休日とする法律", one for each day
// or pair of days: the two imperial weddings of 1959 and 1993, the state
// funeral of 1989, the enthronement ceremonies of 1990 and 2019) names its
// day a rest day ("休日").  Only the 2019 law (天皇の即位の日及び即位礼正殿の
// 儀の行われる日を休日とする法律, 2018) adds that its two days count as
// 国民の祝日 for article 3 (2) and (3) of 国民の祝日に関する法律, which is
// what makes 2019-04-30 and 2019-05-02 国民の休日.  The names are the
// ceremonies the laws name; 2019-10-22 keeps its law's wording in full.
#include "current/holiday_rules.h"

#include <array>

namespace zarimek::current::law {
namespace {

// In order of date.
constexpr std::array<one_off_day, 6> kSpecialDays = {{
    {1959, 4, 10, false, "皇太子明仁親王の結婚の儀"},
    {1989, 2, 24, false, "昭和天皇の大喪の礼"},
    {1990, 11, 12, false, "即位礼正殿の儀"},
    {1993, 6, 9, false, "皇太子徳仁親王の結婚の儀"},
    {2019, 5, 1, true, "天皇の即位の日"},
    {2019, 10, 22, true, "即位礼正殿の儀の行われる日"},
}};

// The years of the first and the last day, for a quick answer elsewhere.
constexpr int kFirstSpecialYear = kSpecialDays.front().yyyy;
constexpr int kLastSpecialYear = kSpecialDays.back().yyyy;

} // namespace

const one_off_day* one_off_holiday(int yyyy, int mm, int dd) {
    if (yyyy < kFirstSpecialYear || yyyy > kLastSpecialYear) {
        return nullptr;
    }
    for (const one_off_day& day : kSpecialDays) {
        if (day.yyyy == yyyy && day.mm == mm && day.dd == dd) {
            return &day;
        }
    }
    return nullptr;
}

} // namespace zarimek::current::law
