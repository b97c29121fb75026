// demo_runs_test.cpp -- the demonstration program run headless from
// scripts: what it prints, what it traces, what its screenshots show.
#include <gtest/gtest.h>

#include <png.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Rows run top to bottom with three bytes per pixel and no padding, so rgb.size() is width *
// height * 3. The default is the empty picture that read_png returns for a file it cannot open.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgb;
    // Packs a pixel as 0xRRGGBB, the form of the expected colours below. In a picture 530 px wide,
    // (200, 3) is pixel 3 * 530 + 200 = 1790 and starts at byte 5370. The point must lie inside
    // the picture, as the index is not checked.
    std::uint32_t at(int x, int y) const {
        const auto i = static_cast<std::size_t>((y * width + x) * 3);
        return (std::uint32_t{rgb[i]} << 16) | (std::uint32_t{rgb[i + 1]} << 8) | rgb[i + 2];
    }
    // Pixels in [x0, x1) x [y0, y1) for which pred(r, g, b) holds.
    template <typename P>
    int count(int x0, int y0, int x1, int y1, P pred) const {
        int n = 0;
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) {
                const std::uint32_t c = at(x, y);
                n += pred(c >> 16, (c >> 8) & 0xFF, c & 0xFF) ? 1 : 0;
            }
        }
        return n;
    }
};

Picture read_png(const fs::path& path) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    Picture p;
    if (!png_image_begin_read_from_file(&image, path.c_str())) {
        ADD_FAILURE() << "cannot read " << path;
        return p;
    }
    // The format has to be set between the two libpng calls: PNG_IMAGE_SIZE depends on it, and the
    // final read converts to it whatever the file stores.
    image.format = PNG_FORMAT_RGB;
    p.width = static_cast<int>(image.width);
    p.height = static_cast<int>(image.height);
    p.rgb.resize(PNG_IMAGE_SIZE(image));
    // A row stride of 0 stands for tightly packed rows, which at() counts on.
    png_image_finish_read(&image, nullptr, p.rgb.data(), 0, nullptr);
    return p;
}

// The colour tests take ranges instead of one value, so that pixels blended a little towards the
// background still count.
bool red(unsigned r, unsigned g, unsigned b) {
    return r > 180 && g < 90 && b < 90;
}
bool blue(unsigned r, unsigned g, unsigned b) {
    return b > 180 && r < 90 && g < 90;
}
// The lower bound is needed for the dialog's text in 0x008000, whose green of 128 would fail the
// limit of 180 used for red and blue.
bool green(unsigned r, unsigned g, unsigned b) {
    return g > 90 && r < 90 && b < 90;
}
// The sum lets near-black through: 0x404040 gives 192 and counts, 0x808080 gives 384 and does not.
bool dark(unsigned r, unsigned g, unsigned b) {
    return r + g + b < 200;
}
bool white(unsigned r, unsigned g, unsigned b) {
    return r > 200 && g > 200 && b > 200;
}

// A missing file reads as an empty string, so a run that wrote no trace fails where the trace is
// compared, not here.
std::string slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// The pictures stay on disk until shot() reads them, and TearDown deletes dir, so shot() belongs
// inside the test that made the run.
struct DemoResult {
    int code = -1;
    std::string out;
    std::string err;
    std::string trace;
    fs::path dir;
    Picture shot(const std::string& name) const { return read_png(dir / name); }
};

// GoogleTest builds a new fixture object for each test, so the directory numbers start at 0 again;
// TearDown has removed the previous test's directories by then. The process id keeps test programs
// running side by side apart.
class DemoRun : public ::testing::Test {
  protected:
    // extra_env goes into the shell command unquoted, so it must not hold spaces meant as part of
    // a value. It replaces the default date, so a caller who passes a backend no longer pins
    // ZARIMEK_TODAY.
    DemoResult run(const std::string& script,
                   const std::string& extra_env = "ZARIMEK_TODAY=2019-05-01") {
        DemoResult r;
        r.dir = fs::temp_directory_path() /
                ("zwin-demo-" + std::to_string(::getpid()) + "-" + std::to_string(counter_++));
        fs::create_directories(r.dir);
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // the script before the program opens it.
        std::ofstream(r.dir / "script.txt") << script;
        // The cd makes the relative names of script, trace and screenshots land in the run's own
        // directory. extra_env comes last because env lets a later assignment win:
        // ZARIMEK_BACKEND=sdl there overrides headless.
        const std::string command = "cd " + r.dir.string() +
                                    " && env -u DISPLAY -u WAYLAND_DISPLAY "
                                    "ZARIMEK_BACKEND=headless ZARIMEK_SCRIPT=script.txt "
                                    "ZARIMEK_TRACE=trace.jsonl " +
                                    extra_env + " " + ZWIN_DEMO + " >out.txt 2>err.txt";
        const int status = std::system(command.c_str());
        // system() returns a wait status, not an exit code: on Linux an exit with 3 arrives as
        // 0x300, and WEXITSTATUS turns it into 3. If the shell did not exit normally the code is
        // -1, which no test expects.
        r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        r.out = slurp(r.dir / "out.txt");
        r.err = slurp(r.dir / "err.txt");
        r.trace = slurp(r.dir / "trace.jsonl");
        return r;
    }
    // Rebuilds the names run() made, numbers 0 to counter_ - 1. The two expressions must stay the
    // same, or directories are left behind.
    void TearDown() override {
        for (int i = 0; i < counter_; ++i) {
            fs::remove_all(fs::temp_directory_path() /
                           ("zwin-demo-" + std::to_string(::getpid()) + "-" + std::to_string(i)));
        }
    }
    int counter_ = 0;
};

// Window geometry: 1-px border, 18 + 1 caption, 18 + 1 menu bar: the client
// area starts at (1, 39).  The dialog sits at (20, 10) du = (40, 20) px of
// the client area, its client area 4 px inside its frame.
constexpr int kClientX = 1, kClientY = 39;
// The frame's corner is therefore at (41, 59), and the dialog's client area starts at (45, 63).
constexpr int kDialogX = kClientX + 40, kDialogY = kClientY + 20;
constexpr int kDialogClientX = kDialogX + 4, kDialogClientY = kDialogY + 4;

// The shots stand between the keys, so each picture keeps one state. Alt+F opens the menu with its
// first item highlighted, Enter picks that item and opens the dialog, and two Tabs lead from field
// 20 through field 21 to button 10, which Enter presses.
TEST_F(DemoRun, WindowMenuDialogTypingAndPaintingShowInShotsTraceAndOutput) {
    const DemoResult r = run("shot main.png\n"
                             "key Alt+F\n"
                             "shot menu.png\n"
                             "key Enter\n"
                             "shot dialog.png\n"
                             "text 漢a\n"
                             "key Tab\n"
                             "text 12\n"
                             "key Tab\n"
                             "key Enter\n"
                             "shot after.png\n");
    EXPECT_EQ(r.code, 0) << r.err;
    // The number after the brackets counts Shift-JIS bytes: 漢 takes two and a takes one, hence 3.
    // Room for 5 means four bytes and the terminator, so the short read still gets the whole text.
    // Weekdays count from Sunday as 0; 1 May 2019 was a Wednesday.
    EXPECT_EQ(r.out, "create\n"
                     "today 2019-5-1 weekday 3\n"
                     "menu 100\n"
                     "command 10\n"
                     "field 20 [漢a] 3\n"
                     "field 21 [12] 2\n"
                     "field 20 in 5 [漢a] 3\n"
                     "dialog returned 10\n"
                     "destroy\n"
                     "exit 0\n");
    // Trace coordinates are relative to the client area: x 100, y 20 here is looked for from (101,
    // 59) in the screenshot.
    const std::string red_text =
        R"({"ev":"textout","window":"DEMOWIN","x":100,"y":20,"color":"ff0000","face":"MS 明朝","height":-25,"text":"赤い明朝"})";
    const std::string blit = R"({"ev":"bitblt","window":"DEMOWIN","x":10,"y":10,"w":64,"h":32})";
    // The brackets are still empty because no field has been read yet. Nothing stands between the
    // dialog's text and its end, so typing and moving the focus must leave no event in the trace.
    const std::string expected =
        blit + "\n" + red_text + "\n" +
        R"({"ev":"textout","window":"DEMOWIN","x":100,"y":60,"color":"0000ff","face":"IPAGothic","height":-16,"text":"Blue Gothic"})"
        "\n"
        R"({"ev":"textout","window":"DEMOWIN","x":100,"y":100,"color":"000000","face":"IPAGothic","height":-16,"text":"[]"})"
        "\n"
        R"({"ev":"dialog","template":"DEMODLG"})"
        "\n"
        R"({"ev":"textout","window":"DEMODLG","x":100,"y":50,"color":"008000","face":"System","height":16,"text":"ダイアログ"})"
        "\n"
        R"({"ev":"enddialog","template":"DEMODLG","value":10})"
        "\n";
    // The comparison covers the start alone, because the repaint after the dialog adds more lines.
    // A trace that is too short shows up as a difference.
    EXPECT_EQ(r.trace.substr(0, expected.size()), expected);
    // the main window is painted again once the dialog is gone, with the text read back
    EXPECT_NE(r.trace.find(R"("text":"[漢a]"})"), std::string::npos);
    EXPECT_TRUE(r.trace.ends_with(R"({"ev":"exit","code":0})"
                                  "\n"));
    // the second EndDialog and the deletion of a selected font were refused, and said so
    EXPECT_NE(r.err.find("already ended"), std::string::npos);
    EXPECT_NE(r.err.find("still selected"), std::string::npos);
    EXPECT_EQ(r.out.find("a selected font was deleted"), std::string::npos);

    const Picture main = r.shot("main.png");
    // ASSERT ends the test here, since the fixed coordinates below would index past the end of a
    // smaller or empty picture.
    ASSERT_EQ(main.width, 530);
    ASSERT_EQ(main.height, 360);
    EXPECT_EQ(main.at(0, 0), 0x000000u);                                   // border
    EXPECT_EQ(main.at(200, 3), 0x000080u);                                 // active caption
    // Counted from the top, row 0 is the border, 1 to 18 the caption, 19 a line, 20 to 37 the menu
    // bar and 38 the next line.
    EXPECT_EQ(main.at(300, 30), 0xFFFFFFu);                                // menu bar
    EXPECT_EQ(main.at(300, 38), 0x000000u);                                // the line under it
    EXPECT_GT(main.count(220, 2, 310, 18, white), 20);                     // the white title
    EXPECT_EQ(main.at(kClientX + 10, kClientY + 10), 0x00C000u);           // the bitmap's corner
    EXPECT_EQ(main.at(kClientX + 10 + 45, kClientY + 10 + 15), 0xFF00FFu); // its square
    // The bitmap is 64 px wide and covers columns 11 to 74; this probe at 75 is the first one past
    // it.
    EXPECT_EQ(main.at(kClientX + 10 + 64, kClientY + 10), 0xFFFFFFu);      // and no further
    // Text is checked by a minimum of coloured pixels inside its box, which pins colour and place
    // without fixing the glyph shapes.
    EXPECT_GT(main.count(kClientX + 100, kClientY + 20, kClientX + 220, kClientY + 50, red), 80);
    EXPECT_GT(main.count(kClientX + 100, kClientY + 60, kClientX + 200, kClientY + 78, blue), 40);
    EXPECT_EQ(main.count(0, 0, 530, 360, green) > 0, true);

    const Picture menu = r.shot("menu.png");
    EXPECT_EQ(menu.at(5, 28), 0x000080u);  // "File" highlighted
    EXPECT_EQ(menu.at(10, 47), 0x000080u); // its first item highlighted in the pop-up
    EXPECT_EQ(menu.at(10, 65), 0xFFFFFFu); // the second not

    const Picture dialog = r.shot("dialog.png");
    EXPECT_EQ(dialog.at(kDialogX, kDialogY), 0x000000u);
    EXPECT_EQ(dialog.at(kDialogX + 1, kDialogY + 1), 0x000080u);
    EXPECT_EQ(dialog.at(200, 3), 0xFFFFFFu); // the owner's caption is inactive
    EXPECT_GT(dialog.count(kDialogClientX + 100, kDialogClientY + 50, kDialogClientX + 190,
                           kDialogClientY + 68, green),
              30);
    // the icon: blue disc at (10, 30) du = (20, 60) px
    EXPECT_EQ(dialog.at(kDialogClientX + 20 + 16, kDialogClientY + 60 + 16), 0x0000FFu);
    // The corner lies outside the disc, so an icon drawn as a filled blue square would fail here.
    EXPECT_EQ(dialog.at(kDialogClientX + 20, kDialogClientY + 60), 0xFFFFFFu);

    const Picture after = r.shot("after.png");
    EXPECT_EQ(after.at(kDialogX + 407, kDialogY + 207), 0xFFFFFFu); // the dialog is gone
    // The same point, (448, 266), has to be black while the dialog is open; otherwise the white
    // above could come from a probe that missed the dialog.
    EXPECT_EQ(dialog.at(kDialogX + 407, kDialogY + 207), 0x000000u);
    EXPECT_EQ(after.at(200, 3), 0x000080u);
}

// Clicks use the coordinates of the screenshots. Field 21 spans (285, 79) to (364, 100), so the
// click at (300, 90) lands in it. Field 20 is left alone and keeps its two characters, four bytes.
TEST_F(DemoRun, MouseOnMenuFieldAndButton) {
    const DemoResult r = run("click 20 28\n"  // File
                             "click 30 47\n"  // Dialog
                             "click 300 90\n" // into field 21
                             "text 7\n"
                             "click 165 217\n"); // OK
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_NE(r.out.find("menu 100\ncommand 10\nfield 20 [初期] 4\nfield 21 [7] 1\n"),
              std::string::npos)
        << r.out;
}

TEST_F(DemoRun, MenuKeyboard) {
    struct Case {
        const char* keys;
        const char* expected_out;
    };
    // F10 enters the menu bar, and Right reaches the second entry, which sends 102 itself instead
    // of opening a pop-up. Leaving an open menu takes two Escapes, one for the pop-up and one for
    // the bar, before Alt+G works again.
    const Case cases[] = {
        {"key Alt+G\n", "menu 102\n"},
        {"key F10\nkey Right\nkey Enter\n", "menu 102\n"},
        {"key F10\nkey Enter\nkey Down\nkey Enter\n", "menu 101\ndestroy\n"},
        {"key Alt+F\nkey Q\n", "menu 101\ndestroy\n"},
        {"key Alt+F\nkey Escape\nkey Escape\nkey Alt+G\n", "menu 102\n"},
        {"key Alt+Space\nkey Enter\n", "destroy\n"}, // the system menu's Close
        {"key Alt+F4\n", "destroy\n"},
    };
    for (const Case& c : cases) {
        const DemoResult r = run(c.keys);
        EXPECT_EQ(r.code, 0) << c.keys << r.err;
        const std::string head = "create\ntoday 2019-5-1 weekday 3\n";
        // Where the keys did not close the window, the end of the script does, so one more
        // "destroy" is expected: Alt+G gives the head, "menu 102" and "destroy".
        EXPECT_EQ(r.out.substr(0, r.out.find("exit 0")),
                  head + c.expected_out +
                      (std::string(c.expected_out).find("destroy") == std::string::npos
                           ? "destroy\n"
                           : ""))
            << c.keys;
    }
}

TEST_F(DemoRun, DialogKeyboardRules) {
    struct Case {
        const char* keys; // after the dialog has opened, focus on field 20
        const char* expected_commands;
    };
    // The focus goes round 20, 21, 10, 11 and back to 20. Enter presses a focused button;
    // elsewhere it sends 1 (IDOK), as Escape sends 2 (IDCANCEL).
    const Case cases[] = {
        {"key Enter\n", "command 1\n"},                             // no button focused
        {"key Escape\n", "command 2\n"},                            // and the dialog stays
        {"key Tab\nkey Tab\nkey Tab\nkey Enter\n", "command 11\n"}, // 20 -> 21 -> 10 -> 11
        {"key Tab\nkey Tab\nkey Tab\nkey Space\n", "command 11\n"},
        {"key Shift+Tab\nkey Enter\n", "command 11\n"}, // backwards wraps
        {"key Shift+Tab\nkey Shift+Tab\nkey Space\n", "command 10\n"},
        {"key Tab\nkey Tab\nkey Tab\nkey Tab\nkey Enter\n", "command 1\n"}, // back to 20
    };
    for (const Case& c : cases) {
        const DemoResult r = run(std::string("key Alt+F\nkey D\n") + c.keys);
        EXPECT_EQ(r.code, 0) << c.keys << r.err;
        std::string commands;
        std::istringstream lines(r.out);
        for (std::string line; std::getline(lines, line);) {
            if (line.starts_with("command ")) {
                commands += line + "\n";
            }
        }
        // Equality also demands that dismissing the dialog at the end of the script prints no
        // further command line.
        EXPECT_EQ(commands, c.expected_commands) << c.keys;
        // Button 10 ends the dialog; commands 1, 2 and 11 leave it open.
        const bool ended_by_button = std::string(c.expected_commands) == "command 10\n";
        // the end of the script dismisses a dialog still open with IDCANCEL
        EXPECT_NE(r.out.find(ended_by_button ? "dialog returned 10" : "dialog returned 2"),
                  std::string::npos)
            << c.keys;
    }
}

TEST_F(DemoRun, EditFieldRules) {
    struct Case {
        const char* typing; // into field 20, its text "初期" selected
        const char* field;  // "field 20 [...] n" as read with room for 63 bytes
        const char* in_five;
    };
    // In abc漢 the last character needs bytes 4 and 5, so the short read stops at 3; in ab漢字 the 漢
    // ends at byte 4 and fits. Home or Right drops the selection, so the initial text is edited,
    // not replaced. The literal with \x7f is split because the 9 would otherwise join the hex
    // escape.
    const Case cases[] = {
        {"text 漢字\nkey Backspace\n", "[漢] 2", "[漢] 2"},
        {"text 漢字\nkey Left\nkey Left\ntext a\n", "[a漢字] 5", "[a漢] 3"},
        {"text abc漢\n", "[abc漢] 5", "[abc] 3"}, // a double-byte character is not cut
        {"text ab漢字\n", "[ab漢字] 6", "[ab漢] 4"},
        {"text x😀y\n", "[xy] 2", "[xy] 2"}, // no Shift-JIS form: refused
        {"text ｶﾅ\nkey Home\nkey Delete\n", "[ﾅ] 1", "[ﾅ] 1"},
        {"key Right\nkey Backspace\n", "[初] 2", "[初] 2"},
        {"key Home\nkey End\nkey Left\nkey Delete\ntext 全角２\n", "[初全角２] 8", "[初全] 4"},
        // lead bytes F0..FC: 髙 is FB FC, ⅰ FA 40; one Backspace takes the whole character
        {"text 髙\nkey Backspace\n", "[] 0", "[] 0"},
        {"text aⅰ\nkey Backspace\n", "[a] 1", "[a] 1"},
        {"text 髙ⅰ\nkey Left\nkey Backspace\n", "[ⅰ] 2", "[ⅰ] 2"},
        {"text 1\x7f"
         "9\n",
         "[19] 2", "[19] 2"},                // DEL is no character of the text
        {"text 12\r\n", "[12] 2", "[12] 2"}, // a CRLF line end types nothing
    };
    for (const Case& c : cases) {
        // Three Tabs lead from field 20 to button 11, which unlike 10 leaves the dialog open. The
        // typing has to end in a line end, so that the first Tab starts a script line of its own.
        const DemoResult r = run(std::string("key Alt+F\nkey D\n") + c.typing +
                                 "key Tab\nkey Tab\nkey Tab\nkey Enter\n");
        EXPECT_EQ(r.code, 0) << c.typing << r.err;
        EXPECT_NE(r.out.find(std::string("field 20 ") + c.field + "\n"), std::string::npos)
            << c.typing << r.out;
        EXPECT_NE(r.out.find(std::string("field 20 in 5 ") + c.in_five + "\n"), std::string::npos)
            << c.typing << r.out;
    }
}

TEST_F(DemoRun, RightAlignedFieldDrawsItsTextAtTheRight) {
    const DemoResult r = run("key Alt+F\nkey D\nkey Tab\ntext 1\nkey Tab\nshot right.png\n");
    ASSERT_EQ(r.code, 0) << r.err;
    const Picture p = r.shot("right.png");
    // field 21: (120, 8) du, 40 x 11 du = 80 x 22 px
    const int x = kDialogClientX + 240, y = kDialogClientY + 16;
    // The digit is 8 px wide in a field of 80 px, so it shows up in the last columns. The box
    // starts 2 px inside the field to keep the border out of the count.
    EXPECT_GT(p.count(x + 68, y + 2, x + 79, y + 20, dark), 5);
    EXPECT_EQ(p.count(x + 2, y + 2, x + 60, y + 20, dark), 0);
    // field 20 keeps "初期" at its left
    const int x20 = kDialogClientX + 100;
    // Two characters of 16 px fill 32 px from the left. y serves here too, as both fields stand at
    // the same height.
    EXPECT_GT(p.count(x20 + 2, y + 2, x20 + 36, y + 20, dark), 20);
    EXPECT_EQ(p.count(x20 + 60, y + 2, x20 + 118, y + 20, dark), 0);
}

TEST_F(DemoRun, RepaintDrawsTheSameAgain) {
    const DemoResult r = run("shot a.png\nrepaint\nshot b.png\n");
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.shot("a.png").rgb, r.shot("b.png").rgb);
    // Equal pixels would also result if repaint did nothing, so the trace must show the text drawn
    // a second time.
    const auto first = r.trace.find("\"text\":\"Blue Gothic\"");
    ASSERT_NE(first, std::string::npos);
    EXPECT_NE(r.trace.find("\"text\":\"Blue Gothic\"", first + 1), std::string::npos);
}

TEST_F(DemoRun, BadScriptLinesEndTheRunWithExitThreeNamingTheLine) {
    struct Case {
        const char* script;
        const char* message;
    };
    const Case cases[] = {
        {"# comment\n\nbogus\n", "script.txt:3: unknown command"},
        {"key Alt+\n", "script.txt:1: unknown key"},
        {"key Hyper+A\n", "script.txt:1: unknown key"},
        {"key Tab\nclick 10\n", "script.txt:2: click needs two whole numbers"},
        {"click 600 10\n", "script.txt:1: click 600 10 lies outside the window (530 x 360)"},
        {"shot /nonexistent-dir/x.png\n", "script.txt:1: cannot write /nonexistent-dir/x.png"},
        {"key Alt+F\nkey D\ntext\n", "script.txt:3: text needs something to type"},
    };
    for (const Case& c : cases) {
        const DemoResult r = run(c.script);
        EXPECT_EQ(r.code, 3) << c.script;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << c.script << r.err;
        EXPECT_TRUE(r.trace.ends_with(R"({"ev":"exit","code":3})"
                                      "\n"))
            << r.trace;
    }
}

TEST_F(DemoRun, DateServiceTakesZarimekTodayAndReportsABadOne) {
    EXPECT_NE(run("", "ZARIMEK_TODAY=2017-06-24").out.find("today 2017-6-24 weekday 6"),
              std::string::npos);
    EXPECT_NE(run("", "ZARIMEK_TODAY=0612-01-01").out.find("today 612-1-1"), std::string::npos);
    // 2019 is no leap year. A bad date is reported on stderr but does not stop the program, which
    // still exits with 0.
    const DemoResult bad = run("", "ZARIMEK_TODAY=2019-02-29");
    EXPECT_EQ(bad.code, 0);
    EXPECT_NE(bad.err.find("ZARIMEK_TODAY=2019-02-29 is not a date"), std::string::npos);
    EXPECT_EQ(bad.out.find("today 2019-2-29"), std::string::npos);
}

TEST_F(DemoRun, WithoutADisplayTheSdlBackendSaysSoAndExitsOne) {
    const DemoResult r = run("", "ZARIMEK_BACKEND=sdl");
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(r.err.find("no display can be opened"), std::string::npos) << r.err;
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1);
    // Not even "create" is printed, so the program has to give up before the window exists.
    EXPECT_EQ(r.out, "");
}

// ZARIMEK_BACKEND by name: empty is the default (sdl, here without a
// display), a name it does not know is refused with the names it knows.
TEST_F(DemoRun, ZarimekBackendNamesOneOfTheBackends) {
    struct Case {
        std::string value;
        int code;
        std::string message;
    };
    // Names are matched by case, so SDL is refused although sdl is known.
    const Case cases[] = {
        {"headless", 0, ""},
        {"", 1, "no display can be opened"},
        {"bogus", 1, "ZARIMEK_BACKEND=bogus is neither sdl nor headless\n"},
        {"SDL", 1, "ZARIMEK_BACKEND=SDL is neither sdl nor headless\n"},
    };
    for (const Case& c : cases) {
        // The empty value still overrides run()'s headless, because env sets the variable to an
        // empty string instead of leaving it out.
        const DemoResult r = run("", "ZARIMEK_BACKEND=" + c.value);
        EXPECT_EQ(r.code, c.code) << c.value;
        // An empty message marks the accepted name. Searching for it would succeed in any text and
        // prove nothing.
        if (c.message.empty()) {
            EXPECT_EQ(r.err.find("ZARIMEK_BACKEND"), std::string::npos) << r.err;
            EXPECT_TRUE(r.trace.ends_with(R"({"ev":"exit","code":0})"
                                          "\n"))
                << r.trace;
        } else {
            EXPECT_NE(r.err.find(c.message), std::string::npos) << c.value << ": " << r.err;
            EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
            EXPECT_EQ(r.out, "") << c.value;
        }
    }
}

} // namespace
