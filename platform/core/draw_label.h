// draw_label.h -- texts of the window parts in the system font, with the
// mnemonic ('&' before it) underlined.
#pragma once

#include "platform/gfx/gfx.h"

#include <string>
#include <string_view>
#include <vector>

namespace zarimek::win {

// The text as shown: '&' marks dropped, "&&" kept as one '&'.
std::string strip_mnemonic(std::string_view text, std::size_t* underlined = nullptr);
int label_width(std::string_view text);
// Draws the text with its cell's upper-left corner at (x, y), on `bg`.
void draw_label(gfx::Surface& s, int x, int y, std::string_view text, gfx::Color fg, gfx::Color bg);

// The lines of a left-aligned static text in a control `width` pixels wide,
// broken as Windows breaks words: after a blank, or between two characters
// of which one is double-byte (Japanese has no blanks); a word wider than
// the control is broken where it overflows.  Blanks at a break are dropped.
std::vector<std::string> wrap_words(std::string_view text, int width);

} // namespace zarimek::win
