// almanac_kinds.h -- the kinds of the almanac that zarimek-cal's month view
// and iCalendar export show (--with=LIST), and how a list names them.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zarimek::cal {

// Bits of a set of kinds.
enum almanac_kind : unsigned {
    kind_sekki = 1u << 0,    // the twenty-four terms, with their time
    kind_zassetsu = 1u << 1, // the zassetsu and the ox days of a doyo
    kind_moon = 1u << 2,     // the four phases, with their time
    kind_senjitsu = 1u << 3, // the senjitsu (一粒万倍日 ...)
    kind_choku = 1u << 4,    // the 十二直 of every day
};
inline constexpr unsigned kinds_none = 0;
inline constexpr unsigned kinds_all =
    kind_sekki | kind_zassetsu | kind_moon | kind_senjitsu | kind_choku;
// What the month view shows without --with.
inline constexpr unsigned kinds_text_default = kind_sekki | kind_zassetsu | kind_moon;

// The set a --with list names: kinds "sekki", "zassetsu", "moon",
// "senjitsu", "choku" separated by commas, or "all" or "none" alone.  An
// empty list, an empty item or an unknown name leaves `error` set to the
// line naming it.
std::optional<unsigned> parse_kinds(std::string_view list, std::string& error);

} // namespace zarimek::cal
