// The table zrc compiled at build time from fixtures/sample.rc.
#include "fixtures/sample_ids.h"
#include "platform/resource.h"
#include "platform/zwin.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

namespace {

using zarimek::res::kMenuEnd;
using zarimek::res::kMenuPopup;

// Finds a dialog by exact spelling, so callers pass the upper-case form that the table holds. The
// result points into the compiled table; it is null when there is no such name, and callers assert
// on that before using it.
const zarimek::res::Dialog* find_dialog(std::string_view name) {
    for (std::size_t i = 0; i < zarimek_resources.dialog_count; ++i) {
        if (zarimek_resources.dialogs[i].name == name) {
            return &zarimek_resources.dialogs[i];
        }
    }
    return nullptr;
}

// Reads a fixture whole and unchanged. A file that cannot be opened gives an empty vector, not an
// error, so the caller has to check for that.
std::vector<unsigned char> file_bytes(const std::string& name) {
    std::ifstream in(std::string(ZRC_FIXTURES) + "/" + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The menu tree is stored as one list: a pop-up is followed at once by its own items, and kMenuEnd
// marks the last item of a level.
TEST(ZrcTable, MenuIsFlatWithPopupAndEndFlags) {
    ASSERT_EQ(zarimek_resources.menu_count, 1u);
    const auto& menu = zarimek_resources.menus[0];
    EXPECT_STREQ(menu.name, "MMENU");
    struct expected_resource {
        std::string_view text;
        unsigned id;
        unsigned flags;
    };
    // Traced by level: &C opens a pop-up holding &R and &More. &More is the last there and opens
    // another, whose only item is the "Say" line. That line's end flag closes the inner level, and
    // the one on &More closes the outer, so &J is back at the top as its last item. Pop-ups carry
    // id 0.
    const expected_resource expected[] = {
        {"&Y\x93\xfa\x95t\x93\xfc\x97\xcd", 2, 0},              // &Y日付入力, #define
        {"&C\xb6\xda\xdd\xc0\xde\x8fo\x97\xcd", 0, kMenuPopup}, // half-width kana
        {"&R\xbb\xde\xd8\xd2\xb8", 1, 0},                       // &Rｻﾞﾘﾒｸ
        {"&More", 0, kMenuPopup | kMenuEnd},                    // nested, last of pop-up
        {"Say \"hi\"\tF1", 7, kMenuEnd},                        // "" and \t
        {"&J\x8e\xa9\x8c\xc8\x8f\xd0\x89\xee", 3, kMenuEnd},    // (IDM_DATE + 1)
    };
    // Stops the test on a different count, as the loop indexes both lists by the same number.
    ASSERT_EQ(menu.count, std::size(expected));
    for (std::size_t i = 0; i < menu.count; ++i) {
        SCOPED_TRACE(i);
        // A string_view compares the characters; two plain char pointers would compare addresses.
        EXPECT_EQ(std::string_view(menu.items[i].text), expected[i].text);
        EXPECT_EQ(menu.items[i].id, expected[i].id);
        EXPECT_EQ(menu.items[i].flags, expected[i].flags);
    }
}

TEST(ZrcTable, DialogHeaderStyleCaptionAndFont) {
    const auto* d = find_dialog("YDIALOG"); // written in lower case
    ASSERT_NE(d, nullptr);
    // The font bit goes with the size and face checked below; PLAIN has neither the bit nor a font
    // size.
    EXPECT_EQ(d->style, WS_POPUP | WS_DLGFRAME | WS_CAPTION | 0x40u /* DS_SETFONT */);
    EXPECT_EQ(d->x, 57);
    EXPECT_EQ(d->y, 37);
    EXPECT_EQ(d->cx, 136);
    EXPECT_EQ(d->cy, 61);
    EXPECT_STREQ(d->caption, "\x93\xfa\x95t");
    EXPECT_EQ(d->font_size, 9);
    EXPECT_STREQ(d->font_face, "MS \x96\xbe\x92\xa9");

    // The counterpart with no controls and no font, to show that nothing carries over from the
    // other dialog.
    const auto* plain = find_dialog("PLAIN");
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->style, WS_POPUP | WS_BORDER | WS_SYSMENU);
    EXPECT_STREQ(plain->caption, "");
    EXPECT_EQ(plain->count, 0u);
    EXPECT_EQ(plain->font_size, 0);
}

// Checks the full style word of each control, so a missing default bit fails as much as one too
// many.
TEST(ZrcTable, ControlsGetTheirStatementsDefaultStyles) {
    const auto* d = find_dialog("YDIALOG");
    ASSERT_NE(d, nullptr);
    // Common to all the controls expected below; each row adds the bits of its own kind.
    constexpr std::uint32_t child = WS_CHILD | WS_VISIBLE;
    struct expected_resource {
        std::string_view window_class;
        std::string_view text;
        // Signed, since the labels and icons have the id -1; the menu ids above are unsigned.
        int id;
        std::uint32_t style;
        int x, y, cx, cy;
    };
    // The rows follow the table's order. An icon control's text is the name of its icon in the
    // spelling given, so ICON_1 and icon_1 both occur although the table has the one icon, ICON_1.
    // Coordinates may be negative, as the -5 in the last row.
    const expected_resource expected[] = {
        {"STATIC", "\x8c\xa9\x82\xbd\x82\xa2\xb6\xda\xdd\xc0\xde", -1, child | WS_GROUP | SS_LEFT,
         10, 15, 48, 8},
        {"EDIT", "", 20, child | WS_BORDER | WS_TABSTOP | ES_RIGHT, 68, 14, 22, 11},
        {"BUTTON", "\x93\xfc\x97\xcd\x8fI\x82\xe8", 10, child | WS_TABSTOP | BS_PUSHBUTTON, 46, 38,
         48, 14},
        {"BUTTON", "OK", IDOK, child | WS_TABSTOP | BS_DEFPUSHBUTTON | WS_DISABLED, 1, 2, 3, 4},
        {"STATIC", "ICON_1", -1, child | SS_ICON, 9, 23, 0, 0},
        {"STATIC", "icon_1", -1, child | SS_ICON, 9, 23, 16, 16},
        {"EDIT", "", 21, child | WS_BORDER | WS_TABSTOP | ES_RIGHT, 107, 14, 12, 11},
        {"BUTTON", "\x97\xb9\x89\xf0", 13, child | BS_PUSHBUTTON, -5, 59, 32, 14},
    };
    ASSERT_EQ(d->count, std::size(expected));
    for (std::size_t i = 0; i < d->count; ++i) {
        SCOPED_TRACE(i);
        const auto& item = d->items[i];
        EXPECT_EQ(std::string_view(item.window_class), expected[i].window_class);
        EXPECT_EQ(std::string_view(item.text), expected[i].text);
        EXPECT_EQ(item.id, expected[i].id);
        EXPECT_EQ(item.style, expected[i].style);
        EXPECT_EQ(item.x, expected[i].x);
        EXPECT_EQ(item.y, expected[i].y);
        EXPECT_EQ(item.cx, expected[i].cx);
        EXPECT_EQ(item.cy, expected[i].cy);
    }
}

// Icons and bitmaps share one list, told apart by kind, and each entry must hold its source file
// byte for byte, headers included.
TEST(ZrcTable, IconAndBitmapCarryTheFilesBytes) {
    // Asserted before the loop, which indexes the binaries by the number of expected rows.
    ASSERT_EQ(zarimek_resources.binary_count, 2u);
    struct expected_resource {
        std::string_view name;
        zarimek::res::BinaryKind kind;
        std::string file;
    };
    const expected_resource expected[] = {
        {"ICON_1", zarimek::res::BinaryKind::icon, "tiny.ico"},
        {"BITMAP_1", zarimek::res::BinaryKind::bitmap, "tiny.bmp"}};
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        const auto& bin = zarimek_resources.binaries[i];
        const auto bytes = file_bytes(expected[i].file);
        // A fixture that was not found is reported here, and not as a difference in the bytes.
        ASSERT_FALSE(bytes.empty());
        EXPECT_EQ(std::string_view(bin.name), expected[i].name);
        EXPECT_EQ(bin.kind, expected[i].kind);
        EXPECT_EQ(std::vector<unsigned char>(bin.data, bin.data + bin.size), bytes);
    }
}

// The ids the script took from its #include are the ones C++ sees in the
// same header, and a #define of the script builds on them.
TEST(ZrcTable, IdsComeFromTheIncludedHeader) {
    ASSERT_GE(zarimek_resources.menu_count, 1u);
    const auto& menu = zarimek_resources.menus[0];
    ASSERT_GE(menu.count, 1u);
    // The menu test above expects the numbers 2 and 3 for these two items; here they are tied to
    // the header's names. The braces make the compiler refuse a negative constant.
    EXPECT_EQ(menu.items[0].id, unsigned{IDM_DATE});
    EXPECT_EQ(menu.items[menu.count - 1].id, unsigned{IDM_DATE + 1});
    const auto* d = find_dialog("YDIALOG");
    ASSERT_NE(d, nullptr);
    // Only the second control is looked at, so two are enough and the exact count is left to the
    // test of the controls.
    ASSERT_GE(d->count, 2u);
    // The second control is the first EDIT, whose id the test of the controls expects to be 20.
    EXPECT_EQ(d->items[1].id, ID_YEAR);
}

} // namespace
