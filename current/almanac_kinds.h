// almanac_kinds.h -- the one table of the almanac's kinds: how each kind of
// a day's almanac (almanac.h) is chosen, named, keyed and shown.  Every view
// is made from its rows: zarimek-cal's --with words, its --help and the
// manual's list, the JSON of a day, the lines below a month, the iCalendar
// events, the cells of a printed page and the window's 暦注 dialog.
//
//   almanac_kinds()  the table, a row a kind, in the order every view lists
//                    them (sekki, zassetsu, moon, senjitsu, choku, kou, kyusei,
//                    shuku, events, tide, sun, moonrise)
//   kind_set         a set of the table's rows: bit i stands for row i
//   almanac_items(a, kinds, table)
//                    the items of a day's almanac of the kinds in the set,
//                    row by row, each row's in its own order
//   kind_names(table, kind)
//                    every name an item of the kind can have (its brief
//                    names, each once, in order), for a finder's words and
//                    the dialog's table of days
//   clock_text(minute)  a time of day, minutes after midnight, as "HH:MM"
//
// A row's texts are UTF-8, as the names of almanac.h.  Adding a kind is its
// rule in a file of current/ (almanac_rules.h), its field of day_almanac
// and a row here; no view names a kind by itself.
#pragma once

#include "current/almanac.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zarimek::current {

struct almanac_kind;

// One thing of a day's almanac as the views show it.
struct almanac_item {
    const almanac_kind* kind = nullptr; // its row
    std::string
        name; // as the month view and the export show it: "冬至", "夏土用 一の丑", "十二直 定"
    std::string time;        // "HH:MM" of a term or a phase, else ""
    std::string key;         // unique within the day, for the iCalendar UID: "sekki", "zassetsu-6"
    std::string brief;       // the name alone, as current/ gives it: "冬至", "一の丑", "定"
    std::string detail = {}; // more for a description ("啓蟄 末候" of a 候), or ""
    std::string short_name = {}; // where a cell is short of room ("女（壁）"); "": the brief
};

// How a printed cell shows a kind's items.
enum class cell_form {
    line,     // a line each
    one_line, // the day's items of the kind together on one line
    shared,   // with the items of every kind of this form on one line, each by its
              // short name (the kinds every day has: "建 一白水星 女（壁）")
    moon,     // beside the cell's drawn moon (the day's phase)
    timed,    // at the end of the line of the day's timed item (its term) by its
              // brief name when there is one ("処暑 11:19 綿柎開"), else a line
    small,    // the row's cell_line, in a smaller type (two times fit a line)
};

// Where the window's 暦注 dialog lists a kind's items.
enum class dialog_place {
    none,   // not at all
    events, // on the day's line on the left, "brief HH:MM"
    table,  // on the right, a line for each of the kind's names with its days
    listed, // after the days on the left, each item with its day, three to a line
};

struct almanac_kind {
    // zarimek-cal's word for the kind in --with ("sekki").
    std::string_view word{};
    // Its name as a heading: the iCalendar CATEGORIES and the word of a
    // DESCRIPTION ("二十四節気").
    std::string_view heading{};
    // One character that tells its names from another kind's same name
    // ("直" in "直:危", "宿" in "宿:危").
    std::string_view tag{};
    // Shown below a month and on a page when --with is not given.
    bool by_default = false;
    cell_form cell = cell_form::line;
    dialog_place dialog = dialog_place::none;
    // The day's JSON members of the kind, each after a ',' (",\"sekki\":null"),
    // and the members of a day without an almanac.
    void (*json)(std::string& out, const day_almanac& a) = nullptr;
    std::string_view json_null{};
    // The day's items of the kind, in order, appended to `out` (their kind
    // set to `self`).
    void (*items)(std::vector<almanac_item>& out, const day_almanac& a,
                  const almanac_kind& self) = nullptr;
    // Every brief name its items can have, in order (repeats allowed).
    std::vector<std::string> (*names)() = nullptr;
    // Its items are the sky over a place (day_almanac's sunrise .. moonset,
    // which a view that shows the kind fills in): not in --with=all, and
    // in the JSON only when asked for.
    bool over_place = false;
    // In --ics a line of the rokuyo event's DESCRIPTION, not events of its
    // own.
    bool in_description = false;
    // The line of a cell_form::small cell ("日の出 6:51 日の入 16:38"), "" for none.
    std::string (*cell_line)(const day_almanac& a) = nullptr;
};

std::span<const almanac_kind> almanac_kinds();

using kind_set = std::uint32_t;

// The bit of the row at `index`; the set of every row; of the rows shown
// by default.  (A table holds at most 32 rows.)
constexpr kind_set kind_bit(std::size_t index) {
    return kind_set{1} << index;
}
kind_set every_kind(std::span<const almanac_kind> table = almanac_kinds());
kind_set default_kinds(std::span<const almanac_kind> table = almanac_kinds());
// The bit of a row of the table (0 when it is not one of its rows).
kind_set bit_of(const almanac_kind& kind, std::span<const almanac_kind> table = almanac_kinds());
// The rows of the sky over a place (over_place).
kind_set place_kinds(std::span<const almanac_kind> table = almanac_kinds());

std::vector<almanac_item> almanac_items(const day_almanac& a, kind_set kinds,
                                        std::span<const almanac_kind> table = almanac_kinds());

std::vector<std::string> kind_names(const almanac_kind& kind);

std::string clock_text(int minute);

} // namespace zarimek::current
