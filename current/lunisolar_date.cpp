// lunisolar_date -- PLACEHOLDER until the modern month rule is written:
// every day gets "no lunisolar date".
#include "current/current.h"

namespace zarimek::current {

qreki_parameter lunisolar_date(time_parameter ad_tbl) {
    qreki_parameter q;
    q.yyyy = ad_tbl.yyyy;
    q.lon = ad_tbl.lon;
    return q;
}

} // namespace zarimek::current
