// cp932.cpp -- CP932 <-> UTF-8 through the C library's iconv ("CP932").
//
// A text is converted whole in one call; one that holds a byte sequence
// that is not CP932 is converted again one character at a time, so that a
// bad sequence costs only that character (to_utf8).  from_utf8 refuses the
// whole text.
#include "text/cp932.h"

#include "text/utf8.h"

#include <cerrno>
#include <iconv.h>
#include <stdexcept>

namespace zarimek::cp932 {
namespace {

class iconv_converter {
  public:
    iconv_converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {
        if (cd_ == reinterpret_cast<iconv_t>(-1)) {
            throw std::runtime_error(std::string("iconv cannot convert ") + from + " to " + to);
        }
    }
    ~iconv_converter() { iconv_close(cd_); }
    iconv_converter(const iconv_converter&) = delete;
    iconv_converter& operator=(const iconv_converter&) = delete;

    // Appends the conversion of all of `in` to `out`; false, with `out` as
    // it was, when some of it does not convert.  Neither way makes more than
    // 3 bytes of one.
    bool convert(std::string_view in, std::string& out) {
        iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        const std::size_t start = out.size();
        out.resize(start + 3 * in.size());
        char* src = const_cast<char*>(in.data());
        std::size_t src_left = in.size();
        char* dst = out.data() + start;
        std::size_t dst_left = out.size() - start;
        const bool whole =
            iconv(cd_, &src, &src_left, &dst, &dst_left) != static_cast<std::size_t>(-1) &&
            src_left == 0;
        out.resize(whole ? static_cast<std::size_t>(dst - out.data()) : start);
        return whole;
    }

  private:
    iconv_t cd_;
};

} // namespace

std::string to_utf8(std::string_view sjis) {
    static iconv_converter conv("UTF-8", "CP932");
    std::string out;
    if (conv.convert(sjis, out)) {
        return out;
    }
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
    static iconv_converter conv("CP932", "UTF-8");
    std::string out;
    std::size_t i = 0;
    while (i < utf8.size()) {
        const text::utf8_unit u = text::next_utf8(utf8, i);
        if (!u.valid || !conv.convert(utf8.substr(i, u.bytes), out)) {
            return std::nullopt;
        }
        i += u.bytes;
    }
    return out;
}

} // namespace zarimek::cp932
