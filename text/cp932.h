// cp932.h -- conversion between Shift-JIS (Windows code page 932) and UTF-8.
//
// The program keeps every text as CP932 bytes; the terminal calendar, the
// trace, the font renderer and the text input convert at their edges.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace zarimek::cp932 {

// CP932 bytes to UTF-8.  A byte sequence that is not CP932 becomes U+FFFD.
std::string to_utf8(std::string_view sjis);

// UTF-8 to CP932 bytes; nullopt when the text is not valid UTF-8 or holds a
// character that CP932 cannot represent (nothing is mangled or dropped).
std::optional<std::string> from_utf8(std::string_view utf8);

// UTF-8 to CP932 bytes as the window shows a text: each character CP932
// cannot represent, and each sequence that is not UTF-8, becomes the geta
// mark 〓 (0x81 0xAC), as type shows a character it lacks.
std::string from_utf8_shown(std::string_view utf8);

// The length in bytes (1 or 2) of the character that starts with `lead`.
constexpr std::size_t char_length(unsigned char lead) {
    return ((lead >= 0x81 && lead <= 0x9F) || (lead >= 0xE0 && lead <= 0xFC)) ? 2 : 1;
}

// The same for a byte of a std::string or std::string_view: a char holds the
// code unit's bit pattern, which is the one conversion made here.
constexpr std::size_t char_length(char lead) {
    return char_length(static_cast<unsigned char>(lead));
}

} // namespace zarimek::cp932
