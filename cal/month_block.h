// month_block.h -- the compact month block of the year view and of -3.
//
// A block is 20 columns wide, like a month of cal:
//
//        2026年12月              title (the year left out in the year view)
//   日 月 火 水 木 金 土
//          1  2  3  4  5         the day of the month
//         友 負 仏 大 赤         its rokuyo, in one character
//         12 13 14 15 16         its lunisolar day
//   ...
//    1日 旧10月12日              the lunisolar date of the first dated day,
//   20日 旧11月1日               and of every day that begins a lunar month
//
// Days the rules cannot date have their two lower cells blank.  Rows of
// blocks are set side by side, two columns apart; under each row the
// holidays of its months are listed by name.
#pragma once

#include "today.h"

#include "month/day_record.h"

#include <string>
#include <vector>

namespace zarimek::cal {

struct block_style {
    bool colour = false;   // Sundays, holidays red, Saturdays blue; today reversed
    bool with_year = true; // "2026年12月" rather than "12月" as the title
    civil_date today;      // highlighted when colour is on
    bool monday = false;   // weeks from Monday: the heads and the days move with it
};

// The months (their records, ym2days, in order) laid out `per_row` blocks
// to a row; every line ends with '\n' and carries no trailing blanks.
std::string month_blocks(const std::vector<month_record>& months, int per_row,
                         const block_style& style);

inline constexpr int block_width = 20;
inline constexpr int block_gap = 2;

} // namespace zarimek::cal
