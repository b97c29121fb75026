// utf8.h -- cutting UTF-8 text into characters, and showing any bytes in a
// message without letting them disturb the terminal.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace zarimek::text {

struct utf8_unit {
    std::size_t bytes = 0;     // 1..4; 0 only at the end of the text
    bool valid = false;        // a well-formed character (else: one invalid sequence)
    char32_t code = U'\uFFFD'; // the character; U+FFFD for an invalid sequence
};

// The character that starts at `pos`.  An ill-formed sequence is its longest
// start that could have begun a character (at least one byte), so a bad lead
// byte never takes the good characters after it along (Unicode's "maximal
// subpart" rule).
utf8_unit next_utf8(std::string_view s, std::size_t pos);

// A byte 10xxxxxx, which continues a character and never starts one.
constexpr bool is_utf8_continuation(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// `bytes` made fit for a one-line message: printable UTF-8 stays as it is;
// control characters, DEL and bytes that are not UTF-8 become \xNN; the
// result is printable itself, so printing it again changes nothing.  Longer than `max_chars`
// characters, the text is cut there and ends in "…".
std::string printable(std::string_view bytes, std::size_t max_chars = std::string_view::npos);

} // namespace zarimek::text
