// Finding fonts: the face by name, the fixed-pitch Japanese fallbacks, sizes.
#include "platform/gfx/gfx.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace zarimek::gfx {
namespace {

// "MS 明朝" and "IPA明朝" as CP932 bytes.
const std::string ms_mincho = "MS \x96\xBE\x92\xA9";
const std::string ipa_mincho_ja = "IPA\x96\xBE\x92\xA9";
constexpr std::uint8_t fixed_roman = 0x11;
constexpr std::uint8_t fixed_modern = 0x31;

std::string file_name(const Font& f) {
    return std::filesystem::canonical(f.file()).filename().string();
}

TEST(OpenFont, MsMinchoFallsBackToIpaMincho) {
    std::string error;
    const auto f = open_font({ms_mincho, -16, 400, fixed_roman}, &error);
    ASSERT_TRUE(f) << error;
    EXPECT_EQ(f->family(), "IPAMincho");
    EXPECT_EQ(file_name(*f), "ipam.ttf");
}

TEST(OpenFont, FallbackFollowsTheFamilyBits) {
    struct Case {
        std::string face;
        std::uint8_t pitch_and_family;
        const char* family;
    };
    const Case cases[] = {
        {ms_mincho, 0x12, "IPAMincho"},           // variable pitch, still Roman
        {"MS Gothic", fixed_modern, "IPAGothic"}, // not installed, modern
        {"", 0x00, "IPAGothic"},                  // no face, don't care
        {"", fixed_roman, "IPAMincho"},
        {"No Such Font 123", 0x21, "IPAGothic"}, // FF_SWISS
    };
    for (const Case& c : cases) {
        const auto f = open_font({c.face, -16, 400, c.pitch_and_family});
        ASSERT_TRUE(f) << c.face;
        EXPECT_EQ(f->family(), c.family) << c.face << " " << int{c.pitch_and_family};
    }
}

TEST(OpenFont, AnInstalledFaceIsTakenByNameInEitherLanguage) {
    // IPAPGothic is installed beside IPAGothic: asked for, it is the one used,
    // even with a Roman family.
    const auto p = open_font({"IPAPGothic", -16, 400, fixed_roman});
    ASSERT_TRUE(p);
    EXPECT_EQ(p->family(), "IPAPGothic");
    EXPECT_EQ(file_name(*p), "ipagp.ttf");
    // The Japanese name, in CP932, finds the same font as the Latin one.
    const auto m = open_font({ipa_mincho_ja, -16, 400, fixed_modern});
    ASSERT_TRUE(m);
    EXPECT_EQ(file_name(*m), "ipam.ttf");
    // A face name cut short by its NUL, as in LOGFONT's fixed field.
    const auto g = open_font({std::string("IPAPGothic\0junk", 15), -16, 400, fixed_roman});
    ASSERT_TRUE(g);
    EXPECT_EQ(g->family(), "IPAPGothic");
}

TEST(OpenFont, HeightsGiveCellsOfTheAskedSize) {
    struct Case {
        int height;
        int line_height;
        int half_width; // advance of one byte
    };
    // With the IPA fonts the cell is the em: character height = cell height.
    const Case cases[] = {{-16, 16, 8}, {-25, 25, 12}, {16, 16, 8}, {25, 25, 12}, {-9, 9, 4}};
    for (const Case& c : cases) {
        const auto f = open_font({ms_mincho, c.height, 400, fixed_roman});
        ASSERT_TRUE(f) << c.height;
        EXPECT_EQ(f->line_height(), c.line_height) << c.height;
        EXPECT_EQ(f->text_width("A"), c.half_width) << c.height;
        EXPECT_GT(f->ascent(), c.line_height * 3 / 4) << c.height;
        EXPECT_LT(f->ascent(), c.line_height) << c.height;
    }
}

TEST(OpenFont, AbsurdHeightsAreBounded) {
    for (int h : {0, 32767, -32768}) {
        const auto f = open_font({ms_mincho, h, 400, fixed_roman});
        ASSERT_TRUE(f) << h;
        EXPECT_GE(f->line_height(), 1) << h;
        EXPECT_LE(f->line_height(), 1024) << h;
    }
}

TEST(OpenFont, RequestsAreCached) {
    const FontRequest r{ms_mincho, -25, 400, fixed_roman};
    EXPECT_EQ(open_font(r).get(), open_font(r).get());
    EXPECT_NE(open_font(r).get(), open_font({ms_mincho, -16, 400, fixed_roman}).get());
}

TEST(SystemFont, IsIpaGothicWithEightBySixteenCells) {
    const auto f = system_font();
    ASSERT_TRUE(f);
    EXPECT_EQ(f->family(), "IPAGothic");
    EXPECT_EQ(file_name(*f), "ipag.ttf");
    EXPECT_EQ(f->line_height(), 16);
    EXPECT_EQ(f->text_width("A"), 8);
    EXPECT_EQ(f->text_width("\x82\xA0"), 16); // あ
    EXPECT_EQ(system_font().get(), f.get());
}

} // namespace
} // namespace zarimek::gfx
