// draw_label.cpp -- system-font texts with an underlined mnemonic.
#include "platform/core/draw_label.h"

#include "platform/core/look.h"
#include "text/cp932.h"

#include <algorithm>

namespace zarimek::win {

// Turns text with '&' marks into what is shown, measures it, draws it and breaks text into lines,
// all in the system font. Stripping yields the visible bytes and the byte offset of the first
// marked character; measuring needs only the bytes, while drawing also uses the offset to place
// the underline. Line breaking does not strip, so an '&' given to it counts as a visible
// character.
std::string strip_mnemonic(std::string_view text, std::size_t* underlined) {
    std::string out;
    std::size_t mark = std::string::npos;
    for (std::size_t i = 0; i < text.size();) {
        // An '&' as the last byte has nothing to mark and stays visible. "&File && Co" becomes
        // "File & Co" with the mark at 0.
        if (text[i] == '&' && i + 1 < text.size()) {
            if (text[i + 1] != '&' && mark == std::string::npos) {
                mark = out.size();
            }
            ++i; // the character after '&' is kept as it is
        }
        const std::size_t n = cp932::char_length(text[i]);
        out.append(text.substr(i, n));
        i += n;
    }
    if (underlined) {
        *underlined = mark;
    }
    return out;
}

int label_width(std::string_view text) {
    return gfx::system_font()->text_width(strip_mnemonic(text));
}

void draw_label(gfx::Surface& s, int x, int y, std::string_view text, gfx::Color fg,
                gfx::Color bg) {
    const auto font = gfx::system_font();
    std::size_t mark = 0;
    const std::string shown = strip_mnemonic(text, &mark);
    font->draw(s, x, y, shown, fg, true, bg);
    // Without a mnemonic the mark is npos, which is never below the size, so no line is drawn.
    if (mark < shown.size()) {
        const int ux = x + font->text_width(std::string_view(shown).substr(0, mark));
        const std::size_t len = cp932::char_length(shown[mark]);
        const int uw = font->text_width(std::string_view(shown).substr(mark, len));
        s.hline(ux, y + font->ascent() + 1, uw, fg);
    }
}

std::vector<std::string> wrap_words(std::string_view text, int width) {
    const auto font = gfx::system_font();
    const auto wide = [](std::string_view ch) { return ch.size() == 2; };
    std::vector<std::string> lines;
    std::string line;
    std::size_t last_break = std::string::npos; // where `line` may be cut
    std::string_view previous;
    std::size_t i = 0;
    while (i < text.size()) {
        const std::size_t n = std::min(cp932::char_length(text[i]), text.size() - i);
        const std::string_view ch = text.substr(i, n);
        if (line.empty() && ch == " " && !lines.empty()) {
            i += n; // a broken line does not start with a blank
            continue;
        }
        if (!line.empty() && (previous == " " || wide(previous) || wide(ch))) {
            last_break = line.size();
        }
        // With equal cells and room for five, "ab cde" overflows at 'e' with last_break at 3: "ab"
        // is pushed, "cd" is carried over and 'e' joins it. A non-empty line is required, so a
        // character wider than the control still gets placed and the loop moves on.
        if (!line.empty() && font->text_width(line + std::string(ch)) > width) {
            const std::size_t cut = last_break != std::string::npos ? last_break : line.size();
            std::string rest = line.substr(cut);
            line.resize(cut);
            while (!line.empty() && line.back() == ' ') {
                line.pop_back();
            }
            lines.push_back(line);
            const std::size_t kept = rest.find_first_not_of(' ');
            line = kept == std::string::npos ? std::string() : rest.substr(kept);
            last_break = std::string::npos;
            continue; // the character is tried again on the new line
        }
        line.append(ch);
        previous = ch;
        i += n;
    }
    // Empty text still gives one empty line.
    if (!line.empty() || lines.empty()) {
        lines.push_back(line);
    }
    return lines;
}

} // namespace zarimek::win
