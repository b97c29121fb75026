// utf8.cpp -- UTF-8 characters by the well-formed byte sequences of Unicode
// (Table 3-7): the ranges of the second byte after E0, ED, F0 and F4 keep out
// overlong forms, surrogates and code points above U+10FFFF.
#include "text/utf8.h"

#include <array>
#include <cstdio>

namespace zarimek::text {
namespace {

bool in(unsigned char c, unsigned lo, unsigned hi) {
    return c >= lo && c <= hi;
}

} // namespace

utf8_unit next_utf8(std::string_view s, std::size_t pos) {
    // Zero bytes here means a caller that advances by `bytes` has to test the position itself, or
    // it would loop forever.
    if (pos >= s.size()) {
        return {};
    }
    const auto b0 = static_cast<unsigned char>(s[pos]);
    if (b0 < 0x80) {
        return {1, true, b0};
    }
    std::size_t length = 0;
    unsigned lo = 0x80, hi = 0xBF; // the second byte's range
    char32_t code = 0;
    // C0 and C1 are left out because they could only start overlong forms; like stray continuation
    // bytes, they end as one invalid byte.
    if (in(b0, 0xC2, 0xDF)) {
        length = 2;
        code = b0 & 0x1Fu;
    } else if (in(b0, 0xE0, 0xEF)) {
        length = 3;
        code = b0 & 0x0Fu;
        lo = b0 == 0xE0 ? 0xA0 : 0x80;
        hi = b0 == 0xED ? 0x9F : 0xBF;
    } else if (in(b0, 0xF0, 0xF4)) {
        length = 4;
        code = b0 & 0x07u;
        lo = b0 == 0xF0 ? 0x90 : 0x80;
        // F4 8F BF BF is U+10FFFF, so a second byte of 90 would already be too high.
        hi = b0 == 0xF4 ? 0x8F : 0xBF;
    } else {
        return {1, false};
    }
    for (std::size_t i = 1; i < length; ++i) {
        if (pos + i >= s.size()) {
            return {i, false};
        }
        const auto b = static_cast<unsigned char>(s[pos + i]);
        if (!(i == 1 ? in(b, lo, hi) : in(b, 0x80, 0xBF))) {
            // The byte that does not fit is left for the next call: E3 81 41 gives two invalid
            // bytes, then 'A'.
            return {i, false};
        }
        // For E3 81 82 the code goes 0x3, 0xC1, 0x3042.
        code = (code << 6) | (b & 0x3Fu);
    }
    return {length, true, code};
}

std::string printable(std::string_view bytes, std::size_t max_chars) {
    std::string out;
    std::size_t chars = 0;
    for (std::size_t pos = 0; pos < bytes.size();) {
        // Tested only while bytes remain, so a text of exactly `max_chars` characters gets no
        // ellipsis.
        if (chars == max_chars) {
            out += "\u2026";
            break;
        }
        const utf8_unit u = next_utf8(bytes, pos);
        const auto c = static_cast<unsigned char>(bytes[pos]);
        if (u.valid && u.bytes == 1 && c >= 0x20 && c != 0x7F) {
            // C2 80 to C2 9F encode U+0080 to U+009F; `valid` with two bytes guarantees that the
            // second one exists.
            out += static_cast<char>(c);
        } else if (u.valid && u.bytes > 1 &&
                   !(u.bytes == 2 && c == 0xC2 &&
                     static_cast<unsigned char>(bytes[pos + 1]) < 0xA0)) {
            out.append(bytes.substr(pos, u.bytes)); // not a C1 control: printable
        } else {
            for (std::size_t i = 0; i < u.bytes; ++i) {
                std::array<char, 8> hex{};
                std::snprintf(hex.data(), hex.size(), "\\x%02x",
                              static_cast<unsigned char>(bytes[pos + i]));
                out += hex.data();
            }
        }
        pos += u.bytes;
        // An escaped sequence counts once, however many \xNN it wrote, so the result can be longer
        // than `max_chars`.
        ++chars;
    }
    return out;
}

} // namespace zarimek::text
