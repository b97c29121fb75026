// almanac_kinds.h -- zarimek-cal's words for the almanac's kinds (--with=LIST),
// read from the one table of kinds (current/almanac_kinds.h).
//
//   parse_kinds(list, error, table)
//     the set a --with list names: the kinds' words separated by commas, or
//     "all" or "none" alone; an empty list, an empty item or an unknown word
//     leaves `error` set to the line naming it
//   kind_words(table, separator)
//     the kinds' words joined ("sekki,zassetsu,moon,senjitsu,choku")
//   with_kinds(text, table, wrap)
//     a text of the help with "{kinds}" the kinds' words and
//     "{default_kinds}" those shown by default, joined by commas; with
//     `wrap`, a line of the help (text from column 21) that grows past 84
//     columns by them is broken after a comma
#pragma once

#include "current/almanac_kinds.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace zarimek::cal {

using current::kind_set;

inline constexpr kind_set kinds_none = 0;

std::optional<kind_set>
parse_kinds(std::string_view list, std::string& error,
            std::span<const current::almanac_kind> table = current::almanac_kinds());

std::string kind_words(std::span<const current::almanac_kind> table, std::string_view separator,
                       kind_set only = ~kind_set{0});

std::string with_kinds(std::string_view text,
                       std::span<const current::almanac_kind> table = current::almanac_kinds(),
                       bool wrap = true);

} // namespace zarimek::cal
