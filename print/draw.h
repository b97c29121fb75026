// draw.h -- the drawing of a page, shared by the three formats, and the
// pieces the writers add around it.
#pragma once

#include "print/print.h"

#include <cairo.h>

#include <string>
#include <vector>

namespace zarimek::print {

// A text as drawn: its start on the baseline (page points), its type size
// and family, and its colour as "#rrggbb".
struct text_run {
    std::string text;
    double x = 0;
    double y = 0;
    double size = 0;
    std::string family;
    std::string fill;
};

// The families of the page's two faces.
inline constexpr const char* title_family = "IPAGothic";
inline constexpr const char* note_family = "IPAMincho";

// The colour of an ink, red, green and blue in 0..1.
struct rgb {
    double r = 0;
    double g = 0;
    double b = 0;
};
rgb colour_of(ink colour);

// Draws the month on the page `cr` (its user space in points, the page's
// top-left at the origin) and appends every text it draws to `runs`.
// Returns the number of characters drawn as boxes for want of a font.
int draw_month(cairo_t* cr, const page_layout& layout, const printed_month& month,
               std::vector<text_run>& runs);

// The phase as a disc of the radius centred on (cx, cy): the dark part
// filled, the whole outlined.
void draw_moon_disc(cairo_t* cr, double cx, double cy, double radius, moon_phase phase);

// The SVG document with the texts drawn on it added as a layer of
// transparent <text> elements before its end, so that the texts can be
// searched and read out while the glyphs drawn stay what they are.
std::string svg_with_texts(const std::string& svg, const std::vector<text_run>& runs);

class file_set;

// A CAIRO_FORMAT_RGB24 image surface as a PNG into the set's open file
// (png_file.cpp); false when it could not be written.
bool write_png_image(cairo_surface_t* image, file_set& files);

} // namespace zarimek::print
