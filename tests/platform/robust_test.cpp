// robust_test.cpp -- input that once hung, swallowed text or failed in
// silence: the demonstration program run headless on it, and the parts
// (UTF-8 units, message escaping, the click's hit test, regular files)
// checked directly.
#include "platform/core/edit_geometry.h"
#include "platform/core/read_script.h"
#include "text/cp932.h"
#include "text/utf8.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using namespace zarimek;

std::string slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

struct Result {
    int code = -1;
    std::string out, err, trace;
};

class Runs : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() /
               ("zwin-robust-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    // Runs the demo on `script` (written to script.txt unless empty and
    // `script_env` names another input).  `timeout` ends a run that hangs.
    Result run(const std::string& script, const std::string& script_env = "script.txt",
               const std::string& trace_env = "trace.jsonl") {
        std::ofstream(dir_ / "script.txt", std::ios::binary) << script;
        const std::string command =
            "cd " + dir_.string() +
            " && env -u DISPLAY -u WAYLAND_DISPLAY ZARIMEK_BACKEND=headless ZARIMEK_SCRIPT='" +
            script_env + "' ZARIMEK_TRACE='" + trace_env +
            "' ZARIMEK_TODAY=2019-05-01 timeout 100 " + ZWIN_DEMO + " >out.txt 2>err.txt";
        const int status = std::system(command.c_str());
        Result r;
        r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        r.out = slurp(dir_ / "out.txt");
        r.err = slurp(dir_ / "err.txt");
        r.trace = slurp(dir_ / "trace.jsonl");
        return r;
    }
    fs::path dir_;
};

int lines_with(const std::string& text, const std::string& what) {
    int n = 0;
    for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) {
        ++n;
    }
    return n;
}

// Field 20 of the demo's dialog opens with "初期" selected; typing replaces it.
const std::string kOpenDialog = "key Alt+F\nkey D\n";
const std::string kCloseDialog = "key Tab\nkey Tab\nkey Tab\nkey Enter\n";

TEST_F(Runs, InvalidUtf8IsOneRefusedCharacterAndWhatFollowsIsTyped) {
    struct Case {
        std::string typed;
        std::string field;   // as the demo reports it
        std::string escaped; // the refused bytes in the message
    };
    const Case cases[] = {
        {"\xC3"
         "2019",
         "[2019] 4", "\\xc3"},
        {"\xE3\x81"
         "x",
         "[x] 1", "\\xe3\\x81"},
        {"a\xFF"
         "b",
         "[ab] 2", "\\xff"},
        {"\xED\xA0\x80z", "[z] 1", "\\xed"}, // a surrogate: three refused units
        {"\xF0\x9F\x98"
         "9",
         "[9] 1", "\\xf0\\x9f\\x98"},
        {"\xC0\xAF"
         "1",
         "[1] 1", "\\xc0"}, // overlong
    };
    for (const Case& c : cases) {
        const Result r = run(kOpenDialog + "text " + c.typed + "\n" + kCloseDialog);
        EXPECT_EQ(r.code, 0) << c.escaped << r.err;
        EXPECT_NE(r.out.find("field 20 " + c.field + "\n"), std::string::npos) << c.escaped << "\n"
                                                                               << r.out;
        EXPECT_NE(r.err.find("invalid UTF-8 \"" + c.escaped + "\""), std::string::npos) << r.err;
        EXPECT_EQ(r.err.find("Shift-JIS form"), std::string::npos) << r.err;
        EXPECT_TRUE(std::none_of(r.err.begin(), r.err.end(), [](char ch) {
            return static_cast<unsigned char>(ch) >= 0xF0;
        })) << "the bad bytes are not echoed raw";
    }
}

// A click into a field of 150,000 characters once measured every prefix of
// the text (some three minutes); the run's timeout catches that again.
TEST_F(Runs, AClickIntoAVeryLongFieldReturnsAtOnce) {
    const std::string half(60000, 'a');
    const Result r =
        run(kOpenDialog + "text " + half + "\ntext " + half + "\ntext " + std::string(30000, 'b') +
            "\nclick 147 90\nclick 260 90\nkey Home\ntext Z\n" + kCloseDialog);
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_NE(r.out.find("field 20 [Zaaaa"), std::string::npos) << r.out.substr(0, 200);
}

TEST_F(Runs, AScriptThatIsNoRegularFileIsRefusedAtOnceWithItsPath) {
    fs::create_directory(dir_ / "folder");
    ASSERT_EQ(::mkfifo((dir_ / "fifo").c_str(), 0600), 0);
    struct Case {
        std::string path, why;
    };
    const Case cases[] = {
        {"folder", "a directory, not a regular file"}, {"fifo", "not a regular file"},
        {"/dev/null", "not a regular file"},           {"/proc/self/mem", "Input/output error"},
        {"missing.txt", "No such file or directory"},
    };
    for (const Case& c : cases) {
        const Result r = run("", c.path);
        EXPECT_EQ(r.code, 3) << c.path;
        EXPECT_EQ(r.err, "zarimek: cannot read the script " + c.path + ": " + c.why + "\n");
    }
}

TEST_F(Runs, ATraceThatCannotBeWrittenIsSaidOnceAndTheRunGoesOn) {
    const Result r =
        run(kOpenDialog + "text 12\n" + kCloseDialog + "repaint\n", "script.txt", "/dev/full");
    EXPECT_EQ(r.code, 0);
    EXPECT_EQ(lines_with(r.err, "cannot write the trace /dev/full"), 1) << r.err;
    EXPECT_NE(r.err.find("No space left on device"), std::string::npos) << r.err;
    EXPECT_NE(r.out.find("field 20 [12] 2"), std::string::npos) << r.out;
}

TEST_F(Runs, MessagesEscapeBytesCutEchoesAndRefuseOverlongLines) {
    struct Case {
        std::string script;
        std::string message; // the end of stderr
    };
    const Case cases[] = {
        {std::string("bad\x01\x00\x1b[2Jx\n", 10),
         "zarimek: script.txt:1: unknown command \"bad\\x01\\x00\\x1b[2Jx\"\n"},
        {"key Alt+" + std::string(200, 'q') + "\n",
         "zarimek: script.txt:1: unknown key \"Alt+" + std::string(76, 'q') + "\u2026\"\n"},
        {"# fine\n" + std::string(64 * 1024 + 1, 'x') + "\n",
         "zarimek: script.txt:2: line too long\n"},
        {"text " + std::string(50 * 1024 * 1024, 'x') + "\n",
         "zarimek: script.txt:1: line too long\n"},
    };
    for (const Case& c : cases) {
        const Result r = run(c.script);
        EXPECT_EQ(r.code, 3);
        EXPECT_TRUE(r.err.ends_with(c.message)) << r.err.substr(0, 400);
    }
    // exactly 64 KiB is still a line
    const Result ok =
        run(kOpenDialog + "text " + std::string(64 * 1024 - 5, '1') + "\n" + kCloseDialog);
    EXPECT_EQ(ok.code, 0) << ok.err;
}

TEST(Utf8, UnitsFollowTheWellFormedSequencesAndPrintableEscapesTheRest) {
    struct Case {
        std::string bytes;
        std::size_t length;
        bool valid;
    };
    const Case cases[] = {
        {"a", 1, true},
        {"\xC3\xA9", 2, true},
        {"\xC3", 1, false},
        {"\xC3"
         "2",
         1, false},
        {"\xE6\x97\xA5", 3, true},
        {"\xE6\x97", 2, false},
        {"\xE0\x80\x80", 1, false},
        {"\xED\xA0\x80", 1, false},
        {"\xF4\x90\x80\x80", 1, false},
        {"\xF0\x9F\x98\x80", 4, true},
        {"\x80", 1, false},
        {"\xFF", 1, false},
        {"\xC1\xBF", 1, false},
    };
    for (const Case& c : cases) {
        const text::utf8_unit u = text::next_utf8(c.bytes, 0);
        EXPECT_EQ(u.bytes, c.length) << text::printable(c.bytes);
        EXPECT_EQ(u.valid, c.valid) << text::printable(c.bytes);
    }
    EXPECT_EQ(text::printable(std::string("a\0b\x7f\n\xC3(日)", 11)), "a\\x00b\\x7f\\x0a\\xc3(日)");
    EXPECT_EQ(text::printable("\xC2\x85x"), "\\xc2\\x85x"); // a C1 control
    EXPECT_EQ(text::printable("日本語です", 3), "日本語\u2026");
    EXPECT_EQ(text::printable("abc", 3), "abc");
    EXPECT_EQ(text::printable(text::printable("\x01\\x")), "\\x01\\x");
}

// Every scalar value, encoded by the arithmetic of the encoding forms, comes
// back whole with its code; an ill-formed sequence stands for U+FFFD.
TEST(Utf8, EveryScalarValueDecodesToItsCode) {
    const auto encode = [](char32_t c) {
        std::string s;
        const auto put = [&](unsigned v) { s += static_cast<char>(v); };
        if (c < 0x80) {
            put(c);
        } else if (c < 0x800) {
            put(0xC0 | (c >> 6));
            put(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            put(0xE0 | (c >> 12));
            put(0x80 | ((c >> 6) & 0x3F));
            put(0x80 | (c & 0x3F));
        } else {
            put(0xF0 | (c >> 18));
            put(0x80 | ((c >> 12) & 0x3F));
            put(0x80 | ((c >> 6) & 0x3F));
            put(0x80 | (c & 0x3F));
        }
        return s;
    };
    int wrong = 0;
    for (char32_t c = 0; c <= 0x10FFFF; ++c) {
        if (c >= 0xD800 && c <= 0xDFFF) {
            continue;
        }
        const std::string s = encode(c) + "x";
        const text::utf8_unit u = text::next_utf8(s, 0);
        if (!u.valid || u.code != c || u.bytes != s.size() - 1) {
            ADD_FAILURE() << "U+" << std::hex << static_cast<unsigned>(c);
            if (++wrong == 10) {
                return;
            }
        }
    }
    for (const char* bad : {"\x80", "\xC3", "\xE0\x80\x80", "\xED\xA0\x80", "\xF4\x90\x80\x80"}) {
        EXPECT_EQ(text::next_utf8(bad, 0).code, U'\uFFFD') << text::printable(bad);
    }
    EXPECT_EQ(text::next_utf8("", 0).bytes, 0U);
}

// A font whose widths are one pixel a byte, and which counts the bytes it
// was asked to measure.
class CountingFont final : public gfx::Font {
  public:
    const std::string& file() const override { return name_; }
    const std::string& family() const override { return name_; }
    int ascent() const override { return 12; }
    int line_height() const override { return 16; }
    int text_width(std::string_view sjis) const override {
        measured += sjis.size();
        return static_cast<int>(sjis.size()) * 8;
    }
    void draw(gfx::Surface&, int, int, std::string_view, gfx::Color, bool,
              gfx::Color) const override {}
    mutable std::size_t measured = 0;

  private:
    std::string name_ = "counting";
};

// The double-byte range up to its last lead byte FC: the user-defined area
// (F0..F9, the private use area) and the IBM extensions (FA..FC), both
// ways, alone and between single-byte characters.  ED 40 is one of the
// NEC-selected duplicates, which read as the character but are written as
// its IBM code.
TEST(Cp932, TheUserAreaAndTheIbmExtensionsConvertBothWays) {
    struct Case {
        std::string sjis;
        std::string utf8;
    };
    const Case cases[] = {
        {"\xFB\xFC", "髙"},
        {"\xFA\x40", "ⅰ"},
        {"\xFC\x4B", "黑"},
        {"\xFA\x5C", "纊"},
        {"\xF0\x40", "\uE000"},
        {"\xF9\xFC", "\uE757"},
        {"1\xFB\xFC"
         "2",
         "1髙2"},
        {"\x81\x40\xFA\x40", "\u3000ⅰ"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(cp932::to_utf8(c.sjis), c.utf8) << c.utf8;
        EXPECT_EQ(cp932::from_utf8(c.utf8).value_or("?"), c.sjis) << c.utf8;
    }
    EXPECT_EQ(cp932::to_utf8("\xED\x40"), "纊");
    // what is not CP932 costs its own character only, the rest converts
    EXPECT_EQ(cp932::to_utf8("\xFB\xFC\x85\x40\xFA\x40"), "髙\uFFFDⅰ");
    EXPECT_EQ(cp932::to_utf8("a\xFD"
                             "b\xFB"),
              "a\uFFFDb\uFFFD");
}

TEST(EditHit, NearestBoundaryMatchesEveryPrefixMeasuredAndCostsOneWalk) {
    const CountingFont font;
    const std::string text = "ab\x93\xfa\x96\x7b"
                             "c\x82"; // a, b, 日, 本, c, a lone lead
    for (int x = -20; x < 90; ++x) {
        // the plain definition: the first boundary of least distance
        std::size_t best = 0;
        int best_distance = std::abs(x - 5);
        const std::size_t bounds[] = {0, 1, 2, 4, 6, 7, 8};
        for (const std::size_t at : bounds) {
            const int px = 5 + static_cast<int>(at) * 8;
            if (std::abs(x - px) < best_distance) {
                best_distance = std::abs(x - px);
                best = at;
            }
        }
        EXPECT_EQ(win::nearest_boundary(font, text, 5, x), best) << "x " << x;
    }
    const std::string long_text(100000, 'a');
    font.measured = 0;
    EXPECT_EQ(win::nearest_boundary(font, long_text, 0, 8 * 100000), 100000u);
    EXPECT_LE(font.measured, long_text.size());

    // measured once: the whole, the caret and the selection's ends
    font.measured = 0;
    const win::EditWidths w = win::measure_edit(font, text, 6, 2, 4);
    EXPECT_EQ(w.total, 64);
    EXPECT_EQ(w.caret, 48);
    EXPECT_EQ(w.selection_start, 16);
    EXPECT_EQ(w.selection_end, 32);
    EXPECT_EQ(font.measured, text.size());
    // only what reaches into [0, 120) of a text scrolled far to the left
    const win::VisiblePart v = win::visible_part(font, long_text, -8 * 99990 - 4, 0, 120);
    EXPECT_EQ(v.from, 99990u); // the character cut by the left edge is drawn too
    EXPECT_EQ(v.x, -4);
    EXPECT_EQ(v.to, 100000u);
    const win::VisiblePart head = win::visible_part(font, long_text, 2, 0, 120);
    EXPECT_EQ(head.from, 0u);
    EXPECT_EQ(head.to, 15u);
}

TEST(RegularFile, ReadsAWholeFileAndRefusesTheRest) {
    const fs::path dir = fs::temp_directory_path() / ("zwin-regular-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const std::string bytes = std::string("key Tab\n\0x", 10) + std::string(200000, 'y');
    std::ofstream(dir / "s.txt", std::ios::binary) << bytes;
    std::string why;
    EXPECT_EQ(win::read_regular_file((dir / "s.txt").string(), why), bytes);
    EXPECT_FALSE(win::read_regular_file(dir.string(), why));
    EXPECT_EQ(why, "a directory, not a regular file");
    fs::remove_all(dir);
}

} // namespace
