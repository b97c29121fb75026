// rno2name -- name of a rokuyo number.
//
//   sixday_no  rokuyo number, 0 .. 5
//   returns    its name, 4 Shift-JIS bytes and a NUL, living for the whole
//              run; for a number outside 0 .. 5 (a day without a proper
//              lunisolar date) the blank cell text of four spaces
#include "calendar/calendar.h"

#include <array>

namespace zarimek {
namespace {

// Compiled with the CP932 execution charset: each name is 4 bytes.
constexpr std::array<std::array<char, 5>, 6> sixday_name = {{
    {"赤口"},
    {"先勝"},
    {"友引"},
    {"先負"},
    {"仏滅"},
    {"大安"},
}};

constexpr char no_name[5] = "    ";

} // namespace

const char* rno2name(int sixday_no) {
    if (sixday_no < 0 || sixday_no >= static_cast<int>(sixday_name.size())) {
        return no_name;
    }
    return sixday_name[static_cast<std::size_t>(sixday_no)].data();
}

} // namespace zarimek
