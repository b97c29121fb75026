// decode_ico: choosing the image, the mask as alpha, and broken icon files.
#include "image_builders.h"
#include "platform/image/image.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace zarimek::image;
using namespace zarimek::image::testing;

// An icon image of `size` x `size` pixels: colour index (x + y) % colours,
// and a mask that makes column 0 and the top row transparent.
Bytes icon_dib(int size, int bits) {
    const std::size_t side = pixel_count(size);
    const std::size_t depth = pixel_count(bits);
    // At 32 bits there is no colour table. Use depths of 1, 2, 4, 8 or 32: any other depth above 8
    // would leave colours at 0 and reach the modulo below.
    const std::uint32_t colours = bits <= 8 ? 1U << bits : 0;
    std::vector<std::uint32_t> palette;
    for (std::uint32_t i = 0; i < colours; ++i) {
        // The three channels grow at different rates, so a swapped channel or a wrong index
        // changes the expected colour. Index 15 gives 0x0F1E2D.
        palette.push_back(0x010203U * i);
    }
    // Rows are padded to whole 32-bit units: 32 pixels at 4 bits take 16 bytes, and their mask row
    // takes 4.
    const std::size_t stride = ((side * depth + 31) / 32) * 4;
    const std::size_t mask_stride = ((side + 31) / 32) * 4;
    // The height in the header counts the colour rows and the mask rows together, hence twice the
    // size.
    InfoSpec s{size, 2 * size, static_cast<std::uint16_t>(bits), 0, 0, 0, palette};
    Bytes b = info_header(s);
    for (std::size_t row = 0; row < side; ++row) { // bottom row first
        const std::size_t y = side - 1 - row;
        Bytes line(stride, 0);
        for (std::size_t x = 0; x < side; ++x) {
            if (bits == 32) {
                line[x * 4] = 0x30;
                line[x * 4 + 1] = 0x20;
                line[x * 4 + 2] = 0x10;
                // Only column 0 is transparent here, while the mask also hides the top row. That
                // difference shows which of the two the decoder used.
                line[x * 4 + 3] = x == 0 ? 0x00 : 0x80;
                continue;
            }
            const std::size_t index = (x + y) % colours;
            const std::size_t bit = x * depth;
            // Pixels fill a byte from its high end. At 4 bits, x 0 shifts by 4 and x 1 by 0; at 1
            // bit, x 0 shifts by 7.
            line[bit / 8] |= static_cast<std::uint8_t>(index << (8 - depth - bit % 8));
        }
        b.insert(b.end(), line.begin(), line.end());
    }
    for (std::size_t row = 0; row < side; ++row) {
        const std::size_t y = side - 1 - row;
        Bytes line(mask_stride, 0);
        for (std::size_t x = 0; x < side; ++x) {
            if (x == 0 || y == 0) {
                // A set mask bit means transparent, and the leftmost pixel is the highest bit.
                line[x / 8] |= static_cast<std::uint8_t>(0x80 >> (x % 8));
            }
        }
        b.insert(b.end(), line.begin(), line.end());
    }
    return b;
}

// The directory and the image header agree on size and depth here; the tests for broken files make
// them differ by patching single bytes.
IconImage entry(int size, int bits) {
    return {static_cast<std::uint8_t>(size), static_cast<std::uint8_t>(size),
            static_cast<std::uint16_t>(bits), icon_dib(size, bits)};
}

// Holds only for pixels the mask leaves visible. At 4 bits, (1, 1) has index 2 and so 0xFF020406.
std::uint32_t expected_colour(int x, int y, int bits) {
    return 0xFF000000U | (0x010203U * static_cast<std::uint32_t>((x + y) % (1 << bits)));
}

TEST(DecodeIco, SixteenColoursWithTheMaskAsAlpha) {
    std::string why;
    const auto image = decode_ico(make_ico({entry(32, 4)}), &why);
    ASSERT_TRUE(image) << why;
    ASSERT_EQ(image->width, 32);
    ASSERT_EQ(image->height, 32);
    EXPECT_EQ(image->bits_per_pixel, 4);
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            const std::uint32_t p = image->pixels[pixel_count(y * 32 + x)];
            if (x == 0 || y == 0) {
                // A masked pixel is expected to be zero throughout, not merely to have zero alpha:
                // (1, 0) has the stored colour 0x010203, which must be gone.
                ASSERT_EQ(p, 0u) << x << "," << y;
            } else {
                ASSERT_EQ(p, expected_colour(x, y, 4)) << x << "," << y;
            }
        }
    }
}

TEST(DecodeIco, TakesThe32PixelImageWithMostColoursElseTheFirst) {
    // The 8-bit images are deeper but have the wrong size, and the 4-bit one follows the 1-bit
    // one, so neither depth alone nor position alone gives the right answer.
    const auto best =
        decode_ico(make_ico({entry(16, 8), entry(32, 1), entry(32, 4), entry(48, 8)}));
    ASSERT_TRUE(best);
    EXPECT_EQ(best->width, 32);
    EXPECT_EQ(best->bits_per_pixel, 4);
    // Index 33 is (1, 1), the first pixel outside the masked row and column.
    EXPECT_EQ(best->pixels[33], expected_colour(1, 1, 4));

    // With no 32-pixel image, the first wins although the second is both larger and deeper.
    const auto first = decode_ico(make_ico({entry(16, 4), entry(48, 8)}));
    ASSERT_TRUE(first);
    EXPECT_EQ(first->width, 16);
    EXPECT_EQ(first->bits_per_pixel, 4);
}

// Of two 32 x 32 images of the same depth the first is taken: the second
// differs only in its colour table, each colour inverted.
TEST(DecodeIco, OfTwoEquallyDeep32PixelImagesTheFirstIsTaken) {
    IconImage inverted = entry(32, 4);
    // Sixteen entries of four bytes follow the 40-byte header. The unused fourth byte of each
    // entry is inverted as well and must not reach the alpha.
    for (std::size_t i = 40; i < 40 + 16 * 4; ++i) { // the colour table after the header
        inverted.dib[i] = static_cast<std::uint8_t>(~inverted.dib[i]);
    }
    for (const bool inverted_first : {false, true}) {
        const auto image = inverted_first ? decode_ico(make_ico({inverted, entry(32, 4)}))
                                          : decode_ico(make_ico({entry(32, 4), inverted}));
        ASSERT_TRUE(image);
        ASSERT_EQ(image->width, 32);
        // These are (1, 1), (7, 5) and (31, 31), with indices 2, 12 and 14, all clear of the mask.
        for (const int at : {33, 32 * 5 + 7, 32 * 31 + 31}) {
            const int x = at % 32;
            const int y = at / 32;
            const std::uint32_t plain = expected_colour(x, y, 4);
            const std::uint32_t want = inverted_first ? plain ^ 0x00FFFFFFU : plain;
            EXPECT_EQ(image->pixels[pixel_count(at)], want)
                << inverted_first << " " << x << "," << y;
        }
    }
}

TEST(DecodeIco, ThirtyTwoBitsUseTheirOwnAlpha) {
    const auto image = decode_ico(make_ico({entry(2, 32)}));
    ASSERT_TRUE(image);
    // The mask would hide the whole top row; the alpha bytes say otherwise.
    EXPECT_EQ(image->pixels, (std::vector<std::uint32_t>{0x00102030, 0x80102030, //
                                                         0x00102030, 0x80102030}));
}

TEST(DecodeIco, EveryTruncationIsRefused) {
    const Bytes file = make_ico({entry(32, 4)});
    // The mask rows come last, so the cuts run back from the mask through the colours and headers
    // to an empty file.
    for (std::size_t n = 0; n < file.size(); ++n) {
        const Bytes prefix(file.begin(), file.begin() + static_cast<long>(n));
        std::string why;
        EXPECT_FALSE(decode_ico(prefix, &why)) << "prefix of " << n << " bytes";
        EXPECT_FALSE(why.empty());
    }
}

struct Malformed {
    const char* what;
    Bytes file;
    const char* reason;
};

// The file is taken by value, so each case starts from an unchanged copy. An offset outside it
// throws instead of writing past the end.
Bytes patched(Bytes b, std::size_t at, std::uint8_t value) {
    b.at(at) = value;
    return b;
}

TEST(DecodeIco, BrokenFilesAreRefusedWithAReason) {
    const Bytes good = make_ico({entry(32, 4)});
    constexpr std::size_t dib = 6 + 16; // where the one image starts
    Bytes png = good;
    const Bytes signature{0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    // This overwrites the first 8 bytes of the image, where the header size and width were.
    std::copy(signature.begin(), signature.end(), png.begin() + dib);
    // Offset 2 is the file type, 4 the image count and 6 the directory width. Offset 6 + 13 is the
    // second byte of the image offset, turning 22 into 16406 in a file of 766 bytes. Within the
    // image, 8 is the height and 16 the compression; a height of 32 halves to 16 and contradicts
    // the directory.
    const Malformed cases[] = {
        {"empty", {}, "not an icon"},
        {"a cursor", patched(good, 2, 2), "not an icon"},
        {"no images", patched(good, 4, 0), "holds no image"},
        {"directory past the end", patched(good, 4, 200), "directory runs past"},
        {"image offset past the end", patched(good, 6 + 13, 0x40), "runs past the end"},
        {"directory size differs", patched(good, 6, 16), "directory says 16 x 32"},
        {"height not doubled", patched(good, dib + 8, 32), "its image 32 x 16"},
        {"odd height", patched(good, dib + 8, 33), "twice the icon's"},
        {"compressed", patched(good, dib + 16, 2), "compressed icon images"},
        {"PNG image", png, "PNG"},
        {"mask cut short",
         [&] {
             Bytes b = good;
             // Not resize: GCC 12 at -O3 with the sanitizers warns of its growing path.
             b.erase(b.end() - 10, b.end());
             // Without this the directory entry would run past the end and be refused for that
             // instead. The image is 744 bytes, whose low byte is 232, so taking 10 away needs no
             // borrow from the next byte.
             b[6 + 8] = static_cast<std::uint8_t>(b[6 + 8] - 10); // size in the directory
             return b;
         }(),
         "truncated"},
    };
    for (const Malformed& c : cases) {
        SCOPED_TRACE(c.what);
        std::string why;
        EXPECT_FALSE(decode_ico(c.file, &why));
        EXPECT_NE(why.find(c.reason), std::string::npos) << why;
    }
}

} // namespace
