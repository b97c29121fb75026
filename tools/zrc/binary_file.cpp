// binary_file.cpp -- the bytes of an ICON or BITMAP file, checked.
#include "binary_file.h"

#include "platform/image/image.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>

namespace zrc {

bool read_binary_file(const std::filesystem::path& path, binary_type type,
                      std::vector<std::uint8_t>& bytes, std::string& problem) {
    // Only a regular file: a FIFO would hold the build, a device never end.
    std::error_code ec;
    if (std::filesystem::exists(path, ec) && !std::filesystem::is_regular_file(path, ec)) {
        problem = "not a regular file";
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        problem = std::string("cannot open: ") + std::strerror(errno);
        return false;
    }
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (in.bad()) {
        problem = "cannot read";
        return false;
    }
    std::string reason;
    const auto image = type == binary_type::icon ? zarimek::image::decode_ico(bytes, &reason)
                                                 : zarimek::image::decode_bmp(bytes, &reason);
    if (!image) {
        problem = std::string(type == binary_type::icon ? "not a usable icon: "
                                                        : "not a usable bitmap: ") +
                  reason;
        return false;
    }
    return true;
}

} // namespace zrc
