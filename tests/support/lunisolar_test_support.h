// Shared helpers of the lunisolar tests.
#pragma once

#include "calendar/calendar.h"
#include "independent_calendar.h"
#include "month/month.h"
#include "text/cp932.h"

#include <array>
#include <string>

namespace lunisolar_test {

using zarimek::jst_midnight;

// A NUL-ended Shift-JIS field as UTF-8, every byte up to the NUL.
template <std::size_t N>
std::string utf8(const std::array<char, N>& field) {
    return zarimek::cp932::to_utf8(zarimek::grid_text(field));
}

// The real table, read once (the tests run where d.dat lies).
inline const independent::new_moon_table& real_table() {
    static const independent::new_moon_table table = independent::read_ddat("d.dat");
    return table;
}

} // namespace lunisolar_test
