// emit_cpp.h -- writing the resources as a C++ source.
#pragma once

#include "script.h"

#include <string>
#include <string_view>

namespace zrc {

// A plain-ASCII C++ source that defines `zarimek_resources` (platform/
// resource.h).  Texts are written as escaped byte strings.
std::string emit_cpp(const resource_script& script, std::string_view script_name);

} // namespace zrc
