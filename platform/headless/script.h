// script.h -- the headless backend's script: one command a line.
//   key COMBO     a key with modifiers: key Alt+Y, key Shift+Tab, key F10
//   text STRING   typed text, UTF-8, everything after "text "
//   click X Y     left click at pixel (X, Y) of the whole window
//   shot FILE     a PNG of the screen as drawn now
//   repaint       every window drawn again, as after being uncovered
// '#' starts a comment line; blank lines are skipped.  A line longer than
// kMaxLineBytes is refused, which also bounds what one `text` types.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zarimek::headless {

inline constexpr std::size_t kMaxLineBytes = 64 * 1024;

struct KeyCombo {
    int key = 0;       // virtual-key code
    unsigned mods = 0; // backend::kShift, kCtrl, kAlt
};

// "Alt+Y", "Shift+Tab", "Enter", "a" ... (names without case); nullopt if unknown.
std::optional<KeyCombo> parse_key(std::string_view combo);

struct Command {
    enum class Kind { key, text, click, shot, repaint };
    Kind kind = Kind::key;
    int line = 0;
    KeyCombo combo;
    std::string text; // text, or the shot's file
    int x = 0, y = 0;
};

struct ParsedScript {
    std::vector<Command> commands;
    std::string error; // "NAME:LINE: why" for the first bad line; empty when good
};

ParsedScript parse_script(std::string_view script, const std::string& name);

} // namespace zarimek::headless
