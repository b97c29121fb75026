// draw_label.h -- texts of the window parts in the system font, with the
// mnemonic ('&' before it) underlined.
#pragma once

#include "platform/gfx/gfx.h"

#include <string>
#include <string_view>

namespace zarimek::win {

// The text as shown: '&' marks dropped, "&&" kept as one '&'.
std::string strip_mnemonic(std::string_view text, std::size_t* underlined = nullptr);
int label_width(std::string_view text);
// Draws the text with its cell's upper-left corner at (x, y), on `bg`.
void draw_label(gfx::Surface& s, int x, int y, std::string_view text, gfx::Color fg, gfx::Color bg);

} // namespace zarimek::win
