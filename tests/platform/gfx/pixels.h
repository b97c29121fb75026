// pixels.h -- looking at what was drawn.
#pragma once

#include "platform/gfx/gfx.h"

#include <algorithm>

namespace zarimek::gfx::testing {

// The bounding box of every pixel that differs from `background`; w = 0
// when there is none.
inline Rect changed_box(const Surface& s, Color background) {
    int x0 = s.width(), y0 = s.height(), x1 = -1, y1 = -1;
    for (int y = 0; y < s.height(); ++y) {
        for (int x = 0; x < s.width(); ++x) {
            if (s.pixel(x, y) != background) {
                x0 = std::min(x0, x);
                y0 = std::min(y0, y);
                x1 = std::max(x1, x);
                y1 = std::max(y1, y);
            }
        }
    }
    if (x1 < 0) {
        return {};
    }
    return {x0, y0, x1 - x0 + 1, y1 - y0 + 1};
}

inline int count_pixels(const Surface& s, Rect r, Color c) {
    int n = 0;
    for (int y = r.y; y < r.y + r.h; ++y) {
        for (int x = r.x; x < r.x + r.w; ++x) {
            n += s.pixel(x, y) == c;
        }
    }
    return n;
}

// The block of s at (x, y), as a surface of its own.
inline Surface crop(const Surface& s, int x, int y, int w, int h) {
    Surface out(w, h, 0);
    out.blit(s, x, y, w, h, 0, 0);
    return out;
}

} // namespace zarimek::gfx::testing
