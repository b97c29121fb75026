// layer.cpp -- the layer's state for a run, handle look-up and warnings.
#include "platform/core/layer.h"
#include "platform/core/report.h"
#include "text/messages.h"

#include <cstdio>

namespace zarimek::win {
namespace {

// Holds the one Layer a run works on and replaces it whole when a run starts or stops. Starting
// fills a fresh Layer with the backend, the trace and the stock objects; look-ups and warnings
// then go through that same instance. Handle generations begin anew with each Layer, so a handle
// kept from an earlier run may match a different object.
std::unique_ptr<Layer>& current() {
    static std::unique_ptr<Layer> l = std::make_unique<Layer>();
    return l;
}

HGDIOBJ add_stock(std::unique_ptr<GdiObject> object) {
    object->stock = true;
    return make_handle<HGDIOBJ>(layer().objects.add(std::move(object)));
}

} // namespace

Layer& layer() {
    return *current();
}

HINSTANCE instance_handle() {
    // Tag 4 is none of the tables' tags 1 to 3, so this handle is never found as a window, object
    // or device context. The shift needs a 64-bit uintptr_t.
    return make_handle<HINSTANCE>((std::uintptr_t{4} << 40) | 1);
}

void start_layer(backend::Backend& backend, const std::string& trace_path) {
    // Destroys the previous Layer with its windows and objects, so a reference from layer() must
    // not be held across this call.
    current() = std::make_unique<Layer>();
    Layer& l = layer();
    // Borrowed, not owned: the backend must outlive its use by the run.
    l.backend = &backend;
    if (!l.trace.open(trace_path)) {
        report(
            text::fill(text::tr("cannot write the trace {1}; running without it"), {trace_path}));
    }

    auto brush = std::make_unique<GdiObject>();
    brush->kind = GdiObject::Kind::brush;
    brush->color = 0xFFFFFF;
    l.white_brush = add_stock(std::move(brush));
    auto hollow = std::make_unique<GdiObject>();
    hollow->kind = GdiObject::Kind::brush;
    hollow->hollow = true;
    l.null_brush = add_stock(std::move(hollow));
    auto pen = std::make_unique<GdiObject>();
    pen->kind = GdiObject::Kind::pen;
    pen->color = 0x000000;
    l.black_pen = add_stock(std::move(pen));

    auto font = std::make_unique<GdiObject>();
    font->kind = GdiObject::Kind::font;
    font->font = gfx::system_font();
    font->logfont.lfHeight = 16;
    font->logfont.lfWeight = FW_NORMAL;
    font->logfont.lfCharSet = SHIFTJIS_CHARSET;
    std::snprintf(font->logfont.lfFaceName, LF_FACESIZE, "System");
    l.system_font = add_stock(std::move(font));

    auto bitmap = std::make_unique<GdiObject>(); // a memory DC's 1 x 1 start: draws nothing
    bitmap->kind = GdiObject::Kind::bitmap;
    bitmap->bits_per_pixel = 1;
    l.default_bitmap = add_stock(std::move(bitmap));

    auto icon = std::make_unique<GdiObject>();
    icon->kind = GdiObject::Kind::icon;
    l.application_icon = add_stock(std::move(icon));

    auto cursor = std::make_unique<GdiObject>();
    cursor->kind = GdiObject::Kind::cursor;
    l.arrow_cursor = add_stock(std::move(cursor));
}

void stop_layer() {
    // An empty Layer rather than none, so layer() can still be dereferenced after the run.
    current() = std::make_unique<Layer>();
}

Window* find_window(HWND hwnd) {
    Window* w = layer().windows.find(raw(hwnd));
    // A destroyed window may still occupy its slot but is no longer found; one that is only being
    // destroyed still is.
    return (w && !w->destroyed) ? w : nullptr;
}

GdiObject* find_object(HGDIOBJ handle) {
    return layer().objects.find(raw(handle));
}

DeviceContext* find_dc(HDC hdc) {
    return layer().dcs.find(raw(hdc));
}

void say_once(const std::string& key, const std::string& message) {
    // The insertion succeeds only for a new key. The set belongs to the Layer, so a new run can
    // give the same warning again.
    if (layer().said.insert(key).second) {
        report(message);
    }
}

} // namespace zarimek::win
