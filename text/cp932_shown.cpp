// cp932_shown.cpp -- from_utf8_shown: UTF-8 to CP932 a character at a
// time, the geta mark for what does not convert.  Built over from_utf8, so
// both converters (iconv's, the table's) give it.
#include "text/cp932.h"

#include "text/utf8.h"

namespace zarimek::cp932 {

std::string from_utf8_shown(std::string_view utf8) {
    std::string out;
    for (std::size_t i = 0; i < utf8.size();) {
        const text::utf8_unit u = text::next_utf8(utf8, i);
        const std::optional<std::string> one =
            u.valid ? from_utf8(utf8.substr(i, u.bytes)) : std::nullopt;
        out += one ? *one : std::string("\x81\xAC"); // 〓
        i += u.bytes;
    }
    return out;
}

} // namespace zarimek::cp932
