// script.cpp -- parsing the headless script.
#include "platform/headless/script.h"

#include "platform/backend.h"
#include "text/utf8.h"

#include <array>
#include <cctype>
#include <charconv>
#include <utility>

namespace zarimek::headless {
namespace {

namespace vk = backend::vk;

// The casts matter: std::tolower is undefined for a negative char, which a byte above 0x7F can be.
bool same(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i]))) {
            return false;
        }
    }
    return true;
}

// Tries the table, then a single letter or digit, then a function key. Letters take their
// upper-case code, so "a" and "A" both give 65.
std::optional<int> key_code(std::string_view name) {
    static constexpr std::array<std::pair<std::string_view, int>, 19> names{{
        {"Tab", vk::tab},         {"Enter", vk::enter}, {"Return", vk::enter},
        {"Escape", vk::escape},   {"Esc", vk::escape},  {"Space", vk::space},
        {"Backspace", vk::back},  {"Delete", vk::del},  {"Del", vk::del},
        {"Left", vk::left},       {"Right", vk::right}, {"Up", vk::up},
        {"Down", vk::down},       {"Home", vk::home},   {"End", vk::end},
        {"Alt", vk::alt},         {"Shift", vk::shift}, {"Ctrl", vk::control},
        {"Control", vk::control},
    }};
    for (const auto& [n, code] : names) {
        if (same(name, n)) {
            return code;
        }
    }
    if (name.size() == 1 && std::isalnum(static_cast<unsigned char>(name[0]))) {
        return std::toupper(static_cast<unsigned char>(name[0]));
    }
    // A lone "F" has already been taken as the letter. "F10" gives vk::f1 + 9; "F13" fails the
    // range and "F1x" the test that all characters were used.
    if (name.size() >= 2 && name.size() <= 3 && (name[0] == 'F' || name[0] == 'f')) {
        int n = 0;
        const auto [end, ec] = std::from_chars(name.data() + 1, name.data() + name.size(), n);
        if (ec == std::errc{} && end == name.data() + name.size() && n >= 1 && n <= 12) {
            return vk::f1 + n - 1;
        }
    }
    return std::nullopt;
}

// The whole of s must be one number: "12x", an empty string, a leading plus and a value too large
// for int all fail. A minus sign is accepted. After a failure out may still have changed, as "12x"
// stores 12.
bool parse_int(std::string_view s, int& out) {
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc{} && end == s.data() + s.size();
}

// Input quoted in a message: escaped, and at most 80 characters of it.
std::string echo(std::string_view input) {
    return text::printable(input, 80);
}

std::string_view trim(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) {
        s.remove_prefix(1);
    }
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) {
        s.remove_suffix(1);
    }
    return s;
}

} // namespace

std::optional<KeyCombo> parse_key(std::string_view combo) {
    KeyCombo k;
    while (true) {
        // Takes one modifier off the front in each round: "Ctrl+Shift+Tab" sets two bits and
        // leaves "Tab" for key_code. A modifier with nothing after it, as in "Alt", is looked up
        // as a key itself.
        const auto plus = combo.find('+');
        // A plus sign at the very end separates nothing, so "Alt+" goes to key_code whole and is
        // refused there.
        if (plus == std::string_view::npos || plus + 1 == combo.size()) {
            break;
        }
        const std::string_view mod = combo.substr(0, plus);
        if (same(mod, "Alt")) {
            k.mods |= backend::kAlt;
        } else if (same(mod, "Shift")) {
            k.mods |= backend::kShift;
        } else if (same(mod, "Ctrl") || same(mod, "Control")) {
            k.mods |= backend::kCtrl;
        } else {
            return std::nullopt;
        }
        combo.remove_prefix(plus + 1);
    }
    const auto code = key_code(combo);
    if (!code) {
        return std::nullopt;
    }
    k.key = *code;
    return k;
}

// Stops at the first bad line. The commands before it remain in the result, so callers must look
// at error before using them.
ParsedScript parse_script(std::string_view script, const std::string& name) {
    ParsedScript out;
    int line_no = 0;
    while (!script.empty()) {
        ++line_no;
        const auto nl = script.find('\n');
        std::string_view line = script.substr(0, nl);
        // The last line may lack its newline; then the rest of the script is consumed, which ends
        // the loop.
        script.remove_prefix(nl == std::string_view::npos ? script.size() : nl + 1);
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        if (line.size() > kMaxLineBytes) {
            out.error = name + ":" + std::to_string(line_no) + ": line too long";
            return out;
        }
        const std::string_view body = trim(line);
        if (body.empty() || body.front() == '#') {
            continue;
        }
        const auto space = body.find_first_of(" \t");
        const std::string_view word = body.substr(0, space);
        const std::string_view rest =
            space == std::string_view::npos ? std::string_view{} : trim(body.substr(space));
        auto fail = [&](const std::string& why) {
            out.error = name + ":" + std::to_string(line_no) + ": " + why;
            return out;
        };
        Command c;
        c.line = line_no;
        if (word == "key") {
            const auto k = parse_key(rest);
            if (!k) {
                return fail("unknown key \"" + echo(rest) + "\"");
            }
            c.kind = Command::Kind::key;
            c.combo = *k;
        } else if (word == "text") {
            // everything after "text " as typed, leading and trailing spaces too
            const auto start = line.find("text") + 4;
            // start counts in the untrimmed line, where only blanks can precede the word. Just one
            // separator is dropped, so "text  hi" types " hi" with its second space.
            if (start >= line.size() || (line[start] != ' ' && line[start] != '\t')) {
                return fail("text needs something to type");
            }
            c.kind = Command::Kind::text;
            c.text = std::string(line.substr(start + 1));
            if (c.text.empty()) {
                return fail("text needs something to type");
            }
        } else if (word == "click") {
            // "click 10  20" splits at the first blank and trims the rest to "20". A third number
            // makes parse_int fail, since it must use up its whole input. Negative numbers pass
            // here and are refused when the click is carried out.
            const auto sp = rest.find_first_of(" \t");
            if (sp == std::string_view::npos || !parse_int(rest.substr(0, sp), c.x) ||
                !parse_int(trim(rest.substr(sp)), c.y)) {
                return fail("click needs two whole numbers X Y");
            }
            c.kind = Command::Kind::click;
        } else if (word == "shot") {
            if (rest.empty()) {
                return fail("shot needs a file name");
            }
            c.kind = Command::Kind::shot;
            // The rest of the line is one name, so a file name may contain spaces.
            c.text = std::string(rest);
        } else if (word == "repaint" && rest.empty()) {
            c.kind = Command::Kind::repaint;
        } else {
            // A repaint followed by anything also ends up here. Command words must be in lower
            // case, unlike key names.
            return fail("unknown command \"" + echo(body) + "\"");
        }
        out.commands.push_back(std::move(c));
    }
    return out;
}

} // namespace zarimek::headless
