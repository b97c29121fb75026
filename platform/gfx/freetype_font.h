// freetype_font.h -- a Font drawn from a font file with FreeType.
#pragma once

#include "platform/gfx/font_lookup.h"
#include "platform/gfx/gfx.h"

#include <memory>
#include <string>

namespace zarimek::gfx {

// Largest pixel size a font is rendered at; larger requests are drawn at
// this size rather than allocating glyph bitmaps of any size asked.
inline constexpr int max_pixel_size = 1024;

// Loads the file at the request's height; nullptr (and a reason) when
// FreeType cannot use it.
std::shared_ptr<const Font> load_freetype_font(const FontFile& file, const FontRequest& request,
                                               std::string* error);

} // namespace zarimek::gfx
