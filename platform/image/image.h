// image.h -- decoding the icon and bitmap files that resources carry.
//
// Pure functions over the file's bytes: nothing is read past the end of the
// buffer, and a file that does not hold what its headers claim is refused
// with a reason, never half-decoded.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace zarimek::image {

// Decoded pixels, top row first, each 0xAARRGGBB (alpha 0xFF opaque, 0 for
// the transparent pixels of an icon's mask).
struct Image {
    int width = 0;
    int height = 0;
    int bits_per_pixel = 0; // as stored in the file: 1, 4, 8, 24 (or 32 in an icon)
    std::vector<std::uint32_t> pixels;
};

// The largest picture either decoder accepts: a header asking for more is
// refused before any memory is set aside for it.
inline constexpr int kMaxSide = 16384;
inline constexpr long kMaxPixels = 1L << 24;

// A side of a picture (an Image's, or a header's that the decoders have
// checked) as a count of pixels: the one place where the signed sides become
// sizes for indexing; a negative side counts 0.
inline std::size_t pixel_count(std::int64_t side) {
    return side <= 0 ? 0 : static_cast<std::size_t>(side);
}

// A Windows BMP file (BITMAPFILEHEADER + BITMAPINFOHEADER): 1, 4, 8 and 24
// bits per pixel, uncompressed or RLE4 / RLE8, bottom-up or top-down.  Pixels
// that a compressed bitmap skips (end of line, delta) take palette colour 0.
std::optional<Image> decode_bmp(std::span<const std::uint8_t> file, std::string* error = nullptr);

// A Windows .ico file: the 32 x 32 image with the most colours (or, when there
// is none of that size, the first), its AND mask applied as alpha.
std::optional<Image> decode_ico(std::span<const std::uint8_t> file, std::string* error = nullptr);

} // namespace zarimek::image
