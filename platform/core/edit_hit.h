// edit_hit.h -- where a click lands in an edit field's text.
#pragma once

#include "platform/gfx/gfx.h"

#include <cstddef>
#include <string_view>

namespace zarimek::win {

// The character boundary of `sjis` nearest to pixel `x`, the text's first
// pixel being at `origin`; the earlier one of two equally near.  One walk
// over the text, adding each character's width: a click costs time linear in
// the text's length, however long the field's text is.
std::size_t nearest_boundary(const gfx::Font& font, std::string_view sjis, int origin, int x);

} // namespace zarimek::win
