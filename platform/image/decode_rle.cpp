// decode_rle.cpp -- the run-length compression of 4- and 8-bit bitmaps.
//
// The data is a sequence of byte pairs.  (n, c) with n > 0 is an encoded run
// of n pixels: colour c for RLE8, the two nibbles of c in turn for RLE4.
// (0, 0) ends a line, (0, 1) ends the bitmap, (0, 2, dx, dy) moves right dx
// and up dy pixels, and (0, n) with n >= 3 is an absolute run of n pixels
// stored as they are, padded to a 16-bit boundary.
#include "platform/image/decode_rle.h"

namespace zarimek::image::detail {

bool expand_rle(Bytes data, std::uint16_t bits, std::size_t width, std::size_t height,
                std::vector<std::uint8_t>& indices, std::string& why) {
    indices.assign(width * height, 0);
    std::size_t at = 0;
    std::size_t x = 0;
    std::size_t y = 0; // stored row, 0 = bottom

    const auto room_for = [&](std::size_t count) {
        if (y >= height) {
            why = "run past the last row";
            return false;
        }
        if (x + count > width) {
            why = "run past the end of row " + std::to_string(y);
            return false;
        }
        return true;
    };
    const auto put = [&](std::uint8_t index) {
        indices[y * width + x] = index;
        ++x;
    };

    while (true) {
        if (!has_range(data, at, 2)) {
            why = "compressed data ends before the end-of-bitmap mark";
            return false;
        }
        const std::uint8_t count = data[at];
        const std::uint8_t value = data[at + 1];
        at += 2;
        if (count > 0) {
            if (!room_for(count)) {
                return false;
            }
            for (std::size_t k = 0; k < count; ++k) {
                put(bits == 8 ? value : (k % 2 == 0 ? value >> 4 : value & 0x0F));
            }
            continue;
        }
        switch (value) {
        case 0: // end of line
            if (y >= height) {
                why = "end of line past the last row";
                return false;
            }
            x = 0;
            ++y;
            break;
        case 1: // end of bitmap
            return true;
        case 2: { // delta
            if (!has_range(data, at, 2)) {
                why = "compressed data ends inside a delta";
                return false;
            }
            x += data[at];
            y += data[at + 1];
            at += 2;
            if (x > width || y > height || (y == height && x > 0)) {
                why = "delta moves past the picture";
                return false;
            }
            break;
        }
        default: { // absolute run
            const std::size_t stored = bits == 8 ? value : (value + 1U) / 2;
            const std::size_t padded = stored + (stored & 1U);
            if (!has_range(data, at, padded)) {
                why = "compressed data ends inside an absolute run";
                return false;
            }
            if (!room_for(value)) {
                return false;
            }
            for (std::size_t k = 0; k < value; ++k) {
                const std::uint8_t byte = data[at + (bits == 8 ? k : k / 2)];
                put(bits == 8 ? byte : (k % 2 == 0 ? byte >> 4 : byte & 0x0F));
            }
            at += padded;
            break;
        }
        }
    }
}

} // namespace zarimek::image::detail
