// ddat_writer.h -- the text of d.dat from a list of new moons.
#pragma once

#include "new_moon_list.h"

#include "calendar/ddat_layout.h"

#include <string>
#include <vector>

namespace zarimek::mkddat {

// The layout the readers expect.
using ddat::kFirstYear;
using ddat::kHeadingLines;
using ddat::kLastYear;
using ddat::kLineChars;

// The whole file: seven heading lines, then one line per year 1870..2020.
// The new moons must cover every JST day of those years.  Throws when a
// year holds a layout the file cannot record (three second new moons).
std::string make_ddat(const std::vector<listed_new_moon>& moons);

} // namespace zarimek::mkddat
