// decree_holiday -- the 祝祭日 of a date by the decree on the days off
// (休日) in force that day, 1873-10-14 .. 1948-07-19.
//
//   decree_holiday(yyyy, mm, dd, vernal_day, autumnal_day)
//       the UTF-8 name of the date's day off, or nullptr; vernal_day and
//       autumnal_day are the days of March and September of the year's
//       equinoxes (春季皇霊祭 and 秋季皇霊祭 fall on them).  Dates before
//       1873-10-14 and from 1948-07-20 on have none.
//   decree_rite(yyyy, mm, dd, vernal_day, autumnal_day)
//       true when that day off is a 祭日 (a rite: 元始祭, the 天皇祭, the
//       皇霊祭, 神嘗祭, 新嘗祭), false for a 祝日 (新年宴会, 紀元節, 天長節,
//       天長節祝日, 明治節) and for a date with no day off.
//
// The decrees, each replacing the list of the one before:
//   明治6年太政官布告第344号 (in force 1873-10-14 .. 1912-09-03)
//        元始祭 1-3, 新年宴会 1-5, 孝明天皇祭 1-30, 紀元節 2-11, 神武天皇祭
//        4-3, 神嘗祭 9-17, 天長節 11-3, 新嘗祭 11-23
//   明治11年太政官布告第23号 (from 1878-06-05)  adds 春季皇霊祭 and 秋季皇霊祭,
//        on the equinox days; the first is 1878-09-23
//   明治12年太政官布告第27号 (from 1879-07-05)  神嘗祭 on 10-17
//   大正元年勅令第19号 (1912-09-04 .. 1927-03-03)  元始祭, 新年宴会, 紀元節,
//        春季皇霊祭, 神武天皇祭, 明治天皇祭 7-30, 天長節 8-31, 秋季皇霊祭,
//        神嘗祭 10-17, 新嘗祭; no 孝明天皇祭, no 天長節 on 11-3
//   大正2年勅令第259号 (from 1913-07-16)  adds 天長節祝日 10-31
//   昭和2年勅令第25号 (1927-03-04 .. 1948-07-19)  元始祭, 新年宴会, 紀元節,
//        春季皇霊祭, 神武天皇祭, 天長節 4-29, 秋季皇霊祭, 神嘗祭, 明治節 11-3,
//        新嘗祭, 大正天皇祭 12-25; no 明治天皇祭, no 天長節祝日
// Between an emperor's death and the next decree the old list held (so
// 1912-08-31 and 1912-11-03 are no days off, while 1927-01-03, 01-05 and
// 02-11 are, by the decree of 1912).  A day that two decrees in a row give
// the same name is one row below, with the span of both.  四方拝 (1-1) is in
// none of the lists: the officials' New Year closure that took in 1-1 made
// no day off.  There is no substitute day off under any of these decrees;
// the single days off made by decrees of their own come from
// one_off_holiday.
//
// Calls: nothing.
#include "current/holiday_rules.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace zarimek::current::law {
namespace {

// A date as one number, yyyymmdd, which orders like the date.
constexpr std::int32_t key(int yyyy, int mm, int dd) {
    return yyyy * 10000 + mm * 100 + dd;
}

constexpr std::int32_t kFirst = key(kFirstDecreeYear, kFirstDecreeMonth, kFirstDecreeDay);
constexpr std::int32_t kLast = key(kLawYear, kLawMonth, kLawDay - 1);
constexpr std::int32_t kMeijiLast = key(1912, 9, 3);
constexpr std::int32_t kTaishoFirst = key(1912, 9, 4);
constexpr std::int32_t kTaishoLast = key(1927, 3, 3);
constexpr std::int32_t kShowaFirst = key(1927, 3, 4);
constexpr std::int32_t kEquinoxesFirst = key(1878, 6, 5);
constexpr std::int32_t kKannameMoved = key(1879, 7, 5);
constexpr std::int32_t kTenchoFirst1913 = key(1913, 7, 16);

struct decree_day {
    std::int32_t from; // the first date in force, yyyymmdd
    std::int32_t to;   // the last date in force
    std::uint8_t mm;
    std::uint8_t dd; // 0: the equinox day of the month (3 or 9)
    const char* name;
    bool rite; // a 祭日, else a 祝日
};

constexpr std::array<decree_day, 17> kDays = {{
    {kFirst, kLast, 1, 3, "元始祭", true},
    {kFirst, kLast, 1, 5, "新年宴会", false},
    {kFirst, kMeijiLast, 1, 30, "孝明天皇祭", true},
    {kFirst, kLast, 2, 11, "紀元節", false},
    {kEquinoxesFirst, kLast, 3, 0, "春季皇霊祭", true},
    {kFirst, kLast, 4, 3, "神武天皇祭", true},
    {kShowaFirst, kLast, 4, 29, "天長節", false},
    {kTaishoFirst, kTaishoLast, 7, 30, "明治天皇祭", true},
    {kTaishoFirst, kTaishoLast, 8, 31, "天長節", false},
    {kFirst, kKannameMoved - 1, 9, 17, "神嘗祭", true},
    {kEquinoxesFirst, kLast, 9, 0, "秋季皇霊祭", true},
    {kKannameMoved, kLast, 10, 17, "神嘗祭", true},
    {kTenchoFirst1913, kTaishoLast, 10, 31, "天長節祝日", false},
    {kFirst, kMeijiLast, 11, 3, "天長節", false},
    {kShowaFirst, kLast, 11, 3, "明治節", false},
    {kFirst, kLast, 11, 23, "新嘗祭", true},
    {kShowaFirst, kLast, 12, 25, "大正天皇祭", true},
}};

// The days of each month (bit dd of the entry mm) that some fixed-day row
// takes: any other day but an equinox day is no day off.
constexpr std::array<std::uint32_t, 13> kCandidateDays = [] {
    std::array<std::uint32_t, 13> days{};
    for (const decree_day& d : kDays) {
        days[d.mm] |= d.dd != 0 ? 1u << d.dd : 0u;
    }
    return days;
}();

// The row of the date's day off, or nullptr.
const decree_day* decree_day_of(int yyyy, int mm, int dd, int vernal_day, int autumnal_day) {
    if (yyyy < kFirstDecreeYear || yyyy > kLawYear || mm < 1 || mm > 12 || dd < 1 || dd > 31) {
        return nullptr;
    }
    const std::int32_t date = key(yyyy, mm, dd);
    if (date < kFirst || date > kLast) {
        return nullptr;
    }
    const int equinox_day = mm == 3 ? vernal_day : mm == 9 ? autumnal_day : 0;
    if (dd != equinox_day && (kCandidateDays[static_cast<std::size_t>(mm)] & (1u << dd)) == 0) {
        return nullptr;
    }
    for (const decree_day& d : kDays) {
        if (d.mm == mm && (d.dd == dd || (d.dd == 0 && dd == equinox_day)) && date >= d.from &&
            date <= d.to) {
            return &d;
        }
    }
    return nullptr;
}

} // namespace

const char* decree_holiday(int yyyy, int mm, int dd, int vernal_day, int autumnal_day) {
    const decree_day* day = decree_day_of(yyyy, mm, dd, vernal_day, autumnal_day);
    return day != nullptr ? day->name : nullptr;
}

bool decree_rite(int yyyy, int mm, int dd, int vernal_day, int autumnal_day) {
    const decree_day* day = decree_day_of(yyyy, mm, dd, vernal_day, autumnal_day);
    return day != nullptr && day->rite;
}

} // namespace zarimek::current::law
