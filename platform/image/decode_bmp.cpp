// decode_bmp.cpp -- Windows BMP files.
//
// BITMAPFILEHEADER (14 bytes: "BM", file size, two reserved words, offset of
// the pixels), then the info header and colour table, then the pixels.  The
// file-size field is not trusted (writers of the era filled it carelessly);
// every read is checked against the buffer instead.
#include "platform/image/bitmap_info.h"
#include "platform/image/decode_rle.h"
#include "platform/image/image.h"

namespace zarimek::image {
namespace {

// Turns a BMP file in memory into pixels, top row first, or returns nullopt with a reason that
// refuse stores if the caller gave a string. The checks run in order, headers and colour table,
// then size, then pixel offset, and each relies on the ones before; no pixel memory is allocated
// until the size has been accepted. Plain rows go to decode_rows, while run-length data is
// expanded to palette indices and then coloured and flipped here.
std::optional<Image> refuse(std::string* error, const std::string& why) {
    if (error != nullptr) {
        *error = why;
    }
    return std::nullopt;
}

} // namespace

std::optional<Image> decode_bmp(std::span<const std::uint8_t> file, std::string* error) {
    using namespace detail;
    constexpr std::uint64_t kFileHeader = 14;
    if (file.size() < kFileHeader || file[0] != 'B' || file[1] != 'M') {
        return refuse(error, "not a BMP file");
    }
    const std::uint32_t pixel_offset = *read_u32(file, 10);

    std::string why;
    // The span starts at the info header, so palette_end counts from byte 14 of the file; the
    // offset check below adds kFileHeader back.
    const auto info = read_bitmap_info(file.subspan(kFileHeader), false, why);
    if (!info) {
        return refuse(error, why);
    }
    const bool top_down = info->height < 0;
    // Widened before negating, because the magnitude of -2147483648 does not fit in 32 bits.
    const std::int64_t height = top_down ? -std::int64_t{info->height} : info->height;
    if (!size_acceptable(info->width, height, why)) {
        return refuse(error, why);
    }
    const std::size_t columns = pixel_count(info->width);
    const std::size_t rows = pixel_count(height);
    // A gap after the colour table is allowed, an overlap is not. With a 40-byte header and 256
    // colours the earliest offset is 14 + 40 + 1024 = 1078.
    if (pixel_offset < kFileHeader + info->palette_end || pixel_offset > file.size()) {
        return refuse(error, "pixel data offset " + std::to_string(pixel_offset) +
                                 " lies outside the file or inside its headers");
    }
    const Bytes pixels_data = file.subspan(pixel_offset);

    Image image;
    image.width = info->width;
    image.height = static_cast<int>(height); // at most kMaxSide: size_acceptable passed it
    image.bits_per_pixel = info->bits;

    if (info->compression == kBiRgb) {
        // decode_rows depends on this length. A 24-bit row of 5 pixels has 15 bytes, padded to 16;
        // bytes beyond the last row are ignored.
        const std::uint64_t needed = row_stride(columns, info->bits) * rows;
        if (needed > pixels_data.size()) {
            return refuse(error, "pixel data is truncated: " + std::to_string(needed) +
                                     " bytes needed, " + std::to_string(pixels_data.size()) +
                                     " present");
        }
        if (!decode_rows(pixels_data, *info, columns, rows, top_down, image.pixels, why)) {
            return refuse(error, why);
        }
        return image;
    }

    // Each run-length scheme is accepted only with its own pixel depth.
    const bool rle8 = info->compression == kBiRle8 && info->bits == 8;
    const bool rle4 = info->compression == kBiRle4 && info->bits == 4;
    if (!rle8 && !rle4) {
        return refuse(error, "compression " + std::to_string(info->compression) + " with " +
                                 std::to_string(info->bits) + "-bit pixels is not supported");
    }
    // The flip below assumes bottom-up rows.
    if (top_down) {
        return refuse(error, "a compressed bitmap cannot be top-down");
    }
    Bytes compressed = pixels_data;
    // A size of zero is taken as not stated, and everything up to the end of the file is passed
    // on.
    if (info->size_image != 0) {
        if (info->size_image > pixels_data.size()) {
            return refuse(error, "compressed size " + std::to_string(info->size_image) +
                                     " runs past the end of the file");
        }
        compressed = pixels_data.first(info->size_image);
    }
    std::vector<std::uint8_t> indices;
    if (!expand_rle(compressed, info->bits, columns, rows, indices, why)) {
        return refuse(error, why);
    }
    image.pixels.resize(indices.size());
    for (std::size_t row = 0; row < rows; ++row) {
        const std::size_t y = rows - 1 - row;
        for (std::size_t x = 0; x < columns; ++x) {
            const std::uint8_t index = indices[row * columns + x];
            // The table may be shorter than the depth permits: with 16 colours at 8 bits, index
            // 200 must be refused before the lookup.
            if (index >= info->palette.size()) {
                return refuse(error, "pixel colour " + std::to_string(index) +
                                         " is past the colour table");
            }
            image.pixels[y * columns + x] = info->palette[index];
        }
    }
    return image;
}

} // namespace zarimek::image
