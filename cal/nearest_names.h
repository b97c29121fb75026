// nearest_names.h -- the known names nearest to a name that is none of them,
// for the line of an error ("the nearest: 大安, 大寒").
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zarimek::cal {

// The edit distance (Levenshtein: a character inserted, removed or replaced
// counts one) between two UTF-8 texts, counted in characters.  Only the
// first `limit` characters of each are compared, so that a long text costs
// no more than a short one (its surplus counts one a character).
std::size_t edit_distance(std::string_view a, std::string_view b, std::size_t limit = 24);

// Up to `most` of `known` nearest to `name` by edit_distance: those at the
// least distance found, in the order of `known`.  Only names closer than
// the name's own length in characters are offered (one as far as that
// shares nothing with it), and never the name itself.
std::vector<std::string_view>
nearest_names(std::string_view name, std::span<const std::string_view> known, std::size_t most = 3);

// The names joined by ", ".
std::string joined(std::span<const std::string_view> names, std::string_view between = ", ");

} // namespace zarimek::cal
