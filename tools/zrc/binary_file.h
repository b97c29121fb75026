// binary_file.h -- the bytes of an ICON or BITMAP file, checked.
#pragma once

#include "script.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace zrc {

// Reads the file and checks that the decoders accept it, so a broken picture
// fails the build rather than the program.  False with `problem` set when not.
bool read_binary_file(const std::filesystem::path& path, binary_type type,
                      std::vector<std::uint8_t>& bytes, std::string& problem);

} // namespace zrc
