// bitmap_info.cpp -- the header, colour table and uncompressed rows shared by
// BMP files and icon images.
#include "platform/image/bitmap_info.h"

#include "platform/image/image.h"

namespace zarimek::image::detail {

// Reads a bitmap's info header and colour table, and unpacks uncompressed rows into 0xAARRGGBB
// pixels. read_bitmap_info hands on the compression field and the sign of the height for the
// caller to judge. The caller must also bound the size and check the length of the row data before
// decode_rows, which allocates width x height pixels and indexes the rows on the strength of those
// checks.
std::optional<BitmapInfo> read_bitmap_info(Bytes bytes, bool allow_32, std::string& why) {
    BitmapInfo info;
    const auto header_size = read_u32(bytes, 0);
    if (!header_size) {
        why = "truncated bitmap header";
        return std::nullopt;
    }
    info.header_size = *header_size;
    if (info.header_size == 12) {
        why = "OS/2 bitmap headers are not supported";
        return std::nullopt;
    }
    if (info.header_size < 40) {
        why = "bitmap header of " + std::to_string(info.header_size) + " bytes";
        return std::nullopt;
    }
    // With the minimum of 40 above, this guarantees every fixed field read below, the last ending
    // at byte 36, so the optionals can be dereferenced untested. Longer headers pass and their
    // extra bytes are skipped.
    if (!has_range(bytes, 0, info.header_size)) {
        why = "truncated bitmap header";
        return std::nullopt;
    }
    info.width = *read_i32(bytes, 4);
    info.height = *read_i32(bytes, 8);
    const std::uint16_t planes = *read_u16(bytes, 12);
    info.bits = *read_u16(bytes, 14);
    info.compression = *read_u32(bytes, 16);
    info.size_image = *read_u32(bytes, 20);
    const std::uint32_t colours_used = *read_u32(bytes, 32);

    if (planes != 1) {
        why = std::to_string(planes) + " colour planes";
        return std::nullopt;
    }
    const bool bits_ok = info.bits == 1 || info.bits == 4 || info.bits == 8 || info.bits == 24 ||
                         (allow_32 && info.bits == 32);
    if (!bits_ok) {
        why = std::to_string(info.bits) + " bits per pixel are not supported";
        return std::nullopt;
    }
    // A negative height is let through because it marks top-down rows; a negative width has no
    // meaning.
    if (info.width <= 0 || info.height == 0) {
        why = "empty or negative size " + std::to_string(info.width) + " x " +
              std::to_string(info.height);
        return std::nullopt;
    }

    std::uint64_t entries = 0;
    if (info.bits <= 8) {
        const std::uint32_t most = 1U << info.bits;
        // Zero stands for a full table: 16 entries at 4 bits. A shorter table is allowed, which is
        // why decode_rows checks each index.
        entries = colours_used == 0 ? most : colours_used;
        if (entries > most) {
            why = "colour table of " + std::to_string(colours_used) + " entries for " +
                  std::to_string(info.bits) + "-bit pixels";
            return std::nullopt;
        }
    } else {
        // A table is optional here and unused, but it still sits before the pixels.
        entries = colours_used;
        if (entries > 256) {
            why = "colour table of " + std::to_string(colours_used) + " entries";
            return std::nullopt;
        }
    }
    if (!has_range(bytes, info.header_size, entries * 4)) {
        why = "colour table runs past the end of the file";
        return std::nullopt;
    }
    if (info.bits <= 8) {
        info.palette.reserve(entries);
        for (std::uint64_t i = 0; i < entries; ++i) {
            const std::uint64_t at = info.header_size + i * 4;
            // Entries are stored blue, green, red and a fourth byte that is ignored: 10 20 30 00
            // in hex becomes 0xFF302010.
            info.palette.push_back(0xFF000000U | (std::uint32_t{bytes[at + 2]} << 16) |
                                   (std::uint32_t{bytes[at + 1]} << 8) | bytes[at]);
        }
    }
    info.palette_end = info.header_size + entries * 4;
    return info;
}

// Expects the height as a magnitude, since a negative one would pass these tests. The sides are
// tested first, so the product is only formed from bounded values.
bool size_acceptable(std::int64_t width, std::int64_t height, std::string& why) {
    if (width > kMaxSide || height > kMaxSide || width * height > kMaxPixels) {
        why = "size " + std::to_string(width) + " x " + std::to_string(height) +
              " is larger than accepted";
        return false;
    }
    return true;
}

bool decode_rows(Bytes rows, const BitmapInfo& info, std::size_t width, std::size_t height,
                 bool top_down, std::vector<std::uint32_t>& pixels, std::string& why) {
    const std::size_t stride = row_stride(width, info.bits);
    const std::size_t bits = info.bits;
    pixels.assign(width * height, 0);
    for (std::size_t row = 0; row < height; ++row) {
        const Bytes line = rows.subspan(row * stride, stride);
        // Bottom-up storage is flipped here: of 3 rows, stored row 0 goes to y = 2.
        const std::size_t y = top_down ? row : height - 1 - row;
        std::uint32_t* out = pixels.data() + y * width;
        for (std::size_t x = 0; x < width; ++x) {
            if (bits >= 24) {
                const std::size_t at = x * (bits / 8);
                // The stored alpha is kept as it is, even if it is zero in the whole image;
                // decode_ico decides what that means.
                const std::uint32_t alpha = bits == 32 ? line[at + 3] : 0xFFU;
                out[x] = (alpha << 24) | (std::uint32_t{line[at + 2]} << 16) |
                         (std::uint32_t{line[at + 1]} << 8) | line[at];
                continue;
            }
            const std::size_t bit = x * bits;
            // The leftmost pixel sits in the highest bits. At 4 bits, x = 3 starts at bit 12, so
            // it is in byte 1 with shift 8 - 4 - 4 = 0, the low half.
            const std::size_t shift = 8 - bits - bit % 8;
            const unsigned index = (unsigned{line[bit / 8]} >> shift) & ((1U << bits) - 1);
            if (index >= info.palette.size()) {
                // Rows before this one are already written, so pixels is only partly filled after
                // a failure.
                why = "pixel colour " + std::to_string(index) + " is past the colour table";
                return false;
            }
            out[x] = info.palette[index];
        }
    }
    return true;
}

} // namespace zarimek::image::detail
