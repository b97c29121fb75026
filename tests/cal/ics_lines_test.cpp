// The content lines of zarimek-cal's iCalendar export: TEXT escaping, and
// folding at 75 octets without splitting a UTF-8 character, by a table of
// boundary cases and a sweep of lengths and character mixes against the
// unfolding rule of the standard.
#include "ics_lines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using zarimek::cal::ics_line;
using zarimek::cal::ics_text;

TEST(IcsText, EscapesItsSpecialCharacters) {
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        {"", ""},
        {"大安", "大安"},
        {"a,b", "a\\,b"},
        {"a;b", "a\\;b"},
        {"a\\b", "a\\\\b"},
        {"a\nb", "a\\nb"},
        {"a\r\nb", "a\\nb"},
        {"a\rb", "a\\nb"},
        {",;\\\n", "\\,\\;\\\\\\n"},
        {"旧暦 閏5月1日", "旧暦 閏5月1日"},
        {"a:b", "a:b"}, // a colon needs no escape in a value
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ics_text(c.in), c.out) << c.in;
    }
}

// The physical lines of a folded line, without their CRLF; empty when a
// line does not end with CRLF.
std::vector<std::string> physical_lines(const std::string& folded) {
    std::vector<std::string> lines;
    std::size_t at = 0;
    while (at < folded.size()) {
        const std::size_t end = folded.find("\r\n", at);
        if (end == std::string::npos) {
            return {};
        }
        lines.push_back(folded.substr(at, end - at));
        at = end + 2;
    }
    return lines;
}

TEST(IcsLine, FoldsAtSeventyFiveOctets) {
    // "SUMMARY:" is 8 octets: a value of 67 fills the first line exactly.
    EXPECT_EQ(ics_line("SUMMARY", std::string(67, 'x')),
              "SUMMARY:" + std::string(67, 'x') + "\r\n");
    EXPECT_EQ(ics_line("SUMMARY", std::string(68, 'x')),
              "SUMMARY:" + std::string(67, 'x') + "\r\n x\r\n");
    EXPECT_EQ(ics_line("SUMMARY", std::string(67 + 74, 'x')),
              "SUMMARY:" + std::string(67, 'x') + "\r\n " + std::string(74, 'x') + "\r\n");
    EXPECT_EQ(ics_line("SUMMARY", std::string(67 + 75, 'x')),
              "SUMMARY:" + std::string(67, 'x') + "\r\n " + std::string(74, 'x') + "\r\n x\r\n");
    // A three-octet character over the 75th octet moves to the next line.
    EXPECT_EQ(ics_line("SUMMARY", std::string(66, 'x') + "大"),
              "SUMMARY:" + std::string(66, 'x') + "\r\n 大\r\n");
    EXPECT_EQ(ics_line("SUMMARY", std::string(64, 'x') + "大"),
              "SUMMARY:" + std::string(64, 'x') + "大\r\n");
}

TEST(IcsLine, EveryFoldUnfoldsToTheLineAndKeepsCharactersWhole) {
    const std::vector<std::string> pieces = {"a", "é", "旧", "😀"}; // 1, 2, 3 and 4 octets
    for (std::size_t mix = 0; mix < pieces.size(); ++mix) {
        for (std::size_t count = 0; count < 120; ++count) {
            std::string value;
            for (std::size_t k = 0; k < count; ++k) {
                value += pieces[(k * (mix + 1) + k / 3) % pieces.size()];
            }
            const std::string folded = ics_line("DESCRIPTION", value);
            const std::vector<std::string> lines = physical_lines(folded);
            ASSERT_FALSE(lines.empty()) << count;
            std::string unfolded;
            for (std::size_t i = 0; i < lines.size(); ++i) {
                const std::string& line = lines[i];
                EXPECT_LE(line.size(), 75U) << mix << " " << count;
                EXPECT_FALSE(line.empty());
                if (i > 0) {
                    ASSERT_EQ(line[0], ' ');
                    // no continuation octet right after the fold
                    EXPECT_NE(static_cast<unsigned char>(line[1]) & 0xC0, 0x80);
                    unfolded += line.substr(1);
                } else {
                    unfolded += line;
                }
                EXPECT_EQ(line.find_first_of("\r\n"), std::string::npos);
            }
            EXPECT_EQ(unfolded, "DESCRIPTION:" + value) << mix << " " << count;
            // Folding only where it must: each line but the last is full
            // to within one character.
            for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
                EXPECT_GT(lines[i].size(), 75U - 4) << mix << " " << count;
            }
        }
    }
}

} // namespace
