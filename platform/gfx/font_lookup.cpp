// font_lookup.cpp -- fontconfig queries.
#include "platform/gfx/font_lookup.h"

#include <fontconfig/fontconfig.h>

#include <memory>
#include <mutex>

#if defined(__SANITIZE_ADDRESS__)
#define ZGFX_WITH_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ZGFX_WITH_ASAN 1
#endif
#endif
#if defined(ZGFX_WITH_ASAN)
// fontconfig 2.14 loses a few bytes of its own while it parses its
// configuration files; that is not ours to fix, and it must not fail every
// sanitised program that draws text.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}
#endif

namespace zarimek::gfx {
namespace {

struct PatternDeleter {
    void operator()(FcPattern* p) const { FcPatternDestroy(p); }
};
using Pattern = std::unique_ptr<FcPattern, PatternDeleter>;

std::mutex& fontconfig_lock() {
    static std::mutex lock;
    return lock;
}

const FcChar8* fc_str(std::string_view s, std::string& keep) {
    keep.assign(s);
    return reinterpret_cast<const FcChar8*>(keep.c_str());
}

// Substitutes and matches the pattern; the best font, or null.
Pattern match(FcPattern* request) {
    FcConfigSubstitute(nullptr, request, FcMatchPattern);
    FcDefaultSubstitute(request);
    FcResult result = FcResultNoMatch;
    return Pattern(FcFontMatch(nullptr, request, &result));
}

std::optional<FontFile> file_of(const FcPattern* font) {
    FcChar8* path = nullptr;
    if (FcPatternGetString(font, FC_FILE, 0, &path) != FcResultMatch || path == nullptr) {
        return std::nullopt;
    }
    FontFile f;
    f.path = reinterpret_cast<const char*>(path);
    int index = 0;
    if (FcPatternGetInteger(font, FC_INDEX, 0, &index) == FcResultMatch) {
        f.index = index;
    }
    FcChar8* family = nullptr;
    if (FcPatternGetString(font, FC_FAMILY, 0, &family) == FcResultMatch && family) {
        f.family = reinterpret_cast<const char*>(family);
    }
    return f;
}

void add_weight(FcPattern* p, int weight) {
    if (weight > 0) {
        FcPatternAddInteger(p, FC_WEIGHT, FcWeightFromOpenType(weight));
    }
}

} // namespace

bool same_family(std::string_view a, std::string_view b) {
    auto next = [](std::string_view s, std::size_t& i) -> int {
        while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) {
            ++i;
        }
        if (i == s.size()) {
            return -1;
        }
        const auto c = static_cast<unsigned char>(s[i++]);
        return (c >= 'A' && c <= 'Z') ? c - 'A' + 'a' : c;
    };
    std::size_t i = 0, j = 0;
    for (;;) {
        const int ca = next(a, i), cb = next(b, j);
        if (ca != cb) {
            return false;
        }
        if (ca < 0) {
            return true;
        }
    }
}

std::optional<FontFile> find_font_family(std::string_view family, int weight) {
    std::lock_guard guard(fontconfig_lock());
    Pattern request(FcPatternCreate());
    if (!request) {
        return std::nullopt;
    }
    std::string keep;
    FcPatternAddString(request.get(), FC_FAMILY, fc_str(family, keep));
    add_weight(request.get(), weight);
    const Pattern font = match(request.get());
    if (!font) {
        return std::nullopt;
    }
    // fontconfig always answers; it is the font asked for only when one of
    // its family names (in any language) is the name asked for.
    FcChar8* name = nullptr;
    for (int n = 0; FcPatternGetString(font.get(), FC_FAMILY, n, &name) == FcResultMatch; ++n) {
        if (name && same_family(reinterpret_cast<const char*>(name), family)) {
            return file_of(font.get());
        }
    }
    return std::nullopt;
}

namespace {

// The best font of the style (and of the language, when one is given; ""
// for any), or nullopt.
std::optional<FontFile> find_styled_font(std::string_view lang, bool serif, int weight) {
    std::lock_guard guard(fontconfig_lock());
    Pattern request(FcPatternCreate());
    if (!request) {
        return std::nullopt;
    }
    std::string keep_lang, keep_family;
    if (!lang.empty()) {
        FcPatternAddString(request.get(), FC_LANG, fc_str(lang, keep_lang));
    }
    FcPatternAddString(request.get(), FC_FAMILY,
                       fc_str(serif ? "serif" : "sans-serif", keep_family));
    FcPatternAddInteger(request.get(), FC_SPACING, FC_MONO);
    add_weight(request.get(), weight);
    const Pattern font = match(request.get());
    if (!font) {
        return std::nullopt;
    }
    FcLangSet* langs = nullptr;
    if (!lang.empty() &&
        (FcPatternGetLangSet(font.get(), FC_LANG, 0, &langs) != FcResultMatch || !langs ||
         FcLangSetHasLang(langs, fc_str(lang, keep_lang)) != FcLangEqual)) {
        return std::nullopt;
    }
    return file_of(font.get());
}

} // namespace

std::optional<FontFile> find_font_for_language(std::string_view lang, bool serif, int weight) {
    return lang.empty() ? std::nullopt : find_styled_font(lang, serif, weight);
}

std::optional<FontFile> find_any_font(bool serif, int weight) {
    return find_styled_font("", serif, weight);
}

} // namespace zarimek::gfx
