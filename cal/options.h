// options.h -- the one table of zarimek-cal's options, from which its
// argument parser (arguments.cpp), its --help text and its usage line
// (help_text.cpp) are made.  An option is added, renamed or described in
// option_table.cpp only; the manual page and the README's option table
// name every option of it (a test compares them).
#pragma once

#include "request.h"

#include "current/almanac_kinds.h"

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace zarimek::cal {

// How an option takes its value.
enum class value_form {
    none,     // --portrait: the name alone
    required, // --paper=SIZE or --paper SIZE; a one-letter name also -oFILE
    attached, // --color or --color=WHEN: a value only after "="
};

struct option {
    // The name and, when it has one, a second name ("-o" and "--output").
    std::array<std::string_view, 2> names{};
    value_form takes = value_form::none;
    // The value's name in the help ("SIZE"), and what follows "NAME needs a
    // value" when a required one is missing (": classic or current").
    std::string_view value{};
    std::string_view needs{};
    // The left column of the help line this option opens, when it is not
    // the name and the value ("-1, -3"); and the text beside it, its lines
    // split by '\n'.  An option with no text is told in a line before it.
    // In `needs` and `help`, "{kinds}" stands for the words of the
    // almanac's kinds and "{default_kinds}" for those shown by default
    // (almanac_kinds.h), so that the table of kinds alone names them.
    std::string_view label{};
    std::string_view help{};
    // "--": every argument after it is positional.
    bool ends_options = false;
    // An option of the pages to print only (--pdf, --svg, --png); the first
    // given is remembered for the error without one.
    bool prints = false;
    // One of cal's that means nothing here (-j, -w): its setter refuses it,
    // and its one line is said without the usage line.
    bool refused = false;
    // Sets what the option asks for: `arg` is the argument as given,
    // `value` its value ("" for none).  False with the error line.
    bool (*set)(request& req, std::string_view arg, std::string_view value,
                std::string& error) = nullptr;
};

// The options, in the order of the help.
std::span<const option> options();

// The option `arg` names ("--paper=a3" is --paper's) and the name it is
// given by, with the value written into `arg` ("a3"), if any; `entry` is
// nullptr when `arg` names none.
struct option_found {
    const option* entry = nullptr;
    std::string_view name;
    std::optional<std::string_view> value;
};
option_found find_option(std::string_view arg);

// The usage line (no line end), said after an error in the arguments.
const std::string& usage_line();

// The --help text, ending with a line end; and the same with the kinds of
// another table of the almanac's kinds.
const std::string& help_text();
std::string help_text_of(std::span<const current::almanac_kind> kinds);

} // namespace zarimek::cal
