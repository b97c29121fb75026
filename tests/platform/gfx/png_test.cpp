// PNG output: read back with libpng, and reproducible byte for byte.
#include "platform/gfx/gfx.h"

#include <gtest/gtest.h>
#include <png.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <unistd.h>

namespace zarimek::gfx {
namespace {

// The process id keeps test programs running at the same time from writing to each other's files.
std::filesystem::path temp_path(const std::string& name) {
    return std::filesystem::temp_directory_path() /
           ("zgfx-" + std::to_string(::getpid()) + "-" + name);
}

std::string file_bytes(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The colours differ in their channels, and 0x123456 has three unequal bytes, so swapped channels
// show up in the round trip.
Surface sample() {
    Surface s(7, 5, 0xFFFFFF);
    s.fill_rect({1, 1, 3, 2}, 0xFF0000);
    s.set_pixel(6, 4, 0x0000FF);
    s.set_pixel(0, 4, 0x123456);
    s.hline(0, 0, 7, 0x00FF00);
    return s;
}

TEST(Png, RoundTripGivesTheSamePixels) {
    const Surface s = sample();
    const auto path = temp_path("round.png");
    std::string error;
    ASSERT_TRUE(s.write_png(path.string(), &error)) << error;

    png_image image;
    std::memset(&image, 0, sizeof image);
    // libpng checks the version in the zeroed struct, so it must be set before the read begins.
    image.version = PNG_IMAGE_VERSION;
    ASSERT_TRUE(png_image_begin_read_from_file(&image, path.c_str())) << image.message;
    image.format = PNG_FORMAT_RGB;
    ASSERT_EQ(image.width, 7u);
    ASSERT_EQ(image.height, 5u);
    std::vector<png_byte> bytes(PNG_IMAGE_SIZE(image));
    ASSERT_TRUE(png_image_finish_read(&image, nullptr, bytes.data(), 0, nullptr)) << image.message;
    for (int y = 0; y < 5; ++y) {
        for (int x = 0; x < 7; ++x) {
            // Three bytes per pixel, rows packed: (6, 4) is pixel 34 and starts at byte 102 of
            // 105.
            const std::size_t i = 3 * static_cast<std::size_t>(y * 7 + x);
            EXPECT_EQ(rgb(bytes[i], bytes[i + 1], bytes[i + 2]), s.pixel(x, y)) << x << "," << y;
        }
    }
    std::filesystem::remove(path);
}

TEST(Png, SamePixelsGiveTheSameBytes) {
    const auto a = temp_path("a.png"), b = temp_path("b.png");
    ASSERT_TRUE(sample().write_png(a.string()));
    ASSERT_TRUE(sample().write_png(b.string()));
    const std::string bytes = file_bytes(a);
    // A PNG signature alone is 8 bytes. The check keeps two empty reads from passing as equal
    // files.
    EXPECT_GT(bytes.size(), 8u);
    EXPECT_EQ(bytes, file_bytes(b));
    Surface other = sample();
    // (3, 3) is white in the sample, so this changes one pixel, and the file must change with it;
    // b.png is overwritten, while bytes still holds the first file.
    other.set_pixel(3, 3, 0x010101);
    ASSERT_TRUE(other.write_png(b.string()));
    EXPECT_NE(bytes, file_bytes(b));
    std::filesystem::remove(a);
    std::filesystem::remove(b);
}

TEST(Png, FailuresAreReported) {
    std::string error;
    EXPECT_FALSE(sample().write_png("/nonexistent-dir/x.png", &error));
    EXPECT_NE(error.find("/nonexistent-dir/x.png"), std::string::npos) << error;
    // Cleared so that the message of the first failure cannot satisfy the check on the second.
    error.clear();
    const auto path = temp_path("empty.png");
    // A default Surface has no pixels to write. It must be refused with a message and leave no
    // file behind.
    EXPECT_FALSE(Surface().write_png(path.string(), &error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(std::filesystem::exists(path));
}

} // namespace
} // namespace zarimek::gfx
