// controls.cpp -- the dialog controls: static text, icon, push button and
// single-line edit field; their keys, mouse and drawing.
#include "platform/backend.h"
#include "platform/core/draw_label.h"
#include "platform/core/edit_geometry.h"
#include "platform/core/layer.h"
#include "platform/core/look.h"

#include <algorithm>
#include <cstdint>

namespace zarimek::win {
namespace {

namespace vk = backend::vk;

// An edit field's text keeps this many columns clear at each side. In a field 100 wide the caret
// therefore lives in columns 2 to 97.
constexpr int kEditMargin = 2;

// The parent's procedure may do anything on this command, EndDialog included, so both callers
// settle the button's own state first and call this as their last step.
void click(HWND button) {
    const Window* w = find_window(button);
    if (w && w->parent) {
        send_message(w->parent, WM_COMMAND, static_cast<WPARAM>(w->id),
                     static_cast<LPARAM>(raw(button)));
    }
}

bool focused(HWND hwnd) {
    return layer().focus == hwnd;
}

// The x of the text's first pixel in the field: aligned as the style says,
// then shifted so that the caret stays inside.
std::int64_t edit_text_x(const Window& w, const EditWidths& widths) {
    const int inner = w.rect.w - 2 * kEditMargin;
    // For right-aligned text the extra 1 keeps a column free for a caret behind the last
    // character: width 100 and text 30 wide give x = 2 + 96 - 30 - 1 = 67, so the text fills
    // columns 67 to 96 and the caret stands at 97.
    std::int64_t x =
        (w.style & ES_RIGHT) ? kEditMargin + inner - widths.total - 1 : std::int64_t{kEditMargin};
    // No scroll position is stored; the shift follows from the caret each time. In a left-aligned
    // field 100 wide, a caret 200 pixels into the text would stand at 202, so x becomes 2 - 105 =
    // -103 and the caret lands on 97.
    const std::int64_t caret = x + widths.caret;
    if (caret < kEditMargin) {
        x += kEditMargin - caret;
    } else if (caret > kEditMargin + inner - 1) {
        x -= caret - (kEditMargin + inner - 1);
    }
    return x;
}

// The text is measured once, and only its characters inside the field are
// drawn, whatever its length.
void draw_edit(HWND hwnd, Window& w) {
    gfx::Surface& s = w.pixels;
    const auto font = gfx::system_font();
    s.fill_rect({0, 0, w.rect.w, w.rect.h}, look::window);
    const std::string_view text = w.edit.text;
    const bool has_focus = focused(hwnd);
    // Without the focus the selection collapses to 0..0: the first two pieces below are empty and
    // the third draws the whole text in plain colours. The stored selection is left as it is.
    const std::size_t a = has_focus ? w.edit.selection_start() : 0;
    const std::size_t b = has_focus ? w.edit.selection_end() : 0;
    const EditWidths widths = measure_edit(*font, text, w.edit.caret, a, b);
    const std::int64_t x = edit_text_x(w, widths);
    const int y = (w.rect.h - font->line_height()) / 2;
    const VisiblePart seen = visible_part(*font, text, x, 0, w.rect.w);
    // The pixel of a boundary that is seen.from, a or b.
    const auto pixel = [&](std::size_t at) -> int {
        // A piece starts at 0, a or b, and clamping can only move that start to the first seen
        // character. These three known positions are therefore enough, and no prefix has to be
        // measured again.
        const std::int64_t px = at == a   ? x + widths.selection_start
                                : at == b ? x + widths.selection_end
                                          : seen.x;
        // A very long text can put x outside the range of int. Half that range also leaves room
        // for adding to the result.
        return static_cast<int>(std::clamp<std::int64_t>(px, INT32_MIN / 2, INT32_MAX / 2));
    };
    const auto piece = [&](std::size_t from, std::size_t to, gfx::Color fg, gfx::Color bg) {
        // A piece wholly outside the visible part shrinks to nothing and is skipped: with
        // characters 10 to 20 seen, the piece 0..5 becomes 10..10.
        from = std::clamp(from, seen.from, seen.to);
        to = std::clamp(to, seen.from, seen.to);
        if (from < to) {
            font->draw(s, pixel(from), y, text.substr(from, to - from), fg, true, bg);
        }
    };
    piece(0, a, look::window_text, look::window);
    piece(a, b, look::highlight_text, look::highlight);
    piece(b, text.size(), look::window_text, look::window);
    if (has_focus) {
        // The caret is drawn after the text, whose background colour would otherwise paint over
        // it.
        const std::int64_t cx = std::min<std::int64_t>(x + widths.caret, w.rect.w - kEditMargin);
        s.vline(static_cast<int>(std::max<std::int64_t>(cx, INT32_MIN / 2)), y, font->line_height(),
                look::window_text);
    }
    // The border comes last because the visible part of the text spans the full width, margins
    // included, and may reach the edge columns.
    if (w.style & WS_BORDER) {
        s.frame_rect({0, 0, w.rect.w, w.rect.h}, look::window_frame);
    }
}

void draw_button(HWND hwnd, Window& w) {
    gfx::Surface& s = w.pixels;
    const int width = w.rect.w;
    const int height = w.rect.h;
    const bool has_focus = focused(hwnd);
    const bool thick = has_focus || control_type(w.style) == BS_DEFPUSHBUTTON;
    s.fill_rect({0, 0, width, height}, look::dialog_background);
    // the black frame, its corners left out for the rounded look
    const int t = thick ? 2 : 1;
    // Each pass draws one ring further in. The lines start at 1 and are 2 short of the full size,
    // so the four corner pixels keep the dialog background.
    for (int i = 0; i < t; ++i) {
        s.hline(1, i, width - 2, look::window_frame);
        s.hline(1, height - 1 - i, width - 2, look::window_frame);
        s.vline(i, 1, height - 2, look::window_frame);
        s.vline(width - 1 - i, 1, height - 2, look::window_frame);
    }
    const gfx::Rect face{t, t, width - 2 * t, height - 2 * t};
    s.fill_rect(face, look::button_face);
    int shift = 0;
    if (w.pressed) {
        s.hline(face.x, face.y, face.w, look::button_shadow);
        s.vline(face.x, face.y, face.h, look::button_shadow);
        shift = 1;
    } else {
        // The highlight stops one pixel short at its far ends, which belong to the shadow.
        s.hline(face.x, face.y, face.w - 1, look::button_highlight);
        s.vline(face.x, face.y, face.h - 1, look::button_highlight);
        // The shadow is two pixels deep. Its second line starts one pixel later than the first,
        // which gives a slanted joint with the highlight at the top right and bottom left.
        for (int i = 0; i < 2; ++i) {
            s.hline(face.x + i, face.y + face.h - 1 - i, face.w - i, look::button_shadow);
            s.vline(face.x + face.w - 1 - i, face.y + i, face.h - i, look::button_shadow);
        }
    }
    const int tw = label_width(w.text);
    const int th = look::char_height;
    // The shift moves the label, and the focus frame placed around it, one pixel right and down
    // while the button is pressed.
    const int tx = (width - tw) / 2 + shift;
    const int ty = (height - th) / 2 + shift;
    draw_label(s, tx, ty, w.text, look::button_text, look::button_face);
    if (has_focus) {
        s.dotted_frame({tx - 2, ty - 1, tw + 4, th + 2}, look::button_text);
    }
}

void draw_control(HWND hwnd, Window& w) {
    switch (w.control) {
    case ControlKind::edit:
        draw_edit(hwnd, w);
        break;
    case ControlKind::button:
        draw_button(hwnd, w);
        break;
    case ControlKind::icon:
        w.pixels.fill_rect({0, 0, w.rect.w, w.rect.h}, look::dialog_background);
        // An icon that is not found or has no pixels leaves just the background.
        if (const GdiObject* icon = find_object(w.icon); icon && !icon->argb.empty()) {
            w.pixels.draw_argb(icon->argb, icon->width, icon->height, 0, 0);
        }
        break;
    case ControlKind::static_text:
    case ControlKind::none:
        w.pixels.fill_rect({0, 0, w.rect.w, w.rect.h}, look::dialog_background);
        {
            // The first line always; a further one only where it fits whole,
            // so that a text too long for its control leaves no sliver of
            // its next line at the bottom edge.
            int y = 0;
            for (const std::string& line : wrap_words(w.text, w.rect.w)) {
                if (y > 0 && y + look::char_height > w.rect.h) {
                    break;
                }
                draw_label(w.pixels, 0, y, line, look::window_text, look::dialog_background);
                y += look::char_height;
            }
        }
        break;
    }
}

void edit_key(Window& w, WPARAM key) {
    switch (key) {
    case vk::left:
        w.edit.left();
        break;
    case vk::right:
        w.edit.right();
        break;
    case vk::home:
        w.edit.home();
        break;
    case vk::end:
        w.edit.end();
        break;
    case vk::del:
        w.edit.erase_forward();
        break;
    case vk::back:
        w.edit.backspace();
        break;
    default:
        // Leaving here skips the repaint for keys that change nothing. Tab, Enter and Escape are
        // taken by dialog_message before a dialog's edit field could see them.
        return;
    }
    w.invalid = true;
}

void edit_char(Window& w, WPARAM code) {
    if (code < 0x20 || code == 0x7F) {
        return; // control characters are never stored
    }
    std::string bytes;
    // A code above 0xFF is a double-byte character with its first byte in the high half: 0x82A0
    // becomes the bytes 82 A0. Both go into the field in a single insert, so the character is
    // never half there.
    if (code > 0xFF) {
        bytes += static_cast<char>(code >> 8);
    }
    bytes += static_cast<char>(code & 0xFF);
    w.edit.insert(bytes);
    w.invalid = true;
}

// The character boundary nearest to x in the field.
std::size_t edit_hit(const Window& w, int x) {
    const auto font = gfx::system_font();
    const std::size_t a = w.edit.selection_start();
    const std::size_t b = w.edit.selection_end();
    const EditWidths widths = measure_edit(*font, w.edit.text, w.edit.caret, a, b);
    // The same edit_text_x as in draw_edit places the text, so a click is matched against the
    // characters where they are shown, scrolling included.
    return nearest_boundary(*font, w.edit.text, edit_text_x(w, widths), x);
}

} // namespace

LRESULT control_proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM /*lParam*/) {
    Window* w = find_window(hwnd);
    if (!w || !w->enabled) {
        return 0;
    }
    // Every message with this wParam ends here for a button, whether or not it changes anything.
    if (w->control == ControlKind::button && wParam == vk::space) {
        if (message == WM_KEYDOWN) {
            w->space_down = w->pressed = true;
            w->invalid = true;
        } else if (message == WM_KEYUP && w->space_down) {
            w->space_down = w->pressed = false;
            w->invalid = true;
            click(hwnd);
        }
        return 0;
    }
    if (w->control == ControlKind::edit) {
        if (message == WM_KEYDOWN) {
            edit_key(*w, wParam);
        } else if (message == WM_CHAR) {
            edit_char(*w, wParam);
        }
    }
    return 0;
}

void control_mouse(HWND control, int x, int y, bool down) {
    Window* w = find_window(control);
    if (!w || !w->enabled) {
        return;
    }
    // The coordinates are relative to the control's own top left corner; they may lie outside it,
    // even below zero.
    const bool over = x >= 0 && y >= 0 && x < w->rect.w && y < w->rect.h;
    switch (w->control) {
    case ControlKind::button:
        if (down) {
            layer().capture = control;
            set_focus(control, false);
            w->pressed = true;
            w->invalid = true;
        } else {
            const bool was_pressed = w->pressed;
            w->pressed = false;
            w->invalid = true;
            // Letting go outside the button cancels the click, and a release with no press before
            // it does nothing. `pressed` is already cleared at this point, because click may end
            // the dialog.
            if (over && was_pressed) {
                click(control);
            }
        }
        return;
    case ControlKind::edit:
        if (down) {
            set_focus(control, false);
            // The hit is computed while the caret is still at its old place, because that is what
            // fixed the text's position on screen. Moving the caret first could shift the text
            // under the pointer.
            w->edit.move_to(edit_hit(*w, x));
            w->invalid = true;
        }
        return;
    default:
        return;
    }
}

void paint_control(HWND control) {
    Window* w = find_window(control);
    if (!w) {
        return;
    }
    // Cleared even for a hidden control, which then draws nothing.
    w->invalid = false;
    Window* parent = find_window(w->parent);
    if (!parent || !w->visible) {
        return;
    }
    draw_control(control, *w);
    // The control draws on its own surface, and its rect says where that lands in the parent's
    // pixels.
    parent->pixels.blit(w->pixels, 0, 0, w->rect.w, w->rect.h, w->rect.x, w->rect.y);
}

void paint_controls(Window& dialog) {
    // All children are painted, whatever their `invalid` flags say, since the dialog's procedure
    // may just have drawn over them. The loop runs on a copy of the list, so a change to the
    // children cannot upset it.
    for (HWND c : std::vector<HWND>(dialog.children)) {
        paint_control(c);
    }
}

} // namespace zarimek::win
