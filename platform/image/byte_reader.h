// byte_reader.h -- little-endian fields of a file held in memory, read only
// where the buffer has them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

namespace zarimek::image::detail {

using Bytes = std::span<const std::uint8_t>;

// Whether `length` bytes from `offset` lie inside `bytes` (no overflow).
inline bool has_range(Bytes bytes, std::uint64_t offset, std::uint64_t length) {
    return offset <= bytes.size() && length <= bytes.size() - offset;
}

inline std::optional<std::uint16_t> read_u16(Bytes bytes, std::uint64_t offset) {
    if (!has_range(bytes, offset, 2)) {
        return std::nullopt;
    }
    return static_cast<std::uint16_t>(bytes[offset] | (bytes[offset + 1] << 8));
}

inline std::optional<std::uint32_t> read_u32(Bytes bytes, std::uint64_t offset) {
    if (!has_range(bytes, offset, 4)) {
        return std::nullopt;
    }
    return static_cast<std::uint32_t>(bytes[offset]) |
           (static_cast<std::uint32_t>(bytes[offset + 1]) << 8) |
           (static_cast<std::uint32_t>(bytes[offset + 2]) << 16) |
           (static_cast<std::uint32_t>(bytes[offset + 3]) << 24);
}

inline std::optional<std::int32_t> read_i32(Bytes bytes, std::uint64_t offset) {
    const auto u = read_u32(bytes, offset);
    if (!u) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(*u);
}

} // namespace zarimek::image::detail
