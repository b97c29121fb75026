// parser.h -- reading the statements of a resource script.
#pragma once

#include "script.h"
#include "token.h"

#include <filesystem>
#include <vector>

namespace zrc {

// Builds the resources from the script's tokens.  ICON and BITMAP files are
// read relative to `script_dir` and checked with the image decoders.  Throws
// compile_error at the first fault.
resource_script parse(const std::vector<script_token>& tokens,
                      const std::filesystem::path& script_dir);

} // namespace zrc
