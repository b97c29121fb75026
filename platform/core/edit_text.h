// edit_text.h -- the text of a single-line edit field: CP932 bytes, a caret
// and a selection, moved and changed only by whole characters, so a
// double-byte character is never split.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace zarimek::win {

struct EditText {
    std::string text;       // CP932
    std::size_t caret = 0;  // byte offset, always on a character boundary
    std::size_t anchor = 0; // the other end of the selection (== caret: none)

    bool has_selection() const { return caret != anchor; }
    std::size_t selection_start() const { return caret < anchor ? caret : anchor; }
    std::size_t selection_end() const { return caret < anchor ? anchor : caret; }

    void set(std::string_view sjis); // replaces everything, caret at the end
    void select_all();
    void move_to(std::size_t pos); // to the boundary at or before pos, no selection
    void left();
    void right();
    void home();
    void end();
    void insert(std::string_view sjis_char); // replaces the selection
    void backspace();
    void erase_forward(); // Delete
};

// The character boundaries of a CP932 text: the start of the character
// before `pos`, and of the one after.  A lead byte with no trail byte left is
// a character of its own.
std::size_t previous_boundary(std::string_view sjis, std::size_t pos);
std::size_t next_boundary(std::string_view sjis, std::size_t pos);
// The last character boundary at or before `pos` (a text cut there keeps
// every character whole).
std::size_t boundary_at_or_before(std::string_view sjis, std::size_t pos);

} // namespace zarimek::win
