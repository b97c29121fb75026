// one_off_holiday -- the single rest days made by laws or decrees of their
// own.
//
//   one_off_holiday(yyyy, mm, dd)  the record of the date's day, or nullptr
//
// Before the law of 1948, decrees made single days off beside the 祝祭日:
// the enthronements of 1915 and of 1928 three each (即位礼 11-10, 大嘗祭
// 11-14, and the first day of the banquet after both, 即位礼及大嘗祭後大饗
// 第一日, 11-16), and the 遷御 of the Ise shrine's renewal in 1929 one
// (皇大神宮遷御当日, 10-02), each by the name of its ceremony.  No day of an
// imperial funeral is among them.
//
// After 1948, each of these laws ("...の行われる日を休日とする法律", one for
// each day or pair of days: the two imperial weddings of 1959 and 1993, the
// state funeral of 1989, the enthronement ceremonies of 1990 and 2019) names
// its day a rest day ("休日").  Only the 2019 law (天皇の即位の日及び即位礼正殿の
// 儀の行われる日を休日とする法律, 2018) adds that its two days count as
// 国民の祝日 for article 3 (2) and (3) of 国民の祝日に関する法律, which is
// what makes 2019-04-30 and 2019-05-02 国民の休日.  The names are the
// ceremonies the laws name; 2019-10-22 keeps its law's wording in full.
//
// Calls: nothing.
#include "current/holiday_rules.h"

#include <array>

namespace zarimek::current::law {
namespace {

// In order of date.
constexpr std::array<one_off_day, 13> kSpecialDays = {{
    {1915, 11, 10, false, "即位礼"},
    {1915, 11, 14, false, "大嘗祭"},
    {1915, 11, 16, false, "即位礼及大嘗祭後大饗第一日"},
    {1928, 11, 10, false, "即位礼"},
    {1928, 11, 14, false, "大嘗祭"},
    {1928, 11, 16, false, "即位礼及大嘗祭後大饗第一日"},
    {1929, 10, 2, false, "皇大神宮遷御当日"},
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
