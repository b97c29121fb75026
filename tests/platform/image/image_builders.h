// image_builders.h -- BMP and ICO files assembled byte by byte, so that each
// test shows the exact fields it is about.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace zarimek::image::testing {

using Bytes = std::vector<std::uint8_t>;

inline void put16(Bytes& b, std::uint32_t v) {
    b.push_back(static_cast<std::uint8_t>(v));
    b.push_back(static_cast<std::uint8_t>(v >> 8));
}
inline void put32(Bytes& b, std::uint32_t v) {
    put16(b, v & 0xFFFF);
    put16(b, v >> 16);
}

// A colour table entry from 0xRRGGBB.
inline void put_rgbquad(Bytes& b, std::uint32_t rgb) {
    b.push_back(static_cast<std::uint8_t>(rgb));
    b.push_back(static_cast<std::uint8_t>(rgb >> 8));
    b.push_back(static_cast<std::uint8_t>(rgb >> 16));
    b.push_back(0);
}

struct InfoSpec {
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::uint16_t bits = 0;
    std::uint32_t compression = 0;
    std::uint32_t size_image = 0;
    std::uint32_t colours_used = 0;
    std::vector<std::uint32_t> palette; // 0xRRGGBB, written as given
};

inline Bytes info_header(const InfoSpec& s) {
    Bytes b;
    put32(b, 40);
    put32(b, static_cast<std::uint32_t>(s.width));
    put32(b, static_cast<std::uint32_t>(s.height));
    put16(b, 1);
    put16(b, s.bits);
    put32(b, s.compression);
    put32(b, s.size_image);
    put32(b, 2835);
    put32(b, 2835);
    put32(b, s.colours_used);
    put32(b, 0);
    for (const auto c : s.palette) {
        put_rgbquad(b, c);
    }
    return b;
}

// A whole BMP file; the pixel offset is right after the colour table unless
// one is given.
inline Bytes make_bmp(const InfoSpec& s, const Bytes& pixels,
                      std::optional<std::uint32_t> pixel_offset = std::nullopt) {
    const Bytes info = info_header(s);
    Bytes b{'B', 'M'};
    const auto offset = static_cast<std::uint32_t>(14 + info.size());
    put32(b, static_cast<std::uint32_t>(offset + pixels.size()));
    put32(b, 0);
    put32(b, pixel_offset.value_or(offset));
    b.insert(b.end(), info.begin(), info.end());
    b.insert(b.end(), pixels.begin(), pixels.end());
    return b;
}

struct IconImage {
    std::uint8_t dir_width; // 0 means 256
    std::uint8_t dir_height;
    std::uint16_t dir_bits;
    Bytes dib; // header, colour table, colour rows, mask rows
};

inline Bytes make_ico(const std::vector<IconImage>& images) {
    Bytes b;
    put16(b, 0);
    put16(b, 1);
    put16(b, static_cast<std::uint32_t>(images.size()));
    auto offset = static_cast<std::uint32_t>(6 + 16 * images.size());
    for (const auto& im : images) {
        b.push_back(im.dir_width);
        b.push_back(im.dir_height);
        b.push_back(0);
        b.push_back(0);
        put16(b, 1);
        put16(b, im.dir_bits);
        put32(b, static_cast<std::uint32_t>(im.dib.size()));
        put32(b, offset);
        offset += static_cast<std::uint32_t>(im.dib.size());
    }
    for (const auto& im : images) {
        b.insert(b.end(), im.dib.begin(), im.dib.end());
    }
    return b;
}

} // namespace zarimek::image::testing
