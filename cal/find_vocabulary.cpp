// find_vocabulary.cpp -- the kinds of names --find knows, and whether a day
// has a name of each.
//
// A row a kind: its heading, the words that qualify its names, its names
// (in the record's order, so that a name's index is the record's number or
// bit), and its test.  The table of the almanac's kinds gives the rest: a
// row of names for each of its rows, a name holding on a day when one of
// the day's items of the kind has it as its brief name.  The holidays'
// names are every name the law and the decrees give a day of 1870-2100,
// gathered by walking those days once.
#include "find_vocabulary.h"

#include "colour.h"
#include "day_text.h"

#include "calendar/calendar.h"
#include "civil/civil.h"
#include "current/almanac.h"
#include "current/current.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace zarimek::cal {
namespace {

using current::day_almanac;

std::vector<std::string> names_of(const char* (*name)(int), int count) {
    std::vector<std::string> names;
    for (int k = 0; k < count; ++k) {
        names.push_back(std::string(name(k)));
    }
    return names;
}

int as_int(std::size_t index) {
    return static_cast<int>(index); // an index of a list of at most a few hundred names
}

using holds_test = bool (*)(const name_kind&, const day_record&, std::size_t);
using shown_text = name_shown (*)(const name_kind&, const day_record&, std::size_t);

// A kind of names of the record.
name_kind kind_of(std::string_view heading, std::vector<std::string_view> qualifiers,
                  std::vector<std::string> names, bool needs_almanac, holds_test holds,
                  shown_text shown = nullptr) {
    name_kind kind;
    kind.heading = heading;
    kind.qualifiers = std::move(qualifiers);
    kind.names = std::move(names);
    kind.needs_almanac = needs_almanac;
    kind.holds = holds;
    kind.shown = shown;
    return kind;
}

// --- the tests -------------------------------------------------------------------

bool rokuyo_holds(const name_kind&, const day_record& day, std::size_t index) {
    return day.dated && day.rokuyo == as_int(index);
}

bool weekday_holds(const name_kind&, const day_record& day, std::size_t index) {
    return day.weekday == as_int(index);
}

// names[0] 祝, names[1] 休, then the holidays' own names.
bool holiday_holds(const name_kind& kind, const day_record& day, std::size_t index) {
    switch (index) {
    case 0:
        return day.holiday;
    case 1:
        return day.holiday || day.weekday == 0;
    default:
        return day.holiday_name != nullptr &&
               std::string_view(day.holiday_name) == kind.names[index];
    }
}

name_shown holiday_shown(const name_kind& kind, const day_record& day, std::size_t index) {
    if (index > 1) {
        return {kind.names[index], false};
    }
    if (day.holiday_name != nullptr) {
        return {std::string(day.holiday_name), false};
    }
    if (day.holiday) {
        return {kind.names[0], false}; // a holiday of rules that know no names
    }
    return {std::string(weekday_heads[0]), true}; // 休 on a Sunday
}

bool kanshi_holds(const name_kind&, const day_record& day, std::size_t index) {
    return day.almanac && day.almanac->kanshi == as_int(index);
}

bool era_holds(const name_kind&, const day_record& day, std::size_t index) {
    return day.almanac && day.almanac->era == as_int(index);
}

bool kou_holds(const name_kind&, const day_record& day, std::size_t index) {
    return day.almanac && day.almanac->kou == as_int(index);
}

// names[0..8] 一白水星 .. 九紫火星, names[9..17] 一白 .. 九紫.
bool kyusei_holds(const name_kind&, const day_record& day, std::size_t index) {
    return day.almanac && day.almanac->kyusei_day == as_int(index % 9) + 1;
}

bool shuku28_holds(const name_kind&, const day_record& day, std::size_t index) {
    return day.almanac && day.almanac->shuku28 == as_int(index);
}

bool shuku27_holds(const name_kind&, const day_record& day, std::size_t index) {
    return day.almanac && day.dated && day.almanac->shuku27 == as_int(index);
}

bool tide_holds(const name_kind&, const day_record& day, std::size_t index) {
    return day.almanac && day.dated && day.almanac->tide == as_int(index);
}

bool gedan_holds(const name_kind&, const day_record& day, std::size_t index) {
    return day.almanac && (day.almanac->gedan & (1u << index)) != 0;
}

bool event_holds(const name_kind&, const day_record& day, std::size_t index) {
    return day.almanac && (day.almanac->events & (1u << index)) != 0;
}

// The 土用 row: names[0] 土用 (any day of one), 1..4 春土用 .. 冬土用, 5 土用の丑.
std::vector<std::string> doyo_names() {
    std::vector<std::string> names = {"土用"};
    for (int doyo = 1; doyo <= 4; ++doyo) {
        names.emplace_back(current::doyo_name(doyo));
    }
    names.emplace_back("土用の丑");
    return names;
}

bool doyo_holds(const name_kind&, const day_record& day, std::size_t index) {
    if (!day.almanac) {
        return false;
    }
    const day_almanac& a = *day.almanac;
    return index == 0 ? a.doyo > 0 : index == 5 ? a.ushi > 0 : a.doyo == as_int(index);
}

name_shown doyo_shown(const name_kind&, const day_record& day, std::size_t index) {
    const day_almanac& a = *day.almanac;
    if (index == 5) { // the ox day as the month view says it, "夏土用 一の丑"
        return {std::string(current::doyo_name(a.doyo)) + " " + current::ushi_name(a.ushi), false};
    }
    return {current::doyo_name(a.doyo), false};
}

// --- the kinds of the table of the almanac's kinds --------------------------------

bool table_holds(const name_kind& kind, const day_record& day, std::size_t index) {
    if (!day.almanac) {
        return false;
    }
    std::vector<current::almanac_item> items;
    kind.row->items(items, *day.almanac, *kind.row);
    return std::any_of(items.begin(), items.end(), [&](const current::almanac_item& item) {
        return item.brief == kind.briefs[index];
    });
}

// The item as the month view and the export name it ("夏土用 一の丑").
name_shown table_shown(const name_kind& kind, const day_record& day, std::size_t index) {
    std::vector<current::almanac_item> items;
    kind.row->items(items, *day.almanac, *kind.row);
    for (const current::almanac_item& item : items) {
        if (item.brief == kind.briefs[index]) {
            return {item.name, false};
        }
    }
    return {kind.names[index], false};
}

name_kind table_kind(const current::almanac_kind& row) {
    name_kind kind;
    kind.heading = row.heading;
    kind.qualifiers = {row.tag, row.heading, row.word};
    kind.names = current::kind_names(row);
    kind.briefs = kind.names;
    kind.needs_almanac = true;
    kind.holds = &table_holds;
    kind.shown = &table_shown;
    kind.row = &row;
    return kind;
}

// The nine stars also by their number and colour alone (一白 for 一白水星),
// in whichever kind names them.
void add_star_aliases(name_kind& kind) {
    for (int star = 1; star <= 9; ++star) {
        const std::string full = current::kyusei_name(star);
        const auto at = std::find(kind.names.begin(), kind.names.end(), full);
        if (at == kind.names.end()) {
            continue;
        }
        const std::string brief =
            kind.briefs.empty() ? full
                                : kind.briefs[static_cast<std::size_t>(at - kind.names.begin())];
        kind.names.push_back(full.substr(0, full.size() - std::string_view("水星").size()));
        if (!kind.briefs.empty()) {
            kind.briefs.push_back(brief);
        }
    }
}

bool has_name(const name_kind& kind, const std::string& name) {
    return std::find(kind.names.begin(), kind.names.end(), name) != kind.names.end();
}

// 祝, 休 and every name a holiday of 1870-2100 has, in the order they first
// come.
std::vector<std::string> holiday_names() {
    std::vector<std::string> names = {"祝", "休"};
    for (std::int32_t jdn = civil::to_jdn({current::kFirstYear, 1, 1}),
                      last = civil::to_jdn({current::kLastYear, 12, 31});
         jdn <= last; ++jdn) {
        const civil::date d = civil::from_jdn(jdn);
        const char* name = current::holiday_name(jst_midnight(d.year, d.month, d.day));
        if (name == nullptr) {
            continue;
        }
        const std::string text = name;
        if (std::find(names.begin(), names.end(), text) == names.end()) {
            names.push_back(text);
        }
    }
    return names;
}

std::vector<std::string> rokuyo_names() {
    std::vector<std::string> names;
    for (int k = 0; k < 6; ++k) {
        names.push_back(rokuyo_name(k));
    }
    return names;
}

name_shown in_line(const name_kind& kind, const day_record&, std::size_t index) {
    return {kind.names[index], true};
}

// The kinds of the almanac's second part and the 潮, until the table has them.
std::vector<name_kind> second_part() {
    std::vector<name_kind> kinds;
    kinds.push_back(kind_of("七十二候", {"候", "七十二候", "kou"}, names_of(&current::kou_name, 72),
                            true, &kou_holds));
    std::vector<std::string> stars;
    for (int star = 1; star <= 9; ++star) {
        stars.emplace_back(current::kyusei_name(star));
    }
    kinds.push_back(kind_of("九星", {"九星", "kyusei"}, stars, true, &kyusei_holds));
    kinds.push_back(kind_of("二十八宿", {"宿", "二十八宿", "shuku"},
                            names_of(&current::shuku28_name, 28), true, &shuku28_holds));
    kinds.push_back(kind_of("二十七宿", {"二十七宿", "shuku27"},
                            names_of(&current::shuku27_name, 27), true, &shuku27_holds));
    kinds.back().bare = false;
    kinds.push_back(
        kind_of("潮", {"潮", "tide"}, names_of(&current::tide_name, 5), true, &tide_holds));
    kinds.push_back(kind_of("下段", {"下段", "gedan"},
                            names_of(&current::gedan_name, current::kGedanCount), true,
                            &gedan_holds));
    kinds.push_back(kind_of("行事", {"行事", "event"},
                            names_of(&current::event_name, current::kEventCount), true,
                            &event_holds));
    return kinds;
}

} // namespace

vocabulary make_vocabulary(std::span<const current::almanac_kind> table) {
    vocabulary v;
    v.kinds.push_back(
        kind_of("六曜", {"六曜", "rokuyo"}, rokuyo_names(), false, &rokuyo_holds, &in_line));
    v.kinds.push_back(kind_of("曜日", {"曜", "曜日", "weekday"},
                              {weekday_heads.begin(), weekday_heads.end()}, false, &weekday_holds,
                              &in_line));
    v.kinds.push_back(kind_of("祝日", {"祝日", "holiday"}, holiday_names(), false, &holiday_holds,
                              &holiday_shown));
    v.kinds.push_back(kind_of("干支", {"干支", "kanshi"}, names_of(&current::kanshi_name, 60), true,
                              &kanshi_holds));
    v.kinds.push_back(
        kind_of("元号", {"元号", "era"}, names_of(&current::era_name, 5), true, &era_holds));
    v.kinds.push_back(
        kind_of("土用", {"土用", "doyo"}, doyo_names(), true, &doyo_holds, &doyo_shown));
    const std::size_t table_from = v.kinds.size();
    for (const current::almanac_kind& row : table) {
        v.kinds.push_back(table_kind(row));
    }
    // A kind of the second part joins unless the table has it already: a row
    // of its word, or one that names all its names (the 下段 days among the
    // 選日).  The 二十七宿, written only with their word, stand beside the
    // 二十八宿 whose names they share.
    const std::size_t table_to = v.kinds.size();
    for (name_kind& kind : second_part()) {
        const auto from = v.kinds.begin() + static_cast<std::ptrdiff_t>(table_from);
        const auto to = v.kinds.begin() + static_cast<std::ptrdiff_t>(table_to);
        const bool in_table = std::any_of(from, to, [&](const name_kind& other) {
            return other.row->word == kind.qualifiers.back() ||
                   (kind.bare &&
                    std::all_of(kind.names.begin(), kind.names.end(),
                                [&](const std::string& name) { return has_name(other, name); }));
        });
        if (!in_table) {
            v.kinds.push_back(std::move(kind));
        }
    }
    for (name_kind& kind : v.kinds) {
        add_star_aliases(kind);
    }
    // A kind whose every name is one of another kind's stands only with its word.
    for (name_kind& kind : v.kinds) {
        for (const name_kind& other : v.kinds) {
            if (&other != &kind && other.bare && other.names.size() > kind.names.size() &&
                std::all_of(kind.names.begin(), kind.names.end(),
                            [&](const std::string& name) { return has_name(other, name); })) {
                kind.bare = false;
            }
        }
    }
    return v;
}

const vocabulary& day_vocabulary() {
    static const vocabulary v = make_vocabulary(current::almanac_kinds());
    return v;
}

name_shown shown_name(const name_kind& kind, const day_record& day, std::size_t index) {
    if (kind.shown != nullptr) {
        return kind.shown(kind, day, index);
    }
    return {kind.names[index], false};
}

} // namespace zarimek::cal
