// mkart -- draws ザリメク's title picture and icon.
//
//   zarimek-mkart OUTDIR
//
// writes OUTDIR/title.bmp (528 x 320, 16 colours, BI_RLE4) and
// OUTDIR/zarimek.ico (32 x 32, 16 colours, with its AND mask).  The pictures
// are drawn in RGB with anti-aliased shapes and FreeType text (the IPA fonts),
// then every pixel is mapped to the nearest of the 16 standard VGA colours.
// Both files are read back with the program's own decoders (platform/image)
// and compared with what was drawn before they are kept.
#include "platform/image/image.h"
#include "text/utf8.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <functional>
#include <memory>
#include <numbers>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace {

// --- colours -------------------------------------------------------------------------
struct rgb_colour {
    double r = 0, g = 0, b = 0;
};

constexpr rgb_colour hex(unsigned v) {
    return {static_cast<double>((v >> 16) & 0xFF), static_cast<double>((v >> 8) & 0xFF),
            static_cast<double>(v & 0xFF)};
}

// The 16 colours of the VGA palette, in the order of a 16-colour DIB.
constexpr std::array<unsigned, 16> kVga = {
    0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0,
    0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF};

// The VGA colours the drawings use (lime, fuchsia and aqua are not among them).
namespace vga {
constexpr rgb_colour black = hex(0x000000), maroon = hex(0x800000), green = hex(0x008000),
                     olive = hex(0x808000), navy = hex(0x000080), purple = hex(0x800080),
                     teal = hex(0x008080), silver = hex(0xC0C0C0), gray = hex(0x808080),
                     red = hex(0xFF0000), yellow = hex(0xFFFF00), blue = hex(0x0000FF),
                     white = hex(0xFFFFFF);
}

rgb_colour mix(rgb_colour a, rgb_colour b, double t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

int nearest_vga(rgb_colour c) {
    int best = 0;
    double best_d = 1e30;
    for (int i = 0; i < 16; i++) {
        const rgb_colour p = hex(kVga[static_cast<std::size_t>(i)]);
        // Weighted by the eye's sensitivity, so greys stay grey.
        const double dr = c.r - p.r, dg = c.g - p.g, db = c.b - p.b;
        const double d = 0.30 * dr * dr + 0.59 * dg * dg + 0.11 * db * db;
        if (d < best_d) {
            best_d = d;
            best = i;
        }
    }
    return best;
}

// --- canvas ----------------------------------------------------------------------------
class canvas {
  public:
    canvas(int w, int h, rgb_colour fill)
        : w_(w), h_(h), px_(static_cast<std::size_t>(w * h), fill) {}
    int width() const { return w_; }
    int height() const { return h_; }
    rgb_colour at(int x, int y) const { return px_[static_cast<std::size_t>(y * w_ + x)]; }

    // Paints colour c over the pixel with coverage a (0..1).
    void blend(int x, int y, rgb_colour c, double a) {
        if (x < 0 || y < 0 || x >= w_ || y >= h_ || a <= 0) {
            return;
        }
        rgb_colour& p = px_[static_cast<std::size_t>(y * w_ + x)];
        p = mix(p, c, std::min(a, 1.0));
    }

    void rect(int x, int y, int w, int h, rgb_colour c) {
        for (int j = y; j < y + h; j++) {
            for (int i = x; i < x + w; i++) {
                blend(i, j, c, 1.0);
            }
        }
    }

    void frame(int x, int y, int w, int h, rgb_colour c, int t = 1) {
        rect(x, y, w, t, c);
        rect(x, y + h - t, w, t, c);
        rect(x, y, t, h, c);
        rect(x + w - t, y, t, h, c);
    }

    // Fills the region where inside(x, y) holds (continuous coordinates),
    // within the box, with 4 x 4 supersampling.  With `hard`, a pixel is
    // painted only when at least half of it is covered (crisp edges).
    void shape(double x0, double y0, double x1, double y1,
               const std::function<bool(double, double)>& inside, rgb_colour c, bool hard = false) {
        constexpr int kSub = 4;
        for (int y = static_cast<int>(std::floor(y0)); y < static_cast<int>(std::ceil(y1)); y++) {
            for (int x = static_cast<int>(std::floor(x0)); x < static_cast<int>(std::ceil(x1));
                 x++) {
                int hits = 0;
                for (int sy = 0; sy < kSub; sy++) {
                    for (int sx = 0; sx < kSub; sx++) {
                        if (inside(x + (sx + 0.5) / kSub, y + (sy + 0.5) / kSub)) {
                            hits++;
                        }
                    }
                }
                double a = static_cast<double>(hits) / (kSub * kSub);
                if (hard) {
                    a = a >= 0.5 ? 1.0 : 0.0;
                }
                blend(x, y, c, a);
            }
        }
    }

    void disk(double cx, double cy, double r, rgb_colour c, bool hard = false) {
        shape(
            cx - r - 1, cy - r - 1, cx + r + 1, cy + r + 1,
            [=](double x, double y) { return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r; },
            c, hard);
    }

    void ring(double cx, double cy, double r, double t, rgb_colour c) {
        shape(
            cx - r - 1, cy - r - 1, cx + r + 1, cy + r + 1,
            [=](double x, double y) {
                const double d = std::hypot(x - cx, y - cy);
                return d <= r && d >= r - t;
            },
            c);
    }

    // Maps every pixel to its nearest VGA colour index.
    std::vector<std::uint8_t> quantised() const {
        std::vector<std::uint8_t> out(px_.size());
        std::transform(px_.begin(), px_.end(), out.begin(),
                       [](rgb_colour c) { return static_cast<std::uint8_t>(nearest_vga(c)); });
        return out;
    }

  private:
    int w_, h_;
    std::vector<rgb_colour> px_;
};

// --- text ----------------------------------------------------------------------------
std::vector<char32_t> decode_utf8(std::string_view s) {
    std::vector<char32_t> out;
    for (std::size_t i = 0; i < s.size();) {
        const zarimek::text::utf8_unit u = zarimek::text::next_utf8(s, i);
        out.push_back(u.code);
        i += u.bytes;
    }
    return out;
}

struct ft_library {
    FT_Library lib = nullptr;
    ft_library() {
        if (FT_Init_FreeType(&lib) != 0) {
            throw std::runtime_error("FreeType cannot be initialised");
        }
    }
    ~ft_library() { FT_Done_FreeType(lib); }
    ft_library(const ft_library&) = delete;
    ft_library& operator=(const ft_library&) = delete;
};

class font_face {
  public:
    font_face(FT_Library lib, const std::vector<std::string>& candidates) {
        for (const auto& path : candidates) {
            if (FT_New_Face(lib, path.c_str(), 0, &face_) == 0) {
                return;
            }
        }
        throw std::runtime_error("no font found (install fonts-ipafont-mincho and "
                                 "fonts-ipafont-gothic): " +
                                 candidates.front());
    }
    ~font_face() { FT_Done_Face(face_); }
    font_face(const font_face&) = delete;
    font_face& operator=(const font_face&) = delete;

    // Draws UTF-8 text with the left end of its baseline at (x, baseline);
    // `spacing` pixels are added after each character.  Returns the advance.
    // With `hard`, coverage is cut at one half (crisp, for small colour text).
    int draw(canvas& cv, int px, std::string_view text, int x, int baseline, rgb_colour c,
             int spacing = 0, bool hard = false) const {
        FT_Set_Pixel_Sizes(face_, 0, static_cast<FT_UInt>(px));
        int pen = x;
        for (char32_t cp : decode_utf8(text)) {
            if (FT_Load_Char(face_, cp, FT_LOAD_RENDER) != 0) {
                continue;
            }
            const FT_GlyphSlot g = face_->glyph;
            const FT_Bitmap& bm = g->bitmap;
            for (unsigned row = 0; row < bm.rows; row++) {
                for (unsigned col = 0; col < bm.width; col++) {
                    double a = bm.buffer[row * static_cast<unsigned>(bm.pitch) + col] / 255.0;
                    if (hard) {
                        a = a >= 0.5 ? 1.0 : 0.0;
                    }
                    cv.blend(pen + g->bitmap_left + static_cast<int>(col),
                             baseline - g->bitmap_top + static_cast<int>(row), c, a);
                }
            }
            pen += static_cast<int>(g->advance.x >> 6) + spacing;
        }
        return pen - x;
    }

    int width(int px, std::string_view text, int spacing = 0) const {
        FT_Set_Pixel_Sizes(face_, 0, static_cast<FT_UInt>(px));
        int w = 0;
        for (char32_t cp : decode_utf8(text)) {
            if (FT_Load_Char(face_, cp, FT_LOAD_DEFAULT) == 0) {
                w += static_cast<int>(face_->glyph->advance.x >> 6) + spacing;
            }
        }
        return w - spacing;
    }

  private:
    FT_Face face_ = nullptr;
};

// --- pieces of the pictures -------------------------------------------------------------
// The Moon at phase p (0 new, pi full, 2 pi new again), lit part yellow on
// the right while waxing, the dark part grey.
void moon(canvas& cv, double cx, double cy, double r, double p) {
    cv.disk(cx, cy, r, vga::gray);
    cv.shape(
        cx - r - 1, cy - r - 1, cx + r + 1, cy + r + 1,
        [=](double x, double y) {
            const double nx = (x - cx) / r, ny = (y - cy) / r;
            if (nx * nx + ny * ny > 1) {
                return false;
            }
            const double t = std::sqrt(1 - ny * ny) * std::cos(p);
            return p <= std::numbers::pi ? nx > t : nx < -t;
        },
        vga::yellow);
}

// A four-pointed star.
void star(canvas& cv, double cx, double cy, double r, rgb_colour c) {
    cv.shape(
        cx - r, cy - r, cx + r, cy + r,
        [=](double x, double y) {
            const double dx = std::abs(x - cx) / r, dy = std::abs(y - cy) / r;
            return std::sqrt(dx) + std::sqrt(dy) <= 1.0;
        },
        c);
}

// --- the title picture ---------------------------------------------------------------------
canvas draw_title(const font_face& mincho, const font_face& gothic) {
    constexpr int W = 528, H = 320;
    canvas cv(W, H, vga::white);

    // The night sky along the foot, with the Moon through one lunar month.
    constexpr int sky = 250;
    cv.rect(0, sky, W, H - sky, vga::navy);
    cv.rect(0, sky - 3, W, 2, vga::teal);
    for (auto [sx, sy, sr] : std::array<std::array<double, 3>, 9>{{{18, 262, 3.5},
                                                                   {505, 266, 4},
                                                                   {70, 309, 2.5},
                                                                   {470, 311, 2.5},
                                                                   {262, 312, 2},
                                                                   {150, 260, 2},
                                                                   {376, 259, 2},
                                                                   {208, 314, 2},
                                                                   {320, 314, 2}}}) {
        star(cv, sx, sy, sr, sr > 3 ? vga::white : vga::silver);
    }
    const std::array<const char*, 8> phase_names = {"朔", "", "上弦", "", "望", "", "下弦", ""};
    for (int k = 0; k < 8; k++) {
        const double cx = 48 + 62 * k, cy = 280;
        moon(cv, cx, cy, 15, std::numbers::pi * 2 * k / 8);
        const std::string_view name = phase_names[static_cast<std::size_t>(k)];
        if (!name.empty()) {
            const int w = gothic.width(12, name);
            gothic.draw(cv, 12, name, static_cast<int>(cx) - w / 2, 312, vga::silver, 0, true);
        }
    }

    // The month page: a shadow, the paper, the red header with its two rings.
    constexpr int px = 28, py = 30, pw = 196, ph = 200;
    cv.rect(px + 6, py + 6, pw, ph, vga::gray);
    cv.rect(px, py, pw, ph, vga::white);
    cv.frame(px, py, pw, ph, vga::black);
    cv.rect(px + 1, py + 1, pw - 2, 38, vga::red);
    cv.rect(px + 1, py + 39, pw - 2, 1, vga::black);
    for (int rx : {px + 44, px + pw - 44}) {
        cv.disk(rx, py + 8, 5, vga::maroon);
        cv.rect(rx - 2, py - 10, 4, 18, vga::gray);
        cv.rect(rx - 1, py - 10, 2, 18, vga::silver);
    }
    {
        const std::string_view head = "五月　皐月";
        const int w = mincho.width(24, head);
        mincho.draw(cv, 24, head, px + (pw - w) / 2, py + 31, vga::white);
    }
    // Weekday heads and five weeks of days: Sunday red, Saturday blue; one
    // day ringed, and each day's rokuyō as a coloured dot below its number.
    const std::array<const char*, 7> wd = {"日", "月", "火", "水", "木", "金", "土"};
    constexpr int cell = 27, gx = px + 4, gy = py + 46;
    for (int i = 0; i < 7; i++) {
        const rgb_colour c = i == 0 ? vga::red : i == 6 ? vga::blue : vga::black;
        gothic.draw(cv, 12, wd[static_cast<std::size_t>(i)], gx + i * cell + 8, gy + 12, c, 0,
                    true);
    }
    cv.rect(gx, gy + 16, 7 * cell, 1, vga::silver);
    const std::array<rgb_colour, 6> six = {vga::red,  vga::teal,   vga::green,
                                           vga::gray, vga::purple, vga::olive};
    for (int d = 1; d <= 31; d++) {
        const int pos = d + 2; // the 1st on a Wednesday
        const int i = pos % 7, j = pos / 7;
        const rgb_colour c = i == 0 ? vga::red : i == 6 ? vga::blue : vga::black;
        const std::string label = std::to_string(d);
        const int w = gothic.width(13, label);
        const int cx = gx + i * cell + cell / 2, base = gy + 33 + j * 28;
        if (d == 15) {
            cv.ring(cx, base - 5, 11.5, 2, vga::red);
        }
        gothic.draw(cv, 13, label, cx - w / 2, base, c, 0, true);
        cv.disk(cx, base + 6, 1.8, six[static_cast<std::size_t>((d + 3) % 6)], true);
    }

    // The name, large, with a shadow; a red rule and the two calendars below.
    constexpr int tx = 246;
    const std::string_view name = "ザリメク";
    const int nw = mincho.width(68, name, 2);
    const int nx = tx + (W - 16 - tx - nw) / 2;
    mincho.draw(cv, 68, name, nx + 3, 110 + 3, vga::silver, 2);
    mincho.draw(cv, 68, name, nx, 110, vga::black, 2);
    cv.rect(tx, 126, W - 16 - tx, 3, vga::red);
    cv.rect(tx, 131, W - 16 - tx, 1, vga::maroon);
    {
        const std::string_view sub = "六曜と旧暦の月暦";
        const int w = mincho.width(22, sub, 1);
        mincho.draw(cv, 22, sub, tx + (W - 16 - tx - w) / 2, 162, vga::navy, 1);
    }
    // The six days of the rokuyō cycle, each in a small box.
    const std::array<const char*, 6> names = {"先勝", "友引", "先負", "仏滅", "大安", "赤口"};
    for (int k = 0; k < 6; k++) {
        const int bx = tx + 2 + k * 45, by = 180;
        const rgb_colour c = six[static_cast<std::size_t>((k + 1) % 6)];
        cv.rect(bx, by, 40, 24, vga::white);
        cv.frame(bx, by, 40, 24, c);
        const std::string_view n = names[static_cast<std::size_t>(k)];
        gothic.draw(cv, 14, n, bx + (40 - gothic.width(14, n)) / 2, by + 17, c, 0, true);
    }
    {
        const std::string_view ver = "Ver1.0 Lev1.0";
        const int w = gothic.width(12, ver);
        gothic.draw(cv, 12, ver, W - 16 - w, 232, vga::gray, 0, true);
    }
    return cv;
}

// --- the icon --------------------------------------------------------------------------------
canvas draw_icon(std::vector<bool>& opaque) {
    constexpr int N = 32;
    canvas cv(N, N, vga::white);
    opaque.assign(N * N, false);
    auto solid = [&](int x, int y, int w, int h) {
        for (int j = y; j < y + h; j++) {
            for (int i = x; i < x + w; i++) {
                opaque[static_cast<std::size_t>(j * N + i)] = true;
            }
        }
    };
    // The page with its shadow, the red header and two rings.
    cv.rect(4, 5, 26, 26, vga::gray);
    solid(4, 5, 26, 26);
    cv.rect(2, 3, 26, 26, vga::white);
    cv.frame(2, 3, 26, 26, vga::black);
    solid(2, 3, 26, 26);
    cv.rect(3, 4, 24, 7, vga::red);
    cv.rect(3, 11, 24, 1, vga::black);
    for (int rx : {9, 20}) {
        cv.rect(rx, 1, 2, 5, vga::black);
        solid(rx, 1, 2, 5);
    }
    // The days of the month as dots (Sunday red, Saturday blue), and a
    // crescent Moon over the page's corner.
    for (int j = 0; j < 4; j++) {
        for (int i = 0; i < 7; i++) {
            const rgb_colour c = i == 0 ? vga::red : i == 6 ? vga::blue : vga::black;
            cv.rect(4 + 3 * i + (i > 0 ? 1 : 0) + (i > 5 ? 1 : 0), 14 + 4 * j, 2, 2, c);
        }
    }
    cv.disk(23.5, 22.5, 6.5, vga::navy, true);
    cv.shape(
        16, 15, 31, 30,
        [](double x, double y) {
            return std::hypot(x - 23.5, y - 22.5) <= 5 && std::hypot(x - 21.5, y - 21) > 4.2;
        },
        vga::yellow, true);
    return cv;
}

// --- file formats ------------------------------------------------------------------------------
void put16(std::vector<std::uint8_t>& b, unsigned v) {
    b.push_back(static_cast<std::uint8_t>(v & 0xFF));
    b.push_back(static_cast<std::uint8_t>((v >> 8) & 0xFF));
}
void put32(std::vector<std::uint8_t>& b, std::uint32_t v) {
    put16(b, v & 0xFFFF);
    put16(b, v >> 16);
}

void put_info_header(std::vector<std::uint8_t>& b, int w, int h, unsigned compression,
                     std::uint32_t image_size) {
    put32(b, 40);
    put32(b, static_cast<std::uint32_t>(w));
    put32(b, static_cast<std::uint32_t>(h));
    put16(b, 1);
    put16(b, 4);
    put32(b, compression);
    put32(b, image_size);
    put32(b, 2835); // 72 dpi
    put32(b, 2835);
    put32(b, 16);
    put32(b, 0);
    for (unsigned c : kVga) {
        b.push_back(static_cast<std::uint8_t>(c & 0xFF));
        b.push_back(static_cast<std::uint8_t>((c >> 8) & 0xFF));
        b.push_back(static_cast<std::uint8_t>((c >> 16) & 0xFF));
        b.push_back(0);
    }
}

// Length of the run at i in which the pixels alternate a, b, a, b ... (a
// single colour is the case a == b), at most 255.
std::size_t alternating_run(const std::uint8_t* row, std::size_t n, std::size_t i) {
    std::size_t k = 1;
    while (i + k < n && k < 255 && row[i + k] == row[i + (k % 2)]) {
        k++;
    }
    return k;
}

// One row in BI_RLE4: encoded runs where the pixels repeat (a colour, or two
// alternating), absolute stretches elsewhere.
void rle4_row(std::vector<std::uint8_t>& out, const std::uint8_t* row, std::size_t n) {
    std::size_t i = 0;
    while (i < n) {
        std::size_t run = alternating_run(row, n, i);
        if (run >= 4 || n - i < 3) {
            run = std::min(run, n - i);
            out.push_back(static_cast<std::uint8_t>(run));
            const std::uint8_t a = row[i], b = i + 1 < n ? row[i + 1] : row[i];
            out.push_back(static_cast<std::uint8_t>((a << 4) | (run > 1 ? b : a)));
            i += run;
            continue;
        }
        // Absolute: gather pixels until a long run starts (at least 3).
        std::size_t j = i;
        while (j < n && j - i < 254 && (j - i < 3 || alternating_run(row, n, j) < 4)) {
            j++;
        }
        const std::size_t count = j - i;
        out.push_back(0);
        out.push_back(static_cast<std::uint8_t>(count));
        std::size_t bytes = 0;
        for (std::size_t k = 0; k < count; k += 2) {
            const std::uint8_t hi = row[i + k];
            const std::uint8_t lo = k + 1 < count ? row[i + k + 1] : 0;
            out.push_back(static_cast<std::uint8_t>((hi << 4) | lo));
            bytes++;
        }
        if (bytes % 2 != 0) {
            out.push_back(0); // absolute data ends on a 16-bit boundary
        }
        i = j;
    }
}

std::vector<std::uint8_t> write_bmp_rle4(const std::vector<std::uint8_t>& idx, int w, int h) {
    std::vector<std::uint8_t> bits;
    for (int y = h - 1; y >= 0; y--) { // bottom-up
        rle4_row(bits, idx.data() + static_cast<std::size_t>(y * w), static_cast<std::size_t>(w));
        bits.push_back(0);
        bits.push_back(y == 0 ? 1 : 0); // end of line, end of bitmap after the last
    }
    std::vector<std::uint8_t> f;
    const std::uint32_t offset = 14 + 40 + 64;
    f.push_back('B');
    f.push_back('M');
    put32(f, offset + static_cast<std::uint32_t>(bits.size()));
    put32(f, 0);
    put32(f, offset);
    put_info_header(f, w, h, 2 /* BI_RLE4 */, static_cast<std::uint32_t>(bits.size()));
    f.insert(f.end(), bits.begin(), bits.end());
    return f;
}

// Whether the program's own decoder (platform/image) reads a file back as
// drawn: each pixel the VGA colour of its index, opaque; where `opaque` says
// not (an icon's mask), transparent.  Pixels top row first, as drawn.
bool reads_back(const std::optional<zarimek::image::Image>& image,
                const std::vector<std::uint8_t>& idx, const std::vector<bool>* opaque, int w,
                int h) {
    if (!image || image->width != w || image->height != h || image->bits_per_pixel != 4) {
        return false;
    }
    for (std::size_t i = 0; i < idx.size(); i++) {
        const std::uint32_t got = image->pixels[i];
        const bool shown = opaque == nullptr || (*opaque)[i];
        if (shown ? got != (0xFF000000u | kVga[idx[i]]) : (got >> 24) != 0) {
            return false;
        }
    }
    return true;
}

std::vector<std::uint8_t> write_ico(const std::vector<std::uint8_t>& idx,
                                    const std::vector<bool>& opaque, int n) {
    const auto side = static_cast<std::size_t>(n);      // n > 0: the icon's side
    const std::size_t xor_row = side / 2;               // 4 bits a pixel
    const std::size_t and_row = ((side + 31) / 32) * 4; // 1 bit, 32-bit rows
    std::vector<std::uint8_t> image;
    put_info_header(image, n, 2 * n, 0, static_cast<std::uint32_t>((xor_row + and_row) * side));
    for (int y = n - 1; y >= 0; y--) {
        for (int x = 0; x < n; x += 2) {
            auto at = [&](int xx) {
                const auto k = static_cast<std::size_t>(y * n + xx);
                return opaque[k] ? idx[k] : std::uint8_t{0}; // black under the mask
            };
            image.push_back(static_cast<std::uint8_t>((at(x) << 4) | at(x + 1)));
        }
    }
    for (int y = n - 1; y >= 0; y--) {
        std::vector<std::uint8_t> row(and_row, 0);
        for (int x = 0; x < n; x++) {
            if (!opaque[static_cast<std::size_t>(y * n + x)]) {
                row[static_cast<std::size_t>(x / 8)] |= static_cast<std::uint8_t>(0x80 >> (x % 8));
            }
        }
        image.insert(image.end(), row.begin(), row.end());
    }
    std::vector<std::uint8_t> f;
    put16(f, 0);
    put16(f, 1); // icon
    put16(f, 1); // one image
    f.push_back(static_cast<std::uint8_t>(n));
    f.push_back(static_cast<std::uint8_t>(n));
    f.push_back(16); // colours
    f.push_back(0);
    put16(f, 1);
    put16(f, 4);
    put32(f, static_cast<std::uint32_t>(image.size()));
    put32(f, 6 + 16);
    f.insert(f.end(), image.begin(), image.end());
    return f;
}

void write_file(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    if (!out) {
        throw std::runtime_error("cannot write " + path);
    }
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTDIR\n", argv[0]);
        return 2;
    }
    const std::string dir = argv[1];
    try {
        ft_library ft;
        const font_face mincho(ft.lib, {"/usr/share/fonts/opentype/ipafont-mincho/ipam.ttf",
                                        "/usr/share/fonts/truetype/fonts-japanese-mincho.ttf"});
        const font_face gothic(ft.lib, {"/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf",
                                        "/usr/share/fonts/truetype/fonts-japanese-gothic.ttf"});

        const canvas title = draw_title(mincho, gothic);
        const auto title_idx = title.quantised();
        const auto bmp = write_bmp_rle4(title_idx, title.width(), title.height());
        if (!reads_back(zarimek::image::decode_bmp(bmp), title_idx, nullptr, title.width(),
                        title.height())) {
            throw std::runtime_error("the RLE4 picture does not read back as drawn");
        }
        write_file(dir + "/title.bmp", bmp);

        std::vector<bool> opaque;
        const canvas icon = draw_icon(opaque);
        const auto icon_idx = icon.quantised();
        const auto ico = write_ico(icon_idx, opaque, icon.width());
        if (!reads_back(zarimek::image::decode_ico(ico), icon_idx, &opaque, icon.width(),
                        icon.height())) {
            throw std::runtime_error("the icon does not read back as drawn");
        }
        write_file(dir + "/zarimek.ico", ico);

        std::printf("mkart: %s/title.bmp (%zu bytes, %d x %d, RLE4), %s/zarimek.ico\n", dir.c_str(),
                    bmp.size(), title.width(), title.height(), dir.c_str());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "mkart: %s\n", e.what());
        return 1;
    }
    return 0;
}
