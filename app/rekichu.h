// rekichu.h -- 暦注 (rekichū), the almanac of a month as the dialog RCDIALOG
// shows it under the current rules: the month's days with their holiday,
// solar term, 雑節, 土用の丑 and moon phase, the 候 that begin in it, the
// 選日 and the 下段 days by kind, and the era year in the title.
//
// Two steps.  rekichu_month gathers the month's texts from the almanac of
// each day (the one place that reads it); rekichu_layout places those texts
// in the dialog, a pure function of them.  Texts are Shift-JIS, and since
// every half-width character is one byte and every full-width one two, a
// text's width in half cells is its byte count.
// Names: docs/names.md
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace zarimek {
struct rule_set;
}

namespace zarimek::rekichu {

// The kinds of 選日 and then the 下段 days, in the order the dialog lists
// them.
inline constexpr int kKinds = 12;

// One day of the month.
struct day_entry {
    int dd = 0;            // 1..31
    std::int16_t code = 0; // colour code as in the calendars: 0 red, 6 blue, else black
    // What the day brings, in this order: the change of the era year (when
    // it changes after the 1st), the holiday's name ("（予定）" after it
    // when foreseen), the term with its time, the 雑節, the 土用の丑, the
    // moon phase with its time.  Empty: the day is not listed on the left.
    std::vector<std::string> events;
    std::uint16_t kinds = 0; // bit k: the day is a 選日 of kind k
};

// A 候 that begins in the month: its day and its name.
struct kou_entry {
    int dd = 0;
    std::string name; // "芹乃栄"
};

// A month: its title, every day in order, the names of the 選日 kinds, and
// the 候 that begin in it, in order.
struct month_entries {
    std::string title; // "令和８年 丙午 １２月"
    std::vector<day_entry> days;
    std::array<std::string, kKinds> kind_names;
    std::vector<kou_entry> listed;
};

// The entries of a month by the rule set (for the current rules'
// 1870-01 .. 2100-12); a day without an almanac is left out.
month_entries rekichu_month(const rule_set& rules, int yyyy, int mm);

// --- the layout ---------------------------------------------------------------------
// Pixels of the dialog's client area (512 x 304, the template 256 x 152
// dialog units).  The title in the title font (25 pixels, a half-width cell
// 12 across) centred at y 7; below it, in the cell font (16 pixels, cells
// 8 across), lines 16 apart from y 40, at most kBodyLines of them above the
// button:
//   left, from x 8, 32 cells wide: one line per day that has events, the
//     day label (" ７ ", "２２") and the events one space apart; events that
//     do not fit go on a following line under the first event; a 候 goes
//     at the end of its day's line when it fits there, and the others follow
//     the days, their day (half-width, right-aligned in 2 cells) and name
//     (" 5芹乃栄"), three to a line, 11 cells apart;
//   right, from x 272: one line per kind of 選日, its name and then the
//     days (half-width, right-aligned in 2 cells, 3 cells apart), six to a
//     line, a run of three days or more as one "first～last" (" 5～14",
//     seven cells); the days go on under the first day; "－" for none;
//     then, under the kinds, the lines of 候 the left column had no room
//     for, two to a line.
inline constexpr int kClientWidth = 512;
inline constexpr int kTitleY = 7;
inline constexpr int kTitleHalfCell = 12;
inline constexpr int kCell = 8;
inline constexpr int kBodyTop = 40;
inline constexpr int kLineStep = 16;
inline constexpr int kBodyLines = 14;
inline constexpr int kLeftX = 8;
inline constexpr int kLeftCells = 32;
inline constexpr int kRightX = 272;
inline constexpr int kKindNameCells = 11;
inline constexpr int kDayCells = 3;
inline constexpr int kDaysPerLine = 6;
inline constexpr int kListedCells = 11; // a 候: its day, its name, a space
inline constexpr int kListedLeft = 3;   // to a line on the left
inline constexpr int kListedRight = 2;  // on the right

// One TextOut: a title text (title font, black) or a body text (cell font,
// in the colour of its code).
struct text_out {
    int x = 0;
    int y = 0;
    bool title = false;
    std::int16_t code = 1;
    std::string text;
};

struct page {
    std::vector<text_out> texts; // the title first, then the left, then the right
    bool fits = true;            // false: a column needed more than kBodyLines lines
};

page rekichu_layout(const month_entries& month);

} // namespace zarimek::rekichu
