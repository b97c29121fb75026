// edit_text.cpp -- caret, selection and changes of an edit field's text.
#include "platform/core/edit_text.h"

#include "text/cp932.h"

namespace zarimek::win {

// Keeps an edit field's text, caret and selection in step by moving along CP932 character
// boundaries. The free functions find the boundaries, and the editing methods store them as caret
// and anchor. Both deletions first widen an empty selection by one character, then share the
// insertion path, which replaces the selection with nothing and collapses it.
std::size_t next_boundary(std::string_view sjis, std::size_t pos) {
    if (pos >= sjis.size()) {
        return sjis.size();
    }
    const std::size_t next = pos + cp932::char_length(sjis[pos]);
    return next > sjis.size() ? sjis.size() : next;
}

// A trail byte can look like a lead byte, so boundaries are found by walking
// from the start.
std::size_t previous_boundary(std::string_view sjis, std::size_t pos) {
    std::size_t at = 0;
    std::size_t before = 0;
    while (at < pos && at < sjis.size()) {
        before = at;
        at = next_boundary(sjis, at);
    }
    // One character behind the walk: 0 at the start of the text, and for a pos inside a character
    // that character's own start.
    return before;
}

std::size_t boundary_at_or_before(std::string_view sjis, std::size_t pos) {
    std::size_t at = 0;
    while (at < sjis.size()) {
        const std::size_t next = next_boundary(sjis, at);
        // After a one-byte and a two-byte character, pos 2 stops here and gives 1; a pos past the
        // end gives the text's size.
        if (next > pos) {
            break;
        }
        at = next;
    }
    return at;
}

void EditText::set(std::string_view sjis) {
    text.assign(sjis);
    caret = anchor = text.size();
}

void EditText::select_all() {
    anchor = 0;
    caret = text.size();
}

void EditText::move_to(std::size_t pos) {
    caret = anchor = boundary_at_or_before(text, pos);
}

void EditText::left() {
    // A selection is only collapsed to its left end; the caret does not step a character further.
    caret = anchor = has_selection() ? selection_start() : previous_boundary(text, caret);
}

void EditText::right() {
    caret = anchor = has_selection() ? selection_end() : next_boundary(text, caret);
}

void EditText::home() {
    caret = anchor = 0;
}

void EditText::end() {
    caret = anchor = text.size();
}

void EditText::insert(std::string_view sjis_char) {
    const std::size_t start = selection_start();
    text.replace(start, selection_end() - start, sjis_char);
    caret = anchor = start + sjis_char.size();
}

void EditText::backspace() {
    if (!has_selection()) {
        anchor = previous_boundary(text, caret);
    }
    // With the caret at offset 0 the anchor equals it, so nothing is removed.
    insert({});
}

void EditText::erase_forward() {
    if (!has_selection()) {
        anchor = next_boundary(text, caret);
    }
    insert({});
}

} // namespace zarimek::win
