// today_mark.cpp -- the current rules' titles of the two calendar dialogs
// and the ring around today's day (today_mark.h).
//
//   year_month_title(yyyy, mm)   "2027年 １月": the year, then the month as
//                                the classic title spells it (" １ 月")
//                                without its inner space
//   today_ring(...)              the ellipse's box: the day label (4 bytes
//                                of lf, 32 x 16 pixels) with 3 pixels of
//                                room at the sides and 4 above and below
//   centred_x(x, old, new)       x moved by 6 pixels a byte of difference
//
// This file is compiled with the execution character set CP932.
#include "app/today_mark.h"

#include "civil/civil.h"

#include <cstddef>

namespace zarimek::app {
namespace {

constexpr int kHalfWidth = 12; // pixels a byte of lf2 (25 px, fixed pitch)

// The full-width digits, two bytes each.
constexpr const char* kWideDigits[] = {"０", "１", "２", "３", "４", "５", "６", "７", "８", "９"};

} // namespace

std::string year_month_title(int yyyy, int mm) {
    std::string title = std::to_string(yyyy) + "年";
    if (mm < 10) {
        title += " ";
    } else {
        title += kWideDigits[mm / 10];
    }
    title += kWideDigits[mm % 10];
    title += "月";
    return title;
}

std::optional<ring> today_ring(int yyyy, int mm, const today_date& today, int xleft, int xstep) {
    if (today.year != yyyy || today.month != mm || today.day < 1 ||
        today.day > civil::days_in_month(yyyy, mm)) {
        return std::nullopt;
    }
    const int first = civil::weekday(civil::date{yyyy, mm, 1}); // 0 = Sunday
    const int index = first + today.day - 1;
    const int x = xleft + xstep * (index % 7);
    const int y = 40 + 30 * (index / 7);
    return ring{x - 3, y - 4, x + 32 + 3, y + 16 + 4};
}

int centred_x(int x, int old_bytes, int new_bytes) {
    return x - (new_bytes - old_bytes) * kHalfWidth / 2;
}

} // namespace zarimek::app
