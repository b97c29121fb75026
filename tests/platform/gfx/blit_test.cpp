// Block copies clipped on the source and on the destination side.
#include "pixels.h"
#include "platform/gfx/gfx.h"

#include <gtest/gtest.h>

#include <climits>

namespace zarimek::gfx {
namespace {

// A source whose every pixel tells where it came from.
Surface numbered(int w, int h) {
    Surface s(w, h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // Red holds the column plus 1 and green the row plus 1, so (0, 0) becomes 0x010100.
            // Blue stays 0, which keeps source pixels distinct from empty.
            s.set_pixel(x, y, rgb(1 + static_cast<unsigned>(x), 1 + static_cast<unsigned>(y), 0));
        }
    }
    return s;
}

constexpr Color empty = 0xFFFFFF;

// Every destination pixel is either untouched or the source pixel that
// belongs there; `copied` counts the latter.
void expect_consistent(const Surface& dst, int sx, int sy, int dx, int dy, int copied,
                       const char* what) {
    int n = 0;
    for (int y = 0; y < dst.height(); ++y) {
        for (int x = 0; x < dst.width(); ++x) {
            const Color c = dst.pixel(x, y);
            if (c == empty) {
                continue;
            }
            ++n;
            // Undoes the shift of the copy: with sx = -2 and dx = 0, the pixel at x = 2 must come
            // from source column 0.
            const int from_x = x - dx + sx, from_y = y - dy + sy;
            EXPECT_EQ(c,
                      rgb(1 + static_cast<unsigned>(from_x), 1 + static_cast<unsigned>(from_y), 0))
                << what << " at " << x << "," << y;
        }
    }
    // Without the count, a blit that copied nothing would pass the loop.
    EXPECT_EQ(n, copied) << what;
}

TEST(Blit, ClipsToSourceAndDestination) {
    const Surface src = numbered(8, 6);
    struct Case {
        const char* what;
        int sx, sy, w, h, dx, dy;
        int copied;
    };
    // In "both sides" source columns 0 to 7 land on -1 to 6, so seven remain, times six rows. The
    // cases near the int limits make sums such as dx + w exceed int, and must still copy nothing.
    const Case cases[] = {
        {"inside", 1, 1, 3, 2, 2, 2, 6},
        {"source left/top out", -2, -1, 4, 3, 0, 0, 2 * 2},
        {"source right/bottom out", 6, 4, 5, 5, 0, 0, 2 * 2},
        {"destination left/top out", 0, 0, 4, 4, -3, -2, 1 * 2},
        {"destination right/bottom out", 0, 0, 4, 4, 8, 6, 2 * 2},
        {"both sides", -1, 0, 10, 6, -2, 1, 7 * 6},
        {"whole source", 0, 0, 8, 6, 1, 1, 8 * 6},
        {"nothing overlaps", 0, 0, 8, 6, 20, 0, 0},
        {"source far away", 100, 100, 4, 4, 0, 0, 0},
        {"huge block", INT_MIN / 2, INT_MIN / 2, INT_MAX, INT_MAX, 0, 0, 0},
        {"near int limits", 0, 0, INT_MAX, INT_MAX, INT_MAX - 2, 0, 0},
        {"empty", 0, 0, 0, 3, 0, 0, 0},
    };
    for (const Case& c : cases) {
        Surface dst(10, 8, empty);
        dst.blit(src, c.sx, c.sy, c.w, c.h, c.dx, c.dy);
        expect_consistent(dst, c.sx, c.sy, c.dx, c.dy, c.copied, c.what);
    }
}

TEST(Blit, OverlappingCopyWithinOneSurfaceReadsTheOriginal) {
    Surface s = numbered(8, 6);
    const Surface before = s;
    // A plain forward copy would fail here: (2, 1) is overwritten from (0, 0) before it is read as
    // the source of (4, 2).
    s.blit(s, 0, 0, 6, 4, 2, 1); // overlapping, moving right and down
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 6; ++x) {
            EXPECT_EQ(s.pixel(x + 2, y + 1), before.pixel(x, y)) << x << "," << y;
        }
    }
    s = before;
    // The opposite direction catches a copy that simply runs backwards. s is restored first, so
    // that before still describes the source.
    s.blit(s, 2, 1, 6, 4, 0, 0); // and back
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 6; ++x) {
            EXPECT_EQ(s.pixel(x, y), before.pixel(x + 2, y + 1)) << x << "," << y;
        }
    }
}

} // namespace
} // namespace zarimek::gfx
