// write_png.cpp -- a surface as an 8-bit RGB PNG, and ARGB pixels as an 8-bit
// RGBA PNG, through libpng's simplified API (no time or text chunks, so equal
// pixels give equal files).
#include "platform/gfx/gfx.h"

#include <png.h>

#include <cstring>

namespace zarimek::gfx {
namespace {

// `bytes` holds width x height pixels of `format` (PNG_FORMAT_RGB or _RGBA).
bool write_bytes(const std::string& path, const std::vector<png_byte>& bytes, int width, int height,
                 png_uint_32 format, std::string* error) {
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = format;
    const int ok = png_image_write_to_file(&image, path.c_str(), 0, bytes.data(), 0, nullptr);
    const std::string message = image.message;
    png_image_free(&image);
    if (!ok && error) {
        *error = path + ": " + (message.empty() ? "cannot be written" : message);
    }
    return ok != 0;
}

} // namespace

bool Surface::write_png(const std::string& path, std::string* error) const {
    if (width_ == 0 || height_ == 0) {
        if (error) {
            *error = path + ": an empty surface has no picture";
        }
        return false;
    }
    std::vector<png_byte> rgb(pixels_.size() * 3);
    for (std::size_t i = 0; i < pixels_.size(); ++i) {
        rgb[3 * i] = static_cast<png_byte>(pixels_[i] >> 16);
        rgb[3 * i + 1] = static_cast<png_byte>(pixels_[i] >> 8);
        rgb[3 * i + 2] = static_cast<png_byte>(pixels_[i]);
    }
    return write_bytes(path, rgb, width_, height_, PNG_FORMAT_RGB, error);
}

bool write_argb_png(const std::string& path, const std::vector<std::uint32_t>& argb, int width,
                    int height, std::string* error) {
    if (width <= 0 || height <= 0 ||
        argb.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height)) {
        if (error) {
            *error = path + ": the pixels do not make a picture of that size";
        }
        return false;
    }
    // Straight (not premultiplied) alpha, as the 8-bit RGBA format wants.
    std::vector<png_byte> rgba(argb.size() * 4);
    for (std::size_t i = 0; i < argb.size(); ++i) {
        rgba[4 * i] = static_cast<png_byte>(argb[i] >> 16);
        rgba[4 * i + 1] = static_cast<png_byte>(argb[i] >> 8);
        rgba[4 * i + 2] = static_cast<png_byte>(argb[i]);
        rgba[4 * i + 3] = static_cast<png_byte>(argb[i] >> 24);
    }
    return write_bytes(path, rgba, width, height, PNG_FORMAT_RGBA, error);
}

} // namespace zarimek::gfx
