// ics_lines.h -- content lines of an iCalendar stream (RFC 5545, 3.1, 3.3.11).
#pragma once

#include <string>
#include <string_view>

namespace zarimek::cal {

// A TEXT value with its special characters escaped: backslash, semicolon and
// comma get a backslash before them, a line end becomes "\n".
std::string ics_text(std::string_view value);

// "NAME:VALUE" (the value as given: escape TEXT values first) as one
// content line ended by CRLF, folded so that no line is longer than 75
// octets: a continuation line begins with one blank, and a UTF-8 character
// is never split between lines.
std::string ics_line(std::string_view name, std::string_view value);

} // namespace zarimek::cal
