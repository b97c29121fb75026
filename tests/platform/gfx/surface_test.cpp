// Shapes on the framebuffer: exact pixels, and clipping at every edge.
#include "pixels.h"
#include "platform/gfx/gfx.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <optional>

namespace zarimek::gfx {
namespace {

using testing::changed_box;
using testing::count_pixels;

constexpr Color white = 0xFFFFFF;
constexpr Color black = 0x000000;

TEST(Surface, PixelsOutsideReadAsZeroAndWritesAreIgnored) {
    Surface s(4, 3, white);
    s.set_pixel(-1, 0, black);
    s.set_pixel(4, 0, black);
    s.set_pixel(0, 3, black);
    s.set_pixel(0, -1, black);
    EXPECT_EQ(count_pixels(s, {0, 0, 4, 3}, white), 12);
    EXPECT_EQ(s.pixel(-1, 0), 0u);
    EXPECT_EQ(s.pixel(4, 2), 0u);
    s.set_pixel(3, 2, 0x123456);
    EXPECT_EQ(s.pixel(3, 2), 0x123456u);
    EXPECT_EQ(s.pixels()[2 * 4 + 3], 0x123456u);
}

TEST(Surface, NegativeSizeIsAnEmptySurface) {
    Surface s(-5, 10);
    EXPECT_EQ(s.width(), 0);
    EXPECT_EQ(s.height(), 0);
    s.fill_rect({0, 0, 10, 10}, black);
    EXPECT_TRUE(s.pixels().empty());
}

// A rectangle partly outside each edge fills exactly its part inside.
TEST(Surface, FillRectClipsAtEveryEdge) {
    struct Case {
        Rect r;
        Rect inside; // what must be filled
    };
    const Case cases[] = {
        {{-3, 2, 5, 2}, {0, 2, 2, 2}},              // left
        {{8, 2, 5, 2}, {8, 2, 2, 2}},               // right
        {{2, -4, 2, 5}, {2, 0, 2, 1}},              // top
        {{2, 7, 2, 5}, {2, 7, 2, 1}},               // bottom
        {{-5, -5, 20, 20}, {0, 0, 10, 8}},          // all of it
        {{INT_MAX - 1, 0, INT_MAX, 3}, {}},         // far right: no wrap-around
        {{INT_MIN, INT_MIN, INT_MAX, INT_MAX}, {}}, // ends at -2, -2
        {{3, 3, 0, 4}, {}},                         // empty
        {{3, 3, 4, -1}, {}},                        // negative height
    };
    for (const Case& c : cases) {
        Surface s(10, 8, white);
        s.fill_rect(c.r, black);
        const Rect box = changed_box(s, white);
        EXPECT_EQ(box.x, c.inside.x) << c.r.x << "," << c.r.y;
        EXPECT_EQ(box.y, c.inside.y) << c.r.x << "," << c.r.y;
        EXPECT_EQ(box.w, c.inside.w) << c.r.x << "," << c.r.y;
        EXPECT_EQ(box.h, c.inside.h) << c.r.x << "," << c.r.y;
        EXPECT_EQ(count_pixels(s, c.inside, black), c.inside.w * c.inside.h);
    }
}

TEST(Surface, FrameRectIsTheOutlineOnly) {
    Surface s(10, 10, white);
    s.frame_rect({2, 3, 5, 4}, black);
    EXPECT_EQ(count_pixels(s, {0, 0, 10, 10}, black), 2 * 5 + 2 * 2);
    EXPECT_EQ(count_pixels(s, {3, 4, 3, 2}, black), 0); // the inside is untouched
    EXPECT_EQ(s.pixel(2, 3), black);
    EXPECT_EQ(s.pixel(6, 6), black);
    EXPECT_EQ(s.pixel(7, 6), white);

    // Partly off the surface: only the edges that are on it.
    Surface t(10, 10, white);
    t.frame_rect({-2, 1, 6, 20}, black);
    EXPECT_EQ(count_pixels(t, {0, 0, 10, 10}, black), 4 + 9 - 1); // top and right edges
    EXPECT_EQ(count_pixels(t, {3, 1, 1, 9}, black), 9);
    EXPECT_EQ(count_pixels(t, {0, 1, 4, 1}, black), 4);

    // One pixel wide or high: a single line, no pixel drawn twice off it.
    Surface u(10, 10, white);
    u.frame_rect({1, 1, 1, 5}, black);
    EXPECT_EQ(count_pixels(u, {0, 0, 10, 10}, black), 5);
}

// An ellipse fills its box and no more, symmetric about both axes, its
// outline `width` pixels thick from the box's edge inward; its inside is
// left alone without a fill.  Partly outside the surface, it is the same
// ellipse cut at the edge.
TEST(Surface, EllipseFillsItsBoxSymmetricallyAndClips) {
    constexpr Color red = 0xFF0000;
    constexpr Color grey = 0x808080;
    struct Case {
        Rect r;
        int width;
        bool filled;
    };
    const Case cases[] = {
        {{2, 3, 38, 24}, 2, false}, {{2, 3, 38, 24}, 2, true}, {{5, 5, 9, 9}, 1, false},
        {{0, 0, 40, 30}, 3, true},  {{10, 4, 7, 20}, 1, true}, {{1, 1, 3, 3}, 5, true},
    };
    for (const Case& c : cases) {
        Surface s(44, 32, white);
        s.ellipse(c.r, red, c.width, c.filled ? std::optional<Color>(grey) : std::nullopt);
        const Rect box = changed_box(s, white);
        EXPECT_EQ(box.x, c.r.x);
        EXPECT_EQ(box.y, c.r.y);
        EXPECT_EQ(box.w, c.r.w);
        EXPECT_EQ(box.h, c.r.h);
        for (int y = c.r.y; y < c.r.y + c.r.h; ++y) {
            for (int x = c.r.x; x < c.r.x + c.r.w; ++x) {
                const int mx = 2 * c.r.x + c.r.w - 1 - x; // mirrored left to right
                const int my = 2 * c.r.y + c.r.h - 1 - y; // and top to bottom
                EXPECT_EQ(s.pixel(x, y), s.pixel(mx, y)) << x << "," << y;
                EXPECT_EQ(s.pixel(x, y), s.pixel(x, my)) << x << "," << y;
            }
        }
        // The middle of each edge is the outline, `width` deep (the box permitting).
        const int cx = c.r.x + c.r.w / 2;
        const int cy = c.r.y + c.r.h / 2;
        for (int k = 0; k < std::min(c.width, std::min(c.r.w, c.r.h) / 2); ++k) {
            EXPECT_EQ(s.pixel(cx, c.r.y + k), red) << k;
            EXPECT_EQ(s.pixel(c.r.x + k, cy), red) << k;
        }
        const bool ring_wide = 2 * c.width < std::min(c.r.w, c.r.h);
        EXPECT_EQ(s.pixel(cx, cy), ring_wide ? (c.filled ? grey : white) : red);
        if (std::min(c.r.w, c.r.h) >= 5) {
            EXPECT_EQ(s.pixel(c.r.x, c.r.y), white); // the box's corner is outside
        }
    }
    // Cut at the edges: the part inside is that of the whole one.
    Surface whole(60, 60, white);
    whole.ellipse({10, 10, 40, 30}, red, 2, std::nullopt);
    Surface cut(30, 25, white);
    cut.ellipse({-10, -10, 40, 30}, red, 2, std::nullopt);
    for (int y = 0; y < 25; ++y) {
        for (int x = 0; x < 30; ++x) {
            EXPECT_EQ(cut.pixel(x, y), whole.pixel(x + 20, y + 20)) << x << "," << y;
        }
    }
    Surface none(10, 10, white);
    none.ellipse({2, 2, 0, 5}, red, 1, std::nullopt);
    none.ellipse({2, 2, 5, 5}, red, 0, std::nullopt);
    EXPECT_EQ(count_pixels(none, {0, 0, 10, 10}, white), 100);
}

TEST(Surface, LinesClipAndIgnoreNonPositiveLengths) {
    Surface s(10, 10, white);
    s.hline(-3, 4, 6, black); // x 0..2
    s.vline(9, 8, 5, black);  // y 8..9
    s.hline(0, 10, 5, black); // below
    s.vline(-1, 0, 10, black);
    s.hline(2, 2, 0, black);
    s.vline(2, 2, -3, black);
    EXPECT_EQ(count_pixels(s, {0, 0, 10, 10}, black), 3 + 2);
    EXPECT_EQ(count_pixels(s, {0, 4, 3, 1}, black), 3);
    EXPECT_EQ(count_pixels(s, {9, 8, 1, 2}, black), 2);
}

TEST(Surface, DottedFrameAlternatesFromTheCorner) {
    Surface s(12, 12, white);
    s.dotted_frame({1, 1, 8, 6}, black);
    const Rect box = changed_box(s, white);
    EXPECT_EQ(box.x, 1);
    EXPECT_EQ(box.y, 1);
    EXPECT_EQ(box.w, 8);
    EXPECT_EQ(box.h, 6);
    EXPECT_EQ(s.pixel(8, 1), white); // odd along the top row
    EXPECT_EQ(s.pixel(8, 2), black); // even down the right column
    for (int x = 1; x < 9; ++x) {
        EXPECT_EQ(s.pixel(x, 1), (x - 1) % 2 == 0 ? black : white) << x;
    }
    for (int x = 2; x < 8; ++x) {
        EXPECT_EQ(s.pixel(x, 2), white) << x; // inside untouched
    }
    for (int y = 1; y < 7; ++y) {
        EXPECT_EQ(s.pixel(1, y), (y - 1) % 2 == 0 ? black : white) << y;
    }

    // Clipped: the dots that remain are where they were.
    Surface t(12, 12, white);
    t.dotted_frame({-3, -3, 8, 6}, black);
    for (int x = 0; x < 5; ++x) {
        EXPECT_EQ(t.pixel(x, 2), (x + 3 + 5) % 2 == 0 ? black : white) << x; // bottom row
    }
    EXPECT_EQ(t.pixel(4, 0), (7 + 3) % 2 == 0 ? black : white); // right column
}

TEST(Surface, DrawArgbSkipsTransparentAndBlendsPartial) {
    Surface s(4, 4, white);
    const std::vector<std::uint32_t> argb = {
        0xFF102030, 0x00000000, // opaque, transparent
        0x80000000, 0xFFFF0000, // half-transparent black, opaque red
    };
    s.draw_argb(argb, 2, 2, 1, 1);
    EXPECT_EQ(s.pixel(1, 1), 0x102030u);
    EXPECT_EQ(s.pixel(2, 1), white);
    EXPECT_EQ(s.pixel(1, 2), 0x7F7F7Fu);
    EXPECT_EQ(s.pixel(2, 2), 0xFF0000u);
    EXPECT_EQ(s.pixel(0, 0), white);

    // Partly outside: the visible part lands where it belongs.
    Surface t(4, 4, white);
    t.draw_argb(argb, 2, 2, -1, -1);
    EXPECT_EQ(t.pixel(0, 0), 0xFF0000u);
    EXPECT_EQ(count_pixels(t, {0, 0, 4, 4}, white), 15);

    // A pixel vector shorter than its size claims draws nothing.
    Surface u(4, 4, white);
    u.draw_argb({0xFF000000, 0xFF000000}, 2, 2, 0, 0);
    EXPECT_EQ(count_pixels(u, {0, 0, 4, 4}, white), 16);
}

} // namespace
} // namespace zarimek::gfx
