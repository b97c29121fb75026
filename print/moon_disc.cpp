// moon_disc.cpp -- draw_moon_disc: a phase of the moon as a small disc, as
// a Japanese calendar prints it, seen from the northern hemisphere.
//
//   cr        the page; the disc leaves its source and path as they were
//   cx, cy    the centre (points)
//   radius    points
//   phase     new moon: the disc filled; first quarter: the left half
//             filled (the lit right half stays white); full moon: the disc
//             white; last quarter: the right half filled.  none draws
//             nothing.
//
// In cairo's page space y grows downwards, so the angles run clockwise: the
// arc from pi/2 (the bottom) through pi to 3 pi/2 (the top) is the left
// half.
#include "print/draw.h"

#include <numbers>

namespace zarimek::print {

void draw_moon_disc(cairo_t* cr, double cx, double cy, double radius, moon_phase phase) {
    if (phase == moon_phase::none) {
        return;
    }
    constexpr double pi = std::numbers::pi;
    cairo_save(cr);
    cairo_new_path(cr);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_arc(cr, cx, cy, radius, 0, 2 * pi);
    cairo_fill(cr);
    cairo_set_source_rgb(cr, 0, 0, 0);
    switch (phase) {
    case moon_phase::new_moon:
        cairo_arc(cr, cx, cy, radius, 0, 2 * pi);
        cairo_fill(cr);
        break;
    case moon_phase::first_quarter:
        cairo_arc(cr, cx, cy, radius, pi / 2, 3 * pi / 2);
        cairo_close_path(cr);
        cairo_fill(cr);
        break;
    case moon_phase::last_quarter:
        cairo_arc(cr, cx, cy, radius, -pi / 2, pi / 2);
        cairo_close_path(cr);
        cairo_fill(cr);
        break;
    case moon_phase::full_moon:
    case moon_phase::none:
        break;
    }
    cairo_set_line_width(cr, radius * 0.16);
    cairo_arc(cr, cx, cy, radius, 0, 2 * pi);
    cairo_stroke(cr);
    cairo_restore(cr);
}

} // namespace zarimek::print
