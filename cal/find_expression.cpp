// find_expression.cpp -- reads a --find expression and tests days against it.
//
//   parse_find_expression  text: the expression (UTF-8); names: the
//                          vocabulary.  One pass over the characters: each
//                          is looked at once, each alternative looked up in
//                          a hash of every name, so the cost is linear in
//                          the text (the vocabulary's size aside).  The
//                          nearest names of an error are compared over at
//                          most 24 characters of the unknown name.
//   day_matches            every word holds: one of its alternatives holds,
//                          or, negated, none does.
//   names_held             the texts of the alternatives that hold.
#include "find_expression.h"

#include "day_span.h"
#include "nearest_names.h"

#include "civil/civil.h"
#include "text/messages.h"
#include "text/utf8.h"

#include <algorithm>
#include <unordered_map>
#include <utility>

namespace zarimek::cal {
namespace {

using text::tr;

// The character a written one stands for: full-width ASCII as ASCII, the
// ideographic space as a space, "、" as ",".
char32_t folded(char32_t c) {
    // The full-width block repeats ASCII 0x21 to 0x7E at a constant distance of 0xFEE0: "＊" is
    // U+FF0A, and 0xFF0A - 0xFEE0 = 0x2A, the "*".
    if (c >= U'\uFF01' && c <= U'\uFF5E') {
        return c - 0xFEE0;
    }
    if (c == U'\u3000') {
        return U' ';
    }
    if (c == U'\u3001') {
        return U',';
    }
    return c;
}

// The ideographic space is absent here because folded() has already made it a plain space; test
// only folded characters with this.
bool is_blank(char32_t c) {
    return c == U' ' || c == U'\t' || c == U'\n' || c == U'\r';
}

// Encodes one code point in one to four bytes, without checking it: the caller passes characters
// that next_utf8 found valid. 土, U+571F, takes the three-byte branch and becomes E5 9C 9F.
void append_utf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

std::string quoted(std::string_view text) {
    std::string out(1, '"');
    out += text::printable(text, 40);
    out += '"';
    return out;
}

// Every name of the vocabulary with the kinds and indexes that have it.
struct name_entry {
    // Both are positions, in the vocabulary's kinds and in that kind's names. The map's keys are
    // views of the vocabulary's own strings, so the index must not outlive it.
    std::size_t kind;
    std::size_t index;
};
using name_index = std::unordered_map<std::string_view, std::vector<name_entry>>;

name_index index_of(const vocabulary& names) {
    name_index index;
    for (std::size_t k = 0; k < names.kinds.size(); ++k) {
        const name_kind& kind = names.kinds[k];
        // A kind that is not bare stays out of the index, so its names are found only with a
        // qualifier, through reader::qualified.
        if (!kind.bare) {
            continue;
        }
        for (std::size_t n = 0; n < kind.names.size(); ++n) {
            // A name that two kinds share collects two entries here; reader::name sees the count
            // and asks for a qualifier.
            index[kind.names[n]].push_back({k, n});
        }
    }
    return index;
}

// Called only after a lookup has failed, so the cost of gathering all names falls on the error
// path.
std::vector<std::string_view> every_name(const vocabulary& names) {
    std::vector<std::string_view> all;
    for (const name_kind& kind : names.kinds) {
        all.insert(all.end(), kind.names.begin(), kind.names.end());
    }
    return all;
}

// A month and a day "M/D", each one or two digits or "*" (0): the month
// 1-12, the day 1..`last_day`.
struct month_and_day {
    int month = 0;
    int day = 0;
};
std::optional<month_and_day> month_day(std::string_view date, int last_day) {
    const std::size_t slash = date.find('/');
    if (slash == std::string_view::npos) {
        return std::nullopt;
    }
    const auto field = [](std::string_view text, int high) {
        return text == "*" ? std::optional<int>(0) : decimal_field(text, 2, 1, high);
    };
    const std::optional<int> month = field(date.substr(0, slash), 12);
    const std::optional<int> day = field(date.substr(slash + 1), last_day);
    if (!month || !day) {
        return std::nullopt;
    }
    return month_and_day{*month, *day};
}

std::string empty_alternative(std::string_view word) {
    return text::fill(tr("{1}: an empty alternative (a \",\" stands between two names)"),
                      {quoted(word)});
}

// Reads one expression. read() cuts the text into words and alternatives and passes each
// alternative to atom(), which picks the reader for its form. Those return nullopt only after
// setting error_, which read() then hands to the caller.
class reader {
  public:
    explicit reader(const vocabulary& names) : names_(names), index_(index_of(names)) {}

    find_parse read(std::string_view text);

  private:
    // One alternative: its text as written and folded.
    std::optional<find_atom> atom(std::string_view written, const std::string& folded_text);
    std::optional<find_atom> name(std::string_view written, std::string_view name);
    std::optional<find_atom> qualified(std::string_view written, std::string_view qualifier,
                                       std::string_view name);
    std::optional<find_atom> lunar(std::string_view written, std::string_view date);
    std::optional<find_atom> solar(std::string_view written, std::string_view date);
    std::string spelling_of(const name_entry& entry) const;

    // Held by reference, and the atoms produced point at its kinds, so the vocabulary must outlive
    // both the reader and the expression it returns.
    const vocabulary& names_;
    name_index index_;
    std::string error_;
};

find_parse reader::read(std::string_view text) {
    find_expression out;
    // The characters, folded, with the byte where each starts.
    struct character {
        char32_t c;
        // The byte offset lets messages quote the text as the user wrote it, while lookups use the
        // folded characters.
        std::size_t at;
    };
    std::vector<character> chars;
    for (std::size_t pos = 0; pos < text.size();) {
        const text::utf8_unit unit = text::next_utf8(text, pos);
        if (!unit.valid) {
            // pos counts from 0, the message from 1.
            return {std::nullopt, text::fill(tr("the expression is not UTF-8 (byte {1})"),
                                             {std::to_string(pos + 1)})};
        }
        chars.push_back({folded(unit.code), pos});
        pos += unit.bytes;
    }
    chars.push_back({U' ', text.size()}); // an end that ends the last word
    // Takes character positions, not bytes, and returns the original unfolded bytes. The upper
    // position may be the added blank, whose offset is the text's size, so the last word needs no
    // special case.
    const auto slice = [&](std::size_t from, std::size_t to) {
        return text.substr(chars[from].at, chars[to].at - chars[from].at);
    };

    std::size_t k = 0;
    // Leaves the added blank out of the loop; it serves only as an upper bound for slice.
    const std::size_t end = chars.size() - 1;
    while (k < end) {
        if (is_blank(chars[k].c)) {
            ++k;
            continue;
        }
        const std::size_t word_start = k;
        std::size_t word_end = k;
        while (word_end < end && !is_blank(chars[word_end].c)) {
            ++word_end;
        }
        // Taken before the "!" is skipped, so an error about the word quotes it whole.
        const std::string_view word_text = slice(word_start, word_end);
        find_word word;
        if (chars[k].c == U'!') {
            word.negated = true;
            ++k;
            if (k == word_end) {
                return {std::nullopt,
                        tr("\"!\" with no word after it (!友引 is a day that is no 友引)")};
            }
        }
        std::string spelled = word.negated ? "!" : "";
        // Each turn reads one alternative up to a comma or the word's end. The loop ends normally
        // only after an alternative that closes the word; the other ways out are errors.
        while (true) {
            const std::size_t alt_start = k;
            std::string folded_text;
            while (k < word_end && chars[k].c != U',') {
                // The leading "!" is already consumed, so one met here is misplaced: "土,!日" and
                // "!!土" both end up here.
                if (chars[k].c == U'!') {
                    return {std::nullopt,
                            text::fill(tr("{1}: \"!\" stands only before a whole word (!土,日 "
                                          "is a day that is neither)"),
                                       {quoted(word_text)})};
                }
                append_utf8(folded_text, chars[k].c);
                ++k;
            }
            // Catches a comma with nothing before it, as in ",土" or "土,,日"; a comma at the word's
            // end is caught below. It also guarantees atom() a text that is not empty.
            if (k == alt_start) {
                return {std::nullopt, empty_alternative(word_text)};
            }
            std::optional<find_atom> found = atom(slice(alt_start, k), folded_text);
            if (!found) {
                return {std::nullopt, error_};
            }
            // Date atoms have a null kind, hence the test before the dereference. Negated words
            // count too, because day_matches has to test their names as well.
            out.needs_almanac =
                out.needs_almanac || (found->kind != nullptr && found->kind->needs_almanac);
            word.alternatives.push_back(*found);
            spelled += folded_text;
            if (k == word_end) {
                break;
            }
            ++k; // the ","
            spelled += ",";
            if (k == word_end) {
                return {std::nullopt, empty_alternative(word_text)};
            }
        }
        out.canonical += (out.words.empty() ? "" : " ") + spelled;
        out.words.push_back(std::move(word));
    }
    if (out.words.empty()) {
        return {std::nullopt, tr("an empty expression: give the names a day must have, as in "
                                 "'大安 土,日,祝'")};
    }
    return {std::move(out), ""};
}

// The order of the tests decides how a text is read: a colon makes it qualified, then 旧 a
// lunisolar date, then a digit or "*" a Gregorian date, and what remains is a name. A vocabulary
// name that contains ":" or starts with a digit could therefore not be found unqualified.
std::optional<find_atom> reader::atom(std::string_view written, const std::string& text) {
    if (const std::size_t colon = text.find(':'); colon != std::string::npos) {
        return qualified(written, std::string_view(text).substr(0, colon),
                         std::string_view(text).substr(colon + 1));
    }
    if (text.starts_with("旧") && !index_.contains(text)) { // 旧正月 is a name
        return lunar(written, std::string_view(text).substr(std::string_view("旧").size()));
    }
    if (text[0] == '*' || (text[0] >= '0' && text[0] <= '9')) {
        return solar(written, text);
    }
    return name(written, text);
}

// How one kind's name is written with its kind: "直:危".
std::string reader::spelling_of(const name_entry& entry) const {
    // The first qualifier is the one shown to users, so each kind needs at least one. The result
    // can be typed back as is, and qualified() accepts it.
    const name_kind& kind = names_.kinds[entry.kind];
    return std::string(kind.qualifiers.front()) + ":" + kind.names[entry.index];
}

std::optional<find_atom> reader::name(std::string_view written, std::string_view text) {
    const auto found = index_.find(text);
    if (found == index_.end()) {
        const std::vector<std::string_view> near = nearest_names(text, every_name(names_));
        error_ = near.empty() ? text::fill(tr("{1} is no name a day can have (zarimek-cal(1) "
                                              "lists the names)"),
                                           {quoted(written)})
                              : text::fill(tr("{1} is no name a day can have; the nearest: {2}"),
                                           {quoted(written), joined(near, tr(", "))});
        return std::nullopt;
    }
    const std::vector<name_entry>& entries = found->second;
    // The text is a name of several kinds, and none is preferred. The loop builds two parallel
    // lists, the kinds' headings and the qualified spellings, for one message.
    if (entries.size() > 1) {
        std::string kinds;
        std::string spellings;
        for (std::size_t e = 0; e < entries.size(); ++e) {
            const bool last = e + 1 == entries.size();
            // No separator before the first item, a conjunction before the last, a comma
            // otherwise: three kinds read "A, B and C".
            kinds += e == 0 ? "" : last ? tr(" and ") : tr(", ");
            kinds += names_.kinds[entries[e].kind].heading;
            spellings += e == 0 ? "" : last ? tr(" or ") : tr(", ");
            spellings += spelling_of(entries[e]);
        }
        error_ =
            text::fill(tr("{1} is a name of {2}: write {3}"), {quoted(written), kinds, spellings});
        return std::nullopt;
    }
    find_atom a;
    a.kind = &names_.kinds[entries.front().kind];
    a.index = entries.front().index;
    return a;
}

// Searches the vocabulary itself and not the index, so it also reaches kinds whose names may not
// stand alone.
std::optional<find_atom> reader::qualified(std::string_view written, std::string_view qualifier,
                                           std::string_view text) {
    const name_kind* kind = nullptr;
    std::vector<std::string_view> qualifiers;
    for (const name_kind& k : names_.kinds) {
        // The loop has no early exit because it also gathers each kind's first qualifier for the
        // error below; the test that follows accepts any of a kind's qualifiers.
        qualifiers.push_back(k.qualifiers.front());
        if (std::find(k.qualifiers.begin(), k.qualifiers.end(), qualifier) != k.qualifiers.end()) {
            kind = &k;
        }
    }
    if (kind == nullptr) {
        error_ = text::fill(tr("{1}: {2} is no kind of name; the kinds are {3}"),
                            {quoted(written), quoted(qualifier), joined(qualifiers, tr(", "))});
        return std::nullopt;
    }
    const auto at = std::find(kind->names.begin(), kind->names.end(), text);
    if (at == kind->names.end()) {
        const std::vector<std::string_view> known(kind->names.begin(), kind->names.end());
        const std::vector<std::string_view> near = nearest_names(text, known);
        const std::string name = quoted(written);
        const std::string wrong = quoted(text);
        // A kind of up to 12 names is listed in full, a larger one only by its nearest names. The
        // same limit picks the message below, so the two conditions must change together.
        const std::string list = joined(known.size() <= 12 ? known : near, tr(", "));
        const char* said = known.size() <= 12 ? tr("{1}: {2} is no name of {3}; they are {4}")
                           : near.empty()     ? tr("{1}: {2} is no name of {3}")
                                              : tr("{1}: {2} is no name of {3}; the nearest: {4}");
        error_ = text::fill(said, {name, wrong, kind->heading, list});
        return std::nullopt;
    }
    find_atom a;
    a.kind = kind;
    // The index is a position in this kind's names, the same meaning that name() takes from the
    // index.
    a.index = static_cast<std::size_t>(at - kind->names.begin());
    return a;
}

std::optional<find_atom> reader::lunar(std::string_view written, std::string_view date) {
    find_atom a;
    a.is = find_atom::form::lunar_date;
    if (date.starts_with("閏")) {
        a.leap = true;
        // remove_prefix counts bytes, so the length is taken from the literal and not written as
        // one character.
        date.remove_prefix(std::string_view("閏").size());
    }
    const std::optional<month_and_day> md = month_day(date, 30);
    if (!md) {
        error_ = text::fill(tr("{1} is no lunisolar date: write 旧M/D or 旧閏M/D, M 1-12 or *, D "
                               "1-30 or * (旧8/15, 旧閏5/1, 旧*/1)"),
                            {quoted(written)});
        return std::nullopt;
    }
    a.month = md->month;
    a.day = md->day;
    return a;
}

std::optional<find_atom> reader::solar(std::string_view written, std::string_view date) {
    find_atom a;
    a.is = find_atom::form::solar_date;
    const std::optional<month_and_day> md = month_day(date, 31);
    if (!md) {
        error_ = text::fill(tr("{1} is no date: write M/D, M 1-12 or *, D 1-31 or * (12/31, "
                               "*/13, 4/*)"),
                            {quoted(written)});
        return std::nullopt;
    }
    // The longest that month is in any year (a leap year's February).
    const int longest = md->month == 0 ? 31 : civil::days_in_month(2000, md->month);
    // month_day only caps the day at 31; this refuses 4/31 and 2/30 but lets 2/29 through, as some
    // years have it. A "*" day is 0 and passes, and a "*" month allows 31.
    if (md->day > longest) {
        error_ = text::fill(tr("{1} is no day of any year: month {2} has {3} days"),
                            {quoted(written), std::to_string(md->month), std::to_string(longest)});
        return std::nullopt;
    }
    a.month = md->month;
    a.day = md->day;
    return a;
}

bool atom_holds(const find_atom& a, const day_record& day) {
    switch (a.is) {
    case find_atom::form::name:
        // A name atom always has its kind set, by name() or qualified(). The kind's own function
        // decides, and is given the kind and the position of the name.
        return a.kind->holds(*a.kind, day, a.index);
    case find_atom::form::lunar_date:
        return day.dated &&
               (a.month == 0 ? !a.leap || day.leap
                             : a.month == day.lunar_month && a.leap == day.leap) &&
               (a.day == 0 || a.day == day.lunar_day);
    case find_atom::form::solar_date:
        return (a.month == 0 || a.month == day.mm) && (a.day == 0 || a.day == day.dd);
    }
    return false;
}

} // namespace

// The reader is a temporary, but the result keeps no reference to it: the atoms point into
// `names`, which must live as long as the expression is used.
find_parse parse_find_expression(std::string_view text, const vocabulary& names) {
    return reader(names).read(text);
}

bool day_matches(const find_expression& expression, const day_record& day) {
    for (const find_word& word : expression.words) {
        bool any = false;
        for (const find_atom& a : word.alternatives) {
            if (atom_holds(a, day)) {
                any = true;
                break;
            }
        }
        // The day fails when a plain word has no alternative that holds, or a negated one has
        // some. For "!友引,仏滅" on a 仏滅 day, any and negated are both true, so the day is refused.
        if (any == word.negated) {
            return false;
        }
    }
    return true;
}

// Does not look at day.dated; callers use it only for a dated day, or after a lunisolar atom has
// held, which implies one.
std::string lunar_short(const day_record& day) {
    return std::string(day.leap ? "旧閏" : "旧") + std::to_string(day.lunar_month) + "/" +
           std::to_string(day.lunar_day);
}

std::vector<name_shown> names_held(const find_expression& expression, const day_record& day) {
    std::vector<name_shown> out;
    for (const find_word& word : expression.words) {
        // On a day that matches, no alternative of a negated word holds, so there is nothing to
        // show for it.
        if (word.negated) {
            continue;
        }
        // Unlike day_matches, this does not stop at the first that holds: for "土,祝", a Saturday
        // holiday shows both.
        for (const find_atom& a : word.alternatives) {
            if (!atom_holds(a, day)) {
                continue;
            }
            name_shown shown;
            switch (a.is) {
            case find_atom::form::name:
                shown = shown_name(*a.kind, day, a.index);
                break;
            case find_atom::form::lunar_date:
                // The true sets in_line: found_line already prints this date and leaves the text
                // out, while found_summary uses it regardless.
                shown = {lunar_short(day), true};
                break;
            case find_atom::form::solar_date:
                shown = {std::to_string(day.mm) + "/" + std::to_string(day.dd), true};
                break;
            }
            // Compares texts, not atoms, so two alternatives that show the same text appear once,
            // at the first one's place and with its in_line flag.
            const bool seen = std::any_of(
                out.begin(), out.end(), [&](const name_shown& s) { return s.text == shown.text; });
            if (!seen) {
                out.push_back(std::move(shown));
            }
        }
    }
    return out;
}

} // namespace zarimek::cal
