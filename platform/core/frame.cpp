// frame.cpp -- the non-client parts of top-level windows (frames, caption,
// system-menu box, menu bar) and the composed screen.
#include "platform/core/draw_label.h"
#include "platform/core/layer.h"
#include "platform/core/look.h"

#include <algorithm>

namespace zarimek::win {
namespace {

// Draws a square as high as the caption, with its upper-left corner at (x, y) of the window's
// frame surface.
void draw_system_box(Window& w, int x, int y) {
    const int size = look::caption_height;
    const bool lit = system_box_lit();
    w.frame.fill_rect({x, y, size, size}, lit ? look::highlight : look::button_face);
    // the box's "space bar": white, outlined, with a shadow
    const gfx::Rect bar{x + 3, y + (size - 4) / 2, size - 7, 4};
    // The shadow is painted one pixel right and down before the bar covers it, so only its right
    // and bottom edges remain visible.
    w.frame.fill_rect({bar.x + 1, bar.y + 1, bar.w, bar.h}, look::button_shadow);
    w.frame.fill_rect(bar, look::button_highlight);
    w.frame.frame_rect(bar, look::window_frame);
    // This line takes the pixel column just right of the box, which is why draw_caption moves the
    // title by the caption height plus one.
    w.frame.vline(x + size, y, size, look::window_frame);
}

// The background goes first because the system box and the text are drawn over it. The text is
// centred in what the box leaves free.
void draw_caption(Window& w, bool active) {
    const int e = look::border;
    const gfx::Color bg = active ? look::active_caption : look::inactive_caption;
    const gfx::Color fg = active ? look::caption_text : look::inactive_caption_text;
    gfx::Rect title{e, e, w.rect.w - 2 * e, look::caption_height};
    w.frame.fill_rect(title, bg);
    if (w.style & WS_SYSMENU) {
        draw_system_box(w, e, e);
        title.x += look::caption_height + 1;
        title.w -= look::caption_height + 1;
    }
    const int width = gfx::system_font()->text_width(w.text);
    // A text wider than the title area starts at its left edge instead of running back over the
    // system box.
    const int x = title.x + std::max(0, (title.w - width) / 2);
    gfx::system_font()->draw(w.frame, x, title.y + 1, w.text, fg, true, bg);
    w.frame.hline(e, e + look::caption_height, w.rect.w - 2 * e, look::window_frame);
}

} // namespace

// Draws in the window's own coordinates, from (0, 0), whatever its position on the screen.
void draw_non_client(Window& w, bool is_active) {
    const gfx::Rect all{0, 0, w.rect.w, w.rect.h};
    // WS_CAPTION is WS_BORDER and WS_DLGFRAME together, so this matches a dialog frame without a
    // border. Such a window returns early and gets neither caption nor menu bar.
    if ((w.style & WS_CAPTION) == WS_DLGFRAME) {
        // dialog frame: black, two pixels of the caption colour, black
        w.frame.frame_rect(all, look::window_frame);
        const gfx::Color band = is_active ? look::active_caption : look::inactive_caption;
        w.frame.frame_rect({1, 1, all.w - 2, all.h - 2}, band);
        w.frame.frame_rect({2, 2, all.w - 4, all.h - 4}, band);
        w.frame.frame_rect({3, 3, all.w - 6, all.h - 6}, look::window_frame);
        return;
    }
    if (w.style & (WS_BORDER | WS_THICKFRAME)) {
        w.frame.frame_rect(all, look::window_frame);
    }
    if ((w.style & WS_CAPTION) == WS_CAPTION) {
        draw_caption(w, is_active);
    }
    if (!w.menu.empty()) {
        draw_menu_bar(w);
    }
}

// Paints from back to front: the main window, the dialogs in list order, then the popup over them
// all.
gfx::Surface compose_screen() {
    Layer& l = layer();
    Window* main = find_window(l.main_window);
    int width = 640;
    int height = 480;
    if (main) {
        // The screen reaches to the main window's right and bottom edges, so one at (10, 20) of
        // 300 x 200 gives 310 x 220. The minimum of 1 keeps the surface from being empty.
        width = std::max(1, main->rect.x + main->rect.w);
        height = std::max(1, main->rect.y + main->rect.h);
    }
    gfx::Surface screen(width, height, look::desktop);
    const HWND active = active_window();
    auto put = [&](HWND hwnd, Window& w) {
        if (!w.visible) {
            return;
        }
        // The non-client parts are redrawn each time because their colours depend on which window
        // is active. The client pixels are then copied into the frame before the whole goes to the
        // screen.
        draw_non_client(w, hwnd == active);
        w.frame.blit(w.pixels, 0, 0, w.client.w, w.client.h, w.client.x, w.client.y);
        screen.blit(w.frame, 0, 0, w.rect.w, w.rect.h, w.rect.x, w.rect.y);
    };
    if (main) {
        put(l.main_window, *main);
    }
    for (HWND d : l.dialogs) {
        // A dialog that has ended can still be in the list and is left out here.
        if (Window* w = find_window(d); w && !w->ended) {
            put(d, *w);
        }
    }
    draw_popup(screen);
    return screen;
}

} // namespace zarimek::win
