// device_context.cpp -- device contexts over a window's client area or a
// memory bitmap, and the drawing calls on them: text and bitmap copies.
#include "platform/core/layer.h"
#include "platform/core/look.h"

namespace zarimek::win {

// Implements painting and drawing calls on a table of device contexts that refer to windows,
// bitmaps, fonts, brushes and pens by handle. BeginPaint and CreateCompatibleDC add a context,
// SelectObject and the setters change its state, and the drawing calls resolve that state afresh
// each time through find_object and target_of. A context with a window draws on that window's
// pixels, one without draws on its selected bitmap. Drawing that reaches a window is also written
// to the trace. A BeginPaint context is released by EndPaint, a memory context by DeleteDC.
std::string font_face(const GdiObject& font); // gdi_objects.cpp

namespace {

// A COLORREF keeps red in its lowest byte: 0x00FF0000 gives rgb(0, 0, 255), which is blue.
gfx::Color to_rgb(COLORREF c) {
    return gfx::rgb(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

// The pixels a DC draws on, or nullptr when it has none (a memory DC with
// no bitmap of its own selected).
gfx::Surface* target_of(const DeviceContext& dc) {
    if (dc.window) {
        Window* w = find_window(dc.window);
        return w ? &w->pixels : nullptr;
    }
    // A bitmap of width 0 counts as no surface, so callers must handle nullptr even when the
    // context itself is valid.
    GdiObject* bitmap = find_object(dc.bitmap);
    return (bitmap && bitmap->bitmap.width() > 0) ? &bitmap->bitmap : nullptr;
}

// A null window makes a memory context. from_paint records which call may release it later.
HDC new_dc(HWND window, bool from_paint) {
    auto dc = std::make_unique<DeviceContext>();
    dc->window = window;
    dc->from_paint = from_paint;
    dc->font = layer().system_font;
    dc->brush = layer().white_brush;
    dc->pen = layer().black_pen;
    // A window context holds no bitmap, so the search in SelectObject never finds one in use
    // there.
    dc->bitmap = window ? nullptr : layer().default_bitmap;
    return make_handle<HDC>(layer().dcs.add(std::move(dc)));
}

// A dialog gets the dialog colour whatever its background handle holds; other windows fall back to
// look::window when they have no brush.
gfx::Color background_of(const Window& w) {
    if (w.kind == WindowKind::dialog) {
        return look::dialog_background;
    }
    const GdiObject* brush = find_object(w.background);
    return brush ? brush->color : look::window;
}

} // namespace

} // namespace zarimek::win

using namespace zarimek;
using namespace zarimek::win;

HDC BeginPaint(HWND hWnd, PAINTSTRUCT* lpPaint) {
    Window* w = find_window(hWnd);
    if (!w || !lpPaint || w->kind == WindowKind::control) {
        return nullptr;
    }
    *lpPaint = PAINTSTRUCT{};
    // Without a brush the old pixels stay, and fErase tells the caller that erasing is left to it.
    const bool has_brush = w->kind == WindowKind::dialog || find_object(w->background);
    if (w->erase && has_brush) {
        w->pixels.fill_rect({0, 0, w->client.w, w->client.h}, background_of(*w));
    }
    lpPaint->fErase = (w->erase && !has_brush) ? TRUE : FALSE;
    // Both flags are cleared here and not in EndPaint, so an invalidation made while painting
    // survives. dialog_window_proc also reads invalid after the dialog procedure returns, to learn
    // whether it still has to run BeginPaint and EndPaint itself.
    w->erase = false;
    w->invalid = false;
    lpPaint->hdc = new_dc(hWnd, true);
    lpPaint->rcPaint = RECT{0, 0, w->client.w, w->client.h};
    return lpPaint->hdc;
}

void EndPaint(HWND hWnd, const PAINTSTRUCT* lpPaint) {
    if (!lpPaint) {
        return;
    }
    const DeviceContext* dc = find_dc(lpPaint->hdc);
    // Only the context BeginPaint made for this same window is removed; a memory context or
    // another window's context is left alone.
    if (dc && dc->from_paint && dc->window == hWnd) {
        layer().dcs.remove(raw(lpPaint->hdc));
    }
}

HDC CreateCompatibleDC(HDC hdc) {
    // A null hdc is accepted, a non-null handle that is not in the table is refused. Nothing is
    // copied from hdc: the new context starts with the defaults of new_dc.
    if (hdc && !find_dc(hdc)) {
        return nullptr;
    }
    return new_dc(nullptr, false);
}

BOOL DeleteDC(HDC hdc) {
    const DeviceContext* dc = find_dc(hdc);
    if (!dc) {
        return FALSE;
    }
    if (dc->from_paint) {
        say_once("deletedc-paint", "DeleteDC of a BeginPaint device context refused; EndPaint "
                                   "releases it");
        return FALSE;
    }
    layer().dcs.remove(raw(hdc));
    return TRUE;
}

// Returns the handle that was selected before, so the caller can put it back; nullptr means that
// nothing changed.
HGDIOBJ SelectObject(HDC hdc, HGDIOBJ hgdiobj) {
    DeviceContext* dc = find_dc(hdc);
    const GdiObject* object = find_object(hgdiobj);
    if (!dc || !object) {
        return nullptr;
    }
    HGDIOBJ previous = nullptr;
    switch (object->kind) {
    case GdiObject::Kind::font:
        previous = dc->font;
        dc->font = hgdiobj;
        return previous;
    case GdiObject::Kind::brush:
        previous = dc->brush;
        dc->brush = hgdiobj;
        return previous;
    case GdiObject::Kind::pen:
        previous = dc->pen;
        dc->pen = hgdiobj;
        return previous;
    case GdiObject::Kind::bitmap: {
        if (dc->window) {
            return nullptr; // bitmaps go into memory DCs only
        }
        bool elsewhere = false;
        layer().dcs.for_each([&](std::uintptr_t h, const DeviceContext& other) {
            // Selecting a bitmap again into its own context is allowed, and a stock bitmap may be
            // in several contexts at once.
            elsewhere = elsewhere || (h != raw(hdc) && other.bitmap == hgdiobj && !object->stock);
        });
        if (elsewhere) {
            return nullptr; // a bitmap is in one DC at a time
        }
        previous = dc->bitmap;
        dc->bitmap = hgdiobj;
        return previous;
    }
    default:
        return nullptr;
    }
}

COLORREF SetTextColor(HDC hdc, COLORREF crColor) {
    DeviceContext* dc = find_dc(hdc);
    if (!dc) {
        // This failure value cannot be mistaken for a colour set here, because the mask below
        // clears the top byte.
        return 0xFFFFFFFF;
    }
    const COLORREF previous = dc->text_color;
    dc->text_color = crColor & 0x00FFFFFF;
    return previous;
}

BOOL TextOut(HDC hdc, int nXStart, int nYStart, LPCSTR lpString, int cbString) {
    const DeviceContext* dc = find_dc(hdc);
    if (!dc || cbString < 0 || (!lpString && cbString > 0)) {
        return FALSE;
    }
    // The length comes from cbString alone, so the text needs no terminating NUL. A null pointer
    // gets this far only with a length of 0.
    const std::string_view text(lpString ? lpString : "", static_cast<std::size_t>(cbString));
    const GdiObject* font = find_object(dc->font);
    // The selected handle may no longer lead to a usable font; the system font then stands in.
    if (!font || !font->font) {
        font = find_object(layer().system_font);
    }
    if (gfx::Surface* target = target_of(*dc)) {
        font->font->draw(*target, nXStart, nYStart, text, to_rgb(dc->text_color), true,
                         to_rgb(dc->background));
    }
    if (const Window* w = find_window(dc->window)) {
        const COLORREF c = dc->text_color;
        // The trace wants red in the high byte, so the outer bytes swap: 0x00112233 becomes
        // 0x332211.
        const unsigned rgb = ((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF);
        layer().trace.text_out(w->name, nXStart, nYStart, rgb, font_face(*font),
                               font->logfont.lfHeight, text);
    }
    return TRUE;
}

HPEN CreatePen(int fnPenStyle, int nWidth, COLORREF crColor) {
    if (fnPenStyle != PS_SOLID || nWidth < 0) {
        say_once("pen-style", "CreatePen: only solid pens of a width of 0 or more are supported");
        return nullptr;
    }
    auto object = std::make_unique<GdiObject>();
    object->kind = GdiObject::Kind::pen;
    object->color = to_rgb(crColor);
    // A width of 0 is accepted and means a line one pixel wide.
    object->pen_width = std::max(nWidth, 1);
    return make_handle<HPEN>(layer().objects.add(std::move(object)));
}

BOOL Ellipse(HDC hdc, int nLeftRect, int nTopRect, int nRightRect, int nBottomRect) {
    const DeviceContext* dc = find_dc(hdc);
    if (!dc) {
        return FALSE;
    }
    const GdiObject* pen = find_object(dc->pen);
    const GdiObject* brush = find_object(dc->brush);
    // If the pen's object is gone, the outline is black and one pixel wide.
    const gfx::Color outline = pen ? pen->color : 0x000000;
    const int width = pen ? pen->pen_width : 1;
    // The right and bottom edges are exclusive: from 10 to 30 gives a width of 20.
    const gfx::Rect box{nLeftRect, nTopRect, nRightRect - nLeftRect, nBottomRect - nTopRect};
    if (gfx::Surface* target = target_of(*dc)) {
        // A hollow or missing brush passes no fill colour.
        target->ellipse(box, outline, width,
                        brush && !brush->hollow ? std::optional<gfx::Color>(brush->color)
                                                : std::nullopt);
    }
    if (const Window* w = find_window(dc->window)) {
        layer().trace.ellipse(w->name, box.x, box.y, box.w, box.h, outline, width);
    }
    return TRUE;
}

int GetMapMode(HDC hdc) {
    const DeviceContext* dc = find_dc(hdc);
    return dc ? dc->map_mode : 0;
}

int SetMapMode(HDC hdc, int fnMapMode) {
    DeviceContext* dc = find_dc(hdc);
    if (!dc) {
        // 0 is no valid mapping mode (MM_TEXT is 1), so it serves as the failure result.
        return 0;
    }
    if (fnMapMode != MM_TEXT) {
        say_once("mapmode", "SetMapMode: only MM_TEXT is supported; the mode is unchanged");
        return 0;
    }
    const int previous = dc->map_mode;
    dc->map_mode = fnMapMode;
    return previous;
}

// MM_TEXT: logical units are device pixels.
BOOL DPtoLP(HDC hdc, POINT* lpPoints, int nCount) {
    // The points stay as they are; only the arguments are checked. A null array passes when nCount
    // is 0, a negative count fails.
    return (find_dc(hdc) && (lpPoints || nCount == 0) && nCount >= 0) ? TRUE : FALSE;
}

BOOL BitBlt(HDC hdcDest, int nXDest, int nYDest, int nWidth, int nHeight, HDC hdcSrc, int nXSrc,
            int nYSrc, DWORD dwRop) {
    const DeviceContext* dest = find_dc(hdcDest);
    const DeviceContext* src = find_dc(hdcSrc);
    if (!dest || !src) {
        return FALSE;
    }
    if (dwRop != SRCCOPY) {
        say_once("rop", "BitBlt: only SRCCOPY is supported; nothing drawn");
        return FALSE;
    }
    gfx::Surface* from = target_of(*src);
    gfx::Surface* to = target_of(*dest);
    if (!from || !to) {
        return TRUE; // an empty source (no bitmap loaded) draws nothing
    }
    // Within one surface the source is copied first. Otherwise, when the areas overlap, as in a
    // shift by one pixel, the blit could read pixels it had already overwritten.
    if (from == to) {
        const gfx::Surface copy = *from;
        to->blit(copy, nXSrc, nYSrc, nWidth, nHeight, nXDest, nYDest);
    } else {
        to->blit(*from, nXSrc, nYSrc, nWidth, nHeight, nXDest, nYDest);
    }
    // A copy into a memory context leaves no trace entry; one is written when the destination is a
    // window.
    if (const Window* w = find_window(dest->window)) {
        layer().trace.bit_blt(w->name, nXDest, nYDest, nWidth, nHeight);
    }
    return TRUE;
}
