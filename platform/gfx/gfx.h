// gfx.h -- the software drawing under the layer's GDI: a framebuffer, fonts
// found through fontconfig and drawn with FreeType, text in CP932, and the
// few shapes the Windows 3.1 look needs.  Knows nothing of windows or of a
// backend.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zarimek::gfx {

// 0x00RRGGBB.
using Color = std::uint32_t;
inline constexpr Color rgb(unsigned r, unsigned g, unsigned b) {
    return (r << 16) | (g << 8) | b;
}

struct Rect {
    int x = 0, y = 0, w = 0, h = 0;
};

// Whether the pixel (x, y) lies in r: its left and top edges are in, its
// right and bottom edges (x + w, y + h) are out.
constexpr bool contains(const Rect& r, int x, int y) {
    return x >= r.x && y >= r.y && x < r.x + r.w && y < r.y + r.h;
}

// An RGB framebuffer; every drawing call clips to it.
class Surface {
  public:
    Surface() = default;
    Surface(int width, int height, Color fill = 0xFFFFFF);

    int width() const { return width_; }
    int height() const { return height_; }
    Color pixel(int x, int y) const;       // 0 outside
    void set_pixel(int x, int y, Color c); // ignored outside
    const std::vector<Color>& pixels() const { return pixels_; }

    void fill_rect(Rect r, Color c);
    void frame_rect(Rect r, Color c); // one-pixel outline
    void hline(int x, int y, int w, Color c);
    void vline(int x, int y, int h, Color c);
    void dotted_frame(Rect r, Color c); // focus rectangle
    // The ellipse inscribed in r: an outline `width` pixels wide (inward)
    // in `outline`, and the inside in `fill` when there is one.
    void ellipse(Rect r, Color outline, int width, std::optional<Color> fill);
    // Copies a w x h block from src at (sx, sy) to (dx, dy), clipped to both.
    void blit(const Surface& src, int sx, int sy, int w, int h, int dx, int dy);
    // Draws ARGB pixels (alpha 0 skipped), as image::Image holds them.
    void draw_argb(const std::vector<std::uint32_t>& argb, int w, int h, int dx, int dy);

    // PNG of the whole surface; false (and a reason) when it cannot be written.
    bool write_png(const std::string& path, std::string* error = nullptr) const;

  private:
    int width_ = 0;
    int height_ = 0;
    std::vector<Color> pixels_;
};

// PNG of 0xAARRGGBB pixels, top row first (as image::Image holds them), with
// their alpha; false (and a reason) when it cannot be written.
bool write_argb_png(const std::string& path, const std::vector<std::uint32_t>& argb, int width,
                    int height, std::string* error = nullptr);

// What a font is asked for, as LOGFONT carries it.
struct FontRequest {
    std::string face; // CP932 bytes, e.g. "MS 明朝"; may be empty
    int height = -16; // < 0: character height in pixels; > 0: cell height
    int weight = 400;
    std::uint8_t pitch_and_family = 0; // FIXED_PITCH 0x01, FF_ROMAN 0x10, FF_MODERN 0x30 ...
};

// A font ready to draw: the file fontconfig chose, at the asked size.
class Font {
  public:
    virtual ~Font() = default;
    virtual const std::string& file() const = 0;   // the font file used
    virtual const std::string& family() const = 0; // its family name, UTF-8
    virtual int ascent() const = 0;                // pixels above the baseline
    virtual int line_height() const = 0;           // cell height in pixels
    // Advance of a CP932 text: half-width characters one cell, full-width two.
    virtual int text_width(std::string_view sjis) const = 0;
    // Draws a CP932 text with its cell's upper-left corner at (x, y) in `fg`;
    // with `opaque`, the cells are filled with `bg` first.  Nothing is drawn
    // outside the cells (text_width x line_height); a byte sequence that is
    // not CP932 is a hollow half-width box.
    virtual void draw(Surface& s, int x, int y, std::string_view sjis, Color fg, bool opaque,
                      Color bg) const = 0;
};

// Finds a font for the request: the face by name where it is installed,
// otherwise a fixed-pitch Japanese font of the family (IPAMincho for Roman,
// IPAGothic otherwise), otherwise any Japanese font, and failing that any
// font at all.  Fonts are cached by request.  Returns nullptr only when no
// font at all can be loaded; the reason then goes to *error.
std::shared_ptr<const Font> open_font(const FontRequest& request, std::string* error = nullptr);

// Whether fontconfig knows any font that covers Japanese.
bool japanese_font_installed();

// The system font: a 16-pixel Japanese Gothic (IPAGothic), 8 x 16 cells.
std::shared_ptr<const Font> system_font();

} // namespace zarimek::gfx
