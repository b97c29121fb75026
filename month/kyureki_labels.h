// kyureki_labels.h -- the label tables of the old-calendar view: the
// lunisolar month names, the lunisolar day labels and the title signs.
// Shift-JIS bytes, each ended by a NUL.
// Names: docs/names.md
#pragma once

#include <array>

namespace zarimek {

// kyu_tuki_data (旧 月, old months): the lunisolar month names "  睦月" ..
// "  師走" (index month - 1), 6 bytes;
// 水無月 and 神無月 fill all six without leading spaces.
extern const std::array<std::array<char, 7>, 12> kyu_tuki_data;

// hiQ_data (日 of the Q = kyu calendar): the lunisolar day labels " 壱 " ..
// "参一" (index day - 1), 4 bytes.
extern const std::array<std::array<char, 5>, 31> hiQ_data;

// The title signs: "  旧", and "旧閏" when the 1st lies in a leap month.
extern const std::array<char, 5> kyu_sign;
extern const std::array<char, 5> kyu_leap_sign;

// The leap mark, half-width katakana "ｳ", in byte 4 of a lunisolar-day cell.
inline constexpr char leap_mark = static_cast<char>(0xB3);

} // namespace zarimek
