// parse_settings, settings_path, read_text_file -- zarimek-cal's settings
// file, $XDG_CONFIG_HOME/zarimek/zarimek.conf (else ~/.config/zarimek/).
//
//   text                 the file's bytes (UTF-8)
//   xdg_config_home,
//   home                 the environment's values, or nullptr
//   returns              the settings and the ignored lines with their
//                        numbers; the file's path; its text
//
// The file, one setting a line:
//     # my town
//     place = 札幌
// A bad line does not stop the program: it is named on stderr (by main.cpp,
// with the path and line number) and ignored, as a typo in a settings file
// should not make the calendar unusable.  The XDG Base Directory rules: a
// relative $XDG_CONFIG_HOME is ignored.
//
// Calls: sky::place_of.
#include "settings_file.h"

#include "sky/places.h"

#include <fstream>
#include <sstream>

namespace zarimek::cal {
namespace {

std::string_view trimmed(std::string_view s) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
    while (!s.empty() && blank(s.front())) {
        s.remove_prefix(1);
    }
    while (!s.empty() && blank(s.back())) {
        s.remove_suffix(1);
    }
    return s;
}

std::string joined(std::initializer_list<std::string_view> parts) {
    std::string s;
    for (std::string_view p : parts) {
        s.append(p);
    }
    return s;
}

} // namespace

settings_read parse_settings(std::string_view text) {
    settings_read r;
    int number = 0;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        const std::string_view raw = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        ++number;
        const std::string_view line = trimmed(raw);
        if (line.empty() || line.front() == '#') {
            continue;
        }
        const std::size_t equals = line.find('=');
        if (equals == std::string_view::npos) {
            r.warnings.push_back({number, "not \"key = value\""});
            continue;
        }
        const std::string_view key = trimmed(line.substr(0, equals));
        const std::string_view value = trimmed(line.substr(equals + 1));
        if (key == "place") {
            const sky::place_or_error p = sky::place_of(value);
            if (p.at) {
                r.values.place = std::string(value);
            } else {
                r.warnings.push_back({number, joined({"place: ", p.error})});
            }
        } else {
            r.warnings.push_back({number, joined({"unknown key \"", key, "\" (known: place)"})});
        }
    }
    return r;
}

std::optional<std::string> settings_path(const char* xdg_config_home, const char* home) {
    if (xdg_config_home != nullptr && xdg_config_home[0] == '/') {
        return joined({xdg_config_home, "/zarimek/zarimek.conf"});
    }
    if (home != nullptr && home[0] != '\0') {
        return joined({home, "/.config/zarimek/zarimek.conf"});
    }
    return std::nullopt;
}

std::optional<std::string> read_text_file(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    std::ostringstream s;
    s << in.rdbuf();
    if (in.bad()) {
        return std::nullopt;
    }
    return s.str();
}

} // namespace zarimek::cal
