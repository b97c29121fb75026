// lexer.cpp -- splitting a UTF-8 resource script into tokens.
#include "lexer.h"

#include "text/cp932.h"
#include "text/utf8.h"

#include <array>
#include <cctype>
#include <cstdio>
#include <fstream>
#include <iterator>

namespace zrc {
namespace {

// The cast matters: isalpha is undefined for a negative argument, and the bytes of a UTF-8
// character are negative where char is signed.
bool is_name_start(char c) {
    return std::isalpha(static_cast<unsigned char>(c)) != 0 || c == '_';
}
bool is_name_char(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_';
}

// Headers included from headers: deeper than this is taken for a cycle.
constexpr int kMaxIncludeDepth = 16;

// One file's text: the script itself, or a header it includes.  In a header
// (`file` not empty) only #define lines may give tokens.
class script_lexer {
  public:
    // Keeps only a view of `source`, so the text must live until run() has returned. `dir` is
    // where quoted includes are looked up; `depth` counts the includes above this text, 0 for the
    // script.
    script_lexer(std::string_view source, std::filesystem::path dir, std::string file, int depth)
        : src_(source), dir_(std::move(dir)), file_(std::move(file)), depth_(depth) {
        // Without this a script saved with the mark would fail on its first character. Each header
        // gets its own lexer, so a mark there is dropped too.
        if (src_.starts_with("\xEF\xBB\xBF")) {
            src_.remove_prefix(3); // a byte-order mark
        }
    }

    // Each turn skips blanks and comments, then takes one directive or one token. Two flags carry
    // the line structure: in_define says that an end_of_line token is still owed, at_line_start
    // that a '#' may come next. `#define A 5` gives `#`, `define`, `A`, 5 and end_of_line; `A
    // MENU` gives two tokens and no line end.
    std::vector<script_token> run() {
        std::vector<script_token> tokens;
        bool in_define = false;
        bool at_line_start = true;
        while (true) {
            // May itself add the end_of_line token, so it must run before the end test and before
            // at_line_start is read.
            skip_blanks_and_comments(in_define, tokens, at_line_start);
            if (at_end()) {
                break;
            }
            const char c = peek();
            if (c == '#') {
                if (!at_line_start) {
                    fail(here(), "'#' must start a line");
                }
                const source_position where = here();
                advance();
                while (!at_end() && (peek() == ' ' || peek() == '\t')) {
                    advance();
                }
                const std::string directive = read_name();
                if (directive == "define") {
                    // The parser relies on this pair: a `#` token comes from nowhere else, so it
                    // takes the `define` after it unchecked. Both carry the position of the '#'.
                    tokens.push_back(script_token{token_kind::punctuation, "#", 0, where, {}});
                    tokens.push_back(script_token{token_kind::identifier, directive, 0, where, {}});
                    in_define = true;
                } else if (directive == "include") {
                    include(tokens);
                } else if (directive == "pragma") {
                    // Stops before the newline, which skip_blanks_and_comments must see to let the
                    // next line open with '#'.
                    while (!at_end() && peek() != '\n') {
                        advance();
                    }
                } else {
                    fail(where, "unsupported preprocessor directive '#" + directive + "'");
                }
                at_line_start = false;
                continue;
            }
            at_line_start = false;
            // Inside a #define tokens are wanted; outside one, only the script itself may hold
            // them. Directives were dealt with above, so a header may include further headers.
            if (!in_define && !file_.empty()) {
                fail(here(), "an included file may hold only #define lines");
            }
            if (is_name_start(c)) {
                const source_position where = here();
                tokens.push_back(script_token{token_kind::identifier, read_name(), 0, where, {}});
            } else if (std::isdigit(static_cast<unsigned char>(c)) != 0) {
                tokens.push_back(read_number());
            } else if (c == '"') {
                tokens.push_back(read_string());
            } else if (std::string_view(",|{}()-+~").find(c) != std::string_view::npos) {
                tokens.push_back(
                    script_token{token_kind::punctuation, std::string(1, c), 0, here(), {}});
                advance();
            } else {
                std::string shown(1, c);
                if (static_cast<unsigned char>(c) >= 0x80) {
                    const zarimek::text::utf8_unit u = zarimek::text::next_utf8(src_, pos_);
                    shown = u.valid ? std::string(src_.substr(pos_, u.bytes)) : "\\x" + hex_byte(c);
                }
                fail(here(), "unexpected character '" + shown + "'");
            }
        }
        // The last line may be a #define with no newline after it; the parser still needs its
        // end_of_line to know where the expression ends.
        if (in_define) {
            tokens.push_back(script_token{token_kind::end_of_line, "", 0, here(), {}});
        }
        tokens.push_back(script_token{token_kind::end_of_file, "", 0, here(), {}});
        return tokens;
    }

  private:
    // `#include "file.h"`: the header's tokens in place of the line (its end
    // of file dropped).  `#include <file.h>` is a system header: the style
    // names are built in, so there is nothing to read.
    void include(std::vector<script_token>& tokens) {
        while (!at_end() && (peek() == ' ' || peek() == '\t')) {
            advance();
        }
        if (peek() == '<') {
            while (!at_end() && peek() != '\n') {
                advance();
            }
            return;
        }
        if (peek() != '"') {
            fail(here(), "expected \"file\" after #include");
        }
        const script_token name = read_string();
        if (name.text.empty()) {
            fail(name.where, "empty file name after #include");
        }
        skip_blanks_and_comments_on_line();
        if (!at_end() && peek() != '\n') {
            fail(here(), "unexpected text after #include \"" + name.text + "\"");
        }
        // The script has depth 0, so a header at depth 16 is still read but may include no file.
        // The test comes before the file is opened, so a header that includes itself ends in an
        // error instead of endless recursion.
        if (depth_ >= kMaxIncludeDepth) {
            fail(name.where, "#include nested too deeply (an include cycle?)");
        }
        // For a nested include dir_ is the folder of the including header, not of the script; an
        // absolute name replaces dir_ altogether.
        const std::filesystem::path path = dir_ / name.text;
        // Only a regular file: a folder cannot be read, a FIFO would hold the
        // build.
        std::error_code ec;
        if (std::filesystem::exists(path, ec) && !std::filesystem::is_regular_file(path, ec)) {
            fail(name.where, "included file '" + name.text + "' is not a regular file");
        }
        std::ifstream in(path, std::ios::binary);
        if (!in) {
            fail(name.where, "cannot open included file '" + name.text + "'");
        }
        const std::string text((std::istreambuf_iterator<char>(in)),
                               std::istreambuf_iterator<char>());
        // The inner lexer views `text`, which outlives the run() call here. The header's path
        // becomes its file_, which puts it under the #define-only rule and marks its positions.
        std::vector<script_token> included =
            script_lexer(text, path.parent_path(), path.string(), depth_ + 1).run();
        // Only the outermost text may end the stream, since the parser stops at the first
        // end_of_file.
        included.pop_back(); // its end_of_file
        tokens.insert(tokens.end(), std::make_move_iterator(included.begin()),
                      std::make_move_iterator(included.end()));
    }

    // Blanks and a comment that ends on this line, after a directive.
    void skip_blanks_and_comments_on_line() {
        while (!at_end()) {
            if (peek() == ' ' || peek() == '\t' || peek() == '\r') {
                advance();
            } else if (peek() == '/' && peek(1) == '/') {
                while (!at_end() && peek() != '\n') {
                    advance();
                }
            } else {
                return;
            }
        }
    }

    [[noreturn]] static void fail(source_position where, const std::string& message) {
        throw compile_error(where, message);
    }

    static std::string hex_byte(char c) {
        std::array<char, 3> buffer{};
        std::snprintf(buffer.data(), buffer.size(), "%02X", static_cast<unsigned char>(c));
        return buffer.data();
    }

    bool at_end() const { return pos_ >= src_.size(); }
    // Gives a null character past the end, so callers can look ahead without a bounds test. A null
    // byte in the text looks the same, hence the separate at_end() tests.
    char peek(std::size_t ahead = 0) const {
        return pos_ + ahead < src_.size() ? src_[pos_ + ahead] : '\0';
    }
    source_position here() const { return {line_, column_, file_}; }

    // Must not be called at the end of the text, as it reads src_[pos_] unchecked. A character is
    // counted at its first byte: after the three bytes of あ at column 1 the column is 2.
    void advance() {
        const char c = src_[pos_++];
        if (c == '\n') {
            ++line_;
            column_ = 1;
        } else if (!zarimek::text::is_utf8_continuation(c)) {
            ++column_; // continuation bytes belong to the character before
        }
    }

    void skip_blanks_and_comments(bool& in_define, std::vector<script_token>& tokens,
                                  bool& at_line_start) {
        while (!at_end()) {
            const char c = peek();
            if (c == '\n') {
                // One end_of_line for each #define: clearing the flag keeps later newlines from
                // adding more.
                if (in_define) {
                    tokens.push_back(script_token{token_kind::end_of_line, "", 0, here(), {}});
                    in_define = false;
                }
                at_line_start = true;
                advance();
            } else if (c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v') {
                advance();
            } else if (c == '/' && peek(1) == '/') {
                while (!at_end() && peek() != '\n') {
                    advance();
                }
            } else if (c == '/' && peek(1) == '*') {
                const source_position where = here();
                advance();
                advance();
                while (!(peek() == '*' && peek(1) == '/')) {
                    if (at_end()) {
                        fail(where, "unterminated comment");
                    }
                    // A newline inside the comment ends the #define as a bare one would; what
                    // follows the comment is no longer part of its value.
                    if (peek() == '\n' && in_define) {
                        tokens.push_back(script_token{token_kind::end_of_line, "", 0, here(), {}});
                        in_define = false;
                    }
                    advance();
                }
                advance();
                advance();
            } else {
                return;
            }
        }
    }

    std::string read_name() {
        std::string name;
        while (!at_end() && is_name_char(peek())) {
            name += peek();
            advance();
        }
        return name;
    }

    script_token read_number() {
        script_token token{token_kind::number, "", 0, here(), {}};
        int base = 10;
        if (peek() == '0' && (peek(1) == 'x' || peek(1) == 'X')) {
            base = 16;
            advance();
            advance();
        }
        // Taking letters too makes 12abc one malformed number and not the number 12 followed by a
        // name.
        const std::string digits = read_name();
        std::string_view body = digits;
        // The suffixes of C constants, as in 0x80000000L.
        while (!body.empty() && (body.back() == 'L' || body.back() == 'l' || body.back() == 'U' ||
                                 body.back() == 'u')) {
            body.remove_suffix(1);
        }
        // Catches a bare 0x, or one with only suffixes behind it, as in 0xL.
        if (body.empty()) {
            fail(token.where, "malformed number");
        }
        std::int64_t value = 0;
        for (const char d : body) {
            int digit = 0;
            if (d >= '0' && d <= '9') {
                digit = d - '0';
            } else if (base == 16 && std::isxdigit(static_cast<unsigned char>(d)) != 0) {
                digit = std::tolower(static_cast<unsigned char>(d)) - 'a' + 10;
            } else {
                fail(token.where,
                     "malformed number '" + (base == 16 ? "0x" + digits : digits) + "'");
            }
            // 0x1F runs 1, then 1 * 16 + 15 = 31. The limit is tested after each digit, so the
            // value going in is at most 0xFFFFFFFF and the 64-bit product cannot overflow, however
            // long the number is.
            value = value * base + digit;
            if (value > 0xFFFFFFFFLL) {
                fail(token.where, "number too large");
            }
        }
        token.value = value;
        token.text = digits;
        return token;
    }

    // A string in double quotes: "" stands for one quote, and \" \\ \t \n \r
    // for what they stand for in C.  It must end on its line.
    script_token read_string() {
        script_token token{token_kind::string, "", 0, here(), {}};
        advance();
        while (true) {
            if (at_end() || peek() == '\n') {
                fail(token.where, "unterminated string");
            }
            const char c = peek();
            if (c == '"') {
                advance();
                // A quote right after this one means a quote in the text: "a""b" reads as a"b,
                // while "" with something else behind it is the empty string.
                if (peek() != '"') {
                    break;
                }
                token.text += '"';
                advance();
            } else if (c == '\\') {
                const source_position where = here();
                advance();
                const char e = peek();
                const std::string_view known = "\"\\tnr";
                if (at_end() || known.find(e) == std::string_view::npos) {
                    fail(where, "unknown escape sequence in string");
                }
                token.text += e == 't' ? '\t' : e == 'n' ? '\n' : e == 'r' ? '\r' : e;
                advance();
            } else {
                const source_position where = here();
                // Overlong forms, surrogates and values past U+10FFFF are refused.
                const zarimek::text::utf8_unit unit = zarimek::text::next_utf8(src_, pos_);
                const std::size_t n = unit.bytes;
                if (!unit.valid) {
                    fail(where, "invalid UTF-8 byte \\x" + hex_byte(c) + " in string");
                }
                const std::string character(src_.substr(pos_, n));
                // Only noted, not refused: a file name is used as UTF-8 and need not convert, and
                // the parser's text_of raises the error for strings that must. The first such
                // character is kept, with its own position.
                if (!token.unconvertible && static_cast<unsigned char>(c) >= 0x80 &&
                    !zarimek::cp932::from_utf8(character)) {
                    token.unconvertible = unconvertible_character{where, character};
                }
                token.text += character;
                for (std::size_t i = 0; i < n; ++i) {
                    advance();
                }
            }
        }
        return token;
    }

    std::string_view src_;
    std::filesystem::path dir_;
    std::string file_; // empty in the script itself
    int depth_ = 0;
    std::size_t pos_ = 0;
    int line_ = 1;
    int column_ = 1;
};

} // namespace

// The empty file name and depth 0 mark the text as the script, which may hold resources and not
// just #define lines.
std::vector<script_token> tokenize(std::string_view source,
                                   const std::filesystem::path& script_dir) {
    return script_lexer(source, script_dir, "", 0).run();
}

} // namespace zrc
