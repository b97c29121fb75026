// messages.cpp -- the catalogue of the programs' messages (gettext), its
// folder, and the texts said in the terminal.
//
// The language: setlocale(LC_MESSAGES, "") and gettext as usual.  When the
// locale named is not installed (a ja_JP.SJIS, which glibc cannot hold as
// a locale of its own, or a machine without the Japanese locales),
// LC_MESSAGES becomes C.UTF-8 and the language of the name (ja_JP) is
// given to gettext as LANGUAGE, unless the user set one: the messages stay
// Japanese, converted to the terminal's set as every other text.
//
// The catalogues' folder is looked for as d.dat is (beside the program,
// installed, or relative to a tree installed elsewhere), worked out once.
#include "text/messages.h"

#include "text/locale_charset.h"

#include <array>
#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <libintl.h>
#include <string>
#include <system_error>
#include <vector>

#ifndef ZARIMEK_LOCALE_DIR
#define ZARIMEK_LOCALE_DIR "/usr/local/share/locale"
#endif

namespace zarimek::text {
namespace {

bool initialised = false;

// The catalogue a folder must hold to count: the Japanese one, which the
// build always makes.
constexpr const char* kProbe = "ja/LC_MESSAGES/zarimek.mo";

std::string env(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

// The language part of a locale name: "ja_JP" of "ja_JP.SJIS@x"; "" for
// C and POSIX and their variants ("C.UTF-8"), which are no language.
std::string language_of(const std::string& locale) {
    const std::string language = locale.substr(0, locale.find_first_of(".@"));
    return language == "C" || language == "POSIX" ? "" : language;
}

// The language gettext would have read, for a locale that cannot be set.
std::string wanted_language() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const std::string value = env(name); !value.empty()) {
            return language_of(value);
        }
    }
    return "";
}

} // namespace

std::string catalogue_dir() {
    static const std::string dir = [] {
        std::error_code ec;
        const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
        std::vector<std::filesystem::path> places;
        if (!ec) {
            const std::filesystem::path folder = self.parent_path();
            places = {folder / "locale", ZARIMEK_LOCALE_DIR, folder / ".." / "share" / "locale",
                      folder / ".." / ".." / "share" / "locale"};
        } else {
            places = {ZARIMEK_LOCALE_DIR};
        }
        for (const std::filesystem::path& place : places) {
            if (std::filesystem::is_regular_file(place / kProbe, ec)) {
                return place.lexically_normal().string();
            }
        }
        return std::string(ZARIMEK_LOCALE_DIR);
    }();
    return dir;
}

void init_messages() {
    if (std::setlocale(LC_MESSAGES, "") == nullptr) {
        const std::string language = wanted_language();
        if (!language.empty() && std::setlocale(LC_MESSAGES, "C.UTF-8") != nullptr &&
            env("LANGUAGE").empty()) {
            setenv("LANGUAGE", language.c_str(), 1);
        }
    }
    bindtextdomain(kMessageDomain, catalogue_dir().c_str());
    bind_textdomain_codeset(kMessageDomain, "UTF-8");
    initialised = true;
}

const char* tr(const char* english) {
    return initialised ? dgettext(kMessageDomain, english) : english;
}

std::string for_terminal(std::string_view utf8) {
    static const std::string charset = text_charset();
    return from_utf8(utf8, charset);
}

} // namespace zarimek::text
