// read_script.h -- reading the headless backend's script file.
#pragma once

#include <optional>
#include <string>

namespace zarimek::win {

// The whole content of the regular file at `path`.  Anything else (a
// folder, a FIFO, a device) is refused without waiting on it, as is a file
// that cannot be opened or read; `error` then says why.
std::optional<std::string> read_regular_file(const std::string& path, std::string& error);

} // namespace zarimek::win
