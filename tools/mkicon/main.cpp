// zarimek-mkicon -- the program's icon as a PNG of a desktop's size.
//
//   zarimek-mkicon ICON.ico SIZE OUT.png
//
// Decodes the 32 x 32 icon the program itself shows (platform/image, its AND
// mask as alpha) and enlarges it to SIZE x SIZE, each pixel a square block of
// SIZE / 32 pixels (nearest neighbour), so the drawing keeps its hard pixel
// edges at 64 and 128 px.  SIZE must be a whole multiple of the icon's side.
// Exit 0 written, 1 the icon or the PNG failed, 2 bad arguments.
#include "platform/gfx/gfx.h"
#include "platform/image/image.h"

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

int usage(const char* why) {
    std::fprintf(stderr, "zarimek-mkicon: %s\nusage: zarimek-mkicon ICON.ico SIZE OUT.png\n", why);
    return 2;
}

// Each pixel of `icon` as a factor x factor block.
std::vector<std::uint32_t> enlarge(const zarimek::image::Image& icon, std::size_t factor) {
    const std::size_t icon_w = zarimek::image::pixel_count(icon.width);
    const std::size_t side_w = icon_w * factor;
    const std::size_t side_h = zarimek::image::pixel_count(icon.height) * factor;
    std::vector<std::uint32_t> out(side_w * side_h);
    for (std::size_t y = 0; y < side_h; ++y) {
        for (std::size_t x = 0; x < side_w; ++x) {
            out[y * side_w + x] = icon.pixels[(y / factor) * icon_w + x / factor];
        }
    }
    return out;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        return usage("three arguments are needed");
    }
    const std::string ico_path = argv[1];
    const std::string size_text = argv[2];
    const std::string png_path = argv[3];
    int size = 0;
    try {
        std::size_t used = 0;
        size = std::stoi(size_text, &used);
        if (used != size_text.size() || size <= 0) {
            return usage(("SIZE '" + size_text + "' is not a positive whole number").c_str());
        }
    } catch (const std::exception&) {
        return usage(("SIZE '" + size_text + "' is not a positive whole number").c_str());
    }

    std::ifstream in(ico_path, std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "zarimek-mkicon: cannot read %s\n", ico_path.c_str());
        return 1;
    }
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in),
                                          std::istreambuf_iterator<char>()};
    std::string error;
    const auto icon = zarimek::image::decode_ico(bytes, &error);
    if (!icon) {
        std::fprintf(stderr, "zarimek-mkicon: %s: %s\n", ico_path.c_str(), error.c_str());
        return 1;
    }
    if (icon->width != icon->height || size % icon->width != 0) {
        std::fprintf(stderr, "zarimek-mkicon: %s is %d x %d; %d px is not a whole multiple of it\n",
                     ico_path.c_str(), icon->width, icon->height, size);
        return 1;
    }
    const std::size_t factor = zarimek::image::pixel_count(size / icon->width);
    if (!zarimek::gfx::write_argb_png(png_path, enlarge(*icon, factor), size, size, &error)) {
        std::fprintf(stderr, "zarimek-mkicon: %s\n", error.c_str());
        return 1;
    }
    return 0;
}
