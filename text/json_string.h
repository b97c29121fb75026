// json_string.h -- UTF-8 text as a JSON string literal, for the program's
// trace lines and zarimek-cal's --json lines alike.
#pragma once

#include <string>
#include <string_view>

namespace zarimek::text {

// Appends `utf8` to `out` as a JSON string literal, quotes included: '"' and
// '\' escaped, LF, CR and TAB as \n, \r, \t, the other control characters
// below U+0020 as \u00XX; every other byte as it is.
void append_json_string(std::string& out, std::string_view utf8);

// The same literal, on its own.
std::string json_string(std::string_view utf8);

} // namespace zarimek::text
