// surface.cpp -- the RGB framebuffer and its clipped shapes.
#include "platform/gfx/gfx.h"

#include <algorithm>
#include <cstdint>

namespace zarimek::gfx {
namespace {

// The part of r inside a width x height area, computed in 64 bits so that
// huge or negative rectangles cannot overflow; empty when nothing is left.
struct Span {
    // The far edges lie one past the last pixel, so a default Span, all zeros, is empty.
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0; // half-open
    bool empty() const { return x0 >= x1 || y0 >= y1; }
};

Span clip(Rect r, int width, int height) {
    // A negative size is not turned around: it counts as empty, like zero.
    if (r.w <= 0 || r.h <= 0) {
        return {};
    }
    // With x = -3 and w = 10 on a surface 5 wide, x0 becomes 0 and x1 becomes min(7, 5) = 5.
    const std::int64_t x0 = std::max<std::int64_t>(r.x, 0);
    const std::int64_t y0 = std::max<std::int64_t>(r.y, 0);
    const std::int64_t x1 = std::min<std::int64_t>(std::int64_t{r.x} + r.w, width);
    const std::int64_t y1 = std::min<std::int64_t>(std::int64_t{r.y} + r.h, height);
    if (x0 >= x1 || y0 >= y1) {
        return {};
    }
    return {static_cast<int>(x0), static_cast<int>(y0), static_cast<int>(x1), static_cast<int>(y1)};
}

} // namespace

// Pixels lie row by row from the top, pixel (x, y) at index y * width_ + x, with the top byte of
// each value zero. The buffer is sized from width_ and height_, so the class must declare those
// two before pixels_.
Surface::Surface(int width, int height, Color fill)
    : width_(std::max(width, 0)), height_(std::max(height, 0)),
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_),
              fill & 0xFFFFFF) {
    // A 0 x 5 request becomes 0 x 0, so a surface without pixels has no side left that looks
    // usable.
    if (width_ == 0 || height_ == 0) {
        width_ = height_ = 0;
        pixels_.clear();
    }
}

Color Surface::pixel(int x, int y) const {
    // A read outside gives 0, which a caller cannot tell from a black pixel.
    if (x < 0 || y < 0 || x >= width_ || y >= height_) {
        return 0;
    }
    return pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
                   static_cast<std::size_t>(x)];
}

void Surface::set_pixel(int x, int y, Color c) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) {
        return;
    }
    pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
            static_cast<std::size_t>(x)] = c & 0xFFFFFF;
}

void Surface::fill_rect(Rect r, Color c) {
    const Span s = clip(r, width_, height_);
    if (s.empty()) {
        return;
    }
    for (int y = s.y0; y < s.y1; ++y) {
        // The row offset is multiplied as ptrdiff_t, since y * width_ could overflow an int on a
        // very large surface.
        auto row = pixels_.begin() + static_cast<std::ptrdiff_t>(y) * width_;
        std::fill(row + s.x0, row + s.x1, c & 0xFFFFFF);
    }
}

void Surface::hline(int x, int y, int w, Color c) {
    fill_rect({x, y, w, 1}, c);
}

void Surface::vline(int x, int y, int h, Color c) {
    fill_rect({x, y, 1, h}, c);
}

// Tests every visible pixel of the bounding box against two ellipses. For a 10 x 10 box at (0, 0)
// and width 1, pixel (0, 5) gives 0.9² + 0.1² = 0.82, inside the full ellipse; with the half-axes
// shrunk to 4, dx alone is -1.125, so it is outline. Without a fill, the interior keeps its old
// pixels.
void Surface::ellipse(Rect r, Color outline, int width, std::optional<Color> fill) {
    if (r.w <= 0 || r.h <= 0 || width < 1) {
        return;
    }
    // A pixel belongs to the ellipse when its centre lies in it; to the
    // outline when it lies outside the ellipse `width` pixels smaller.
    const double cx = r.x + r.w / 2.0;
    const double cy = r.y + r.h / 2.0;
    const auto inside = [&](int px, int py, double shrink) {
        const double a = r.w / 2.0 - shrink;
        const double b = r.h / 2.0 - shrink;
        // An outline as thick as a half-axis leaves no inner ellipse, so the whole shape is
        // outline; this also keeps the divisions below away from zero.
        if (a <= 0 || b <= 0) {
            return false;
        }
        const double dx = (px + 0.5 - cx) / a;
        const double dy = (py + 0.5 - cy) / b;
        return dx * dx + dy * dy <= 1.0;
    };
    const int right = static_cast<int>(std::min<std::int64_t>(std::int64_t{r.x} + r.w, INT32_MAX));
    const int bottom = static_cast<int>(std::min<std::int64_t>(std::int64_t{r.y} + r.h, INT32_MAX));
    for (int py = std::max(r.y, 0); py < std::min(bottom, height_); ++py) {
        for (int px = std::max(r.x, 0); px < std::min(right, width_); ++px) {
            if (!inside(px, py, 0)) {
                continue;
            }
            if (!inside(px, py, width)) {
                set_pixel(px, py, outline);
            } else if (fill) {
                set_pixel(px, py, *fill);
            }
        }
    }
}

// The four lines are clipped one by one in fill_rect, so an edge outside the surface vanishes
// instead of moving to the border. Corners are painted twice, which is harmless with a plain
// overwrite.
void Surface::frame_rect(Rect r, Color c) {
    if (r.w <= 0 || r.h <= 0) {
        return;
    }
    hline(r.x, r.y, r.w, c);
    vline(r.x, r.y, r.h, c);
    // With a height of 1 the bottom edge is the top edge, already drawn. Otherwise a bottom capped
    // at INT32_MAX still draws nothing, because the last row of a surface is at most INT32_MAX -
    // 1.
    if (r.h > 1) {
        hline(r.x, static_cast<int>(std::min<std::int64_t>(std::int64_t{r.y} + r.h - 1, INT32_MAX)),
              r.w, c);
    }
    if (r.w > 1) {
        vline(static_cast<int>(std::min<std::int64_t>(std::int64_t{r.x} + r.w - 1, INT32_MAX)), r.y,
              r.h, c);
    }
}

void Surface::dotted_frame(Rect r, Color c) {
    const Span s = clip(r, width_, height_);
    if (s.empty()) {
        return;
    }
    // Every other pixel, counted from the rectangle's corner, so that the
    // pattern does not depend on how much of it is clipped away.
    const std::int64_t right = std::int64_t{r.x} + r.w - 1;
    const std::int64_t bottom = std::int64_t{r.y} + r.h - 1;
    auto dot = [&](int x, int y) {
        // With r.x = -3 and r.y = 0, pixel (0, 0) is 3 steps from the corner and stays blank,
        // while (1, 0) is 4 steps away and is drawn.
        if (((std::int64_t{x} - r.x) + (std::int64_t{y} - r.y)) % 2 == 0) {
            set_pixel(x, y, c);
        }
    };
    for (int x = s.x0; x < s.x1; ++x) {
        // s.y0 is the larger of r.y and 0, so this fails just when the top edge lies above the
        // surface. The other three edges are tested in the same way, and a passed test also means
        // that the 64-bit edge fits an int.
        if (r.y >= s.y0) {
            dot(x, r.y);
        }
        if (bottom < s.y1) {
            dot(x, static_cast<int>(bottom));
        }
    }
    for (int y = s.y0; y < s.y1; ++y) {
        if (r.x >= s.x0) {
            dot(r.x, y);
        }
        if (right < s.x1) {
            dot(static_cast<int>(right), y);
        }
    }
}

void Surface::blit(const Surface& src, int sx, int sy, int w, int h, int dx, int dy) {
    if (w <= 0 || h <= 0) {
        return;
    }
    // Clip the source block to the source, moving the destination with it,
    // then the destination block to this surface, moving the source with it.
    std::int64_t x0 = sx, y0 = sy, x1 = std::int64_t{sx} + w, y1 = std::int64_t{sy} + h;
    std::int64_t ox = std::int64_t{dx} - sx, oy = std::int64_t{dy} - sy; // dst = src + offset
    x0 = std::max<std::int64_t>(x0, 0);
    y0 = std::max<std::int64_t>(y0, 0);
    x1 = std::min<std::int64_t>(x1, src.width_);
    y1 = std::min<std::int64_t>(y1, src.height_);
    // The destination column x + ox must lie in 0 to width_ - 1, which bounds x by -ox below and
    // width_ - ox above.
    x0 = std::max<std::int64_t>(x0, -ox);
    y0 = std::max<std::int64_t>(y0, -oy);
    x1 = std::min<std::int64_t>(x1, width_ - ox);
    y1 = std::min<std::int64_t>(y1, height_ - oy);
    if (x0 >= x1 || y0 >= y1) {
        return;
    }
    const auto cols = static_cast<std::size_t>(x1 - x0);
    auto copy_row = [&](const std::vector<Color>& from, std::int64_t y) {
        const auto s = from.begin() + static_cast<std::ptrdiff_t>(y * src.width_ + x0);
        const auto d = pixels_.begin() + static_cast<std::ptrdiff_t>((y + oy) * width_ + (x0 + ox));
        std::copy_n(s, cols, d);
    };
    // Copying straight down by one row would read rows already overwritten and repeat the first
    // one through the block. The snapshot takes the whole buffer, however small the block is.
    if (&src == this) {
        // Overlapping blocks within one surface: copy from a snapshot.
        const std::vector<Color> snapshot = pixels_;
        for (std::int64_t y = y0; y < y1; ++y) {
            copy_row(snapshot, y);
        }
    } else {
        for (std::int64_t y = y0; y < y1; ++y) {
            copy_row(src.pixels_, y);
        }
    }
}

// Expects rows of w pixels with straight alpha in the top byte. A buffer longer than w * h is
// accepted and its surplus ignored.
void Surface::draw_argb(const std::vector<std::uint32_t>& argb, int w, int h, int dx, int dy) {
    if (w <= 0 || h <= 0 ||
        argb.size() < static_cast<std::size_t>(w) * static_cast<std::size_t>(h)) {
        return; // not the image its size claims: draw nothing rather than overread
    }
    const Span s = clip({dx, dy, w, h}, width_, height_);
    for (int y = s.y0; y < s.y1; ++y) {
        for (int x = s.x0; x < s.x1; ++x) {
            // s starts no earlier than (dx, dy) and ends within w x h, so both differences are
            // valid indexes into the image.
            const std::uint32_t p =
                argb[static_cast<std::size_t>(y - dy) * static_cast<std::size_t>(w) +
                     static_cast<std::size_t>(x - dx)];
            const std::uint32_t a = p >> 24;
            if (a == 0) {
                continue;
            }
            Color& d = pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
                               static_cast<std::size_t>(x)];
            if (a == 0xFF) {
                d = p & 0xFFFFFF;
                continue;
            }
            Color out = 0;
            for (int shift = 0; shift <= 16; shift += 8) {
                const std::uint32_t sc = (p >> shift) & 0xFF, dc = (d >> shift) & 0xFF;
                // Adding 127 rounds to the nearest value: source 255 over 0 at alpha 128 gives
                // (32640 + 127) / 255 = 128. The result never exceeds 255, so no channel spills
                // into the next.
                out |= ((sc * a + dc * (255 - a) + 127) / 255) << shift;
            }
            d = out;
        }
    }
}

} // namespace zarimek::gfx
