// grid.cpp -- the steps that both month fills share: clearing the 7 x 6
// grid, the month length with the February rule, placing the 1st, writing
// a day label and advancing the cursor.
//
// Whatever year, month, day or cursor arrives, nothing is read or written
// outside a table: a month outside 1..12 has length 0 (the fill then leaves
// a cleared grid) and a cursor off the grid writes nothing.
#include "month/month.h"

#include "civil/civil.h"

#include <algorithm>

namespace zarimek {

template <std::size_t LowerWidth>
void grid_clear(text_grid<5>& line1_data, text_grid<LowerWidth>& line2_data,
                code_grid& line3_data) {
    static_assert(LowerWidth > 4, "a cell text holds 4 bytes and a NUL");
    for (std::size_t i = 0; i < kColumns; ++i) {
        for (std::size_t j = 0; j < kRows; ++j) {
            std::copy(blank_text, blank_text + 5, line1_data[i][j].begin());

            // The blank text, then NUL up to the end of the field.
            auto& lower = line2_data[i][j];
            lower.fill('\0');
            std::copy(blank_text, blank_text + 4, lower.begin());

            // The column number, 0..6, as the 16-bit colour code.
            line3_data[i][j] = static_cast<std::int16_t>(i);
        }
    }
}

template void grid_clear<5>(text_grid<5>&, text_grid<5>&, code_grid&);
template void grid_clear<6>(text_grid<5>&, text_grid<6>&, code_grid&);

int grid_month_length(std::array<std::int16_t, 12>& month_tbl, int yyyy, int mm) {
    if (mm < 1 || mm > 12) {
        return 0;
    }
    if (mm == 2) {
        // The February rule: Gregorian leap years, for every year a fill is given.
        month_tbl[1] = civil::is_leap_year(yyyy) ? 29 : 28;
    }
    return month_tbl[static_cast<std::size_t>(mm - 1)];
}

grid_cursor grid_place_first(time_parameter request) {
    request.dd = 1;
    grid_cursor at;
    at.x_pos = ad2youbi(request);
    at.y_pos = 0;
    return at;
}

void grid_day_label(text_grid<5>& line1_data, grid_cursor at, int dd) {
    if (!grid_on(at) || dd < 1 || dd > static_cast<int>(hi_data.size())) {
        return;
    }
    grid_cell(line1_data, at) = hi_data[static_cast<std::size_t>(dd - 1)];
}

void grid_advance(grid_cursor& at) {
    // Written so that no cursor, however far off the grid, overflows.
    if (at.x_pos >= kColumns - 1) {
        at.x_pos = 0;
        if (at.y_pos < kRows) {
            at.y_pos = at.y_pos + 1;
        }
    } else {
        at.x_pos = at.x_pos + 1;
    }
}

} // namespace zarimek
