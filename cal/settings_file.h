// settings_file.h -- zarimek-cal's settings file (settings_file.cpp).
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zarimek::cal {

// What the settings file can set.
struct settings {
    std::optional<std::string> place; // as the user writes it (sky::place_of)
};

// A line of the file that is ignored, and why.
struct settings_warning {
    int line = 0; // 1 = the first
    std::string message;
};

struct settings_read {
    settings values;
    std::vector<settings_warning> warnings;
};

// The settings in the text of a settings file: one `key = value` a line
// (spaces around either ignored), blank lines and lines starting with #
// skipped; keys: place (a known name or LAT,LON).  A line that is none of
// these, an unknown key or a value that does not parse is a warning and
// is ignored; a key given twice keeps its last good value.
settings_read parse_settings(std::string_view text);

// Where the settings file is: $XDG_CONFIG_HOME/zarimek/zarimek.conf when
// that variable holds an absolute path, else $HOME/.config/zarimek/
// zarimek.conf; nullopt when neither is set.  The variables are passed in
// (nullptr for unset).
std::optional<std::string> settings_path(const char* xdg_config_home, const char* home);

// The text of a file, or nullopt when it cannot be read (a missing
// settings file is no error).
std::optional<std::string> read_text_file(const std::string& path);

} // namespace zarimek::cal
