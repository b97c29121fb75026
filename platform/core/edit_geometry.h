// edit_geometry.h -- where an edit field's text, caret and selection fall in
// pixels, and where a click lands in the text.
//
// Every function here walks the text once, adding each character's width
// (the font's widths are sums of per-character cells), so a keystroke, a
// click or a repaint costs time linear in the text's length however long the
// field's text is; measuring each prefix anew would make them quadratic.
#pragma once

#include "platform/gfx/gfx.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace zarimek::win {

// Widths in pixels of the whole text and of its prefixes up to the caret
// and the two ends of the selection (byte offsets on character boundaries).
struct EditWidths {
    std::int64_t total = 0;
    std::int64_t caret = 0;
    std::int64_t selection_start = 0;
    std::int64_t selection_end = 0;
};
EditWidths measure_edit(const gfx::Font& font, std::string_view sjis, std::size_t caret,
                        std::size_t selection_start, std::size_t selection_end);

// The characters of `sjis`, drawn from pixel `origin`, that reach into the
// pixels [left, right): bytes [from, to), the first drawn at pixel x.
struct VisiblePart {
    std::size_t from = 0;
    std::size_t to = 0;
    std::int64_t x = 0;
};
VisiblePart visible_part(const gfx::Font& font, std::string_view sjis, std::int64_t origin,
                         int left, int right);

// The character boundary of `sjis` nearest to pixel `x`, the text's first
// pixel being at `origin`; the earlier one of two equally near.
std::size_t nearest_boundary(const gfx::Font& font, std::string_view sjis, std::int64_t origin,
                             int x);

} // namespace zarimek::win
