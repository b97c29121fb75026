// terms_table.cpp -- PLACEHOLDER until `mkddat --current` writes the table:
// empty spans, so the current rules date no day yet.
#include "current/current.h"

namespace zarimek::current {

std::span<const std::int32_t> new_moon_days() {
    return {};
}

std::span<const principal_term> principal_terms() {
    return {};
}

} // namespace zarimek::current
