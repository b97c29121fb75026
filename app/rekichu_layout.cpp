// rekichu_layout.cpp -- rekichu_layout: the places of a month's almanac texts
// in the dialog RCDIALOG (the geometry in rekichu.h).
//
//   month  the title, every day of the month with its events and its 選日
//          bits, the names of the 選日 kinds, the 候 of the month
//          (rekichu_month)
//
// Returns the TextOuts in drawing order -- the title, the left column top to
// bottom, the right column kind by kind -- and whether both columns kept
// within kBodyLines lines.  Lines past that are placed all the same (below
// the list, where the button stands): the sweep of every month of the
// current rules shows none.
//
// The left column is a run of lines: a day starts a line with its label and
// then takes its events in order, one space between; an event that would
// pass the column's width starts the next line, under the first event.  An
// event wider than the column by itself stands alone on its line; a 候
// goes at the end of its day's line when it fits there, and the other 候
// follow the days, three to a line, as many lines as the column has left.  The
// right column gives each kind a line: its name, then its days six to a
// line (a run of three or more as "first～last"), each line of days under
// the first; under the kinds the 候 the left had no room for, two to a
// line.
#include "app/rekichu.h"

#include "month/month.h"

#include <algorithm>
#include <cstdio>
#include <utility>

namespace zarimek::rekichu {
namespace {

int cells_of(const std::string& text) {
    return static_cast<int>(text.size());
}

int line_y(int line) {
    return kBodyTop + kLineStep * line;
}

// The days of a 選日 kind, half-width and right-aligned in two cells.
std::string day_number(int dd) {
    char text[8];
    std::snprintf(text, sizeof text, "%2d", dd);
    return text;
}

// The days' lines; a 候 of a listed day that fits at the end of its line
// goes there, and is marked in `on_day_line`.
int place_left(const month_entries& month, std::vector<bool>& on_day_line,
               std::vector<text_out>& out) {
    const int label_cells = 4 + 1; // " ７ " and a space
    int line = 0;
    for (const day_entry& day : month.days) {
        if (day.events.empty() || day.dd < 1 || day.dd > 31) {
            continue;
        }
        out.push_back({kLeftX, line_y(line), false, day.code,
                       std::string(grid_text(hi_data[static_cast<std::size_t>(day.dd - 1)]))});
        int at = label_cells; // the next free cell of the line
        for (const std::string& event : day.events) {
            if (at > label_cells && at + cells_of(event) > kLeftCells) {
                ++line;
                at = label_cells;
            }
            out.push_back({kLeftX + kCell * at, line_y(line), false, day.code, event});
            at += cells_of(event) + 1;
        }
        for (std::size_t i = 0; i < month.listed.size(); ++i) {
            const kou_entry& kou = month.listed[i];
            if (kou.dd == day.dd && at + cells_of(kou.name) <= kLeftCells) {
                out.push_back({kLeftX + kCell * at, line_y(line), false, day.code, kou.name});
                at += cells_of(kou.name) + 1;
                on_day_line[i] = true;
            }
        }
        ++line;
    }
    return line;
}

// The days of one kind of 選日, each a day or a run: [first, last].
std::vector<std::pair<const day_entry*, const day_entry*>> runs_of(const month_entries& month,
                                                                   int k) {
    std::vector<std::pair<const day_entry*, const day_entry*>> runs;
    for (const day_entry& day : month.days) {
        if ((day.kinds >> k & 1u) == 0) {
            continue;
        }
        if (!runs.empty() && runs.back().second->dd + 1 == day.dd) {
            runs.back().second = &day;
        } else {
            runs.emplace_back(&day, &day);
        }
    }
    return runs;
}

int place_right(const month_entries& month, std::vector<text_out>& out) {
    int line = 0;
    const int days_x = kRightX + kCell * kKindNameCells;
    const int room = kDayCells * kDaysPerLine; // cells of days on a line
    for (int k = 0; k < kKinds; ++k) {
        out.push_back(
            {kRightX, line_y(line), false, 1, month.kind_names[static_cast<std::size_t>(k)]});
        int at = 0; // the next free cell after the name
        const auto place = [&](std::int16_t code, const std::string& text) {
            if (at > 0 && at + cells_of(text) > room) {
                ++line;
                at = 0;
            }
            out.push_back({days_x + kCell * at, line_y(line), false, code, text});
            at += cells_of(text) + 1;
        };
        const auto runs = runs_of(month, k);
        for (const auto& [first, last] : runs) {
            if (last->dd - first->dd >= 2) { // three days or more: " 5～14"
                place(1, day_number(first->dd) + "～" + std::to_string(last->dd));
                continue;
            }
            for (const day_entry* d = first; d <= last; ++d) {
                place(d->code, day_number(d->dd));
            }
        }
        if (runs.empty()) {
            out.push_back({days_x, line_y(line), false, 1, "－"});
        }
        ++line;
    }
    return line;
}

// The 候 [from, to) of a list, `per_line` to a line from x, each its day
// and name, the lines from `line` on; returns the line after the last
// (`line` when none).
int place_listed(const std::vector<const kou_entry*>& list, std::size_t from, std::size_t to,
                 int per_line, int x, int line, std::vector<text_out>& out) {
    for (std::size_t i = from; i < to; ++i) {
        const auto column = static_cast<int>((i - from) % static_cast<std::size_t>(per_line));
        if (column == 0 && i > from) {
            ++line;
        }
        out.push_back({x + kCell * kListedCells * column, line_y(line), false, 1,
                       day_number(list[i]->dd) + list[i]->name});
    }
    return from < to ? line + 1 : line;
}

} // namespace

page rekichu_layout(const month_entries& month) {
    page p;
    const int title_width = kTitleHalfCell * cells_of(month.title);
    p.texts.push_back({(kClientWidth - title_width) / 2, kTitleY, true, 1, month.title});
    std::vector<bool> on_day_line(month.listed.size(), false);
    const int day_lines = place_left(month, on_day_line, p.texts);
    // The other 候 after the days, as many lines of them as the left has
    // room for; the rest under the kinds on the right.
    std::vector<const kou_entry*> rest;
    for (std::size_t i = 0; i < month.listed.size(); ++i) {
        if (!on_day_line[i]) {
            rest.push_back(&month.listed[i]);
        }
    }
    const auto lines_free = static_cast<std::size_t>(std::max(0, kBodyLines - day_lines));
    const std::size_t on_left =
        std::min(rest.size(), lines_free * static_cast<std::size_t>(kListedLeft));
    const int left = place_listed(rest, 0, on_left, kListedLeft, kLeftX, day_lines, p.texts);
    int right = place_right(month, p.texts);
    right = place_listed(rest, on_left, rest.size(), kListedRight, kRightX, right, p.texts);
    p.fits = left <= kBodyLines && right <= kBodyLines;
    return p;
}

} // namespace zarimek::rekichu
