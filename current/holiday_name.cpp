// holiday_name -- PLACEHOLDER until the equinox days come from the table.
#include "current/current.h"

namespace zarimek::current {

const char* holiday_name(time_parameter ad_tbl) {
    return holiday_by_law(ad_tbl.yyyy, ad_tbl.mm, ad_tbl.dd, 0, 0);
}

} // namespace zarimek::current
