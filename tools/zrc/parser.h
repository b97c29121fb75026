// parser.h -- reading the statements of a resource script.
#pragma once

#include "script.h"
#include "token.h"

#include <filesystem>
#include <vector>

namespace zrc {

// Builds the resources from the script's tokens.  ICON and BITMAP files are
// read relative to `script_dir` and checked with the image decoders.  Throws
// CompileError at the first fault.
Script parse(const std::vector<Token>& tokens, const std::filesystem::path& script_dir);

} // namespace zrc
