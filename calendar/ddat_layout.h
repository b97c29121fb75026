// ddat_layout.h -- the layout of the new-moon table d.dat, shared by its
// readers (duncan2, duncan3) and its writer (tools/mkddat): seven heading
// lines, then one line a year, each of 87 characters and CR LF.
#pragma once

namespace zarimek::ddat {

inline constexpr int kFirstYear = 1870;
inline constexpr int kLastYear = 2020;
inline constexpr int kHeadingLines = 7;
inline constexpr int kLineChars = 87;             // characters of a line before CR LF
inline constexpr int kLineBytes = kLineChars + 2; // with CR LF
// Year Y's line starts at (Y - kYearBase) * kLineBytes: the headings stand
// where the years before kFirstYear would.
inline constexpr int kYearBase = kFirstYear - kHeadingLines;
static_assert(kYearBase == 1863 && kLineBytes == 89);

} // namespace zarimek::ddat
