// cp932.cpp -- CP932 <-> UTF-8 through the C library's iconv ("CP932").
//
// Converted one character at a time, so that a bad sequence costs only that
// character (to_utf8) or refuses the whole text (from_utf8).
#include "platform/text/cp932.h"

#include "platform/text/utf8.h"

#include <cerrno>
#include <iconv.h>
#include <stdexcept>

namespace zarimek::cp932 {
namespace {

class Converter {
  public:
    Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {
        if (cd_ == reinterpret_cast<iconv_t>(-1)) {
            throw std::runtime_error(std::string("iconv cannot convert ") + from + " to " + to);
        }
    }
    ~Converter() { iconv_close(cd_); }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    // Converts one whole input unit; false when it does not convert.
    bool convert(std::string_view in, std::string& out) {
        iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        char buf[16];
        char* src = const_cast<char*>(in.data());
        std::size_t src_left = in.size();
        char* dst = buf;
        std::size_t dst_left = sizeof buf;
        if (iconv(cd_, &src, &src_left, &dst, &dst_left) == static_cast<std::size_t>(-1) ||
            src_left != 0) {
            return false;
        }
        out.append(buf, static_cast<std::size_t>(dst - buf));
        return true;
    }

  private:
    iconv_t cd_;
};

} // namespace

std::string to_utf8(std::string_view sjis) {
    static Converter conv("UTF-8", "CP932");
    std::string out;
    std::size_t i = 0;
    while (i < sjis.size()) {
        const auto lead = static_cast<unsigned char>(sjis[i]);
        std::size_t n = char_length(lead);
        if (i + n > sjis.size()) {
            n = 1;
        }
        if (!conv.convert(sjis.substr(i, n), out)) {
            out += "\xEF\xBF\xBD"; // U+FFFD
        }
        i += n;
    }
    return out;
}

std::optional<std::string> from_utf8(std::string_view utf8) {
    static Converter conv("CP932", "UTF-8");
    std::string out;
    std::size_t i = 0;
    while (i < utf8.size()) {
        const text::Utf8Unit u = text::next_utf8(utf8, i);
        if (!u.valid || !conv.convert(utf8.substr(i, u.bytes), out)) {
            return std::nullopt;
        }
        i += u.bytes;
    }
    return out;
}

} // namespace zarimek::cp932
