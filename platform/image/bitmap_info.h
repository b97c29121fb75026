// bitmap_info.h -- the BITMAPINFOHEADER and colour table that BMP files and
// the images inside .ico files share, and their uncompressed pixel rows.
#pragma once

#include "platform/image/byte_reader.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace zarimek::image::detail {

inline constexpr std::uint32_t kBiRgb = 0;
inline constexpr std::uint32_t kBiRle8 = 1;
inline constexpr std::uint32_t kBiRle4 = 2;

struct BitmapInfo {
    std::uint32_t header_size = 0;
    std::int32_t width = 0;
    std::int32_t height = 0; // as stored: negative for top-down, doubled in an icon
    std::uint16_t bits = 0;  // as stored: 1, 4, 8, 24 or 32
    std::uint32_t compression = 0;
    std::uint32_t size_image = 0;
    std::vector<std::uint32_t> palette; // 0xFFRRGGBB
    std::uint64_t palette_end = 0;      // offset past the colour table, from the header
};

// Reads the header at the start of `bytes` and the colour table after it.
// `allow_32` admits 32-bit pixels (icons only).  nullopt with `why` set when
// the header is not one we can decode or claims more than `bytes` holds.
std::optional<BitmapInfo> read_bitmap_info(Bytes bytes, bool allow_32, std::string& why);

// The bytes of one uncompressed row of `width` pixels, padded to 4 bytes.
inline std::uint64_t row_stride(std::uint64_t width, std::uint16_t bits) {
    return ((width * bits + 31) / 32) * 4;
}

// Whether `width` x `height` is within kMaxSide and kMaxPixels.
bool size_acceptable(std::int64_t width, std::int64_t height, std::string& why);

// Uncompressed rows (bottom-up unless `top_down`) into top-row-first pixels.
// `rows` must hold row_stride(width, bits) * height bytes.  False with `why`
// when a pixel names a colour past the table.
bool decode_rows(Bytes rows, const BitmapInfo& info, std::size_t width, std::size_t height,
                 bool top_down, std::vector<std::uint32_t>& pixels, std::string& why);

} // namespace zarimek::image::detail
