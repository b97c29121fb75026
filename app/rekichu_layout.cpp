// rekichu_layout.cpp -- rekichu_layout: the places of a month's almanac texts
// in the dialog RCDIALOG (the geometry in rekichu.h).
//
//   month  the title, every day of the month with its events and its 選日
//          bits, the names of the 選日 kinds (rekichu_month)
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
// event wider than the column by itself stands alone on its line.  The
// right column gives each kind a line: its name, then its days six to a
// line, each line of days under the first.
#include "app/rekichu.h"

#include "month/month.h"

#include <cstdio>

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

int place_left(const month_entries& month, std::vector<text_out>& out) {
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
        ++line;
    }
    return line;
}

int place_right(const month_entries& month, std::vector<text_out>& out) {
    int line = 0;
    const int days_x = kRightX + kCell * kKindNameCells;
    for (int k = 0; k < kKinds; ++k) {
        out.push_back(
            {kRightX, line_y(line), false, 1, month.kind_names[static_cast<std::size_t>(k)]});
        int on_line = 0;
        for (const day_entry& day : month.days) {
            if ((day.kinds >> k & 1u) == 0) {
                continue;
            }
            if (on_line == kDaysPerLine) {
                ++line;
                on_line = 0;
            }
            out.push_back({days_x + kCell * kDayCells * on_line, line_y(line), false, day.code,
                           day_number(day.dd)});
            ++on_line;
        }
        if (on_line == 0) {
            out.push_back({days_x, line_y(line), false, 1, "－"});
        }
        ++line;
    }
    return line;
}

} // namespace

page rekichu_layout(const month_entries& month) {
    page p;
    const int title_width = kTitleHalfCell * cells_of(month.title);
    p.texts.push_back({(kClientWidth - title_width) / 2, kTitleY, true, 1, month.title});
    const int left = place_left(month, p.texts);
    const int right = place_right(month, p.texts);
    p.fits = left <= kBodyLines && right <= kBodyLines;
    return p;
}

} // namespace zarimek::rekichu
