// ics_lines.cpp -- escaping and folding of iCalendar content lines.
//
// Folding (RFC 5545, 3.1): a line longer than 75 octets is broken into a
// first line of at most 75 octets and continuation lines of a blank and at
// most 74 more, each break a CRLF.  A break is only placed before the lead
// byte of a UTF-8 character (never before a byte 10xxxxxx), so it may come
// up to three octets early.
#include "ics_lines.h"

#include "text/utf8.h"

namespace zarimek::cal {
namespace {

constexpr std::size_t max_octets = 75;

} // namespace

std::string ics_text(std::string_view value) {
    std::string out;
    out.reserve(value.size());
    for (std::size_t i = 0; i < value.size(); ++i) {
        const char c = value[i];
        if (c == '\\' || c == ';' || c == ',') {
            out += '\\';
            out += c;
        } else if (c == '\r' && i + 1 < value.size() && value[i + 1] == '\n') {
            // CR LF is one line end
        } else if (c == '\n' || c == '\r') {
            out += "\\n";
        } else {
            out += c;
        }
    }
    return out;
}

std::string ics_line(std::string_view name, std::string_view value) {
    std::string whole(name);
    whole += ':';
    whole += value;
    std::string out;
    std::size_t at = 0;
    std::size_t room = max_octets; // the first line has no leading blank
    while (whole.size() - at > room) {
        std::size_t cut = at + room;
        while (cut > at && text::is_utf8_continuation(whole[cut])) {
            --cut;
        }
        out.append(whole, at, cut - at);
        out += "\r\n ";
        at = cut;
        room = max_octets - 1;
    }
    out.append(whole, at, std::string::npos);
    out += "\r\n";
    return out;
}

} // namespace zarimek::cal
