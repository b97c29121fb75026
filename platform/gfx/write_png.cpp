// write_png.cpp -- the surface as an 8-bit RGB PNG, through libpng's
// simplified API (no time or text chunks, so equal pixels give equal files).
#include "platform/gfx/gfx.h"

#include <png.h>

#include <cstring>

namespace zarimek::gfx {

bool Surface::write_png(const std::string& path, std::string* error) const {
    auto fail = [&](const std::string& why) {
        if (error) {
            *error = path + ": " + why;
        }
        return false;
    };
    if (width_ == 0 || height_ == 0) {
        return fail("an empty surface has no picture");
    }
    std::vector<png_byte> rgb(pixels_.size() * 3);
    for (std::size_t i = 0; i < pixels_.size(); ++i) {
        rgb[3 * i] = static_cast<png_byte>(pixels_[i] >> 16);
        rgb[3 * i + 1] = static_cast<png_byte>(pixels_[i] >> 8);
        rgb[3 * i + 2] = static_cast<png_byte>(pixels_[i]);
    }
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width_);
    image.height = static_cast<png_uint_32>(height_);
    image.format = PNG_FORMAT_RGB;
    const int ok = png_image_write_to_file(&image, path.c_str(), 0, rgb.data(), 0, nullptr);
    const std::string message = image.message;
    png_image_free(&image);
    if (!ok) {
        return fail(message.empty() ? "cannot be written" : message);
    }
    return true;
}

} // namespace zarimek::gfx
