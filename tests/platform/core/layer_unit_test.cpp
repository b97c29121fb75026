// layer_unit_test.cpp -- the layer's parts on their own, and bad input to
// the calls, run in-process over a hand-written resource table.
#include "platform/core/dos_date.h"
#include "platform/core/draw_label.h"
#include "platform/core/edit_text.h"
#include "platform/core/handle_table.h"
#include "platform/core/run.h"
#include "platform/core/trace.h"
#include "platform/headless/script.h"
#include "platform/resource.h"
#include "platform/zwin.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace {

namespace win = zarimek::win;
namespace res = zarimek::res;

// A BMP whose header claims more pixels than the file holds.
const unsigned char corrupt_bmp[] = {'B', 'M', 0x40, 0,    0, 0, 0, 0,    0, 0, 0x36, 0, 0, 0,  40,
                                     0,   0,   0,    0x10, 0, 0, 0, 0x10, 0, 0, 0,    1, 0, 24, 0};
// The same id, 20, is asked for again once the dialog has closed.
const res::DialogItem box_items[] = {
    {"EDIT", "", 20, WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP, 10, 10, 40, 11},
};
const res::Dialog dialogs[] = {
    {"BOX", WS_POPUP | WS_DLGFRAME, 10, 10, 100, 50, "", box_items, 1, 0, ""}};
// MISSING is left out on purpose, so that the test meets both an unreadable picture and an absent
// one.
const res::Binary binaries[] = {
    {"BROKEN", res::BinaryKind::bitmap, corrupt_bmp, sizeof corrupt_bmp}};

} // namespace

// Defined outside the unnamed namespace, since a name inside it would be local to this file and
// could not serve as the program's resource table.
const res::Table zarimek_resources = {nullptr, 0, dialogs, 1, binaries, 1};

namespace {

TEST(HandleTable, RefusesStaleForeignAndMadeUpHandles) {
    win::HandleTable<int, 1> ints;
    win::HandleTable<int, 2> others;
    const auto a = ints.add(std::make_unique<int>(7));
    // An ASSERT, because the next line follows the pointer.
    ASSERT_NE(ints.find(a), nullptr);
    EXPECT_EQ(*ints.find(a), 7);
    EXPECT_EQ(others.find(a), nullptr); // another kind's handle
    EXPECT_EQ(ints.find(a + 1), nullptr);
    EXPECT_EQ(ints.find(0), nullptr);
    ints.remove(a);
    EXPECT_EQ(ints.find(a), nullptr);
    // The handle must differ although the slot is reused; otherwise the old value a would now find
    // the 8.
    const auto b = ints.add(std::make_unique<int>(8)); // the same slot again
    EXPECT_NE(a, b);
    EXPECT_EQ(ints.find(a), nullptr);
    EXPECT_EQ(*ints.find(b), 8);
}

TEST(EditText, MovesAndChangesByWholeCp932Characters) {
    // "a漢b" in CP932: 'a', 0x8A 0xBF, 'b'; a trail byte 0x62 = 'b' look-alike
    const std::string kan = "\x8A\xBF";
    win::EditText e;
    // The caret is a byte offset and set() leaves it at the end: 1 + 2 + 1 = 4.
    e.set("a" + kan + "b");
    EXPECT_EQ(e.caret, 4u);
    e.left();
    EXPECT_EQ(e.caret, 3u);
    e.left();
    EXPECT_EQ(e.caret, 1u); // over both bytes
    // With the caret at 1, both bytes of the character go. Taking one would leave 0xBF behind as a
    // stray byte.
    e.erase_forward();
    EXPECT_EQ(e.text, "ab");
    e.set("x" + kan);
    e.backspace();
    EXPECT_EQ(e.text, "x");
    e.set(kan + kan);
    // The characters start at bytes 0 and 2, so 3 is a trail byte and no place for a caret.
    e.move_to(3); // inside the second character: to its start
    EXPECT_EQ(e.caret, 2u);
    e.select_all();
    // Typing over a selection replaces it, so both characters go before the z comes in.
    e.insert("z");
    EXPECT_EQ(e.text, "z");
    EXPECT_EQ(win::previous_boundary("\x81\x40\x81", 3), 2u); // a lone lead byte at the end
    // A lead byte without its trail counts as one byte, so the step ends at 1 and not at 2, beyond
    // the text.
    EXPECT_EQ(win::next_boundary("\x81", 0), 1u);
}

// Every lead byte of CP932 starts a two-byte character, F0..FC (the user
// area and the IBM extensions) as much as 81..9F and E0..EF: one Backspace
// or one step left takes both bytes, and an empty field is left empty.
TEST(EditText, EveryLeadByteOfTheDoubleByteRangeMakesOneCharacter) {
    // Pairs from the edges of the lead-byte ranges, mostly with the lowest or highest trail byte,
    // 40 or FC.
    const char* characters[] = {
        "\x81\x40", "\x9F\xFC", "\xE0\x40", "\xEF\xFC", "\xF0\x40",
        "\xF9\xFC", "\xFA\x40", "\xFB\xFC", "\xFC\x4B",
    };
    for (const char* c : characters) {
        win::EditText e;
        e.set(c);
        e.backspace();
        // The mask undoes sign extension: where char is signed, 0x81 would print as ffffff81.
        EXPECT_EQ(e.text, "") << std::hex << (static_cast<unsigned>(c[0]) & 0xFFu);
        e.set(std::string("a") + c + "b");
        e.end();
        // Two steps from the end of four bytes: over b to 3, then over the whole pair to 1.
        e.left();
        e.left();
        EXPECT_EQ(e.caret, 1u) << std::hex << (static_cast<unsigned>(c[0]) & 0xFFu);
        e.erase_forward();
        EXPECT_EQ(e.text, "ab") << std::hex << (static_cast<unsigned>(c[0]) & 0xFFu);
    }
    // 80, A0 and FD..FF begin no double-byte character
    for (const char* c : {"\x80\x40", "\xA0\x40", "\xFD\x40", "\xFF\x40"}) {
        win::EditText e;
        e.set(c);
        e.backspace();
        // Here 0x40 is a character of its own, so Backspace takes it alone and the byte before it
        // stays.
        EXPECT_EQ(e.text, std::string(c, 1)) << std::hex << (static_cast<unsigned>(c[0]) & 0xFFu);
    }
}

// Static texts break their lines as Windows does: after a blank, or next to a
// double-byte character; a word wider than the control where it overflows.
// The system font's cells are 8 pixels.
TEST(StaticText, BreaksWordsAtBlanksAndBetweenJapaneseCharacters) {
    const std::string kana = "\x82\xa0\x82\xa2\x82\xa4"; // あいう, 16 px each
    struct Case {
        std::string text;
        int width;
        std::vector<std::string> lines;
    };
    // Widths count in cells of 8 pixels. "Ver1.0 Lev1.0" has 13 characters, 104 pixels: it fits at
    // 104 and breaks at 100. In 40 pixels two kana take 32 and a third would need 48. Blanks at a
    // break are dropped, both of them in "a  b", and an empty text still gives one empty line.
    const std::vector<Case> cases = {
        {"Ver1.0 Lev1.0", 100, {"Ver1.0", "Lev1.0"}},
        {"Ver1.0 Lev1.0", 104, {"Ver1.0 Lev1.0"}},
        {"abcdefghij", 40, {"abcde", "fghij"}},
        {kana, 40, {kana.substr(0, 4), kana.substr(4)}},
        {"ab" + kana, 40, {"ab" + kana.substr(0, 2), kana.substr(2)}},
        {"a  b", 8, {"a", "b"}},
        {"", 50, {""}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(win::wrap_words(c.text, c.width), c.lines) << c.text << " in " << c.width;
    }
}

TEST(Script, KeysAndErrors) {
    using zarimek::headless::parse_key;
    // Letters come back in upper case, as virtual key codes are, and a modifier goes into its own
    // bit instead of the key.
    EXPECT_EQ(parse_key("Alt+y")->key, 'Y');
    EXPECT_EQ(parse_key("Alt+y")->mods, 4u);
    EXPECT_EQ(parse_key("Shift+Tab")->key, 0x09);
    EXPECT_EQ(parse_key("F10")->key, 0x79);
    EXPECT_FALSE(parse_key("+"));
    EXPECT_FALSE(parse_key("F13"));
    EXPECT_FALSE(parse_key("Super+A"));
    const auto good =
        zarimek::headless::parse_script("# c\n\nkey Tab\ntext  a b \nclick 1 2\r\n", "s");
    ASSERT_TRUE(good.error.empty()) << good.error;
    ASSERT_EQ(good.commands.size(), 3u);
    // Only the one blank after the word text is a separator; further blanks, also at the end,
    // belong to the text.
    EXPECT_EQ(good.commands[1].text, " a b "); // typed as written
    EXPECT_EQ(good.commands[2].line, 5);
    // The message begins with the script's name and the line number, here the second line.
    EXPECT_EQ(zarimek::headless::parse_script("key Tab\nclick x 2\n", "s").error,
              "s:2: click needs two whole numbers X Y");
}

// A script written with CRLF line ends types what it would with LF: the CR
// belongs to the line end, never to the text.
TEST(Script, CrlfLineEndsTypeNoCarriageReturn) {
    struct Case {
        const char* script;
        const char* typed;
    };
    // The last case is UTF-8, as scripts are, and its bytes must come through unchanged.
    const Case cases[] = {
        {"text 12\r\n", "12"},
        {"text 12\r\nkey Tab\r\n", "12"},
        {"text 12\r", "12"}, // the last line, without its LF
        {"key Tab\r\ntext  a b \r\n", " a b "},
        {"text \xe9\xab\x99\r\n", "\xe9\xab\x99"}, // 髙
    };
    for (const Case& c : cases) {
        const auto parsed = zarimek::headless::parse_script(c.script, "s");
        ASSERT_TRUE(parsed.error.empty()) << parsed.error;
        // Some scripts also hold a key command, so the text command is looked up by kind, not by
        // position.
        const auto text = std::find_if(parsed.commands.begin(), parsed.commands.end(), [](auto& k) {
            return k.kind == zarimek::headless::Command::Kind::text;
        });
        // Stops before the end iterator could be followed.
        ASSERT_NE(text, parsed.commands.end()) << c.script;
        EXPECT_EQ(text->text, c.typed) << c.script;
    }
}

TEST(DateService, ParsesRealDaysOnly) {
    const auto d = win::parse_today("2019-05-01");
    ASSERT_TRUE(d);
    // Weekdays count from Sunday as 0; 1 May 2019 was a Wednesday.
    EXPECT_EQ(d->weekday, 3);
    EXPECT_EQ(win::parse_today("2000-02-29")->weekday, 2);
    // Fields need their leading zeros, nothing may follow the day, and the day must exist. 1900
    // divides by 100 but not by 400 and has no 29 February, while 2000 above has one.
    for (const char* bad :
         {"2019-5-1", "2019-13-01", "2019-02-29", "1900-02-29", "abcd-01-01", "2019-01-01x", ""}) {
        EXPECT_FALSE(win::parse_today(bad)) << bad;
    }
}

TEST(Trace, JsonStringsAreEscaped) {
    EXPECT_EQ(win::json_string("a\"b\\c\n\x01"), R"("a\"b\\c\n\u0001")");
}

// --- bad input to the calls, in a run -----------------------------------------------
std::vector<std::string> seen;

// Ends the dialog while it is being set up, so DialogBox comes back without any input. The first
// result, 5, must stand.
BOOL box_proc(HWND dlg, UINT message, WPARAM wp, LPARAM) {
    if (message == WM_INITDIALOG) {
        EndDialog(dlg, 5);
        EndDialog(dlg, 6); // refused: already ended
        return TRUE;
    }
    (void)wp;
    return FALSE;
}

// Posts the quit message when the window goes; without it the program's message loop would not
// end.
LRESULT bad_proc(HWND hwnd, UINT message, WPARAM wp, LPARAM lp) {
    if (message == WM_DESTROY) {
        PostQuitMessage(0);
    }
    return DefWindowProc(hwnd, message, wp, lp);
}

// Has the shape of a WinMain and makes one doubtful call after another. Each outcome is a line in
// seen, which the test compares in order, so a call added here needs its line at the same place in
// the expected list.
int bad_input_program(HINSTANCE hI, HINSTANCE, LPSTR, int) {
    WNDCLASS wc{};
    wc.lpfnWndProc = bad_proc;
    wc.hInstance = hI;
    wc.hbrBackground = GetStockObject(WHITE_BRUSH);
    wc.lpszClassName = "BAD";
    RegisterClass(&wc);
    // The very same class again; the name is taken, and RegisterClass answers 0.
    seen.push_back(RegisterClass(&wc) == 0 ? "second class refused" : "second class taken");
    HWND hwnd = CreateWindow("BAD", "", 0x00C80000, CW_USEDEFAULT, CW_USEDEFAULT, 200, 100, nullptr,
                             nullptr, hI, nullptr);
    seen.push_back(LoadBitmap(hI, "BROKEN") == nullptr ? "corrupt bitmap: null" : "loaded");
    seen.push_back(LoadBitmap(hI, "MISSING") == nullptr ? "missing bitmap: null" : "loaded");
    HDC memory = CreateCompatibleDC(nullptr);
    seen.push_back(SelectObject(memory, nullptr) == nullptr ? "null select refused" : "selected");
    BITMAP bm{};
    seen.push_back(GetObject(nullptr, sizeof bm, &bm) == 0 ? "no object" : "object");
    LOGFONT lf{};
    lf.lfHeight = -16;
    // A face that should not exist on any machine, to force the fallback.
    std::snprintf(lf.lfFaceName, LF_FACESIZE, "No Such Face 123");
    HFONT font = CreateFontIndirect(&lf);
    seen.push_back(font ? "font falls back" : "no font");
    PAINTSTRUCT ps;
    HDC hdc = BeginPaint(hwnd, &ps);
    // The null select was refused, so memory has no picture of the program's own. Copying from it
    // must still succeed.
    seen.push_back(BitBlt(hdc, 0, 0, 10, 10, memory, 0, 0, SRCCOPY) ? "empty blit ok"
                                                                    : "blit fails");
    SelectObject(hdc, font);
    seen.push_back(TextOut(hdc, 0, 0, "ab", 2) ? "text drawn" : "text refused");
    // A negative count must be refused before it can be used as a length.
    seen.push_back(TextOut(hdc, 0, 0, "ab", -1) ? "negative length drawn" : "negative refused");
    // The font is selected into hdc, which still needs it, so the deletion is refused and the
    // handle stays good.
    seen.push_back(DeleteObject(font) ? "selected deleted" : "selected kept");
    seen.push_back(SetMapMode(hdc, 2) == 0 ? "other map mode refused" : "map mode changed");
    EndPaint(hwnd, &ps);
    // EndPaint has given up the DC that held the font, so now the deletion works; the next call
    // meets a handle that no longer stands for anything.
    seen.push_back(DeleteObject(font) ? "deleted after paint" : "kept after paint");
    seen.push_back(DeleteObject(font) ? "deleted twice" : "stale refused");
    // && goes from left to right: the first DeleteDC has to succeed and the second to fail.
    seen.push_back(DeleteDC(memory) && !DeleteDC(memory) ? "dc once" : "dc twice");
    seen.push_back("dialog " + std::to_string(DialogBox(hI, "BOX", hwnd, box_proc)));
    seen.push_back("no template " + std::to_string(DialogBox(hI, "NONE", hwnd, box_proc)));
    // Filled beforehand, so that it shows whether a failed call still ends the buffer. The
    // expected line stops after the 0, so buf must come back empty.
    char buf[4] = "xyz";
    seen.push_back("text of a closed dialog " +
                   std::to_string(GetDlgItemText(hwnd, 20, buf, sizeof buf)) + buf);
    MSG msg;
    // This program never destroys its window itself; the loop runs until the window is closed from
    // outside and bad_proc posts the quit message.
    while (GetMessage(&msg, nullptr, 0, 0)) {
        DispatchMessage(&msg);
    }
    // the window is gone: calls on it are refused, not followed
    seen.push_back(ShowWindow(hwnd, SW_SHOWNORMAL) ? "shown" : "show refused");
    seen.push_back(DestroyWindow(hwnd) ? "destroyed again" : "destroy refused");
    // msg still holds the quit message that ended the loop, which belongs to no window.
    seen.push_back(DispatchMessage(&msg) == 0 ? "dispatch ok" : "dispatch result");
    // Made by hand, because the queue would not be expected to deliver a message for a destroyed
    // window.
    MSG stale{hwnd, WM_PAINT, 0, 0, 0, {0, 0}};
    DispatchMessage(&stale);
    // This handle was never a dialog, and its window is gone as well.
    EndDialog(hwnd, 1);
    // Differs from the quit code 0, so the test can tell that run() hands back the program's own
    // result.
    return 7;
}

TEST(BadInput, IsRefusedOrFallsBackWithoutACrash) {
    // The list outlives a test, so a repeated run in the same process would otherwise append to
    // the old lines.
    seen.clear();
    auto backend = zarimek::backend::make_headless_backend("", "none");
    ::testing::internal::CaptureStderr();
    const int code = win::run(*backend, bad_input_program, "");
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(code, 7);
    const std::vector<std::string> expected = {"second class refused",
                                               "corrupt bitmap: null",
                                               "missing bitmap: null",
                                               "null select refused",
                                               "no object",
                                               "font falls back",
                                               "empty blit ok",
                                               "text drawn",
                                               "negative refused",
                                               "selected kept",
                                               "other map mode refused",
                                               "deleted after paint",
                                               "stale refused",
                                               "dc once",
                                               "dialog 5",
                                               "no template -1",
                                               "text of a closed dialog 0",
                                               "show refused",
                                               "destroy refused",
                                               "dispatch ok"};
    EXPECT_EQ(seen, expected);
    // A refusal must also be explained on stderr, not just show in a return value.
    for (const char* said :
         {"BROKEN cannot be read", "no Bitmap resource MISSING", "already ended", "still selected",
          "only MM_TEXT", "no dialog template NONE", "no longer exists", "not an open dialog"}) {
        EXPECT_NE(err.find(said), std::string::npos) << said << "\n" << err;
    }
    // a face drawn with a Japanese font in its place is no news
    EXPECT_EQ(err.find("No Such Face 123"), std::string::npos) << err;
    // each said once
    EXPECT_EQ(err.find("already ended"), err.rfind("already ended"));
}

} // namespace
