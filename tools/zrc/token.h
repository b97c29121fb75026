// token.h -- the pieces a resource script is made of.
#pragma once

#include "compile_error.h"

#include <cstdint>
#include <optional>
#include <string>

namespace zrc {

enum class TokenKind {
    identifier,  // names and keywords: MENU, WS_POPUP, ICON_1
    number,      // 12, 0x80, 0x80000000L
    string,      // "text", escapes already decoded, still UTF-8
    punctuation, // , | { } ( ) - + ~ #
    end_of_line, // closes a #define line
    end_of_file,
};

// A character of a string that Shift-JIS (CP932) has no code for.
struct UnconvertibleCharacter {
    SourcePosition where;
    std::string utf8;
};

struct Token {
    TokenKind kind = TokenKind::end_of_file;
    std::string text;       // identifier, punctuation, or the string's contents
    std::int64_t value = 0; // number
    SourcePosition where;
    std::optional<UnconvertibleCharacter> unconvertible; // string only
};

} // namespace zrc
