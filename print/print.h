// print.h -- month calendars to print: a page a month as PDF, SVG or PNG,
// drawn by one drawing code with cairo, its texts laid out by Pango through
// fontconfig (IPAGothic for the title and the day numbers, IPAMincho for
// the day's notes).
//
// The drawing reads nothing but a printed_month: every text is already
// chosen (UTF-8) and every cell already placed in its week and column, so
// it does not care which rules or which record the days came from.  All
// lengths are PostScript points (1/72 inch) unless said otherwise.
#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zarimek::print {

// --- what a page shows -------------------------------------------------------------

// The colour of a cell's texts, as the calendars colour them: Sundays and
// holidays red, Saturdays blue, the other days black; grey for the days of
// the neighbouring months.
enum class ink { black, red, blue, grey };

// The four phases of the moon, drawn as a small disc.
enum class moon_phase { none, new_moon, first_quarter, full_moon, last_quarter };

// One cell of the grid.  An empty cell (day 0) is drawn as a bare box.
struct printed_cell {
    int day = 0;             // the Gregorian day number, 0 for an empty cell
    ink colour = ink::black; // of the day number, the rokuyo and the old-calendar date
    std::string rokuyo;      // "大安"; empty for a day the rules cannot date
    std::string lunisolar; // the old-calendar date as printed: "旧8日", "旧11月", "旧閏5月"
    std::string holiday;   // the holiday's name, drawn red; empty for none
    std::vector<std::string> sky; // the sky's lines ("日の出 6:51 日の入 16:38"), in a smaller type
    std::vector<std::string> notes; // the almanac's lines (term with time, 雑節, ...)
    moon_phase moon = moon_phase::none;
    std::string moon_text; // beside the disc: "満月 12:28"
};

struct printed_month {
    std::string title;                // "2026年12月"
    std::string subtitle;             // "令和8年 · 旧10月–11月"
    std::array<std::string, 7> heads; // the weekday heads, left to right
    std::array<ink, 7> head_colours{};
    std::vector<std::array<printed_cell, 7>> weeks; // 4 to 6 rows
    std::string foot;                               // the small line at the foot of the page
};

// --- the paper ---------------------------------------------------------------------

enum class paper { a4, a3, letter };

struct page_setup {
    paper size = paper::a4;
    bool portrait = false; // landscape by default
    int dpi = 150;         // PNG only
};

struct page_size {
    double width = 0; // points
    double height = 0;
};

// The page's width and height in points, landscape unless portrait.
page_size size_of(paper size, bool portrait);

// The paper of a name "a4", "a3" or "letter"; false for any other.
bool paper_named(std::string_view name, paper& size);

// --- where everything goes ----------------------------------------------------------

struct box {
    double x = 0; // left, from the page's left edge
    double y = 0; // top, from the page's top edge
    double width = 0;
    double height = 0;
};

// The type sizes of a page: those of A4, grown with a larger paper (never
// shrunk: the letter page takes A4's).
struct type_sizes {
    double title = 0;    // the year and month
    double subtitle = 0; // the era year and the lunisolar months
    double head = 0;     // the weekday heads
    double number = 0;   // the day numbers (>= 24 pt)
    double note = 0;     // rokuyo, old-calendar date, holiday, almanac (>= 9 pt)
    double foot = 0;
};

struct page_layout {
    page_size page;
    type_sizes type;
    box title; // the band of the title and the subtitle
    box heads; // the band of the weekday heads
    box grid;  // the weeks' cells together
    box foot;  // the band of the foot line
    int weeks = 0;
    double cell_width = 0;
    double cell_height = 0;
};

// The layout of a page of the given number of weeks (4..6).
page_layout layout_of(const page_setup& setup, int weeks);

// The box of the cell in week `row` and column `column` (0 = leftmost).
box cell_box(const page_layout& layout, int row, int column);

// --- writing ------------------------------------------------------------------------

enum class page_format { pdf, svg, png };

// What to write and how.
struct print_job {
    page_format format = page_format::pdf;
    page_setup setup;
    // The PDF's document information: its title and creator, and `date`
    // ("YYYY-MM-DDThh:mm:ss" UTC) as its creation date when not empty (else
    // the time of the run), so that a fixed date gives the same bytes.
    std::string title;
    std::string creator;
    std::string date;
    bool force = false; // replace files the user could not write to (file_set.h)
    // Write the pages even when texts would be drawn as boxes for want of a
    // font (only a warning then).
    bool allow_missing_fonts = false;
};

// The month of page i (0 = the first), made when it is drawn.
using month_source = std::function<printed_month(std::size_t)>;

struct write_result {
    std::string error;   // "" when done, else one line saying which file failed and why
    std::string warning; // "" or one line said even when done (the fonts)
};

// Writes `count` months, each built by `month_of` as it is drawn (so a
// long range takes the memory of one page): for pdf every month a page of
// the one file paths[0]; for svg and png month i into paths[i], one file
// after another.  The files are put in place together only when all of
// them are complete (a file_set: a failure, or a signal, leaves every name
// as it was).  Without a font for the texts (a character drawn as a box)
// the first page stops the run unless job.allow_missing_fonts.
write_result write_months(const print_job& job, std::size_t count, const month_source& month_of,
                          std::span<const std::string> paths);

} // namespace zarimek::print
