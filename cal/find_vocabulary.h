// find_vocabulary.h -- the names `zarimek-cal --find` knows: a row per kind
// of name a day's record (month/day_record.h) can show, with the words that
// qualify a name of the kind ("直:危"), every name of it, and whether a day
// has one of them.
//
// The kinds: the 六曜, the weekdays 日..土, the holidays (祝 any holiday, 休
// a Sunday or a holiday, and each holiday's own name), and under rules with
// an almanac the day's 干支, the eras, the 土用 (土用 any day of one, 春土用 ..
// 冬土用, 土用の丑 its ox days), and every kind of the table of the almanac's
// kinds (current/almanac_kinds.h): its names are those the table gives,
// qualified by its tag, its heading or its --with word, so a kind added
// there is a kind here.  A kind the table has not (yet) is a row here: the
// 二十七宿 and the 潮 (大潮 ..), and the 候, 九星, 二十八宿, 下段 days and
// 行事 where a table lacks them.  The nine stars are also names
// without their element (一白 for 一白水星).  A kind whose names are all
// another kind's (the 二十七宿, of the 二十八宿) stands only with its word
// ("二十七宿:角").  Names are UTF-8.
#pragma once

#include "current/almanac_kinds.h"
#include "month/day_record.h"

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zarimek::cal {

struct name_kind;

// What a name that holds on a day shows for it: its text ("夏土用" for 土用,
// the holiday's name for 祝), and whether the finder's line shows that
// already (the weekday, the 六曜, the dates).
struct name_shown {
    std::string text;
    bool in_line = false;
};

struct name_kind {
    // The kind in messages ("十二直"), and the words that may stand before a
    // name of it and a colon, the short one first ("直", "十二直", "choku").
    std::string_view heading{};
    std::vector<std::string_view> qualifiers{};
    std::vector<std::string> names{};
    // Whether a day needs its almanac for the test.
    bool needs_almanac = false;
    // Whether the day has names[index].
    bool (*holds)(const name_kind& kind, const day_record& day, std::size_t index) = nullptr;
    // What names[index] shows on a day it holds; null: the name itself, not
    // in the line.
    name_shown (*shown)(const name_kind& kind, const day_record& day, std::size_t index) = nullptr;
    // False for a kind whose names stand only after its word ("二十七宿:角"):
    // every one of them is also a name of a kind more used.
    bool bare = true;
    // A kind of the table of the almanac's kinds: its row, and for each of
    // `names` the brief name of the row's items it stands for (an alias
    // stands for the full name).
    const current::almanac_kind* row = nullptr;
    std::vector<std::string> briefs{};
};

struct vocabulary {
    std::vector<name_kind> kinds;
};

// The kinds of names of this program with the table's kinds, built at the
// first call (the holidays' names are gathered from the law's days of
// 1870-2100).
const vocabulary& day_vocabulary();

// The same with another table of the almanac's kinds (a test's).
vocabulary make_vocabulary(std::span<const current::almanac_kind> table);

// What names[index] of the kind shows on a day it holds.
name_shown shown_name(const name_kind& kind, const day_record& day, std::size_t index);

} // namespace zarimek::cal
