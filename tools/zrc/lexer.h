// lexer.h -- splitting a UTF-8 resource script into tokens.
#pragma once

#include "token.h"

#include <string_view>
#include <vector>

namespace zrc {

// The whole script as tokens, ending in one end_of_file token.  Comments,
// `#include` and `#pragma` lines are dropped; a `#define` line comes out as
// `#`, `define`, its tokens and an end_of_line token.  Throws CompileError.
std::vector<Token> tokenize(std::string_view source);

} // namespace zrc
