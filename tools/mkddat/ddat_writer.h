// ddat_writer.h -- the text of d.dat from a list of new moons.
#pragma once

#include "new_moon_list.h"

#include <string>
#include <vector>

namespace zarimek::mkddat {

inline constexpr int kFirstYear = 1870;
inline constexpr int kLastYear = 2020;
inline constexpr int kLineChars = 87; // characters of a line, CR LF not counted
inline constexpr int kHeadingLines = 7;

// The whole file: seven heading lines, then one line per year 1870..2020.
// The new moons must cover every JST day of those years.  Throws when a
// year holds a layout the file cannot record (three second new moons).
std::string make_ddat(const std::vector<NewMoon>& moons);

} // namespace zarimek::mkddat
