// look.h -- the Windows 3.1 look: its default colours and the sizes of the
// window parts, derived from the 16-pixel system font.
#pragma once

#include "platform/gfx/gfx.h"

namespace zarimek::win::look {

// The default colour scheme.
inline constexpr gfx::Color desktop = 0xC0C0C0;
inline constexpr gfx::Color window = 0xFFFFFF;
inline constexpr gfx::Color window_text = 0x000000;
inline constexpr gfx::Color window_frame = 0x000000;
inline constexpr gfx::Color active_caption = 0x000080;
inline constexpr gfx::Color inactive_caption = 0xFFFFFF;
inline constexpr gfx::Color caption_text = 0xFFFFFF;
inline constexpr gfx::Color inactive_caption_text = 0x000000;
inline constexpr gfx::Color menu = 0xFFFFFF;
inline constexpr gfx::Color menu_text = 0x000000;
inline constexpr gfx::Color highlight = 0x000080;
inline constexpr gfx::Color highlight_text = 0xFFFFFF;
inline constexpr gfx::Color button_face = 0xC0C0C0;
inline constexpr gfx::Color button_shadow = 0x808080;
inline constexpr gfx::Color button_highlight = 0xFFFFFF;
inline constexpr gfx::Color button_text = 0x000000;
inline constexpr gfx::Color dialog_background = 0xFFFFFF;

// The system font's cell: 8 x 16 pixels (a full-width character two cells).
inline constexpr int char_width = 8;
inline constexpr int char_height = 16;

// Window parts for that font.  The caption and the menu bar are one text
// line with a pixel above and below, each closed by a one-pixel line:
// a 530 x 360 captioned window keeps 528 x 320 for its client area.
inline constexpr int border = 1;           // WS_BORDER, and a caption's frame
inline constexpr int dialog_frame = 4;     // WS_DLGFRAME: black, 2 caption colour, black
inline constexpr int caption_height = 18;  // not counting the line below it
inline constexpr int menu_bar_height = 18; // not counting the line below it
inline constexpr int menu_item_height = 18;
inline constexpr int menu_bar_item_pad = 8; // on each side of a bar item's text
inline constexpr int popup_text_left = 16;  // room for a check mark
inline constexpr int popup_text_right = 16;

// Dialog units: a quarter of the average character width across, an eighth
// of the character height down -- 2 pixels each way for this font.
inline constexpr int du_x(int units) {
    return units * char_width / 4;
}
inline constexpr int du_y(int units) {
    return units * char_height / 8;
}

} // namespace zarimek::win::look
