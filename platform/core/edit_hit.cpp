// edit_hit.cpp -- the character boundary nearest to a click.
//
// The font's widths are sums of per-character cells, so the pixel of the
// boundary after a character is the pixel before it plus that character's
// width; measuring each prefix again would make a click quadratic.
#include "platform/core/edit_hit.h"

#include "platform/core/edit_text.h"

#include <cstdint>
#include <cstdlib>

namespace zarimek::win {

std::size_t nearest_boundary(const gfx::Font& font, std::string_view sjis, int origin, int x) {
    std::int64_t px = origin;
    std::size_t best = 0;
    std::int64_t best_distance = std::llabs(std::int64_t{x} - px);
    for (std::size_t at = 0; at < sjis.size();) {
        const std::size_t next = next_boundary(sjis, at);
        px += font.text_width(sjis.substr(at, next - at));
        at = next;
        const std::int64_t distance = std::llabs(std::int64_t{x} - px);
        if (distance < best_distance) {
            best_distance = distance;
            best = at;
        } else if (px > x) {
            break; // farther from here on
        }
    }
    return best;
}

} // namespace zarimek::win
