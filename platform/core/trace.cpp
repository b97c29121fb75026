// trace.cpp -- the JSON lines of ZARIMEK_TRACE.
#include "platform/core/trace.h"
#include "text/messages.h"

#include "platform/core/report.h"
#include "text/cp932.h"

#include <cerrno>
#include <cstring>

#include <array>

namespace zarimek::win {

// Writes the run's events as JSON lines to one file, or nowhere when no file is open. The event
// methods build a whole object, turning CP932 names and texts into UTF-8 before quoting them, and
// hand it to line(), which alone touches the file. Opening again closes the earlier file first,
// and a failed write closes it for good, so later events are dropped quietly.
bool Trace::open(const std::string& path) {
    file_.reset();
    if (path.empty()) {
        return true;
    }
    file_.reset(std::fopen(path.c_str(), "w"));
    path_ = path;
    return file_ != nullptr;
}

void Trace::line(const std::string& json) {
    if (!file_) {
        return;
    }
    // Flushed each line: a run that dies still leaves its trace.  A write
    // that fails (a full disk, /dev/full) is said once, and the run goes on
    // without the trace.
    errno = 0;
    // Stops at the first step that fails, so errno still belongs to that step. A full disk may
    // show only at fflush, since fwrite can succeed by filling the buffer.
    const bool written = std::fwrite(json.data(), 1, json.size(), file_.get()) == json.size() &&
                         std::fputc('\n', file_.get()) != EOF && std::fflush(file_.get()) == 0;
    if (!written) {
        // Saved before the reset, whose fclose may change errno.
        const int error = errno;
        file_.reset();
        report(text::fill(text::tr("cannot write the trace {1}: {2}; running without it"),
                          {path_, error != 0 ? std::strerror(error) : text::tr("write failed")}));
    }
}

void Trace::dialog(std::string_view name) {
    line(R"({"ev":"dialog","template":)" + json_string(cp932::to_utf8(name)) + "}");
}

void Trace::end_dialog(std::string_view name, int value) {
    line(R"({"ev":"enddialog","template":)" + json_string(cp932::to_utf8(name)) + R"(,"value":)" +
         std::to_string(value) + "}");
}

void Trace::text_out(std::string_view window_name, int x, int y, unsigned rgb,
                     std::string_view face, int height, std::string_view sjis_text) {
    // line() would drop the event anyway; returning here spares converting the text.
    if (!file_) {
        return;
    }
    // Six hex digits and the NUL fit because the mask keeps 24 bits: 0xFF gives "0000ff".
    std::array<char, 8> color{};
    std::snprintf(color.data(), color.size(), "%06x", rgb & 0xFFFFFFu);
    line(R"({"ev":"textout","window":)" + json_string(cp932::to_utf8(window_name)) + R"(,"x":)" +
         std::to_string(x) + R"(,"y":)" + std::to_string(y) + R"(,"color":")" + color.data() +
         R"(","face":)" + json_string(cp932::to_utf8(face)) + R"(,"height":)" +
         std::to_string(height) + R"(,"text":)" + json_string(cp932::to_utf8(sjis_text)) + "}");
}

void Trace::bit_blt(std::string_view window_name, int x, int y, int w, int h) {
    line(R"({"ev":"bitblt","window":)" + json_string(cp932::to_utf8(window_name)) + R"(,"x":)" +
         std::to_string(x) + R"(,"y":)" + std::to_string(y) + R"(,"w":)" + std::to_string(w) +
         R"(,"h":)" + std::to_string(h) + "}");
}

void Trace::ellipse(std::string_view window_name, int x, int y, int w, int h, unsigned rgb,
                    int width) {
    std::array<char, 8> color{};
    std::snprintf(color.data(), color.size(), "%06x", rgb & 0xFFFFFFu);
    // The colour gets its quotes from the literals around it, not from json_string; hex digits
    // need no escaping.
    line(R"({"ev":"ellipse","window":)" + json_string(cp932::to_utf8(window_name)) + R"(,"x":)" +
         std::to_string(x) + R"(,"y":)" + std::to_string(y) + R"(,"w":)" + std::to_string(w) +
         R"(,"h":)" + std::to_string(h) + R"(,"color":")" + color.data() + R"(","width":)" +
         std::to_string(width) + "}");
}

// run() calls this before stop_layer(), with the code it returns, so refused backend input is
// traced as 3.
void Trace::exit(int code) {
    line(R"({"ev":"exit","code":)" + std::to_string(code) + "}");
}

} // namespace zarimek::win
