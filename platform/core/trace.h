// trace.h -- ZARIMEK_TRACE: one JSON line per dialog opened and ended, per
// TextOut and BitBlt into a window, and for the exit code.
#pragma once

#include "text/json_string.h"

#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

namespace zarimek::win {

class Trace {
  public:
    // Empty path: no trace.  False (and nothing traced) when it cannot be opened.
    bool open(const std::string& path);
    bool enabled() const { return file_ != nullptr; }

    void dialog(std::string_view name);
    void end_dialog(std::string_view name, int value);
    // `window_name`, `face` and `sjis_text` are CP932; the trace holds UTF-8.
    void text_out(std::string_view window_name, int x, int y, unsigned rgb, std::string_view face,
                  int height, std::string_view sjis_text);
    void bit_blt(std::string_view window_name, int x, int y, int w, int h);
    // An ellipse in the box (x, y, w, h), its outline `rgb` (0xRRGGBB) and
    // `width` pixels wide.
    void ellipse(std::string_view window_name, int x, int y, int w, int h, unsigned rgb, int width);
    void exit(int code);

  private:
    void line(const std::string& json);
    struct Closer {
        void operator()(std::FILE* f) const { std::fclose(f); }
    };
    std::unique_ptr<std::FILE, Closer> file_;
    std::string path_;
};

// A JSON string literal, quotes included, of UTF-8 text.
using text::json_string;

} // namespace zarimek::win
