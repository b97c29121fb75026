// holiday_by_law -- PLACEHOLDER until the holiday law is written: no day is
// a holiday.
#include "current/current.h"

namespace zarimek::current {

const char* holiday_by_law(int, int, int, int, int) {
    return nullptr;
}

} // namespace zarimek::current
