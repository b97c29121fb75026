// almanac_kinds.cpp -- reads a --with list, and names the kinds in the help,
// from the table of kinds.
#include "almanac_kinds.h"

#include "text/messages.h"

namespace zarimek::cal {
namespace {

// The help's text stands from column 21 (help_text.cpp); its lines are at
// most 84 columns wide.
constexpr std::size_t text_column = 21;
constexpr std::size_t widest_line = 84;

// "{name}" in `text` replaced by `words` (comma-separated), broken after a
// comma where `wrap` is set and the line would grow past widest_line.
std::string replaced(std::string text, std::string_view name, const std::string& words, bool wrap) {
    const std::size_t at = text.find(name);
    if (at == std::string::npos) {
        return text;
    }
    const std::size_t before = text.rfind('\n', at);
    const std::size_t line_start = before == std::string::npos ? 0 : before + 1;
    const std::size_t after = text.find('\n', at);
    const std::size_t tail = (after == std::string::npos ? text.size() : after) - at - name.size();
    std::size_t column = text_column + at - line_start;
    std::string out;
    for (std::size_t start = 0; start < words.size();) {
        const std::size_t comma = words.find(',', start);
        const std::size_t end = comma == std::string::npos ? words.size() : comma + 1;
        const std::size_t needed = end - start + (end == words.size() ? tail : 0);
        if (wrap && !out.empty() && column + needed > widest_line) {
            out += '\n';
            column = text_column;
        }
        out.append(words, start, end - start);
        column += end - start;
        start = end;
    }
    text.replace(at, name.size(), out);
    return text;
}

} // namespace

std::optional<kind_set> parse_kinds(std::string_view list, std::string& error,
                                    std::span<const current::almanac_kind> table) {
    if (list == "all") {
        // "all" is the day's own almanac: the sky needs a place, and is asked
        // for by name (or by --place).
        return current::every_kind(table) & ~current::place_kinds(table);
    }
    if (list == "none") {
        return kinds_none;
    }
    kind_set kinds = 0;
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = list.find(',', start);
        const std::string_view item = list.substr(start, comma - start);
        kind_set bit = 0;
        for (std::size_t i = 0; i < table.size(); ++i) {
            bit = item == table[i].word ? current::kind_bit(i) : bit;
        }
        if (bit == 0) {
            const std::string what = item.empty()
                                         ? text::tr("an empty kind")
                                         : text::fill(text::tr("\"{1}\" is no kind"), {item});
            error = text::fill(text::tr("--with={1}: {2}; the kinds are {3}, all or none"),
                               {list, what, kind_words(table, ", ")});
            return std::nullopt;
        }
        kinds |= bit;
        if (comma == std::string_view::npos) {
            return kinds;
        }
        start = comma + 1;
    }
}

std::string kind_words(std::span<const current::almanac_kind> table, std::string_view separator,
                       kind_set only) {
    std::string words;
    for (std::size_t i = 0; i < table.size(); ++i) {
        if ((only & current::kind_bit(i)) != 0) {
            words.append(words.empty() ? "" : separator);
            words.append(table[i].word);
        }
    }
    return words;
}

std::string with_kinds(std::string_view text, std::span<const current::almanac_kind> table,
                       bool wrap) {
    const std::string all = kind_words(table, ",");
    const std::string shown = kind_words(table, ",", current::default_kinds(table));
    return replaced(replaced(std::string(text), "{kinds}", all, wrap), "{default_kinds}", shown,
                    wrap);
}

} // namespace zarimek::cal
