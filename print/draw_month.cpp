// draw_month.cpp -- draw_month: one month on a page, the same for PDF, SVG
// and PNG (only the surface under `cr` differs).
//
//   cr       the page, its user space in points with the origin at the
//            page's top-left corner
//   layout   layout_of(setup, month.weeks.size())
//   month    what the page shows
//   runs     every text drawn is appended (for the SVG's text layer)
//   returns  the number of characters no font had a glyph for (drawn as
//            boxes): 0 with the Japanese fonts installed
//
// Texts are laid out by Pango in one line each, at absolute sizes in
// points, with hinting off so that a page measures the same on every
// surface.  A text wider than its place ends in an ellipsis; the type is
// never made smaller to fit.
//
// A cell: the day number at its top left; at its top right the rokuyo and,
// below it, the old-calendar date (which goes under the number instead when
// the two do not fit side by side); under the number, a line each: the
// holiday, the sky's lines over the place (in a smaller type, so that both
// times of the Sun fit a line), the almanac's notes (one wider than the
// cell breaks at a space),
// and the moon's phase as a disc with its text.  When the lines outnumber
// the room, the notes share the last line that fits, the moon's line always
// kept.
#include "print/draw.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string_view>

namespace zarimek::print {
namespace {

struct g_unref {
    void operator()(void* object) const { g_object_unref(object); }
};
struct font_free {
    void operator()(PangoFontDescription* font) const { pango_font_description_free(font); }
};

enum class align { left, right, centre };

std::string hex_of(rgb c) {
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", static_cast<unsigned>(std::lround(c.r * 255)),
                  static_cast<unsigned>(std::lround(c.g * 255)),
                  static_cast<unsigned>(std::lround(c.b * 255)));
    return text;
}

// The texts of one page: a Pango context on the page's cairo context.
class page_text {
  public:
    page_text(cairo_t* cr, std::vector<text_run>& runs)
        : cr_(cr), runs_(runs), context_(pango_cairo_create_context(cr)) {
        cairo_font_options_t* options = cairo_font_options_create();
        cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
        cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
        pango_cairo_context_set_font_options(context_.get(), options);
        cairo_font_options_destroy(options);
        pango_cairo_context_set_resolution(context_.get(), 72);
    }

    struct extent {
        double width = 0;
        double height = 0;
        double baseline = 0; // from the top
    };

    extent measure(std::string_view text, const char* family, double size) {
        const std::unique_ptr<PangoLayout, g_unref> layout = make(text, family, size);
        return extent_of(layout.get());
    }

    // Draws the text in one line with its top at y, in the span x .. x +
    // width by `how`, ending in an ellipsis when it is wider.
    extent draw(std::string_view text, const char* family, double size, rgb colour, double x,
                double y, double width, align how) {
        if (text.empty()) {
            return {};
        }
        const std::unique_ptr<PangoLayout, g_unref> layout = make(text, family, size);
        missing_ += pango_layout_get_unknown_glyphs_count(layout.get());
        extent e = extent_of(layout.get());
        double left = x;
        if (e.width > width) {
            pango_layout_set_width(layout.get(), static_cast<int>(width * PANGO_SCALE));
            pango_layout_set_ellipsize(layout.get(), PANGO_ELLIPSIZE_END);
            e = extent_of(layout.get());
        } else if (how == align::right) {
            left = x + width - e.width;
        } else if (how == align::centre) {
            left = x + (width - e.width) / 2;
        }
        cairo_set_source_rgb(cr_, colour.r, colour.g, colour.b);
        cairo_move_to(cr_, left, y);
        pango_cairo_show_layout(cr_, layout.get());
        runs_.push_back({std::string(text), left, y + e.baseline, size, family, hex_of(colour)});
        return e;
    }

    int missing() const { return missing_; }

  private:
    std::unique_ptr<PangoLayout, g_unref> make(std::string_view text, const char* family,
                                               double size) {
        std::unique_ptr<PangoLayout, g_unref> layout(pango_layout_new(context_.get()));
        const std::unique_ptr<PangoFontDescription, font_free> font(pango_font_description_new());
        pango_font_description_set_family(font.get(), family);
        pango_font_description_set_absolute_size(font.get(), size * PANGO_SCALE);
        pango_layout_set_font_description(layout.get(), font.get());
        pango_layout_set_text(layout.get(), text.data(), static_cast<int>(text.size()));
        return layout;
    }

    static extent extent_of(PangoLayout* layout) {
        PangoRectangle logical;
        pango_layout_get_extents(layout, nullptr, &logical);
        return {static_cast<double>(logical.width) / PANGO_SCALE,
                static_cast<double>(logical.height) / PANGO_SCALE,
                static_cast<double>(pango_layout_get_baseline(layout)) / PANGO_SCALE};
    }

    cairo_t* cr_;
    std::vector<text_run>& runs_;
    std::unique_ptr<PangoContext, g_unref> context_;
    int missing_ = 0;
};

void draw_title(page_text& text, const page_layout& l, const printed_month& month) {
    const rgb black = colour_of(ink::black);
    const page_text::extent title = text.measure(month.title, title_family, l.type.title);
    const double top = l.title.y + (l.title.height - title.height) / 2;
    text.draw(month.title, title_family, l.type.title, black, l.title.x, top, l.title.width,
              align::left);
    // The subtitle on the title's baseline.
    const page_text::extent sub = text.measure(month.subtitle, title_family, l.type.subtitle);
    const double gap = l.type.title * 0.8;
    text.draw(month.subtitle, title_family, l.type.subtitle, black, l.title.x + title.width + gap,
              top + title.baseline - sub.baseline, l.title.width - title.width - gap, align::left);
}

void draw_heads(page_text& text, const page_layout& l, const printed_month& month) {
    for (std::size_t c = 0; c < 7; ++c) {
        const page_text::extent e = text.measure(month.heads[c], title_family, l.type.head);
        text.draw(month.heads[c], title_family, l.type.head, colour_of(month.head_colours[c]),
                  l.heads.x + static_cast<double>(c) * l.cell_width,
                  l.heads.y + (l.heads.height - e.height) / 2, l.cell_width, align::centre);
    }
}

void draw_rules(cairo_t* cr, const page_layout& l) {
    cairo_set_source_rgb(cr, 0.35, 0.35, 0.35);
    cairo_set_line_width(cr, 0.6);
    const box& g = l.grid;
    cairo_rectangle(cr, g.x, g.y, g.width, g.height);
    for (int c = 1; c < 7; ++c) {
        cairo_move_to(cr, g.x + c * l.cell_width, g.y);
        cairo_line_to(cr, g.x + c * l.cell_width, g.y + g.height);
    }
    for (int r = 1; r < l.weeks; ++r) {
        cairo_move_to(cr, g.x, g.y + r * l.cell_height);
        cairo_line_to(cr, g.x + g.width, g.y + r * l.cell_height);
    }
    // The heads' band is closed by a line of its own above the grid.
    cairo_move_to(cr, l.heads.x, l.heads.y);
    cairo_line_to(cr, l.heads.x + l.heads.width, l.heads.y);
    cairo_stroke(cr);
}

struct cell_line {
    std::string text;
    rgb colour;
    double size = 0.0; // the type's size
};

// The sky's lines are set 0.7 of the notes' size: two times and their
// names then fit one line of the narrowest cell (A4, portrait or not).
constexpr double kSkyScale = 0.7;

void draw_cell(cairo_t* cr, page_text& text, const page_layout& l, const printed_cell& cell,
               const box& b) {
    if (cell.day == 0) {
        return;
    }
    const double note = l.type.note;
    const double pad = note * 0.35;
    const double line_height = note * 1.3;
    const rgb colour = colour_of(cell.colour);
    const double left = b.x + pad;
    const double right = b.x + b.width - pad;
    const double inner = right - left;

    const page_text::extent number =
        text.draw(std::to_string(cell.day), title_family, l.type.number, colour, left,
                  b.y + pad / 2, inner, align::left);
    const double side_left = left + number.width + pad;
    const double side = right - side_left;
    text.draw(cell.rokuyo, note_family, note, colour, side_left, b.y + pad, side, align::right);

    std::vector<cell_line> lines;
    if (!cell.lunisolar.empty()) {
        if (text.measure(cell.lunisolar, note_family, note).width <= side) {
            text.draw(cell.lunisolar, note_family, note, colour, side_left, b.y + pad + line_height,
                      side, align::right);
        } else {
            lines.push_back({cell.lunisolar, colour, note});
        }
    }
    if (!cell.holiday.empty()) {
        lines.push_back(
            {cell.holiday, colour_of(cell.colour == ink::grey ? ink::grey : ink::red), note});
    }
    const rgb notes_colour = colour_of(cell.colour == ink::grey ? ink::grey : ink::black);
    // A line wider than the cell breaks at its last space that fits.
    const auto add_broken = [&](const std::string& n, double size) {
        std::string rest = n;
        while (text.measure(rest, note_family, size).width > inner) {
            std::size_t space = rest.rfind(' ');
            while (space != std::string::npos && space > 0 &&
                   text.measure(rest.substr(0, space), note_family, size).width > inner) {
                space = rest.rfind(' ', space - 1);
            }
            if (space == std::string::npos || space == 0) {
                break; // one word too wide: its ellipsis
            }
            lines.push_back({rest.substr(0, space), notes_colour, size});
            rest.erase(0, space + 1);
        }
        lines.push_back({rest, notes_colour, size});
    };
    for (const std::string& n : cell.sky) {
        add_broken(n, note * kSkyScale);
    }
    for (const std::string& n : cell.notes) {
        add_broken(n, note);
    }

    double y = b.y + pad / 2 + number.height;
    const double bottom = b.y + b.height - pad / 2;
    const bool moon = cell.moon != moon_phase::none;
    const int room =
        static_cast<int>(std::floor((bottom - y) / line_height + 1e-9)) - (moon ? 1 : 0);
    if (room >= 1 && static_cast<int>(lines.size()) > room) {
        // The lines from the last one that fits on share it.
        const auto last = lines.begin() + (room - 1);
        for (auto it = last + 1; it != lines.end(); ++it) {
            last->text += "　" + it->text;
        }
        lines.erase(last + 1, lines.end());
    }
    for (std::size_t i = 0; i < lines.size() && static_cast<int>(i) < room; ++i) {
        const double size = lines[i].size;
        text.draw(lines[i].text, note_family, size, lines[i].colour, left, y + (note - size) / 2,
                  inner, align::left);
        y += line_height;
    }
    if (moon && y + line_height <= bottom + 1e-9) {
        const double radius = note * 0.4;
        draw_moon_disc(cr, left + radius, y + line_height / 2, radius, cell.moon);
        text.draw(cell.moon_text, note_family, note, notes_colour, left + 2 * radius + pad, y,
                  inner - 2 * radius - pad, align::left);
    }
}

} // namespace

rgb colour_of(ink colour) {
    switch (colour) {
    case ink::red:
        return {1, 0, 0};
    case ink::blue:
        return {0, 0, 1};
    case ink::grey:
        return {0.6, 0.6, 0.6};
    case ink::black:
        break;
    }
    return {0, 0, 0};
}

int draw_month(cairo_t* cr, const page_layout& layout, const printed_month& month,
               std::vector<text_run>& runs) {
    cairo_save(cr);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    page_text text(cr, runs);
    draw_title(text, layout, month);
    draw_heads(text, layout, month);
    draw_rules(cr, layout);
    for (std::size_t r = 0; r < month.weeks.size() && static_cast<int>(r) < layout.weeks; ++r) {
        for (std::size_t c = 0; c < 7; ++c) {
            draw_cell(cr, text, layout, month.weeks[r][c],
                      cell_box(layout, static_cast<int>(r), static_cast<int>(c)));
        }
    }
    text.draw(month.foot, note_family, layout.type.foot, rgb{0.3, 0.3, 0.3}, layout.foot.x,
              layout.foot.y + layout.type.foot * 0.5, layout.foot.width, align::left);
    cairo_restore(cr);
    return text.missing();
}

} // namespace zarimek::print
