// kyureki_labels.cpp -- the lunisolar month names, the lunisolar day labels
// and the title signs of the old-calendar view.
//
// Written in UTF-8 and compiled with the CP932 execution charset: each
// kanji is two Shift-JIS bytes, so a day label is 4 bytes and a month name
// 6.  Days 1..3 and the tens of 20..31 are written 壱, 弐, 参; 11..19 begin
// with 拾; the units after a tens digit have no 十 between them.
#include "month/kyureki_labels.h"

namespace zarimek {

const std::array<std::array<char, 7>, 12> kyu_tuki_data = {{
    {"  睦月"},
    {"  如月"},
    {"  弥生"},
    {"  卯月"},
    {"  皐月"},
    {"水無月"},
    {"  文月"},
    {"  葉月"},
    {"  長月"},
    {"神無月"},
    {"  霜月"},
    {"  師走"},
}};

const std::array<std::array<char, 5>, 31> hiQ_data = {{
    {" 壱 "}, {" 弐 "}, {" 参 "}, {" 四 "}, {" 五 "}, {" 六 "}, {" 七 "}, {" 八 "},
    {" 九 "}, {" 十 "}, {"拾一"}, {"拾二"}, {"拾三"}, {"拾四"}, {"拾五"}, {"拾六"},
    {"拾七"}, {"拾八"}, {"拾九"}, {"弐十"}, {"弐一"}, {"弐二"}, {"弐三"}, {"弐四"},
    {"弐五"}, {"弐六"}, {"弐七"}, {"弐八"}, {"弐九"}, {"参十"}, {"参一"},
}};

const std::array<char, 5> kyu_sign = {"  旧"};
const std::array<char, 5> kyu_leap_sign = {"旧閏"};

} // namespace zarimek
