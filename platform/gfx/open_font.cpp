// open_font.cpp -- from a LOGFONT-like request to a loaded font: the face by
// name where it is installed, else a fixed-pitch Japanese font of its family.
#include "platform/gfx/font_lookup.h"
#include "platform/gfx/freetype_font.h"
#include "platform/gfx/gfx.h"

#include "text/cp932.h"

#include <map>
#include <mutex>
#include <tuple>

namespace zarimek::gfx {
namespace {

constexpr std::uint8_t family_mask = 0xF0;
constexpr std::uint8_t ff_roman = 0x10;
constexpr std::uint8_t fixed_pitch_ff_modern = 0x31;

using CacheKey = std::tuple<std::string, int, int, std::uint8_t>;

struct FontCache {
    std::mutex lock;
    std::map<CacheKey, std::shared_ptr<const Font>> fonts;
};

FontCache& cache() {
    static FontCache c;
    return c;
}

std::shared_ptr<const Font> find_and_load(const FontRequest& request, std::string& reasons) {
    auto try_file = [&](const std::optional<FontFile>& file) -> std::shared_ptr<const Font> {
        if (!file) {
            return nullptr;
        }
        std::string why;
        auto font = load_freetype_font(*file, request, &why);
        if (!font) {
            reasons += why + "; ";
        }
        return font;
    };

    // A face name is a C string in a fixed field: it ends at the first NUL.
    const std::string_view face =
        std::string_view(request.face).substr(0, std::string_view(request.face).find('\0'));
    if (!face.empty()) {
        const std::string name = cp932::to_utf8(face);
        if (auto font = try_file(find_font_family(name, request.weight))) {
            return font;
        }
        reasons += "font \"" + name + "\" is not installed; ";
    }
    const bool serif = (request.pitch_and_family & family_mask) == ff_roman;
    const char* fallback = serif ? "IPAMincho" : "IPAGothic";
    if (auto font = try_file(find_font_family(fallback, request.weight))) {
        return font;
    }
    reasons += std::string(fallback) + " is not installed; ";
    if (auto font = try_file(find_font_for_language("ja", serif, request.weight))) {
        return font;
    }
    // Without a Japanese font the texts cannot be read, but the windows and
    // the ASCII still can: any font rather than none.
    if (auto font = try_file(find_any_font(serif, request.weight))) {
        return font;
    }
    reasons += "no font is installed";
    return nullptr;
}

} // namespace

std::shared_ptr<const Font> open_font(const FontRequest& request, std::string* error) {
    FontCache& c = cache();
    const CacheKey key{request.face, request.height, request.weight, request.pitch_and_family};
    std::lock_guard guard(c.lock);
    if (auto it = c.fonts.find(key); it != c.fonts.end()) {
        return it->second;
    }
    std::string reasons;
    auto font = find_and_load(request, reasons);
    if (!font) {
        if (error) {
            *error = reasons;
        }
        return nullptr;
    }
    c.fonts.emplace(key, font);
    return font;
}

bool japanese_font_installed() {
    static const bool installed = find_font_for_language("ja", false, 400).has_value() ||
                                  find_font_for_language("ja", true, 400).has_value();
    return installed;
}

std::shared_ptr<const Font> system_font() {
    static const std::shared_ptr<const Font> font =
        open_font(FontRequest{"IPAGothic", -16, 400, fixed_pitch_ff_modern});
    return font;
}

} // namespace zarimek::gfx
