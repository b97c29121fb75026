// png_file.cpp -- write_png_image: cairo's RGB24 image as an 8-bit RGB PNG
// through libpng, compressed for speed rather than the last byte.
//
//   image    a CAIRO_FORMAT_RGB24 image surface, flushed
//   files    the file set the bytes go to (its open file)
//   returns  false when libpng failed (files.error() says why when it was
//            the writing)
//
// cairo's own writer leaves zlib at its default level and lets libpng try
// every filter on every row.  A page is mostly white with thin lines and
// text, whose rows repeat the row above: the UP filter alone with zlib's
// fastest level writes a year at 150 dpi in about 40 % of cairo's time,
// for files about 15 % larger (docs/benchmarks.md).
// No time or text chunks: the same pixels give the same bytes.
#include "print/draw.h"
#include "print/file_set.h"

#include <png.h>

#include <csetjmp>
#include <cstdint>
#include <vector>

namespace zarimek::print {
namespace {

constexpr int compression_level = 1;
constexpr int row_filter = PNG_FILTER_UP;

void to_file_set(png_structp png, png_bytep data, png_size_t length) {
    if (!static_cast<file_set*>(png_get_io_ptr(png))->write(data, length)) {
        png_error(png, "write failed");
    }
}

void flush_nothing(png_structp) {}

// libpng's own handlers would print to standard error: the caller says why.
[[noreturn]] void fail_quietly(png_structp png, png_const_charp) {
    png_longjmp(png, 1);
}

void ignore_warning(png_structp, png_const_charp) {}

// Only plain values live here, so that libpng's longjmp skips no destructor.
bool encode(const unsigned char* pixels, int width, int height, int stride, png_bytep row,
            file_set* files) {
    png_structp png =
        png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, fail_quietly, ignore_warning);
    if (png == nullptr) {
        return false;
    }
    png_infop info = png_create_info_struct(png);
    if (info == nullptr || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_set_write_fn(png, files, to_file_set, flush_nothing);
    png_set_compression_level(png, compression_level);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, row_filter);
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
                 PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_BASE,
                 PNG_FILTER_TYPE_BASE);
    png_write_info(png, info);
    for (int y = 0; y < height; ++y) {
        const auto* in = reinterpret_cast<const std::uint32_t*>(pixels + y * stride);
        for (int x = 0; x < width; ++x) {
            const std::uint32_t p = in[x]; // 0x00RRGGBB in the machine's order
            row[3 * x] = static_cast<png_byte>(p >> 16);
            row[3 * x + 1] = static_cast<png_byte>(p >> 8);
            row[3 * x + 2] = static_cast<png_byte>(p);
        }
        png_write_row(png, row);
    }
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return true;
}

} // namespace

bool write_png_image(cairo_surface_t* image, file_set& files) {
    cairo_surface_flush(image);
    const int width = cairo_image_surface_get_width(image);
    std::vector<png_byte> row(static_cast<std::size_t>(width) * 3);
    return encode(cairo_image_surface_get_data(image), width, cairo_image_surface_get_height(image),
                  cairo_image_surface_get_stride(image), row.data(), &files);
}

} // namespace zarimek::print
