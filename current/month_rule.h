// month_rule.h -- the modern month rule of the lunisolar calendar, run on
// any list of new-moon days and principal terms; and the month list of the
// compiled table, built once.
//
// A month begins on the JST day of a new moon and ends the day before the
// next.  Four lunations are anchors: the one holding the winter solstice
// (270 deg) is month 11, the vernal equinox (0 deg) month 2, the summer
// solstice (90 deg) month 5, the autumnal equinox (180 deg) month 8.  The
// lunations between two anchors are numbered in order; where the stretch
// holds one lunation more than it has months, the first lunation of it
// without a principal term is the leap month and carries the number of the
// month before it.  Where two anchors are too close for the months between
// them (fewer lunations than months), the anchor of lower rank is dropped
// and the stretch is read again from the anchor before it; the ranks are
// winter solstice, vernal equinox, summer solstice, autumnal equinox (the
// winter solstice in month 11 is the rule's oldest and firmest tie).
//
// A principal term belongs to the lunation whose days hold its JST day: one
// on a new-moon day belongs to the lunation that begins that day.
#pragma once

#include "current/current.h"

#include <span>
#include <vector>

namespace zarimek::current {

// One lunation of the list: from its new-moon day up to the day before the
// next entry's.  mm 0 for a lunation the rule cannot number (before the
// first anchor, after the last, or in a stretch it cannot read).
struct lunar_month {
    std::int32_t first_day = 0; // JDN of the new-moon day
    std::int16_t mm = 0;        // 1..12, 0: not numbered
    char uruu = 'N';            // 'Y' for a leap month
};

// An anchor the rule gave up, and why.
struct dropped_anchor {
    std::int32_t first_day = 0;     // JDN of the new-moon day of its lunation
    std::int16_t longitude = 0;     // 0, 90, 180 or 270
    std::int32_t conflict_with = 0; // first day of the anchor lunation it was too close to
};

struct month_list {
    // One entry per lunation, ascending, and a closing entry (mm 0) on the
    // last new-moon day, where the last lunation of the input ends.
    std::vector<lunar_month> months;
    std::vector<dropped_anchor> dropped;
    // Stretches between anchors with more lunations than months and leap
    // months together (left unnumbered); none in real data.
    int unreadable_stretches = 0;
};

// The rule over new-moon days (ascending JDNs) and principal terms
// (ascending by day; longitudes multiples of 30).
month_list number_lunations(std::span<const std::int32_t> new_moons,
                            std::span<const principal_term> terms);

// The list of the compiled table, built on first use (thread-safe) and then
// only read.
const month_list& table_months();

// The entry whose days hold the day jdn, or nullptr before the first one.
const lunar_month* month_of_day(const month_list& list, std::int32_t jdn);

} // namespace zarimek::current
