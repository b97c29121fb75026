// symbols.h -- the names a script may use in expressions.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zrc {

// The value of a built-in constant (WS_*, DS_*, SS_*, ES_*, BS_*, IDOK,
// IDCANCEL), or nullopt when there is no such name.
std::optional<std::int64_t> builtin_constant(std::string_view name);

} // namespace zrc
