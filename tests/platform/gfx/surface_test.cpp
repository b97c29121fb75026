// Shapes on the framebuffer: exact pixels, and clipping at every edge.
#include "pixels.h"
#include "platform/gfx/gfx.h"

#include <gtest/gtest.h>

#include <climits>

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
