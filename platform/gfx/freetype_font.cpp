// freetype_font.cpp -- glyphs rendered anti-aliased by FreeType, laid out in
// the fixed cells of a Japanese DBCS font: a one-byte character takes half
// the character height, a two-byte character the whole of it.
#include "platform/gfx/freetype_font.h"

#include "platform/gfx/sjis_text.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include FT_TRUETYPE_TABLES_H

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <mutex>
#include <unordered_map>
#include <vector>

namespace zarimek::gfx {
namespace {

// The process's FreeType library; FreeType wants face creation serialised.
struct Library {
    // Stays null when initialisation fails; load_freetype_font tests it before any face is made.
    FT_Library handle = nullptr;
    // Held round FT_New_Face and FT_Done_Face. Rendering does not take it: each font guards its
    // own face with lock_.
    std::mutex lock;
    Library() {
        if (FT_Init_FreeType(&handle) != 0) {
            handle = nullptr;
        }
    }
    ~Library() {
        if (handle) {
            FT_Done_FreeType(handle);
        }
    }
    Library(const Library&) = delete;
    Library& operator=(const Library&) = delete;
};

// Shared by every face, so that fonts still cached when the process exits
// are closed before the library itself.
std::shared_ptr<Library> library() {
    static const auto lib = std::make_shared<Library>();
    return lib;
}

// Closes a face under the library's lock. The shared pointer it carries keeps the library alive
// until the face is gone, whichever of the two is let go first.
struct FaceDeleter {
    std::shared_ptr<Library> lib;
    void operator()(FT_Face f) const {
        std::lock_guard guard(lib->lock);
        FT_Done_Face(f);
    }
};
using FacePtr = std::unique_ptr<FT_FaceRec_, FaceDeleter>;

// A rendered glyph: 8-bit coverage, placed relative to the pen on the baseline.
struct Glyph {
    bool missing = false; // the font has no glyph for the character
    // left runs from the pen to the first column, top from the baseline up to the first row; both
    // are in whole pixels.
    int left = 0, top = 0, width = 0, rows = 0;
    // Whole pixels; used to centre the glyph in its cell, not to move the pen.
    int advance = 0;
    // width x rows bytes, top row first, without padding; empty for a blank or missing glyph.
    std::vector<std::uint8_t> coverage;
};

// Mixes fg over dst with coverage a, 0 to 255, one 8-bit channel at a time. Adding 127 rounds the
// division: black on white at a = 128 gives (255 * 127 + 127) / 255 = 127 per channel.
Color blend(Color dst, Color fg, unsigned a) {
    Color out = 0;
    for (int shift = 0; shift <= 16; shift += 8) {
        const unsigned f = (fg >> shift) & 0xFF, d = (dst >> shift) & 0xFF;
        out |= ((f * a + d * (255 - a) + 127) / 255) << shift;
    }
    return out;
}

// Size and metrics are fixed at construction; what changes later is the glyph cache and the face's
// glyph slot, both under lock_. text_width and the plain getters touch neither and need no lock.
class FreetypeFont final : public Font {
  public:
    FreetypeFont(FacePtr face, FontFile file, int pixel_size, int ascent, int line_height,
                 bool embolden)
        : face_(std::move(face)), file_(std::move(file)), pixel_size_(pixel_size), ascent_(ascent),
          line_height_(line_height), half_cell_(std::max(1, pixel_size / 2)), embolden_(embolden) {}

    const std::string& file() const override { return file_.path; }
    const std::string& family() const override { return file_.family; }
    int ascent() const override { return ascent_; }
    int line_height() const override { return line_height_; }

    int text_width(std::string_view sjis) const override {
        // Summed in 64 bits, since a long text of wide cells can exceed an int; the result then
        // stops at INT32_MAX.
        std::int64_t width = 0;
        for (std::size_t pos = 0; pos < sjis.size();) {
            const SjisChar c = next_sjis_char(sjis, pos);
            width += std::int64_t{c.cells} * half_cell_;
            pos += c.bytes;
        }
        return static_cast<int>(std::min<std::int64_t>(width, INT32_MAX));
    }

    void draw(Surface& s, int x, int y, std::string_view sjis, Color fg, bool opaque,
              Color bg) const override {
        const int width = text_width(sjis);
        if (opaque) {
            s.fill_rect({x, y, width, line_height_}, bg);
        }
        // Ink stays inside the text's cells, as the opaque background does.
        const std::int64_t clip_x0 = std::max<std::int64_t>(x, 0);
        const std::int64_t clip_y0 = std::max<std::int64_t>(y, 0);
        const std::int64_t clip_x1 = std::min<std::int64_t>(std::int64_t{x} + width, s.width());
        const std::int64_t clip_y1 =
            std::min<std::int64_t>(std::int64_t{y} + line_height_, s.height());
        // Nothing would show, so leave before taking the lock or rendering any glyph.
        if (clip_x0 >= clip_x1 || clip_y0 >= clip_y1) {
            return;
        }
        // Held for the whole loop: the glyph cache is filled on the way, and the face has a single
        // glyph slot that each render overwrites.
        std::lock_guard guard(lock_);
        std::int64_t pen = x;
        // Ends at the right clip edge, so characters beyond it are not rendered.
        for (std::size_t pos = 0; pos < sjis.size() && pen < clip_x1;) {
            const SjisChar c = next_sjis_char(sjis, pos);
            pos += c.bytes;
            const int cell = c.cells * half_cell_;
            // A cell wholly left of the clip is not rendered, but the pen still moves past it.
            if (pen + cell > clip_x0) {
                const Glyph* g = c.decoded() ? &glyph(c) : nullptr;
                if (!g || g->missing) {
                    draw_box(s, pen, y, cell, fg);
                } else {
                    // Centre the glyph's own advance in its cell.
                    const std::int64_t gx = pen + (cell - g->advance) / 2 + g->left;
                    // top counts upwards from the baseline while y grows downwards: with y = 10,
                    // ascent 14 and top 12, the first row lands on 12.
                    const std::int64_t gy = std::int64_t{y} + ascent_ - g->top;
                    for (int row = 0; row < g->rows; ++row) {
                        const std::int64_t py = gy + row;
                        if (py < clip_y0 || py >= clip_y1) {
                            continue;
                        }
                        for (int col = 0; col < g->width; ++col) {
                            const std::int64_t px = gx + col;
                            const unsigned a = g->coverage[static_cast<std::size_t>(row) *
                                                               static_cast<std::size_t>(g->width) +
                                                           static_cast<std::size_t>(col)];
                            // The clip is that of the whole text, not of one cell, so a glyph may
                            // overhang its neighbour's cell but not the ends of the text.
                            if (a == 0 || px < clip_x0 || px >= clip_x1) {
                                continue;
                            }
                            const int ix = static_cast<int>(px), iy = static_cast<int>(py);
                            s.set_pixel(ix, iy, a == 255 ? fg : blend(s.pixel(ix, iy), fg, a));
                        }
                    }
                }
            }
            pen += cell;
        }
    }

  private:
    // The stand-in for a character that cannot be drawn: an outlined box.
    void draw_box(Surface& s, std::int64_t pen, int y, int cell, Color fg) const {
        // An eighth of the line is left free above and below: a 16-pixel line and an 8-pixel cell
        // give a box 6 wide and 12 high.
        const int inset_y = std::max(1, line_height_ / 8);
        const Rect box{static_cast<int>(pen) + 1, y + inset_y, std::max(1, cell - 2),
                       std::max(1, line_height_ - 2 * inset_y)};
        s.frame_rect(box, fg);
    }

    // The caller must hold lock_. Each CP932 code is rendered on first use and then kept, missing
    // glyphs included, so a failed one is not tried again. The reference survives later
    // insertions, as unordered_map does not move its elements.
    const Glyph& glyph(const SjisChar& c) const {
        auto [it, inserted] = glyphs_.try_emplace(c.code);
        if (inserted) {
            it->second = render(c.unicode);
        }
        return it->second;
    }

    Glyph render(char32_t unicode) const {
        Glyph g;
        FT_Face face = face_.get();
        const FT_UInt index = FT_Get_Char_Index(face, unicode);
        // Index 0 means the font does not map the character. A space is let through, so that a
        // font without one does not show a box for it.
        if (index == 0 && unicode != U' ') {
            g.missing = true;
            return g;
        }
        // Embedded bitmaps are refused so that the outline is loaded, which the emboldening and
        // the grey rendering below work on.
        if (FT_Load_Glyph(face, index, FT_LOAD_DEFAULT | FT_LOAD_NO_BITMAP) != 0) {
            g.missing = true;
            return g;
        }
        FT_GlyphSlot slot = face->glyph;
        // The advance is in 1/64 pixel, and adding 32 rounds it: 500 becomes 532 >> 6 = 8.
        g.advance = static_cast<int>((slot->advance.x + 32) >> 6);
        // The strength is also in 1/64 pixel: a 24th of the size, but at least one pixel. Size 48
        // gives 128, two pixels; size 16 would give 42 and is raised to 64. This must come before
        // FT_Render_Glyph, which replaces the outline by a bitmap.
        if (embolden_ && slot->format == FT_GLYPH_FORMAT_OUTLINE) {
            FT_Outline_Embolden(&slot->outline, std::max<FT_Pos>(64, pixel_size_ * 64 / 24));
        }
        if (slot->format != FT_GLYPH_FORMAT_BITMAP &&
            FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) {
            g.missing = true;
            return g;
        }
        const FT_Bitmap& bm = slot->bitmap;
        if (bm.pixel_mode != FT_PIXEL_MODE_GRAY) {
            return g; // blank: nothing this renderer can blend
        }
        g.left = slot->bitmap_left;
        g.top = slot->bitmap_top;
        g.width = static_cast<int>(bm.width);
        g.rows = static_cast<int>(bm.rows);
        g.coverage.resize(static_cast<std::size_t>(g.width) * static_cast<std::size_t>(g.rows));
        for (int row = 0; row < g.rows; ++row) {
            // Copied row by row because pitch, the step between rows, can differ from the width.
            // The copy is needed because the next glyph loaded reuses the slot's buffer.
            const unsigned char* src = bm.buffer + static_cast<std::ptrdiff_t>(row) * bm.pitch;
            std::copy_n(src, g.width,
                        g.coverage.begin() + static_cast<std::ptrdiff_t>(row) * g.width);
        }
        return g;
    }

    FacePtr face_;
    FontFile file_;
    int pixel_size_;
    int ascent_;
    int line_height_;
    // Width of a one-byte character, half the pixel size rounded down: size 15 gives 7, and a
    // two-byte character then takes 14.
    int half_cell_;
    bool embolden_;
    mutable std::mutex lock_;
    mutable std::unordered_map<std::uint16_t, Glyph> glyphs_;
};

} // namespace

std::shared_ptr<const Font> load_freetype_font(const FontFile& file, const FontRequest& request,
                                               std::string* error) {
    auto fail = [&](const std::string& why) -> std::shared_ptr<const Font> {
        if (error) {
            *error = file.path + ": " + why;
        }
        return nullptr;
    };
    const std::shared_ptr<Library> lib = library();
    if (!lib->handle) {
        return fail("FreeType cannot be initialised");
    }
    FT_Face raw = nullptr;
    {
        // The lock is confined to this block: FaceDeleter takes the same mutex, so a failure
        // return further down would deadlock if it were still held.
        std::lock_guard guard(lib->lock);
        if (FT_New_Face(lib->handle, file.path.c_str(), file.index, &raw) != 0) {
            return fail("FreeType cannot open this font file");
        }
    }
    FacePtr face(raw, FaceDeleter{lib});
    // units_per_EM is a divisor in the metrics below, so zero is refused here.
    if (!FT_IS_SCALABLE(face.get()) || face->units_per_EM == 0) {
        return fail("not a scalable font");
    }

    // The cell is the font's line as its horizontal header gives it; for the
    // Japanese fonts this is the em square, as in the Windows DBCS fonts,
    // whereas their OS/2 Windows metrics leave room for clipping-free accents.
    const double em = face->units_per_EM;
    double asc = face->ascender;
    // The descender is negative below the baseline; negated, it adds to the ascent.
    double desc = -face->descender;
    if (asc + desc <= 0) {
        if (const auto* os2 =
                static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face.get(), FT_SFNT_OS2));
            os2 && os2->version != 0xFFFF) {
            // usWinDescent already counts downwards as a positive number, so it is not negated.
            asc = os2->usWinAscent;
            desc = os2->usWinDescent;
        }
    }
    if (asc + desc <= 0) {
        asc = em;
        desc = 0;
    }

    // Negative: the character height, which is the em; positive: the cell
    // height; zero: the system font's size.
    int pixel_size = 16;
    if (request.height < 0) {
        // Limited before it is negated, because negating the lowest int would overflow.
        pixel_size = -std::max(request.height, -max_pixel_size);
    } else if (request.height > 0) {
        const double h = std::min(request.height, max_pixel_size);
        // Scales the em so that ascent plus descent fill the cell: a height of 20 with an em of
        // 1000 and a line of 1250 units gives size 16.
        pixel_size = std::max(1, static_cast<int>(std::lround(h * em / (asc + desc))));
    }
    // A font whose line is shorter than its em can come out above the limit in the cell-height
    // case.
    pixel_size = std::clamp(pixel_size, 1, max_pixel_size);
    if (FT_Set_Pixel_Sizes(face.get(), 0, static_cast<FT_UInt>(pixel_size)) != 0) {
        return fail("FreeType cannot scale it to " + std::to_string(pixel_size) + " pixels");
    }
    const int ascent = static_cast<int>(std::lround(asc * pixel_size / em));
    // A cell height asked for is kept as it is, so rounding the pixel size cannot change the line
    // spacing.
    const int line_height =
        request.height > 0
            ? std::min(request.height, max_pixel_size)
            : std::max(1, static_cast<int>(std::lround((asc + desc) * pixel_size / em)));
    // Weights from 600 up are thickened artificially, unless the face is already bold and would be
    // thickened twice.
    const bool embolden = request.weight >= 600 && (face->style_flags & FT_STYLE_FLAG_BOLD) == 0;
    return std::make_shared<FreetypeFont>(std::move(face), file, pixel_size, ascent, line_height,
                                          embolden);
}

} // namespace zarimek::gfx
