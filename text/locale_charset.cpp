// locale_charset.cpp -- the locale's character set and the conversion into
// it.
//
// The texts for the terminal are put together in UTF-8; a run whose locale is EUC-JP or
// Shift_JIS converts them on the way out, with iconv, a character at a time
// where one does not convert.  The escapes of colour are ASCII, which both
// sets keep as they are.
#include "text/locale_charset.h"

#include "text/utf8.h"

#include <clocale>
#include <cstdlib>
#include <iconv.h>
#include <langinfo.h>

namespace zarimek::text {

std::string charset_of_codeset(std::string_view codeset) {
    std::string key;
    for (const char c : codeset) {
        if (c != '-' && c != '_') {
            key += static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
        }
    }
    if (key == "EUCJP" || key == "UJIS") {
        return "EUC-JP";
    }
    if (key == "SJIS" || key == "SHIFTJIS" || key == "CP932" || key == "WINDOWS31J" ||
        key == "MSKANJI") {
        return "CP932";
    }
    return "";
}

std::string text_charset() {
    // Asked of the locale and given back: nothing else of the programs
    // (the classifications of <cctype>) follows the locale's LC_CTYPE.
    const char* const before = std::setlocale(LC_CTYPE, nullptr);
    const std::string previous = before != nullptr ? before : "C";
    if (std::setlocale(LC_CTYPE, "") != nullptr) {
        std::string charset = charset_of_codeset(nl_langinfo(CODESET));
        std::setlocale(LC_CTYPE, previous.c_str());
        return charset;
    }
    for (const char* name : {"LC_ALL", "LC_CTYPE", "LANG"}) {
        const char* value = std::getenv(name);
        if (value == nullptr || *value == '\0') {
            continue;
        }
        const std::string_view locale(value);
        const std::size_t dot = locale.find('.');
        if (dot == std::string_view::npos) {
            return "";
        }
        const std::string_view codeset = locale.substr(dot + 1);
        return charset_of_codeset(codeset.substr(0, codeset.find('@')));
    }
    return "";
}

std::string from_utf8(std::string_view utf8, const std::string& charset) {
    if (charset.empty()) {
        return std::string(utf8);
    }
    const iconv_t cd = iconv_open(charset.c_str(), "UTF-8");
    if (cd == reinterpret_cast<iconv_t>(-1)) {
        return std::string(utf8);
    }
    std::string out;
    out.reserve(utf8.size());
    char buffer[16];
    for (std::size_t i = 0; i < utf8.size();) {
        const utf8_unit u = next_utf8(utf8, i);
        char* src = const_cast<char*>(utf8.data() + i);
        std::size_t src_left = u.bytes;
        char* dst = buffer;
        std::size_t dst_left = sizeof buffer;
        if (u.bytes == 1 && static_cast<unsigned char>(utf8[i]) < 0x80) {
            out += utf8[i]; // ASCII is the same in every set here
        } else if (u.valid &&
                   iconv(cd, &src, &src_left, &dst, &dst_left) != static_cast<std::size_t>(-1) &&
                   src_left == 0) {
            out.append(buffer, static_cast<std::size_t>(dst - buffer));
        } else {
            out += '?';
            iconv(cd, nullptr, nullptr, nullptr, nullptr);
        }
        i += u.bytes;
    }
    iconv_close(cd);
    return out;
}

} // namespace zarimek::text
