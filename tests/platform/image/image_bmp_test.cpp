// decode_bmp: the pixel formats, the run-length compression, and files whose
// headers do not hold what they claim.
#include "image_builders.h"
#include "platform/image/image.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

namespace {

using namespace zarimek::image;
using namespace zarimek::image::testing;

// Colours in these tests are written as 0xRRGGBB, while decoded pixels are compared as 0xAARRGGBB.
// The depths tested here are expected to come out with alpha 0xFF.
constexpr std::uint32_t opaque(std::uint32_t rgb) {
    return 0xFF000000U | rgb;
}

// Sixteen greys: colour i is i * 0x111111.
std::vector<std::uint32_t> greys(int n) {
    // Keep n at 16 or below: index 15 already gives 0xFFFFFF, and 16 would carry into the top
    // byte, which put_rgbquad drops.
    std::vector<std::uint32_t> p;
    for (int i = 0; i < n; ++i) {
        p.push_back(static_cast<std::uint32_t>(i) * 0x111111U);
    }
    return p;
}

// Uses the same index-to-colour rule as greys, so a test can list the palette indices it expects
// instead of colours.
std::vector<std::uint32_t> grey_pixels(std::initializer_list<int> indices) {
    std::vector<std::uint32_t> p;
    for (const int i : indices) {
        p.push_back(opaque(static_cast<std::uint32_t>(i) * 0x111111U));
    }
    return p;
}

// 10 x 2, 1 bit: rows of 4 bytes; the bits past the width are set to show
// that they are not read as pixels.
Bytes one_bit_bmp() {
    // The ten pixels take all of 0xAA and the top two bits of 0xBF, which are 1 and 0. A set bit
    // selects the second colour, 0xAABBCC.
    InfoSpec s{10, 2, 1, 0, 0, 0, {0x112233, 0xAABBCC}};
    return make_bmp(s, {0xAA, 0xBF, 0xFF, 0xFF,   // bottom: 1010101010
                        0xC0, 0xFF, 0xFF, 0xFF}); // top:    1100000011
}

// 8 x 3, RLE4, with an encoded run, absolute runs (one needing a pad byte), a
// delta that skips the rest of a row, and an end-of-line.
Bytes rle4_bmp() {
    // Row 0 is the bottom row. The first two runs fill its 8 pixels, and the three-pixel absolute
    // run takes two bytes, so it needs no padding. The delta starts at row 1, x 0, so all of row 1
    // and the first two pixels of row 2 are never written; the test expects colour 0 there.
    const Bytes data{
        5, 0x12,                         // 1 2 1 2 1
        0, 3,    0x34, 0x50,             // absolute: 3 4 5
        0, 0,                            // end of line
        0, 2,    2,    1,                // delta: 2 right, 1 up -> row 2, x 2
        0, 5,    0x67, 0x89, 0xA0, 0x00, // absolute: 6 7 8 9 10, padded
        1, 0xF0,                         // 15
        0, 1,                            // end of bitmap
    };
    InfoSpec s{8, 3, 4, 2, static_cast<std::uint32_t>(data.size()), 0, greys(16)};
    return make_bmp(s, data);
}

// 4 x 2, RLE8, an odd absolute run (padded), and end-of-line on the last row
// before the end-of-bitmap mark.
Bytes rle8_bmp() {
    // Three absolute pixels 7 8 9 plus a pad byte, then one 5, fill the bottom row; four 2s fill
    // the top one. The second end of line moves to row 2, equal to the height, and must still be
    // accepted. The stated image size is 0 here, whereas rle4_bmp gives the real length.
    const Bytes data{0, 3, 7, 8, 9, 0, 1, 5, 0, 0, 4, 2, 0, 0, 0, 1};
    InfoSpec s{4, 2, 8, 1, 0, 10, greys(10)};
    return make_bmp(s, data);
}

Bytes rgb24_bmp(bool top_down) {
    // A negative height means the first stored row is the top one. The bytes stay the same either
    // way, so only the sign decides the order of the rows.
    InfoSpec s{3, top_down ? -2 : 2, 24, 0, 0, 0, {}};
    // Pixels are stored blue, green, red, so 00 00 FF is red. Three pixels take 9 bytes, and three
    // zeros pad the row to 12.
    const Bytes first{0x00, 0x00, 0xFF, 0x00, 0xFF, 0x00, 0xFF, 0x00, 0x00, 0, 0, 0};
    const Bytes second{0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x00, 0x80, 0x80, 0x80, 0, 0, 0};
    Bytes rows = first;
    rows.insert(rows.end(), second.begin(), second.end());
    return make_bmp(s, rows);
}

TEST(DecodeBmp, OneBitRowsArePaddedAndBottomUp) {
    std::string why;
    const auto image = decode_bmp(one_bit_bmp(), &why);
    ASSERT_TRUE(image) << why;
    EXPECT_EQ(image->width, 10);
    EXPECT_EQ(image->height, 2);
    EXPECT_EQ(image->bits_per_pixel, 1);
    const std::uint32_t a = opaque(0x112233);
    const std::uint32_t b = opaque(0xAABBCC);
    // Decoded pixels run from the top row down, so the row stored last in the file is expected
    // first.
    EXPECT_EQ(image->pixels, (std::vector<std::uint32_t>{b, b, a, a, a, a, a, a, b, b, //
                                                         b, a, b, a, b, a, b, a, b, a}));
}

TEST(DecodeBmp, TwentyFourBitsEitherWayUp) {
    const std::uint32_t red = opaque(0xFF0000), green = opaque(0x00FF00), blue = opaque(0x0000FF),
                        white = opaque(0xFFFFFF), black = opaque(0x000000), grey = opaque(0x808080);
    const auto bottom_up = decode_bmp(rgb24_bmp(false));
    ASSERT_TRUE(bottom_up);
    EXPECT_EQ(bottom_up->pixels,
              (std::vector<std::uint32_t>{white, black, grey, red, green, blue}));
    const auto top_down = decode_bmp(rgb24_bmp(true));
    ASSERT_TRUE(top_down);
    // The header says -2, but the decoded height is the positive row count.
    EXPECT_EQ(top_down->height, 2);
    EXPECT_EQ(top_down->pixels, (std::vector<std::uint32_t>{red, green, blue, white, black, grey}));
}

TEST(DecodeBmp, FourAndEightBitsUncompressed) {
    // The high half of each byte is the left pixel: 0xF1 gives 15 and 1, and 0x70 gives 7. Its low
    // half lies past the width of 3. Zero colours used stands for the full table of 16.
    const auto four = decode_bmp(make_bmp({3, 1, 4, 0, 0, 0, greys(16)}, {0xF1, 0x70, 0, 0}));
    ASSERT_TRUE(four);
    EXPECT_EQ(four->pixels, grey_pixels({15, 1, 7}));
    const auto eight = decode_bmp(make_bmp({2, 1, 8, 0, 0, 3, greys(3)}, {2, 0, 0, 0}));
    ASSERT_TRUE(eight);
    EXPECT_EQ(eight->pixels, grey_pixels({2, 0}));
}

TEST(DecodeBmp, Rle4RunsDeltaAndEndOfLine) {
    std::string why;
    const auto image = decode_bmp(rle4_bmp(), &why);
    ASSERT_TRUE(image) << why;
    EXPECT_EQ(image->bits_per_pixel, 4);
    // The top line is row 2, where the delta landed at x 2; the middle line is the row it skipped.
    EXPECT_EQ(image->pixels, grey_pixels({0, 0, 6, 7, 8, 9, 10, 15, //
                                          0, 0, 0, 0, 0, 0, 0,  0,  //
                                          1, 2, 1, 2, 1, 3, 4,  5}));
}

TEST(DecodeBmp, Rle8AbsoluteRunIsWordPadded) {
    std::string why;
    const auto image = decode_bmp(rle8_bmp(), &why);
    ASSERT_TRUE(image) << why;
    EXPECT_EQ(image->pixels, grey_pixels({2, 2, 2, 2, 7, 8, 9, 5}));
}

TEST(DecodeBmp, EveryTruncationIsRefused) {
    for (const Bytes& file : {one_bit_bmp(), rgb24_bmp(false), rle4_bmp(), rle8_bmp()}) {
        // The whole file must decode first, otherwise the refusals below would prove nothing about
        // truncation.
        ASSERT_TRUE(decode_bmp(file));
        // The longest prefix lacks just the last byte. In the uncompressed files that byte is row
        // padding, so even missing padding must be refused.
        for (std::size_t n = 0; n < file.size(); ++n) {
            const Bytes prefix(file.begin(), file.begin() + static_cast<long>(n));
            std::string why;
            EXPECT_FALSE(decode_bmp(prefix, &why)) << "prefix of " << n << " bytes";
            EXPECT_FALSE(why.empty());
        }
    }
}

// The colour table holds as many entries as the header claims and the stated image size is 0, so a
// refusal can be traced to the size or run data passed in. The limit of 16 colours in greys
// applies here too.
Bytes rle8(std::int32_t width, std::int32_t height, const Bytes& data, std::uint32_t colours = 16) {
    return make_bmp({width, height, 8, 1, 0, colours, greys(static_cast<int>(colours))}, data);
}

// Two 24-bit pixels take 6 bytes, padded to 8. The headers end at 54 and the file at 62, so an
// offset of 20 is too small and 5000 too large.
Bytes with_pixel_offset(std::uint32_t offset) {
    return make_bmp({2, 1, 24, 0, 0, 0, {}}, Bytes(8, 0), offset);
}

// The reason is matched as a substring, so a file refused by some other check still fails its
// case.
struct Malformed {
    const char* what;
    Bytes file;
    const char* reason; // a part of the reason given
};

TEST(DecodeBmp, LyingHeadersAreRefusedWithAReason) {
    // The file header takes 14 bytes, so cutting at 30 leaves only 16 of the 40 bytes of the info
    // header.
    Bytes bare_header = make_bmp({1, 1, 24, 0, 0, 0, {}}, {});
    bare_header.resize(30);
    // The limits are mostly missed by a little. A 4 x 4 picture at 24 bits needs 48 bytes and gets
    // 40, and index 3 is used with three colours. INT_MIN has no positive counterpart in 32 bits,
    // so it cannot simply be negated. In a picture one row high the first end of line reaches row
    // 1 and is allowed; a run or another end of line after it is not.
    const Malformed cases[] = {
        {"empty", {}, "not a BMP"},
        {"wrong magic", Bytes{'B', 'A', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, "not a BMP"},
        {"header cut short", bare_header, "truncated bitmap header"},
        {"16 bits", make_bmp({1, 1, 16, 0, 0, 0, {}}, Bytes(4, 0)), "16 bits"},
        {"zero width", make_bmp({0, 1, 24, 0, 0, 0, {}}, Bytes(4, 0)), "empty or negative"},
        {"most negative height", make_bmp({1, INT_MIN, 24, 0, 0, 0, {}}, Bytes(4, 0)),
         "larger than accepted"},
        {"huge compressed", rle8(30000, 30000, {0, 1}), "larger than accepted"},
        {"too many colours", make_bmp({1, 1, 4, 0, 0, 17, greys(16)}, Bytes(4, 0)),
         "colour table of 17"},
        {"colour table past the end", make_bmp({1, 1, 8, 0, 0, 200, {}}, {}),
         "colour table runs past"},
        {"offset inside the headers", with_pixel_offset(20), "pixel data offset"},
        {"offset past the end", with_pixel_offset(5000), "pixel data offset"},
        {"pixels cut short", make_bmp({4, 4, 24, 0, 0, 0, {}}, Bytes(40, 0)), "truncated"},
        {"colour past the table", make_bmp({2, 1, 8, 0, 0, 3, greys(3)}, {1, 3, 0, 0}),
         "past the colour table"},
        {"RLE8 with 4 bits", make_bmp({2, 1, 4, 1, 0, 0, greys(16)}, {0, 1}), "not supported"},
        {"top-down RLE", rle8(2, -1, {0, 1}), "top-down"},
        {"compressed size past the end", make_bmp({2, 1, 8, 1, 100, 16, greys(16)}, {2, 1, 0, 1}),
         "compressed size"},
        {"encoded run past the row", rle8(4, 2, {5, 1, 0, 1}), "past the end of row 0"},
        {"absolute run past the row", rle8(2, 1, {0, 3, 1, 1, 1, 0, 0, 1}),
         "past the end of row 0"},
        {"absolute run past the data", rle8(8, 1, {0, 6, 1, 2}), "inside an absolute run"},
        {"delta past the picture", rle8(4, 2, {0, 2, 0, 5, 0, 1}), "delta moves past"},
        {"delta cut short", rle8(4, 2, {0, 2, 1}), "inside a delta"},
        {"run after the last row", rle8(1, 1, {1, 1, 0, 0, 1, 1, 0, 1}), "past the last row"},
        {"end of line past the last row", rle8(1, 1, {0, 0, 0, 0, 0, 1}), "end of line past"},
        {"no end of bitmap", rle8(2, 1, {2, 1}), "before the end-of-bitmap"},
        {"RLE colour past the table", rle8(2, 1, {1, 5, 0, 1}, 2), "past the colour table"},
    };
    for (const Malformed& c : cases) {
        SCOPED_TRACE(c.what);
        // Declared inside the loop, so a reason left by an earlier case cannot satisfy this one.
        std::string why;
        EXPECT_FALSE(decode_bmp(c.file, &why));
        EXPECT_NE(why.find(c.reason), std::string::npos) << why;
    }
}

} // namespace
