// lexer.h -- splitting a UTF-8 resource script into tokens.
#pragma once

#include "token.h"

#include <filesystem>
#include <string_view>
#include <vector>

namespace zrc {

// The whole script as tokens, ending in one end_of_file token.  Comments,
// `#include <...>` and `#pragma` lines are dropped; a `#define` line comes out
// as `#`, `define`, its tokens and an end_of_line token.  `#include "file.h"`
// reads that file, relative to `script_dir`, in place of the line; it may hold
// only `#define` lines, comments and `#pragma` (a header shared with C++, such
// as the control ids), and its tokens carry its path.  Throws compile_error.
std::vector<script_token> tokenize(std::string_view source,
                                   const std::filesystem::path& script_dir = {});

} // namespace zrc
