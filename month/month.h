// month.h -- the month calendar models: the 7 x 6 grid shared by both
// calendars, the public-holiday test, and the two fills.
//
// Grid arrays are indexed [column][row]: column 0..6 is the weekday
// (0 = Sunday), row 0..5 the week of the month.  Every text is a Shift-JIS
// byte string ended by a NUL; labels are exactly 4 bytes, padded with
// half-width spaces.  Colour codes: 0 red, 6 blue, anything else black.
// Names: docs/names.md
#pragma once

#include "calendar/calendar.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace zarimek {

inline constexpr int kColumns = 7;
inline constexpr int kRows = 6;

template <std::size_t Width>
using text_grid = std::array<std::array<std::array<char, Width>, kRows>, kColumns>;
using code_grid = std::array<std::array<std::int16_t, kRows>, kColumns>;

// The blank text of a cell: four half-width spaces.
extern const char blank_text[5];

// The Gregorian day labels " １ " .. "３１" (hi_data: 日, index day - 1) and the
// Gregorian month labels " １ 月" .. "１２月" (greg_tuki_data: 月, index month - 1).
extern const std::array<std::array<char, 5>, 31> hi_data;
extern const std::array<std::array<char, 7>, 12> greg_tuki_data;

// --- the shared steps of both fills ---------------------------------------------

// The grid cursor of one fill.
struct grid_cursor {
    int x_pos = 0; // column, the weekday
    int y_pos = 0; // row, the week
};

// True when the cursor stands on one of the 42 cells; a fill writes a cell
// only then.
constexpr bool grid_on(grid_cursor at) {
    return at.x_pos >= 0 && at.x_pos < kColumns && at.y_pos >= 0 && at.y_pos < kRows;
}

// The cell of a grid under a cursor that grid_on has passed: the one place
// where the cursor's signed column and row become indexes.
template <class Grid>
constexpr auto& grid_cell(Grid& grid, grid_cursor at) {
    return grid[static_cast<std::size_t>(at.x_pos)][static_cast<std::size_t>(at.y_pos)];
}

// A text into a text field: at most Width - 1 bytes, NUL up to the end.
template <std::size_t Width>
void grid_set_text(std::array<char, Width>& field, const char* text) {
    field.fill('\0');
    for (std::size_t k = 0; k + 1 < Width && text[k] != '\0'; ++k) {
        field[k] = text[k];
    }
}

// A text field's text: its bytes up to the first NUL (all of them when it
// holds none).
template <std::size_t Width>
constexpr std::string_view grid_text(const std::array<char, Width>& field) {
    std::size_t length = 0;
    while (length < Width && field[length] != '\0') {
        ++length;
    }
    return {field.data(), length};
}

// Clearing: both texts of all 42 cells become the blank text (the rest of
// each field NUL), every colour code becomes its column number.
template <std::size_t LowerWidth>
void grid_clear(text_grid<5>& line1_data, text_grid<LowerWidth>& line2_data, code_grid& line3_data);

// Month length: sets February's entry of month_tbl by the leap-year rule when
// mm is 2, and returns the length of month mm (0 for a month outside 1..12).
int grid_month_length(std::array<std::int16_t, 12>& month_tbl, int yyyy, int mm);

// The days of each month, February 28 until grid_month_length sets it.
inline constexpr std::array<std::int16_t, 12> month_tbl_initial = {31, 28, 31, 30, 31, 30,
                                                                   31, 31, 30, 31, 30, 31};

// Placing the 1st: the cursor under the weekday of the request record's
// year and month (its day is taken as 1), row 0.
grid_cursor grid_place_first(time_parameter request);

// Day label: hi_data entry dd - 1 into line1_data at the cursor.  A cursor or
// day outside the grid or table writes nothing.
void grid_day_label(text_grid<5>& line1_data, grid_cursor at, int dd);

// Advancing: one cell on, wrapping to the next row after Saturday.
void grid_advance(grid_cursor& at);

// --- public holidays -------------------------------------------------------------

// ad2syuku (AD to 祝日): 1 if the date is a public holiday by the fixed table
// (with the equinox days of its year), else 0.
int ad2syuku(time_parameter ad_tbl);

// Marking: the cell at the cursor turns red (code 0) on a day whose record
// (month/day_record.h) says it is a holiday.
struct day_record;
void grid_mark_holiday(code_grid& line3_data, grid_cursor at, const day_record& day);

// --- the two calendars ------------------------------------------------------------

// The rokuyo calendar (dialog RDIALOG): title " ５ 月", day labels, rokuyo names.
// line0_data is the title, line1..3_data the cells' upper line, lower line and
// colour (line00_data, in the old-calendar view, the sign before the title).
struct rokuyo_calendar {
    std::array<char, 7> line0_data{}; // title
    text_grid<5> line1_data{};        // day labels
    text_grid<5> line2_data{};        // rokuyo names
    code_grid line3_data{};           // colour codes
};

// The old-calendar view (dialog KDIALOG): title sign "  旧"/"旧閏" and the
// lunisolar month name, day labels, lunisolar-day labels with the leap mark
// 0xB3 ("ｳ") in byte 4.
struct kyureki_calendar {
    std::array<char, 5> line00_data{}; // title sign
    std::array<char, 7> line0_data{};  // lunisolar month name
    text_grid<5> line1_data{};         // day labels
    text_grid<6> line2_data{};         // lunisolar-day labels (+ leap mark)
    code_grid line3_data{};            // colour codes
};

// The calendar's model of the month by the rule set (month/rules.h), built
// completely by each fill and returned.  ym2rcal: year-month to r(okuyo)
// calendar; ym2kcal: to k(yureki) calendar.  The window program keeps the
// models its dialogs paint (app/); the fills keep nothing.  The fills from
// a month's records already built are in month/day_record.h.
struct rule_set;
rokuyo_calendar ym2rcal(const rule_set& rules, int yyyy, int mm);
kyureki_calendar ym2kcal(const rule_set& rules, int yyyy, int mm);

} // namespace zarimek
