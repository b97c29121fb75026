// CP932 text on the framebuffer: cells, colours, the opaque background,
// clipping and bytes that do not decode.
#include "pixels.h"
#include "platform/gfx/gfx.h"

#include <gtest/gtest.h>

#include <climits>

namespace zarimek::gfx {
namespace {

using testing::changed_box;
using testing::count_pixels;
using testing::crop;

const std::string ms_mincho = "MS \x96\xBE\x92\xA9";
constexpr Color white = 0xFFFFFF;
constexpr Color black = 0x000000;
constexpr Color red = 0xFF0000;

// Labels as the calendars write them.
const std::string one = " \x82\x50 ";                // " １ "
const std::string ten = "\x82\x50\x82\x4F";          // "１０"
const std::string taian = "\x91\xE5\x88\xC0";        // "大安"
const std::string leap_day = "\x8F\x89\x88\xEA\xB3"; // "初一ｳ"

std::shared_ptr<const Font> cell_font() {
    return open_font({ms_mincho, -16, 400, 0x11});
}
std::shared_ptr<const Font> title_font() {
    return open_font({ms_mincho, -25, 400, 0x11});
}

bool inside(Rect inner, Rect outer) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}

TEST(TextWidth, OneCellPerByte) {
    const auto f = cell_font();
    ASSERT_TRUE(f);
    EXPECT_EQ(f->text_width(one), 32);
    EXPECT_EQ(f->text_width(ten), 32);
    EXPECT_EQ(f->text_width(taian), 32);
    EXPECT_EQ(f->text_width(leap_day), 40);
    EXPECT_EQ(f->text_width("\xB3"), 8); // half-width katakana ｳ
    EXPECT_EQ(f->text_width(""), 0);
    const auto t = title_font();
    ASSERT_TRUE(t);
    EXPECT_EQ(t->text_width("  \x8B\x8C"), 48);         // "  旧"
    EXPECT_EQ(t->text_width(" \x82\x54 \x8C\x8E"), 72); // " ５ 月"
}

TEST(DrawText, GlyphsLandInsideTheirOwnCells) {
    const auto f = cell_font();
    ASSERT_TRUE(f);
    struct Case {
        std::string text;
        int cell_width;
    };
    const Case cases[] = {{"\x82\x50", 16}, {"\x91\xE5", 16}, {"A", 8}, {"\xB3", 8}, {"g", 8}};
    for (const Case& c : cases) {
        Surface s(60, 40, white);
        f->draw(s, 20, 10, c.text, black, false, white);
        const Rect ink = changed_box(s, white);
        EXPECT_GT(ink.w, 1) << c.text;
        EXPECT_TRUE(inside(ink, {20, 10, c.cell_width, 16}))
            << c.text << ": ink " << ink.x << "," << ink.y << " " << ink.w << "x" << ink.h;
        // The glyph fills a fair part of its cell, not a corner of it.
        EXPECT_GE(ink.w, c.cell_width / 3) << c.text;
        EXPECT_GE(ink.h, 6) << c.text;
    }
}

TEST(DrawText, CharactersFollowEachOtherCellByCell) {
    const auto f = cell_font();
    ASSERT_TRUE(f);
    // " １ " draws "１" one half cell to the right; "１０" draws "０" one full
    // cell after "１".
    Surface label(60, 20, white), alone(60, 20, white);
    f->draw(label, 4, 2, one, black, false, white);
    f->draw(alone, 4 + 8, 2, "\x82\x50", black, false, white);
    EXPECT_EQ(label.pixels(), alone.pixels());

    Surface pair(60, 20, white), parts(60, 20, white);
    f->draw(pair, 4, 2, ten, black, false, white);
    f->draw(parts, 4, 2, "\x82\x50", black, false, white);
    f->draw(parts, 4 + 16, 2, "\x82\x4F", black, false, white);
    EXPECT_EQ(pair.pixels(), parts.pixels());

    // A leap-month day: the ｳ after two full-width cells.
    Surface leap(60, 20, white), mark(60, 20, white);
    f->draw(leap, 4, 2, leap_day, black, false, white);
    f->draw(mark, 4 + 32, 2, "\xB3", black, false, white);
    EXPECT_EQ(crop(leap, 36, 0, 24, 20).pixels(), crop(mark, 36, 0, 24, 20).pixels());
    EXPECT_NE(changed_box(crop(leap, 0, 0, 36, 20), white).w, 0);
}

TEST(DrawText, RedTextIsRedAndStaysInItsOpaqueCell) {
    const auto f = cell_font();
    ASSERT_TRUE(f);
    constexpr Color grey = 0x808080;
    Surface s(80, 40, grey);
    f->draw(s, 10, 12, taian, red, true, white);
    int strong = 0;
    for (int y = 0; y < s.height(); ++y) {
        for (int x = 0; x < s.width(); ++x) {
            const Color c = s.pixel(x, y);
            const bool in_cell = x >= 10 && x < 42 && y >= 12 && y < 28;
            if (!in_cell) {
                ASSERT_EQ(c, grey) << "touched outside the cell at " << x << "," << y;
                continue;
            }
            const unsigned r = c >> 16, g = (c >> 8) & 0xFF, b = c & 0xFF;
            // Red blended over white: full red, equal green and blue.
            EXPECT_EQ(r, 255u) << x << "," << y;
            EXPECT_EQ(g, b) << x << "," << y;
            strong += g < 64;
        }
    }
    EXPECT_GT(strong, 20);
    // The background is there too: the cell is mostly white.
    EXPECT_GT(count_pixels(s, {10, 12, 32, 16}, white), 32 * 16 / 2);
}

TEST(DrawText, TransparentTextBlendsOverWhatIsThere) {
    const auto f = cell_font();
    ASSERT_TRUE(f);
    constexpr Color blue = 0x0000FF;
    Surface s(40, 20, blue);
    f->draw(s, 0, 0, "  ", red, false, white); // spaces: nothing at all
    EXPECT_EQ(count_pixels(s, {0, 0, 40, 20}, blue), 40 * 20);
    f->draw(s, 2, 2, "\x82\x50", red, false, white);
    int blended = 0;
    for (Color c : s.pixels()) {
        EXPECT_EQ(c & 0x00FF00, 0u); // only red and blue ever mix
        blended += c != blue;
    }
    EXPECT_GT(blended, 5);
}

// Drawing partly off the surface gives exactly the visible part of the
// same text drawn whole on a larger surface.
TEST(DrawText, ClipsAtEveryEdge) {
    const auto f = title_font();
    ASSERT_TRUE(f);
    const std::string text = " \x82\x54 \x8C\x8E"; // " ５ 月", 48 x 25
    constexpr int w = 40, h = 20, margin = 60;
    Surface big(w + 2 * margin, h + 2 * margin, white);
    struct Case {
        int x, y;
    };
    const Case cases[] = {{-30, 2}, {20, 2}, {5, -15}, {5, 10}, {-40, -20}, {30, 12}, {-47, -24}};
    for (const Case& c : cases) {
        Surface s(w, h, white);
        f->draw(s, c.x, c.y, text, black, true, 0xFFFF00);
        Surface whole = big;
        f->draw(whole, c.x + margin, c.y + margin, text, black, true, 0xFFFF00);
        EXPECT_EQ(s.pixels(), crop(whole, margin, margin, w, h).pixels()) << c.x << "," << c.y;
    }
}

TEST(DrawText, FarOffTheSurfaceDrawsNothingAndDoesNotWrap) {
    const auto f = cell_font();
    ASSERT_TRUE(f);
    const std::pair<int, int> positions[] = {
        {INT_MAX - 10, 0},  {0, INT_MAX - 3}, {INT_MIN, 0}, {0, INT_MIN},
        {INT_MIN, INT_MIN}, {-64, 0},         {40, 0},      {0, 20}};
    for (auto [x, y] : positions) {
        Surface s(40, 20, white);
        f->draw(s, x, y, taian + taian, black, true, red);
        EXPECT_EQ(count_pixels(s, {0, 0, 40, 20}, white), 40 * 20) << x << "," << y;
    }
}

TEST(DrawText, UndecodableBytesAreOneHalfWidthBoxEach) {
    const auto f = cell_font();
    ASSERT_TRUE(f);
    struct Case {
        const char* what;
        std::string text;
        int width;
    };
    const Case cases[] = {
        {"unassigned double-byte code", "\x85\x40", 8},
        {"lead byte at the end", "\x82", 8},
        {"lead byte before a non-trail byte", std::string("\x82\x20", 2), 16},
        {"undefined single byte", "\xFF", 8},
        {"undefined single byte 0x80", "\x80", 8},
        {"between characters", "A\x85\x40\x82\x50", 8 + 8 + 16},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(f->text_width(c.text), c.width) << c.what;
        Surface s(60, 24, white);
        f->draw(s, 4, 4, c.text, black, false, white);
        const Rect ink = changed_box(s, white);
        EXPECT_GT(ink.w * ink.h, 0) << c.what;
        EXPECT_TRUE(inside(ink, {4, 4, c.width, 16})) << c.what;
    }
    // The box itself: an outline within the first half cell.
    Surface s(30, 24, white);
    f->draw(s, 4, 4, "\x85\x40", black, false, white);
    const Rect box = changed_box(s, white);
    EXPECT_TRUE(inside(box, {4, 4, 8, 16}));
    EXPECT_GE(box.h, 8);
    EXPECT_EQ(s.pixel(box.x + box.w / 2, box.y + box.h / 2), white); // hollow

    // A view that ends on a lead byte reads nothing after it, although the
    // buffer behind it holds the trail byte.
    const std::string buffer = "\x82\x50";
    EXPECT_EQ(f->text_width(std::string_view(buffer).substr(0, 1)), 8);
}

} // namespace
} // namespace zarimek::gfx

namespace zarimek::gfx {
namespace {

// The IPA fonts have no bold face: a bold request is emboldened, and keeps
// its cells.
TEST(DrawText, BoldRequestDrawsHeavierInTheSameCells) {
    const auto normal = open_font({"", -16, 400, 0x31});
    const auto bold = open_font({"", -16, 700, 0x31});
    ASSERT_TRUE(normal && bold);
    EXPECT_EQ(bold->text_width("\x91\xE5\x88\xC0"), normal->text_width("\x91\xE5\x88\xC0"));
    auto ink = [](const Font& f) {
        Surface s(40, 20, 0xFFFFFF);
        f.draw(s, 2, 2, "\x91\xE5\x88\xC0", 0, false, 0xFFFFFF);
        long sum = 0;
        for (Color c : s.pixels()) {
            sum += 255 - static_cast<long>(c & 0xFF);
        }
        return sum;
    };
    EXPECT_GT(ink(*bold), ink(*normal) * 6 / 5);
}

} // namespace
} // namespace zarimek::gfx
