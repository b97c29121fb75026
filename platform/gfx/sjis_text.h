// sjis_text.h -- walking a CP932 text character by character, as TextOut
// lays it out: one cell for a one-byte character, two for a two-byte one.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace zarimek::gfx {

// One character of a CP932 text.
struct SjisChar {
    std::uint16_t code = 0; // the byte, or lead << 8 | trail
    std::uint8_t bytes = 1; // how many bytes of the text it takes
    std::uint8_t cells = 1; // 1 half-width, 2 full-width
    char32_t unicode = 0;   // U+FFFD when CP932 cannot decode it
    bool decoded() const { return unicode != U'\uFFFD'; }
};

// The character that starts at text[pos] (pos < text.size()).  A lead byte
// takes the next byte only when that one can be a trail byte; a sequence
// that does not decode is one half-width character.
SjisChar next_sjis_char(std::string_view text, std::size_t pos);

// The Unicode character of a CP932 code; U+FFFD when there is none.
char32_t decode_sjis(std::uint16_t code);

} // namespace zarimek::gfx
