// edit_geometry.cpp -- one walk over an edit field's text per question.
#include "platform/core/edit_geometry.h"

#include "platform/core/edit_text.h"

#include <cstdlib>

namespace zarimek::win {

// Each offset is matched against the boundaries the walk visits. With cells of 8, 16 and 8 pixels
// for characters of 1, 2 and 1 bytes, a caret at byte 3 is at pixel 24 of 32. An offset inside a
// character or past the end matches none and leaves its width at 0.
EditWidths measure_edit(const gfx::Font& font, std::string_view sjis, std::size_t caret,
                        std::size_t selection_start, std::size_t selection_end) {
    EditWidths w;
    const auto mark = [&](std::size_t at) {
        if (at == caret) {
            w.caret = w.total;
        }
        if (at == selection_start) {
            w.selection_start = w.total;
        }
        if (at == selection_end) {
            w.selection_end = w.total;
        }
    };
    std::size_t at = 0;
    // Offset 0 is a boundary before any character, and the only one an empty text has.
    mark(at);
    while (at < sjis.size()) {
        const std::size_t next = next_boundary(sjis, at);
        w.total += font.text_width(sjis.substr(at, next - at));
        at = next;
        mark(at);
    }
    return w;
}

// With origin -20, six 8-pixel characters and the range 0 to 10, two characters end by pixel 0, so
// from is 2 and x is -4; the characters at -4 and 4 are taken and the one at 12 is not, so to is
// 4. When nothing is visible, from equals to.
VisiblePart visible_part(const gfx::Font& font, std::string_view sjis, std::int64_t origin,
                         int left, int right) {
    VisiblePart v;
    std::int64_t px = origin;
    std::size_t at = 0;
    // the first character that ends past `left`
    while (at < sjis.size()) {
        const std::size_t next = next_boundary(sjis, at);
        const std::int64_t end = px + font.text_width(sjis.substr(at, next - at));
        if (end > left) {
            break;
        }
        px = end;
        at = next;
    }
    v.from = at;
    v.x = px;
    // then up to the first that starts at or past `right`
    while (at < sjis.size() && px < right) {
        const std::size_t next = next_boundary(sjis, at);
        px += font.text_width(sjis.substr(at, next - at));
        at = next;
    }
    v.to = at;
    return v;
}

std::size_t nearest_boundary(const gfx::Font& font, std::string_view sjis, std::int64_t origin,
                             int x) {
    std::int64_t px = origin;
    std::size_t best = 0;
    std::int64_t best_distance = std::llabs(std::int64_t{x} - px);
    for (std::size_t at = 0; at < sjis.size();) {
        const std::size_t next = next_boundary(sjis, at);
        px += font.text_width(sjis.substr(at, next - at));
        at = next;
        const std::int64_t distance = std::llabs(std::int64_t{x} - px);
        // The strict comparison keeps the earlier boundary on a tie: with 8-pixel characters from
        // 0, x = 4 gives offset 0 and x = 5 gives offset 1.
        if (distance < best_distance) {
            best_distance = distance;
            best = at;
        } else if (px > x) {
            break; // only farther from here on
        }
    }
    return best;
}

} // namespace zarimek::win
