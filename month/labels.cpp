// labels.cpp -- the blank cell text and the Gregorian day and month labels.
//
// Written in UTF-8 and compiled with the CP932 execution charset, so every
// full-width character below is two Shift-JIS bytes: each day label is
// 4 bytes, each month label 6.  A label of the wrong length does not compile
// (too long) or is caught by the label test (too short).
#include "month/month.h"

namespace zarimek {

const char blank_text[5] = "    ";

const std::array<std::array<char, 5>, 31> hi_data = {{
    {" １ "}, {" ２ "}, {" ３ "}, {" ４ "}, {" ５ "}, {" ６ "}, {" ７ "}, {" ８ "},
    {" ９ "}, {"１０"}, {"１１"}, {"１２"}, {"１３"}, {"１４"}, {"１５"}, {"１６"},
    {"１７"}, {"１８"}, {"１９"}, {"２０"}, {"２１"}, {"２２"}, {"２３"}, {"２４"},
    {"２５"}, {"２６"}, {"２７"}, {"２８"}, {"２９"}, {"３０"}, {"３１"},
}};

const std::array<std::array<char, 7>, 12> greg_tuki_data = {{
    {" １ 月"},
    {" ２ 月"},
    {" ３ 月"},
    {" ４ 月"},
    {" ５ 月"},
    {" ６ 月"},
    {" ７ 月"},
    {" ８ 月"},
    {" ９ 月"},
    {"１０月"},
    {"１１月"},
    {"１２月"},
}};

} // namespace zarimek
