// find_expression.h -- the expression of `zarimek-cal --find EXPR`: which
// days to find, read once and then tested against each day's record.
//
//   EXPR   words separated by blanks (spaces, tabs, the ideographic space);
//          every word must hold.
//   word   alternatives separated by "," (or "、"); one of them must hold.
//          A "!" before the word negates it: "!友引,仏滅" is a day that is
//          neither.
//   alt    a name of the vocabulary (find_vocabulary.h): "大安", "土", "祝",
//          "一粒万倍日"; the same qualified by its kind, "直:危" (needed
//          when two kinds share the name); a lunisolar date 旧M/D or 旧閏M/D
//          (M 1-12 or * for any month, leap or not; D 1-30 or *: 旧8/15,
//          旧*/1; 旧M is a month that is not leap); a Gregorian date M/D
//          (M 1-12 or *, D 1-31 or *, a day some year has: 12/31, */13).
// Full-width ASCII (ＡＢＣ, ／, ＊, ！, ，, ：) counts as the ASCII it stands for.
// Reading is linear in the length of EXPR.
#pragma once

#include "find_vocabulary.h"

#include "month/day_record.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zarimek::cal {

struct find_atom {
    enum class form { name, lunar_date, solar_date };
    form is = form::name;
    // A name: names[index] of *kind.
    const name_kind* kind = nullptr;
    std::size_t index = 0;
    // A date: month and day, 0 for "*"; a lunisolar date's month is a leap
    // one when `leap`, any month (leap or not) when month is 0 and not leap.
    int month = 0;
    int day = 0;
    bool leap = false;
};

struct find_word {
    bool negated = false;
    std::vector<find_atom> alternatives;
};

struct find_expression {
    std::vector<find_word> words;
    // Whether any name needs the day's almanac (find_vocabulary.h).
    bool needs_almanac = false;
    // The expression in one spelling: its words, as read (full-width ASCII
    // made ASCII), separated by one space.
    std::string canonical;
};

// The expression, or the error: one line saying what is wrong with which
// part of it (an unknown name with the nearest known ones; a name two kinds
// share with how to write each), without the program's name.
struct find_parse {
    std::optional<find_expression> ok;
    std::string error;
};
find_parse parse_find_expression(std::string_view text, const vocabulary& names = day_vocabulary());

// Whether the day is one the expression finds.
bool day_matches(const find_expression& expression, const day_record& day);

// What the alternatives that hold show, of the words that are not negated,
// in the order of the expression, each text once.
std::vector<name_shown> names_held(const find_expression& expression, const day_record& day);

// The lunisolar date as an expression writes it: "旧12/2", "旧閏5/1".
std::string lunar_short(const day_record& day);

} // namespace zarimek::cal
