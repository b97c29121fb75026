// sjis_text.cpp -- CP932 character walking; codes are decoded once and kept.
#include "platform/gfx/sjis_text.h"

#include "text/cp932.h"
#include "text/utf8.h"

#include <array>
#include <atomic>
#include <memory>
#include <mutex>
#include <string>

namespace zarimek::gfx {
namespace {

bool is_trail_byte(unsigned char b) {
    return (b >= 0x40 && b <= 0x7E) || (b >= 0x80 && b <= 0xFC);
}

// One CP932 character is exactly one Unicode character.
char32_t utf8_to_char32(std::string_view s) {
    const text::utf8_unit u = text::next_utf8(s, 0);
    return u.bytes == s.size() ? u.code : U'\uFFFD';
}

constexpr char32_t not_yet = 0xFFFFFFFF;

// Read without the lock once decoded: every measure and draw of a text asks
// for each of its characters, and an edit field may hold 100,000 of them.
// The lock guards the decoder (not reentrant) on a code's first use only.
struct DecodeTable {
    std::mutex lock;
    std::array<std::atomic<char32_t>, 0x10000> codes;
    DecodeTable() {
        for (auto& c : codes) {
            c.store(not_yet, std::memory_order_relaxed);
        }
    }
};

} // namespace

char32_t decode_sjis(std::uint16_t code) {
    static const auto table = std::make_unique<DecodeTable>();
    std::atomic<char32_t>& slot = table->codes[code];
    if (const char32_t known = slot.load(std::memory_order_acquire); known != not_yet) {
        return known;
    }
    std::lock_guard guard(table->lock);
    char32_t value = slot.load(std::memory_order_relaxed);
    if (value == not_yet) {
        std::string bytes;
        if (code > 0xFF) {
            bytes.push_back(static_cast<char>(code >> 8));
        }
        bytes.push_back(static_cast<char>(code & 0xFF));
        value = utf8_to_char32(cp932::to_utf8(bytes));
        slot.store(value, std::memory_order_release);
    }
    return value;
}

SjisChar next_sjis_char(std::string_view text, std::size_t pos) {
    SjisChar c;
    const auto lead = static_cast<unsigned char>(text[pos]);
    if (cp932::char_length(lead) == 2) {
        if (pos + 1 < text.size() && is_trail_byte(static_cast<unsigned char>(text[pos + 1]))) {
            c.code =
                static_cast<std::uint16_t>((lead << 8) | static_cast<unsigned char>(text[pos + 1]));
            c.bytes = 2;
            c.cells = 2;
        } else {
            c.code = lead; // a lead byte without its trail
            c.unicode = U'\uFFFD';
            return c;
        }
    } else {
        c.code = lead;
    }
    c.unicode = decode_sjis(c.code);
    if (!c.decoded()) {
        c.cells = 1;
    }
    return c;
}

} // namespace zarimek::gfx
