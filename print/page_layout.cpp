// page_layout.cpp -- the paper sizes and where a page puts its title, its
// weekday heads, its grid and its foot line.
//
//   size_of(size, portrait)   the page in points: A4 210 x 297 mm, A3 297 x
//                             420 mm, US letter 8.5 x 11 in; landscape
//                             swaps the two
//   paper_named(name, size)   "a4", "a3", "letter"
//   layout_of(setup, weeks)   the bands of a page of 4..6 weeks
//   cell_box(layout, r, c)    the cell of week r, column c
//
// The page has a margin of 10 mm.  From the top: the title band, the heads
// band, the grid, the foot band; the grid takes what the others leave and
// divides it evenly into the weeks, so that a month of five weeks has taller
// cells than one of six, and the type never shrinks with the weeks.  The
// type sizes are A4's (day numbers 24 pt, the day's notes 9 pt), grown by
// the smaller of the two ratios of the page to A4 in the same orientation
// when the paper is larger (A3: x 1.414), never shrunk (letter keeps A4's).
#include "print/print.h"

#include <algorithm>

namespace zarimek::print {
namespace {

constexpr double points_per_mm = 72.0 / 25.4;

} // namespace

page_size size_of(paper size, bool portrait) {
    page_size upright;
    switch (size) {
    case paper::a4:
        upright = {210 * points_per_mm, 297 * points_per_mm};
        break;
    case paper::a3:
        upright = {297 * points_per_mm, 420 * points_per_mm};
        break;
    case paper::letter:
        upright = {8.5 * 72, 11 * 72};
        break;
    }
    return portrait ? upright : page_size{upright.height, upright.width};
}

bool paper_named(std::string_view name, paper& size) {
    if (name == "a4") {
        size = paper::a4;
    } else if (name == "a3") {
        size = paper::a3;
    } else if (name == "letter") {
        size = paper::letter;
    } else {
        return false;
    }
    return true;
}

page_layout layout_of(const page_setup& setup, int weeks) {
    page_layout l;
    l.page = size_of(setup.size, setup.portrait);
    const page_size a4 = size_of(paper::a4, setup.portrait);
    const double grow = std::max(1.0, std::min(l.page.width / a4.width, l.page.height / a4.height));
    l.type = {22 * grow, 13 * grow, 11 * grow, 24 * grow, 9 * grow, 7 * grow};
    l.weeks = std::clamp(weeks, 1, 6);

    const double margin = 10 * points_per_mm * grow;
    const double width = l.page.width - 2 * margin;
    double y = margin;
    l.title = {margin, y, width, l.type.title * 1.6};
    y += l.title.height;
    l.heads = {margin, y, width, l.type.head * 2.0};
    y += l.heads.height;
    const double foot_height = l.type.foot * 2.4;
    l.foot = {margin, l.page.height - margin - foot_height, width, foot_height};
    l.grid = {margin, y, width, l.foot.y - y};
    l.cell_width = width / 7;
    l.cell_height = l.grid.height / l.weeks;
    return l;
}

box cell_box(const page_layout& layout, int row, int column) {
    return {layout.grid.x + column * layout.cell_width, layout.grid.y + row * layout.cell_height,
            layout.cell_width, layout.cell_height};
}

} // namespace zarimek::print
