// gdi_objects.cpp -- fonts, bitmaps, icons, cursors and brushes: loading,
// creating, describing and deleting them.
#include "platform/core/layer.h"
#include "platform/core/resources.h"
#include "platform/image/image.h"
#include "text/cp932.h"
#include "text/messages.h"

#include <algorithm>
#include <cstring>

namespace zarimek::win {
namespace {

// Creates, loads, describes and deletes GDI objects, which live in the layer's handle table and
// are known to callers by number. Icons and bitmaps share one loading path, given the resource
// kind and a decoder. An image that cannot be loaded is reported once and gives a null handle,
// while a font that cannot be opened is replaced by the system font. Describing and deleting look
// the handle up first, so a dead handle gives 0 or FALSE.
std::string face_of(const LOGFONT& lf) {
    // A face name that fills the whole array has no terminator; the search stops at LF_FACESIZE
    // and all of the bytes are taken.
    const char* end = static_cast<const char*>(std::memchr(lf.lfFaceName, '\0', LF_FACESIZE));
    return std::string(lf.lfFaceName, end ? static_cast<std::size_t>(end - lf.lfFaceName)
                                          : static_cast<std::size_t>(LF_FACESIZE));
}

// Selection is recorded in the device contexts, so all live ones are scanned. The scan has no
// early exit, hence a hit is carried along in `found`.
bool selected_anywhere(HGDIOBJ object) {
    bool found = false;
    layer().dcs.for_each([&](std::uintptr_t, const DeviceContext& dc) {
        found = found || dc.font == object || dc.bitmap == object || dc.brush == object ||
                dc.pen == object;
    });
    return found;
}

// Writes the new handle to *handle, which stays null on each failure path. The returned pointer is
// only borrowed, since the table owns the object. The result of `decode` must test false on
// failure and otherwise offer width, height, bits_per_pixel and pixels.
template <typename Decode>
const GdiObject* load_image(HINSTANCE hInstance, LPCSTR name, res::BinaryKind kind,
                            const char* what, Decode decode, HGDIOBJ* handle) {
    *handle = nullptr;
    if (hInstance != instance_handle()) {
        say_once(std::string("instance:") + what,
                 std::string("Load") + what + ": not this program's instance");
        return nullptr;
    }
    const res::Binary* bin = find_binary(name, kind);
    if (!bin) {
        say_once(std::string(what) + ":" + resource_name(name),
                 std::string("Load") + what + ": no " + what + " resource " + resource_name(name));
        return nullptr;
    }
    std::string error;
    const auto image = decode(std::span<const std::uint8_t>(bin->data, bin->size), &error);
    if (!image) {
        say_once(std::string(what) + ":" + resource_name(name),
                 std::string("Load") + what + ": the " + what + " " + resource_name(name) +
                     " cannot be read (" + error + "); nothing is drawn for it");
        return nullptr;
    }
    auto object = std::make_unique<GdiObject>();
    object->width = image->width;
    object->height = image->height;
    object->bits_per_pixel = image->bits_per_pixel;
    if (kind == res::BinaryKind::bitmap) {
        object->kind = GdiObject::Kind::bitmap;
        object->bitmap = gfx::Surface(image->width, image->height);
        for (int y = 0; y < image->height; ++y) {
            for (int x = 0; x < image->width; ++x) {
                // The pixels lie row by row, so in an image 3 wide the pixel at x 1, y 2 is number
                // 7. The mask keeps the low 24 bits for a bitmap; an icon keeps all 32.
                object->bitmap.set_pixel(
                    x, y, image->pixels[static_cast<std::size_t>(y * image->width + x)] & 0xFFFFFF);
            }
        }
    } else {
        object->kind = GdiObject::Kind::icon;
        object->argb = image->pixels;
    }
    // Taken before the move, which leaves `object` empty. The object itself stays where it is on
    // the heap, so the pointer holds even when the table's slots are reallocated.
    GdiObject* raw_object = object.get();
    *handle = make_handle<HGDIOBJ>(layer().objects.add(std::move(object)));
    return raw_object;
}

} // namespace

std::string font_face(const GdiObject& font) {
    return face_of(font.logfont);
}

} // namespace zarimek::win

using namespace zarimek;
using namespace zarimek::win;

HICON LoadIcon(HINSTANCE hInstance, LPCSTR lpIconName) {
    // Any integer name gives this one stock icon, without a look at the instance or the resources.
    if (is_int_resource(lpIconName)) {
        return layer().application_icon; // IDI_APPLICATION and the other system icons
    }
    HGDIOBJ handle = nullptr;
    load_image(
        hInstance, lpIconName, res::BinaryKind::icon, "Icon",
        [](std::span<const std::uint8_t> bytes, std::string* error) {
            return zarimek::image::decode_ico(bytes, error);
        },
        &handle);
    return handle;
}

HCURSOR LoadCursor(HINSTANCE /*hInstance*/, LPCSTR lpCursorName) {
    // The pointer value itself is compared, so a name given as a string is not read here.
    if (lpCursorName == IDC_ARROW) {
        return layer().arrow_cursor;
    }
    say_once("cursor:" + resource_name(lpCursorName),
             "LoadCursor: only the arrow cursor is known; " + resource_name(lpCursorName) +
                 " is not");
    return nullptr;
}

HBITMAP LoadBitmap(HINSTANCE hInstance, LPCSTR lpBitmapName) {
    HGDIOBJ handle = nullptr;
    load_image(
        hInstance, lpBitmapName, res::BinaryKind::bitmap, "Bitmap",
        [](std::span<const std::uint8_t> bytes, std::string* error) {
            return zarimek::image::decode_bmp(bytes, error);
        },
        &handle);
    return handle;
}

// The handles are filled in by start_layer and are null before it. An index not listed here gives
// null without a notice.
HGDIOBJ GetStockObject(int fnObject) {
    constexpr int kSystemFont = 13;
    if (fnObject == WHITE_BRUSH) {
        return layer().white_brush;
    }
    if (fnObject == NULL_BRUSH) {
        return layer().null_brush;
    }
    if (fnObject == BLACK_PEN) {
        return layer().black_pen;
    }
    if (fnObject == kSystemFont) {
        return layer().system_font;
    }
    return nullptr;
}

HFONT CreateFontIndirect(const LOGFONT* lplf) {
    if (!lplf) {
        return nullptr;
    }
    auto object = std::make_unique<GdiObject>();
    object->kind = GdiObject::Kind::font;
    // Stored as the caller gave it. The defaults below go only into the request, so GetObject
    // still answers a height of 0 where 0 was asked.
    object->logfont = *lplf;
    zarimek::gfx::FontRequest request;
    request.face = face_of(*lplf);
    // Zero means no preference. A negative LOGFONT height is a character height, so this asks for
    // 16 pixels without the internal leading.
    request.height = lplf->lfHeight != 0 ? lplf->lfHeight : -16;
    request.weight = lplf->lfWeight != 0 ? lplf->lfWeight : FW_NORMAL;
    request.pitch_and_family = lplf->lfPitchAndFamily;
    std::string error;
    object->font = zarimek::gfx::open_font(request, &error);
    // The face arrives as CP932, but the notices and the comparison with the opened font's family
    // use UTF-8.
    const std::string face = zarimek::cp932::to_utf8(request.face);
    if (!object->font) {
        say_once("font:" + request.face,
                 text::fill(text::tr("font \"{1}\" cannot be loaded ({2}); using the system font"),
                            {face, error}));
        object->font = zarimek::gfx::system_font();
    } else if (!request.face.empty() && object->font->family() != face &&
               !zarimek::gfx::japanese_font_installed()) {
        // A Japanese font in place of the face asked for is what the program
        // expects (the Windows faces are not installed here); only a font
        // that cannot show the texts is worth a notice, once a run.
        say_once("font-substituted",
                 text::fill(text::tr("no Japanese font is installed (Debian: fonts-ipafont-mincho "
                                     "fonts-ipafont-gothic); drawing \"{1}\" with {2}"),
                            {face, object->font->family()}));
    }
    return make_handle<HFONT>(layer().objects.add(std::move(object)));
}

BOOL DeleteObject(HGDIOBJ hObject) {
    const GdiObject* object = find_object(hObject);
    if (!object) {
        return FALSE;
    }
    // Tested before the selection check, so a stock object that is selected somewhere still
    // answers TRUE and brings no notice.
    if (object->stock) {
        return TRUE; // stock objects are never deleted
    }
    if (selected_anywhere(hObject)) {
        say_once("delete-selected",
                 "DeleteObject of an object still selected into a device context refused");
        return FALSE;
    }
    // The table hands back ownership and the result is dropped, which destroys the object here. A
    // second call with the same handle then finds nothing and answers FALSE.
    layer().objects.remove(raw(hObject));
    return TRUE;
}

int GetObject(HGDIOBJ hgdiobj, int cbBuffer, LPVOID lpvObject) {
    const GdiObject* object = find_object(hgdiobj);
    if (!object || cbBuffer < 0) {
        return 0;
    }
    if (object->kind == GdiObject::Kind::bitmap) {
        BITMAP bm{};
        bm.bmType = 0;
        bm.bmWidth = object->bitmap.width();
        bm.bmHeight = object->bitmap.height();
        // A row 20 pixels wide at 1 bit gives (20 + 15) / 16 = 2 words, so 4 bytes; 5 pixels at 24
        // bits give 135 / 16 = 8 words, so 16 bytes.
        bm.bmWidthBytes = (bm.bmWidth * object->bits_per_pixel + 15) / 16 * 2; // word-aligned rows
        bm.bmPlanes = 1;
        bm.bmBitsPixel = static_cast<BYTE>(object->bits_per_pixel);
        bm.bmBits = nullptr;
        // Without a buffer the answer is the size needed, whatever non-negative cbBuffer came with
        // it.
        if (!lpvObject) {
            return static_cast<int>(sizeof bm);
        }
        // A short buffer gets only the leading bytes, and the return value tells how many were
        // written.
        const int n = std::min(cbBuffer, static_cast<int>(sizeof bm));
        std::memcpy(lpvObject, &bm, static_cast<std::size_t>(n));
        return n;
    }
    if (object->kind == GdiObject::Kind::font) {
        if (!lpvObject) {
            return static_cast<int>(sizeof(LOGFONT));
        }
        const int n = std::min(cbBuffer, static_cast<int>(sizeof(LOGFONT)));
        std::memcpy(lpvObject, &object->logfont, static_cast<std::size_t>(n));
        return n;
    }
    // Brushes, pens, icons and cursors are not described.
    return 0;
}
