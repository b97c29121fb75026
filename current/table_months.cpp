// table_months -- the month list of the compiled table.
//
//   table_months()  number_lunations over new_moon_days() and
//                   principal_terms(), built on the first call (a function
//                   static: thread-safe, once) and then only read
//
// The list is some 2,860 entries of 8 bytes; month_of_day
// (number_lunations.cpp) finds a day in it by a binary search of about 12
// steps.
#include "current/month_rule.h"

namespace zarimek::current {

const month_list& table_months() {
    static const month_list list = number_lunations(new_moon_days(), principal_terms());
    return list;
}

} // namespace zarimek::current
