// cp932_from_table.cpp -- CP932 <-> UTF-8 by tables, for a C library
// without CP932 (the WebAssembly build's musl, whose Shift_JIS lacks the
// Microsoft extensions and maps 0x8160 to 〜 where CP932 has ～).
//
// The tables are glibc iconv's own conversion, written out when the build
// is configured (cmake/cp932_table.py into cp932_table.inc), so this
// converter gives the bytes the native build's cp932.cpp gives: to_utf8
// turns each byte or pair that is no character into U+FFFD, from_utf8
// refuses a text with any character CP932 cannot hold.
#include "text/cp932.h"

#include "text/utf8.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace zarimek::cp932 {
namespace {

#include "cp932_table.inc"

// The index in kDouble of a lead byte (0x81..0x9F, 0xE0..0xFC) and a trail
// byte, or kDouble.size() when the trail is out of range.
std::size_t pair_index(unsigned char lead, unsigned char trail) {
    if (trail < 0x40 || trail > 0xFC) {
        return kDouble.size();
    }
    const std::size_t row = lead <= 0x9F ? lead - 0x81u : lead - 0xE0u + 31u;
    return row * 189u + (trail - 0x40u);
}

// `code` (a Basic Multilingual Plane code point) as UTF-8.
void append_utf8(std::string& out, std::uint16_t code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

} // namespace

std::string to_utf8(std::string_view sjis) {
    std::string out;
    out.reserve(sjis.size() * 3 / 2);
    std::size_t i = 0;
    while (i < sjis.size()) {
        const auto lead = static_cast<unsigned char>(sjis[i]);
        std::uint16_t code = kSingle[lead];
        std::size_t n = 1;
        if (char_length(lead) == 2 && i + 1 < sjis.size()) {
            const std::size_t k = pair_index(lead, static_cast<unsigned char>(sjis[i + 1]));
            code = k < kDouble.size() ? kDouble[k] : kNone;
            n = 2;
        }
        if (code == kNone) {
            out += "\xEF\xBF\xBD"; // U+FFFD
        } else {
            append_utf8(out, code);
        }
        i += n;
    }
    return out;
}

std::optional<std::string> from_utf8(std::string_view utf8) {
    std::string out;
    std::size_t i = 0;
    while (i < utf8.size()) {
        const text::utf8_unit u = text::next_utf8(utf8, i);
        const auto found = std::lower_bound(
            kEncode.begin(), kEncode.end(), u.code,
            [](const std::array<std::uint16_t, 2>& row, char32_t code) { return row[0] < code; });
        if (!u.valid || found == kEncode.end() || (*found)[0] != u.code) {
            return std::nullopt;
        }
        if ((*found)[1] > 0xFF) {
            out += static_cast<char>((*found)[1] >> 8);
        }
        out += static_cast<char>((*found)[1] & 0xFF);
        i += u.bytes;
    }
    return out;
}

} // namespace zarimek::cp932
