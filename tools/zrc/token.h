// token.h -- the pieces a resource script is made of.
#pragma once

#include "compile_error.h"

#include <cstdint>
#include <optional>
#include <string>

namespace zrc {

enum class token_kind {
    identifier,  // names and keywords: MENU, WS_POPUP, ICON_1
    number,      // 12, 0x80, 0x80000000L
    string,      // "text", escapes already decoded, still UTF-8
    punctuation, // , | { } ( ) - + ~ #
    end_of_line, // closes a #define line
    end_of_file,
};

// A character of a string that Shift-JIS (CP932) has no code for.
struct unconvertible_character {
    source_position where;
    std::string utf8;
};

struct script_token {
    token_kind kind = token_kind::end_of_file;
    std::string text;       // identifier, punctuation, or the string's contents
    std::int64_t value = 0; // number
    source_position where;
    std::optional<unconvertible_character> unconvertible; // string only
};

} // namespace zrc
