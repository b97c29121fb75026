// cp932_table_test.cpp -- the table-driven CP932 converter against glibc's
// iconv, called here directly: every single byte and every lead/trail pair
// decodes to the same UTF-8 (U+FFFD where iconv refuses), every character
// of the Basic Multilingual Plane encodes to the same bytes or is refused
// alike, and texts of several characters, cut and bad ones among them, go
// through as they do character by character.
#include "text/cp932.h"

#include <gtest/gtest.h>

#include <iconv.h>

#include <optional>
#include <string>
#include <string_view>

namespace {

using zarimek::cp932::from_utf8;
using zarimek::cp932::to_utf8;

// iconv's conversion of all of `in`, or nullopt when some of it does not convert.
std::optional<std::string> by_iconv(const char* to, const char* from, std::string_view in) {
    iconv_t cd = iconv_open(to, from);
    EXPECT_NE(cd, reinterpret_cast<iconv_t>(-1));
    std::string out(4 * in.size() + 8, '\0');
    char* src = const_cast<char*>(in.data());
    std::size_t src_left = in.size();
    char* dst = out.data();
    std::size_t dst_left = out.size();
    const bool whole =
        iconv(cd, &src, &src_left, &dst, &dst_left) != static_cast<std::size_t>(-1) &&
        src_left == 0;
    iconv_close(cd);
    if (!whole) {
        return std::nullopt;
    }
    out.resize(out.size() - dst_left);
    return out;
}

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

bool is_lead(unsigned b) {
    return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
}

TEST(Cp932Table, EverySingleByteAsIconv) {
    for (unsigned b = 0; b < 256; ++b) {
        const std::string in(1, static_cast<char>(b));
        const std::optional<std::string> want = by_iconv("UTF-8", "CP932", in);
        EXPECT_EQ(to_utf8(in), want.value_or(std::string(kReplacement)))
            << "byte 0x" << std::hex << b;
    }
}

TEST(Cp932Table, EveryPairAsIconv) {
    int characters = 0;
    for (unsigned lead = 0x81; lead <= 0xFC; ++lead) {
        if (!is_lead(lead)) {
            continue;
        }
        for (unsigned trail = 0; trail < 256; ++trail) {
            const std::string in{static_cast<char>(lead), static_cast<char>(trail)};
            const std::optional<std::string> want = by_iconv("UTF-8", "CP932", in);
            characters += want ? 1 : 0;
            EXPECT_EQ(to_utf8(in), want.value_or(std::string(kReplacement)))
                << "pair 0x" << std::hex << lead << " 0x" << trail;
        }
    }
    // CP932's double-byte characters, user-defined area included.
    EXPECT_GT(characters, 7000);
}

TEST(Cp932Table, EveryBmpCharacterAsIconv) {
    for (char32_t c = 0; c < 0x10000; ++c) {
        if (c >= 0xD800 && c <= 0xDFFF) {
            continue;
        }
        std::string utf8;
        if (c < 0x80) {
            utf8 = std::string(1, static_cast<char>(c));
        } else if (c < 0x800) {
            utf8 = {static_cast<char>(0xC0 | (c >> 6)), static_cast<char>(0x80 | (c & 0x3F))};
        } else {
            utf8 = {static_cast<char>(0xE0 | (c >> 12)),
                    static_cast<char>(0x80 | ((c >> 6) & 0x3F)),
                    static_cast<char>(0x80 | (c & 0x3F))};
        }
        EXPECT_EQ(from_utf8(utf8), by_iconv("CP932", "UTF-8", utf8))
            << "U+" << std::hex << static_cast<unsigned>(c);
    }
}

TEST(Cp932Table, TextsAsTheirCharacters) {
    struct test_case {
        std::string_view sjis;
        std::string_view utf8;
    };
    const test_case cases[] = {
        {"\x90\xd4\x8c\xfb", "赤口"},          // the rokuyo's name
        {"\x8f\x5c\x81\x60\x87\x40", "十～①"}, // trail byte 0x5C, ～ and an NEC character
        {"A\xb1 ", "Aｱ "},                     // ASCII and half-width kana
        {"\x90\xd4\x8c", "赤\xEF\xBF\xBD"},    // a lead byte cut off at the end
        {"\x81\x7f\x41", "\xEF\xBF\xBD"
                         "A"},                                    // a pair that is no character
        {"\x80\xa0\xfd", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"}, // bytes that are none
    };
    for (const test_case& c : cases) {
        EXPECT_EQ(to_utf8(c.sjis), c.utf8) << c.utf8;
    }
    EXPECT_EQ(from_utf8("十～①Aｱ"), std::string("\x8f\x5c\x81\x60\x87\x40"
                                                "A\xb1"));
    EXPECT_EQ(from_utf8("赤\xff"), std::nullopt); // not UTF-8
    EXPECT_EQ(from_utf8("赤😀"), std::nullopt);    // not in CP932
}

} // namespace
