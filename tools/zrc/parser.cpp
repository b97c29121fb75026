// parser.cpp -- reading the statements of a resource script.
//
// The subset of the classic resource script that the program needs:
//
//   #define NAME expression
//   NAME MENU      BEGIN { MENUITEM "text", id | POPUP "text" BEGIN ... END } END
//   NAME DIALOG x, y, cx, cy
//        [STYLE expression] [CAPTION "text"] [FONT size, "face"]
//        BEGIN { control } END
//   NAME ICON "file.ico"
//   NAME BITMAP "file.bmp"
//
// BEGIN/END may be written { }.  The memory options of the era (PRELOAD,
// MOVEABLE, DISCARDABLE, ...) are accepted after the type and ignored.
#include "parser.h"

#include "binary_file.h"
#include "symbols.h"

#include "platform/resource.h"
#include "platform/zwin.h"
#include "text/cp932.h"
#include "text/utf8.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>
#include <map>
#include <set>
#include <string_view>

namespace zrc {
namespace {

// Keywords, resource names and class names are compared in this form, so `Begin` and `begin` both
// work. Names from #define are not: they keep their case.
std::string upper(std::string_view s) {
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return out;
}

// What each control statement means: its class and the style it always has.
struct control_kind {
    std::string_view keyword;
    std::string_view window_class;
    // The style the control has before any style written in the statement, which can only add bits
    // to it.
    std::uint32_t default_style;
    bool has_text;
};

// Also forced onto CONTROL and ICON statements, so a control cannot be written as hidden.
constexpr std::uint32_t kChild = WS_CHILD | WS_VISIBLE;
constexpr std::array kControlKinds{
    control_kind{"LTEXT", "STATIC", kChild | WS_GROUP | SS_LEFT, true},
    control_kind{"CTEXT", "STATIC", kChild | WS_GROUP | 0x0001, true},
    control_kind{"RTEXT", "STATIC", kChild | WS_GROUP | 0x0002, true},
    control_kind{"EDITTEXT", "EDIT", kChild | WS_BORDER | WS_TABSTOP | ES_LEFT, false},
    control_kind{"PUSHBUTTON", "BUTTON", kChild | WS_TABSTOP | BS_PUSHBUTTON, true},
    control_kind{"DEFPUSHBUTTON", "BUTTON", kChild | WS_TABSTOP | BS_DEFPUSHBUTTON, true},
};

constexpr std::array<std::string_view, 7> kMemoryOptions{
    "PRELOAD", "LOADONCALL", "FIXED", "MOVEABLE", "DISCARDABLE", "PURE", "IMPURE"};

class script_parser {
  public:
    // Holds `tokens` by reference, so the vector must outlive the parser. It must also end in an
    // end_of_file token, as tokenize() leaves it: peek() tests no bounds.
    script_parser(const std::vector<script_token>& tokens, std::filesystem::path script_dir)
        : tokens_(tokens), script_dir_(std::move(script_dir)) {}

    // Walks the tokens once, in script order, so a #define is known only to what follows it.
    // Resources are appended to script_, which is moved out at the end, so run() is good for one
    // call.
    resource_script run() {
        while (peek().kind != token_kind::end_of_file) {
            if (is_punct("#")) {
                define();
            } else {
                resource();
            }
        }
        // Waits for the whole script, since a dialog may name an icon that is declared further
        // down.
        check_icon_references();
        return std::move(script_);
    }

  private:
    // --- token access ---------------------------------------------------------
    const script_token& peek() const { return tokens_[pos_]; }
    // Stays on end_of_file instead of moving past it, so a loop looking for END meets that token
    // and reports it. The reference points into tokens_ and stays good while parsing goes on.
    const script_token& next() {
        const script_token& t = tokens_[pos_];
        if (t.kind != token_kind::end_of_file) {
            ++pos_;
        }
        return t;
    }
    bool is_punct(std::string_view p) const {
        return peek().kind == token_kind::punctuation && peek().text == p;
    }
    bool is_keyword(std::string_view k) const {
        // The kind test keeps a quoted "END" from closing a block.
        return peek().kind == token_kind::identifier && upper(peek().text) == k;
    }
    bool is_begin() const { return is_keyword("BEGIN") || is_punct("{"); }
    bool is_end() const { return is_keyword("END") || is_punct("}"); }

    static std::string describe(const script_token& t) {
        switch (t.kind) {
        case token_kind::identifier:
            return "'" + t.text + "'";
        case token_kind::number:
            return "number " + t.text;
        case token_kind::string:
            return "string \"" + t.text + "\"";
        case token_kind::punctuation:
            return "'" + t.text + "'";
        case token_kind::end_of_line:
            return "end of line";
        case token_kind::end_of_file:
            return "end of file";
        }
        return "token";
    }

    [[noreturn]] void expected(std::string_view what) const {
        throw compile_error(peek().where,
                            "expected " + std::string(what) + ", found " + describe(peek()));
    }
    void expect_punct(std::string_view p) {
        if (!is_punct(p)) {
            expected("'" + std::string(p) + "'");
        }
        next();
    }
    void expect_comma() { expect_punct(","); }
    void expect_begin() {
        if (!is_begin()) {
            expected("BEGIN");
        }
        next();
    }
    const script_token& expect_string(std::string_view what) {
        if (peek().kind != token_kind::string) {
            expected(what);
        }
        return next();
    }
    const script_token& expect_identifier(std::string_view what) {
        if (peek().kind != token_kind::identifier) {
            expected(what);
        }
        return next();
    }

    // A string token as CP932 bytes.
    static std::string text_of(const script_token& t) {
        // The lexer only noted the character; it becomes an error here, where the text must turn
        // into CP932. The position is that of the character itself, not of the string's opening
        // quote.
        if (t.unconvertible) {
            const std::string& u = t.unconvertible->utf8;
            const char32_t code = zarimek::text::next_utf8(u, 0).code;
            std::array<char, 16> hex{};
            std::snprintf(hex.data(), hex.size(), "U+%04X", static_cast<unsigned>(code));
            throw compile_error(t.unconvertible->where, "character '" + u + "' (" + hex.data() +
                                                            ") cannot be written in Shift-JIS "
                                                            "(CP932)");
        }
        auto sjis = zarimek::cp932::from_utf8(t.text);
        if (!sjis) {
            throw compile_error(t.where, "text cannot be written in Shift-JIS (CP932)");
        }
        return *sjis;
    }

    // --- expressions ------------------------------------------------------------
    // expression := term { ('|' | '+' | '-') term }
    // term       := '-' term | '~' term | '(' expression ')' | number | name
    std::int64_t expression() {
        // The three operators have equal rank and go left to right: `1 | 1 + 1` is (1 | 1) + 1 =
        // 2. Parentheses give another order.
        std::int64_t value = term();
        while (is_punct("|") || is_punct("+") || is_punct("-")) {
            const std::string op = next().text;
            const std::int64_t rhs = term();
            value = op == "|" ? (value | rhs) : op == "+" ? value + rhs : value - rhs;
            clamp_intermediate(value);
        }
        return value;
    }

    // Refuses a value outside -0x80000000 to 0xFFFFFFFF, the 32-bit numbers read as signed or
    // unsigned; it does not alter one. With the check after each step, sums stay far from the
    // limits of 64 bits. The position given is the token after the operand.
    void clamp_intermediate(std::int64_t value) const {
        if (value > 0xFFFFFFFFLL || value < -0x80000000LL) {
            throw compile_error(peek().where, "value out of range");
        }
    }

    std::int64_t term() {
        if (is_punct("-")) {
            next();
            return -term();
        }
        if (is_punct("~")) {
            next();
            // Done in 32 bits and then widened, so ~0 is 0xFFFFFFFF and not -1, and stays within
            // the range of a style.
            return static_cast<std::int64_t>(~static_cast<std::uint32_t>(term()));
        }
        if (is_punct("(")) {
            next();
            const std::int64_t value = expression();
            expect_punct(")");
            return value;
        }
        if (peek().kind == token_kind::number) {
            return next().value;
        }
        if (peek().kind == token_kind::identifier) {
            const script_token& name = next();
            // Names match with their case here. define() lets a script repeat a built-in name only
            // with the built-in value, so searching defines_ first cannot change a result.
            if (const auto it = defines_.find(name.text); it != defines_.end()) {
                return it->second;
            }
            if (const auto value = builtin_constant(name.text)) {
                return *value;
            }
            throw compile_error(name.where, "unknown name '" + name.text + "'");
        }
        expected("a number or a name");
    }

    std::int64_t bounded(std::int64_t low, std::int64_t high, std::string_view what) {
        // Taken before the expression is read, so the error points at the first token of the value
        // and not behind it.
        const source_position where = peek().where;
        const std::int64_t value = expression();
        if (value < low || value > high) {
            throw compile_error(where, std::string(what) + " " + std::to_string(value) +
                                           " out of range " + std::to_string(low) + " to " +
                                           std::to_string(high));
        }
        return value;
    }
    int coordinate() { return static_cast<int>(bounded(-32768, 32767, "coordinate")); }
    // Covers both ways of writing a 16-bit id, signed and unsigned. The value is passed on as
    // written: -1 stays -1 and does not become 65535.
    int control_id() { return static_cast<int>(bounded(-32768, 65535, "id")); }
    std::uint32_t style() {
        return static_cast<std::uint32_t>(bounded(-0x80000000LL, 0xFFFFFFFFLL, "style"));
    }

    // --- #define -----------------------------------------------------------------
    void define() {
        // Both can be skipped unseen, since the lexer gives '#' only as the start of a #define.
        // The menu and dialog loops do not accept '#', so a #define must stand outside the
        // resources.
        next(); // '#'
        next(); // define
        const script_token& name = expect_identifier("a name after #define");
        if (peek().kind == token_kind::end_of_line) {
            expected("a value");
        }
        // Worked out at once, not when the name is used, so names in it must already be defined.
        const std::int64_t value = expression();
        if (peek().kind != token_kind::end_of_line) {
            expected("end of line");
        }
        next();
        const auto builtin = builtin_constant(name.text);
        const auto known = defines_.find(name.text);
        // Repeating a name with the same value is allowed, so one header may be included twice.
        // `#define A 1` and then `#define A 2` fails at the second name.
        if ((builtin && *builtin != value) || (known != defines_.end() && known->second != value)) {
            throw compile_error(name.where, "'" + name.text + "' redefined with another value");
        }
        defines_[name.text] = value;
    }

    // --- resources -------------------------------------------------------------------
    void resource() {
        if (peek().kind != token_kind::identifier) {
            expected("a resource name");
        }
        const script_token& name_token = next();
        const std::string name = upper(name_token.text);
        if (peek().kind != token_kind::identifier) {
            expected("MENU, DIALOG, ICON or BITMAP");
        }
        const script_token& type_token = next();
        const std::string type = upper(type_token.text);
        while (peek().kind == token_kind::identifier &&
               std::ranges::find(kMemoryOptions, upper(peek().text)) != kMemoryOptions.end()) {
            next();
        }
        if (type == "MENU") {
            claim_name("MENU", name, name_token);
            menu(name);
        } else if (type == "DIALOG") {
            claim_name("DIALOG", name, name_token);
            dialog(name);
        } else if (type == "ICON" || type == "BITMAP") {
            claim_name(type, name, name_token);
            binary(name, type == "ICON" ? binary_type::icon : binary_type::bitmap);
        } else {
            throw compile_error(type_token.where, "unsupported resource type '" + type_token.text +
                                                      "' (expected MENU, DIALOG, ICON or BITMAP)");
        }
    }

    void claim_name(const std::string& type, const std::string& name, const script_token& where) {
        // The type is part of the key, so a menu and a dialog may share a name but two menus may
        // not. check_icon_references looks up the same "ICON NAME" form, so the two must change
        // together.
        if (!names_.insert(type + ' ' + name).second) {
            throw compile_error(where.where, "duplicate " + type + " resource '" + name + "'");
        }
    }

    void menu(const std::string& name) {
        menu_resource m{name, {}};
        menu_level(m.entries, "MENU");
        script_.menus.push_back(std::move(m));
    }

    // One BEGIN ... END level; its last entry is flagged kMenuEnd.
    void menu_level(std::vector<menu_entry>& entries, std::string_view owner) {
        const source_position begin_at = peek().where;
        // Nested levels go into the same flat list, each pop-up followed by its own entries.
        // `POPUP "A" { MENUITEM "B", 1 MENUITEM "C", 2 } MENUITEM "D", 3` gives A, B, C, D, with
        // kMenuEnd on C for the inner level and on D for the outer.
        expect_begin();
        // An index, not a reference, since push_back may move the entries. entries.back() would
        // not do: after a pop-up it is an entry of the inner level. The starting value is out of
        // range, so `any` has to be tested before it is used.
        std::size_t last = entries.size();
        bool any = false;
        while (!is_end()) {
            if (is_keyword("MENUITEM")) {
                next();
                if (is_keyword("SEPARATOR")) {
                    throw compile_error(peek().where, "MENUITEM SEPARATOR is not supported");
                }
                const std::string text = text_of(expect_string("the item's text"));
                expect_comma();
                const unsigned id = static_cast<unsigned>(bounded(0, 65535, "command id"));
                if (is_punct(",")) {
                    throw compile_error(peek().where, "menu item options are not supported");
                }
                last = entries.size();
                entries.push_back(menu_entry{text, id, 0});
            } else if (is_keyword("POPUP")) {
                next();
                const std::string text = text_of(expect_string("the pop-up's text"));
                if (is_punct(",")) {
                    throw compile_error(peek().where, "pop-up options are not supported");
                }
                last = entries.size();
                entries.push_back(menu_entry{text, 0, zarimek::res::kMenuPopup});
                menu_level(entries, "POPUP");
            } else {
                expected("MENUITEM, POPUP or END");
            }
            any = true;
        }
        // Each level needs a last entry to carry kMenuEnd, so an empty one cannot be expressed.
        if (!any) {
            throw compile_error(begin_at, "empty " + std::string(owner));
        }
        next(); // END
        entries[last].flags |= zarimek::res::kMenuEnd;
    }

    void dialog(const std::string& name) {
        dialog_resource d;
        d.name = name;
        d.x = coordinate();
        expect_comma();
        d.y = coordinate();
        expect_comma();
        d.cx = coordinate();
        expect_comma();
        d.cy = coordinate();
        // Without STYLE, a dialog is what the resource compiler made of it.
        std::uint32_t style = WS_POPUP | WS_BORDER | WS_SYSMENU;
        // Kept apart from `style` because STYLE replaces the default and may come after CAPTION or
        // FONT. With CAPTION first and `STYLE WS_POPUP` second, the result is still WS_POPUP |
        // WS_CAPTION.
        std::uint32_t added = 0;
        // The statements may come in any order and repeat, the last one of a kind winning. End of
        // file lands in the final branch, so the loop cannot run on.
        while (!is_begin()) {
            if (is_keyword("STYLE")) {
                next();
                style = this->style();
            } else if (is_keyword("CAPTION")) {
                next();
                d.caption = text_of(expect_string("the caption text"));
                added |= WS_CAPTION;
            } else if (is_keyword("FONT")) {
                next();
                d.font_size = static_cast<int>(bounded(1, 32767, "font size"));
                expect_comma();
                d.font_face = text_of(expect_string("the font's face name"));
                added |= 0x0040; // DS_SETFONT
            } else if (peek().kind == token_kind::identifier) {
                throw compile_error(peek().where,
                                    "unsupported dialog statement '" + peek().text + "'");
            } else {
                expected("STYLE, CAPTION, FONT or BEGIN");
            }
        }
        d.style = style | added;
        next(); // BEGIN
        while (!is_end()) {
            d.controls.push_back(control());
        }
        next(); // END
        script_.dialogs.push_back(std::move(d));
    }

    control_resource control() {
        if (peek().kind != token_kind::identifier) {
            expected("a control statement or END");
        }
        const script_token& keyword = next();
        const std::string word = upper(keyword.text);
        control_resource c;
        // Has its own order: text, id, class, style, then the position. The other statements take
        // id and position first and an optional style last.
        if (word == "CONTROL") {
            const script_token& text = expect_string("the control's text");
            c.text = text_of(text);
            expect_comma();
            c.id = control_id();
            expect_comma();
            const source_position class_at = peek().where;
            if (peek().kind != token_kind::string && peek().kind != token_kind::identifier) {
                expected("the control's class");
            }
            // A class may be a bare word or a string, in either case, so Button and "BUTTON" are
            // the same.
            c.window_class = upper(next().text);
            if (c.window_class != "STATIC" && c.window_class != "EDIT" &&
                c.window_class != "BUTTON") {
                throw compile_error(class_at, "unsupported control class '" + c.window_class +
                                                  "' (expected STATIC, EDIT or BUTTON)");
            }
            expect_comma();
            c.style = style() | kChild; // a control is always a visible child
            expect_comma();
            position(c);
            // Only now is the style known that tells whether the text is an icon's name. The
            // token's UTF-8 is kept, not c.text, because names_ is also built from tokens.
            if (c.window_class == "STATIC" && control_type(c.style) == SS_ICON) {
                icon_references_.push_back({upper(text.text), text.where});
            }
            return c;
        }
        if (word == "ICON") {
            // ICON name, id, x, y [, cx, cy [, style]]
            if (peek().kind != token_kind::string && peek().kind != token_kind::identifier) {
                expected("the icon's name");
            }
            const script_token& icon = next();
            c.text = icon.kind == token_kind::string ? text_of(icon) : icon.text;
            c.window_class = "STATIC";
            icon_references_.push_back({upper(icon.text), icon.where});
            expect_comma();
            c.id = control_id();
            expect_comma();
            c.x = coordinate();
            expect_comma();
            c.y = coordinate();
            c.style = kChild | SS_ICON;
            // Size and style may be left out, but a style needs a size before it. Without a size,
            // cx and cy keep what control_resource starts with.
            if (is_punct(",")) {
                next();
                c.cx = coordinate();
                expect_comma();
                c.cy = coordinate();
                if (is_punct(",")) {
                    next();
                    c.style |= style();
                }
            }
            return c;
        }
        const auto kind = std::ranges::find(kControlKinds, word, &control_kind::keyword);
        if (kind == kControlKinds.end()) {
            throw compile_error(keyword.where,
                                "unsupported control statement '" + keyword.text + "'");
        }
        c.window_class = kind->window_class;
        if (kind->has_text) {
            c.text = text_of(expect_string("the control's text"));
            expect_comma();
        }
        c.id = control_id();
        expect_comma();
        c.style = kind->default_style;
        position(c);
        // The style can add bits but not take any away: `LTEXT "a", 5, 0, 0, 40, 8, WS_BORDER`
        // keeps SS_LEFT and WS_GROUP.
        if (is_punct(",")) {
            next();
            c.style |= style(); // added to the statement's own style
        }
        return c;
    }

    void position(control_resource& c) {
        c.x = coordinate();
        expect_comma();
        c.y = coordinate();
        expect_comma();
        c.cx = coordinate();
        expect_comma();
        c.cy = coordinate();
    }

    void binary(const std::string& name, binary_type type) {
        const script_token& file = expect_string("the file name in double quotes");
        // The name stays UTF-8 and is not passed through text_of, so a file name outside CP932 is
        // accepted.
        binary_resource b{name, type, file.text, {}};
        std::string problem;
        // The lookup starts from the script's own folder; headers can hold no resources, so no
        // other folder is needed. A bad file is reported at its name in the script.
        if (!read_binary_file(script_dir_ / file.text, type, b.bytes, problem)) {
            throw compile_error(file.where, "'" + file.text + "': " + problem);
        }
        script_.binaries.push_back(std::move(b));
    }

    // An icon control names an icon resource; a name that is not in the script
    // would only fail when the dialog opens, so it fails here.
    void check_icon_references() const {
        // names_ holds every resource by now, as run() calls this last. The first missing icon in
        // script order is reported, at the place where the control names it.
        for (const auto& [name, where] : icon_references_) {
            if (!names_.contains("ICON " + name)) {
                throw compile_error(where, "no ICON resource named '" + name + "'");
            }
        }
    }

    const std::vector<script_token>& tokens_;
    std::filesystem::path script_dir_;
    std::size_t pos_ = 0;
    std::map<std::string, std::int64_t> defines_;
    std::set<std::string> names_;
    std::vector<std::pair<std::string, source_position>> icon_references_;
    resource_script script_;
};

} // namespace

// `script_dir` is used to find the ICON and BITMAP files. The script is returned whole or not at
// all: the first fault throws compile_error.
resource_script parse(const std::vector<script_token>& tokens,
                      const std::filesystem::path& script_dir) {
    return script_parser(tokens, script_dir).run();
}

} // namespace zrc
