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
    kind_sun = 1u << 5,      // 日の出, 南中, 日の入 over the place
    kind_moonrise = 1u << 6, // 月の出, 月の入 over the place
    kind_tide = 1u << 7,     // the 潮 of every day
};
inline constexpr unsigned kinds_none = 0;
// The kinds that need a place and the sky computed for it.
inline constexpr unsigned kinds_sky = kind_sun | kind_moonrise;
// "all": the almanac of the day itself, every kind but the sky's, which
// need a place and cost a hundred times the rest (a year ~16 ms): those
// are asked for by name, or by --place.
inline constexpr unsigned kinds_all =
    kind_sekki | kind_zassetsu | kind_moon | kind_senjitsu | kind_choku | kind_tide;
// What --json can be asked for: its days always carry the rest.
inline constexpr unsigned kinds_json = kinds_sky | kind_tide;
// What the month view shows without --with.
inline constexpr unsigned kinds_text_default = kind_sekki | kind_zassetsu | kind_moon;

// The set a --with list names: kinds "sekki", "zassetsu", "moon",
// "senjitsu", "choku", "sun", "moonrise", "tide" separated by commas, or
// "all" (kinds_all) or "none" alone.  An
// empty list, an empty item or an unknown name leaves `error` set to the
// line naming it.
std::optional<unsigned> parse_kinds(std::string_view list, std::string& error);

} // namespace zarimek::cal
