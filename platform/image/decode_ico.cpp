// decode_ico.cpp -- Windows .ico files.
//
// ICONDIR (reserved 0, type 1, count), then one 16-byte entry per image
// (width, height, colour count, reserved, planes, bits, size, offset).  Each
// image is a BITMAPINFOHEADER of twice the icon's height, its colour table,
// the colour (XOR) rows and the 1-bit transparency (AND) rows, bottom-up.
#include "platform/image/bitmap_info.h"
#include "platform/image/image.h"

namespace zarimek::image {
namespace {

// Picks one image out of an icon file and turns it into pixels, top row first. decode_ico checks
// the directory, chooses an entry, reads that image with the header and row code BMP files use,
// and last settles transparency from the alpha bytes or the mask. The directory's depth only
// guides the choice; decoding follows the image's own header, whose size must agree with the
// directory. Failures go through refuse, which accepts a null error.
std::optional<Image> refuse(std::string* error, const std::string& why) {
    if (error != nullptr) {
        *error = why;
    }
    return std::nullopt;
}

struct Entry {
    int width;
    int height;
    int bits; // colour depth as the directory states it
    std::uint32_t size;
    std::uint32_t offset;
};

// The caller must already have checked that the 16 bytes from `at` lie in the file, as nothing is
// tested here.
Entry read_entry(detail::Bytes file, std::size_t at) {
    Entry e{};
    // One byte cannot hold 256, so that size is stored as 0.
    e.width = file[at] == 0 ? 256 : file[at];
    e.height = file[at + 1] == 0 ? 256 : file[at + 1];
    const unsigned colours = file[at + 2];
    e.bits = *detail::read_u16(file, at + 6);
    if (e.bits == 0) {
        // Without a stated depth the colour count decides: 2 gives 1 bit, 16 gives 4, and 0 or
        // anything above 16 gives 8.
        e.bits = colours == 0 ? 8 : colours <= 2 ? 1 : colours <= 16 ? 4 : 8;
    }
    e.size = *detail::read_u32(file, at + 8);
    e.offset = *detail::read_u32(file, at + 12);
    return e;
}

} // namespace

std::optional<Image> decode_ico(std::span<const std::uint8_t> file, std::string* error) {
    using namespace detail;
    const auto reserved = read_u16(file, 0);
    const auto type = read_u16(file, 2);
    const auto count = read_u16(file, 4);
    // count is the last of the three fields, so if it could be read, reserved and type could be
    // too.
    if (!count || *reserved != 0 || *type != 1) {
        return refuse(error, "not an icon file");
    }
    if (*count == 0) {
        return refuse(error, "icon file holds no image");
    }
    if (!has_range(file, 6, std::uint64_t{*count} * 16)) {
        return refuse(error, "icon directory runs past the end of the file");
    }

    // The 32 x 32 image with the most colours, else the first.
    Entry chosen = read_entry(file, 6);
    bool found_32 = false;
    for (std::size_t i = 0; i < *count; ++i) {
        const Entry e = read_entry(file, 6 + i * 16);
        // The first 32 x 32 entry replaces the default whatever its depth; after that only a
        // greater depth wins, and a tie keeps the earlier. From 48 x 48 at 32 bits, then 32 x 32
        // at 4 and at 8 bits, the last is chosen.
        if (e.width == 32 && e.height == 32 && (!found_32 || e.bits > chosen.bits)) {
            chosen = e;
            found_32 = true;
        }
    }
    // Only the chosen entry is checked, so a bad range in another one does not spoil the file.
    if (!has_range(file, chosen.offset, chosen.size)) {
        return refuse(error, "icon image runs past the end of the file");
    }
    const Bytes data = file.subspan(chosen.offset, chosen.size);
    // Without this test the PNG signature would be read as a huge header size and reported as a
    // truncated header.
    if (data.size() >= 8 && data[0] == 0x89 && data[1] == 'P' && data[2] == 'N' && data[3] == 'G') {
        return refuse(error, "PNG-compressed icon images are not supported");
    }

    std::string why;
    const auto info = read_bitmap_info(data, true, why);
    if (!info) {
        return refuse(error, why);
    }
    if (info->compression != kBiRgb) {
        return refuse(error, "compressed icon images are not supported");
    }
    // The height counts colour and mask rows together, 64 for a 32 x 32 icon. These limits also
    // bound the pixel allocation, and requiring a positive height is why decode_rows is told
    // bottom-up.
    if (info->height <= 0 || info->height % 2 != 0 || info->width > 256 || info->height > 512) {
        return refuse(error, "icon image header gives " + std::to_string(info->width) + " x " +
                                 std::to_string(info->height) +
                                 " (the height must be twice the icon's)");
    }
    const int width = info->width;
    const int height = info->height / 2;
    if (width != chosen.width || height != chosen.height) {
        return refuse(error, "icon directory says " + std::to_string(chosen.width) + " x " +
                                 std::to_string(chosen.height) + ", its image " +
                                 std::to_string(width) + " x " + std::to_string(height));
    }

    const std::size_t columns = pixel_count(width);
    const std::size_t rows = pixel_count(height);
    const std::uint64_t colour_bytes = row_stride(columns, info->bits) * rows;
    const std::uint64_t mask_stride = row_stride(columns, 1);
    const std::uint64_t mask_bytes = mask_stride * rows;
    // The mask must be present even if alpha makes it unneeded. A 32 x 32 image at 4 bits needs
    // 512 colour bytes and 128 mask bytes after its table.
    if (!has_range(data, info->palette_end, colour_bytes + mask_bytes)) {
        return refuse(error, "icon image is truncated");
    }

    Image image;
    image.width = width;
    image.height = height;
    image.bits_per_pixel = info->bits;
    if (!decode_rows(data.subspan(info->palette_end, colour_bytes), *info, columns, rows, false,
                     image.pixels, why)) {
        return refuse(error, why);
    }

    // A 32-bit image that uses its alpha bytes carries its own transparency;
    // otherwise the AND mask tells: a set bit is a transparent pixel.
    bool has_alpha = false;
    if (info->bits == 32) {
        for (const std::uint32_t p : image.pixels) {
            // One nonzero alpha byte is enough. If all are zero they count as unused, or the whole
            // icon would vanish.
            has_alpha = has_alpha || (p >> 24) != 0;
        }
    }
    if (!has_alpha) {
        const Bytes mask = data.subspan(info->palette_end + colour_bytes, mask_bytes);
        for (std::size_t row = 0; row < rows; ++row) {
            // The mask is stored bottom-up like the colours, so it needs the same flip to line up
            // with the decoded pixels.
            const std::size_t y = rows - 1 - row;
            for (std::size_t x = 0; x < columns; ++x) {
                const unsigned bits = mask[row * mask_stride + x / 8];
                // The leftmost pixel is the top bit: x = 10 is in byte 1, shifted by 5.
                const bool transparent = ((bits >> (7 - x % 8)) & 1U) != 0;
                std::uint32_t& p = image.pixels[y * columns + x];
                // Opaque pixels get full alpha set because a 32-bit image arrives here with zeros;
                // transparent ones lose their colour as well.
                p = transparent ? 0U : (p | 0xFF000000U);
            }
        }
    }
    return image;
}

} // namespace zarimek::image
