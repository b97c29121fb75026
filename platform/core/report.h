// report.h -- one line on standard error, "zarimek: " and the message.
#pragma once

#include <string_view>

namespace zarimek::win {

// Writes "zarimek: MESSAGE\n" to stderr, all of it (a NUL does not end it),
// with bytes that are not printable text shown as \xNN.  The parts of a
// message that echo input are cut by their makers (text::printable).
void report(std::string_view message);

} // namespace zarimek::win
