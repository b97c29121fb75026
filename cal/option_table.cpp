// option_table.cpp -- zarimek-cal's options: each once, with its names, how
// it takes a value, its help and what it sets in the request.
//
// What goes with what (a print option without a printed form, -3 with a
// range, --with with --json) is checked once the whole line is read
// (arguments.cpp); a setter sees its own option only.
#include "options.h"

#include "output_forms.h"

#include <charconv>

namespace zarimek::cal {
namespace {

std::string quoted(std::string_view text) {
    std::string line(1, '"');
    line.append(text);
    line += '"';
    return line;
}

template <bool request::*flag>
bool set_flag(request& req, std::string_view, std::string_view, std::string&) {
    req.*flag = true;
    return true;
}

template <bool print_request::*flag>
bool set_print_flag(request& req, std::string_view, std::string_view, std::string&) {
    req.print.*flag = true;
    return true;
}

template <output_form form>
bool set_form(request& req, std::string_view, std::string_view, std::string& error) {
    if (req.form != output_form::text && req.form != form) {
        error = form_flags() + " exclude each other";
        return false;
    }
    req.form = form;
    return true;
}

// -3 and -1, cal's: the last one given counts.
template <bool three>
bool set_months(request& req, std::string_view, std::string_view, std::string&) {
    req.three = three;
    req.one = !three;
    return true;
}

bool set_rules(request& req, std::string_view, std::string_view value, std::string&) {
    req.rules = std::string(value);
    return true;
}

bool set_with(request& req, std::string_view, std::string_view value, std::string& error) {
    req.with = parse_kinds(value, error);
    return req.with.has_value();
}

bool set_place(request& req, std::string_view, std::string_view value, std::string&) {
    req.place = std::string(value);
    return true;
}

bool set_places(request& req, std::string_view, std::string_view, std::string&) {
    req.list_places = true;
    return true;
}

// --color alone is --color=always.
bool set_colour(request& req, std::string_view arg, std::string_view value, std::string& error) {
    if (arg == "--color" || value == "always") {
        req.colour = colour_choice::always;
    } else if (value == "auto") {
        req.colour = colour_choice::automatic;
    } else if (value == "never") {
        req.colour = colour_choice::never;
    } else {
        error = quoted(arg) + ": --color is auto, always or never";
        return false;
    }
    return true;
}

bool set_output(request& req, std::string_view arg, std::string_view value, std::string& error) {
    if (value.empty()) {
        error = std::string(arg) + ": the file name is empty";
        return false;
    }
    req.print.output = std::string(value);
    return true;
}

bool set_paper(request& req, std::string_view, std::string_view value, std::string& error) {
    if (value != "a4" && value != "a3" && value != "letter") {
        error = "unknown paper size " + quoted(value) + ": --paper is a4, a3 or letter";
        return false;
    }
    req.print.paper = std::string(value);
    return true;
}

bool set_dpi(request& req, std::string_view, std::string_view value, std::string& error) {
    int dpi = 0;
    const auto [end, code] = std::from_chars(value.data(), value.data() + value.size(), dpi);
    if (value.empty() || code != std::errc{} || end != value.data() + value.size() || dpi < 50 ||
        dpi > 1200) {
        error = "--dpi " + quoted(value) + " is not a number within 50-1200";
        return false;
    }
    req.print.dpi = dpi;
    return true;
}

constexpr std::array table{
    option{.names = {"-1"},
           .label = "-1, -3",
           .help = "one month (the default), or the months before and after too",
           .set = set_months<false>},
    option{.names = {"-3"}, .set = set_months<true>},
    option{
        .names = {"--json"}, .help = "one JSON line per month", .set = set_form<output_form::json>},
    option{.names = {"--ics"},
           .help = "an iCalendar (RFC 5545) calendar of every day and holiday",
           .set = set_form<output_form::ics>},
    option{.names = {"--pdf"},
           .label = "--pdf|--svg|--png",
           .help = "pages to print, a month a page; -o FILE.pdf, or for SVG and PNG\n"
                   "(a file a month) -o a folder or a name with %Y and %m",
           .set = set_form<output_form::pdf>},
    option{.names = {"--svg"}, .set = set_form<output_form::svg>},
    option{.names = {"--png"}, .set = set_form<output_form::png>},
    option{.names = {"-o", "--output"},
           .takes = value_form::required,
           .value = "FILE",
           .prints = true,
           .set = set_output},
    option{.names = {"--paper"},
           .takes = value_form::required,
           .value = "SIZE",
           .help = "a4 (default), a3 or letter; --portrait, --monday, --fill (the\n"
                   "days around the month, grey); --dpi=N of PNG (150, 50-1200);\n"
                   "--force (over a read-only file), --allow-missing-fonts (boxes)",
           .prints = true,
           .set = set_paper},
    option{
        .names = {"--portrait"}, .prints = true, .set = set_print_flag<&print_request::portrait>},
    option{.names = {"--monday"}, .prints = true, .set = set_print_flag<&print_request::monday>},
    option{.names = {"--fill"}, .prints = true, .set = set_print_flag<&print_request::fill>},
    option{.names = {"--dpi"},
           .takes = value_form::required,
           .value = "N",
           .prints = true,
           .set = set_dpi},
    option{.names = {"--force"}, .prints = true, .set = set_print_flag<&print_request::force>},
    option{.names = {"--allow-missing-fonts"},
           .prints = true,
           .set = set_print_flag<&print_request::allow_missing_fonts>},
    option{.names = {"--rules"},
           .takes = value_form::required,
           .value = "RULES",
           .needs = ": classic or current",
           .help = "current (the default here: every day 1870-2100, holidays by\n"
                   "the law of each date) or classic (the program's own, 1870-2020)",
           .set = set_rules},
    option{.names = {"--with"},
           .takes = value_form::required,
           .value = "LIST",
           .needs = ": {kinds}, all or none",
           .help = "{kinds},\n"
                   "all or none of the almanac (default {default_kinds})",
           .set = set_with},
    option{.names = {"--places"}, .set = set_places},
    option{.names = {"--place"},
           .takes = value_form::required,
           .value = "PLACE",
           .needs = ": a name of --places, or LAT,LON",
           .label = "--place, --places",
           .help = "sun, moonrise over --place=P: a name (--places lists) or LAT,LON",
           .set = set_place},
    option{.names = {"--color"},
           .takes = value_form::attached,
           .value = "WHEN",
           .help = "auto (default: on a terminal), always or never",
           .set = set_colour},
    option{.names = {"--help", "-h"},
           .label = "--help, --version",
           .help = "this text, the version",
           .set = set_flag<&request::help>},
    option{.names = {"--version"}, .set = set_flag<&request::version>},
    option{.names = {"--"}, .help = "ends the options", .ends_options = true},
};

// `arg` as option `o` by the name `name`: with its value ("--paper=a3",
// and for a one-letter name "-oFILE"), or without one; or nothing when
// `arg` is not that.
std::optional<option_found> as_named(const option& o, std::string_view name, std::string_view arg) {
    if (name.empty() || !arg.starts_with(name)) {
        return std::nullopt;
    }
    if (arg == name) {
        return option_found{&o, name, std::nullopt};
    }
    const std::string_view rest = arg.substr(name.size());
    if (o.takes == value_form::required && name.size() == 2) {
        return option_found{&o, name, rest};
    }
    if (o.takes != value_form::none && rest.starts_with('=')) {
        return option_found{&o, name, rest.substr(1)};
    }
    return std::nullopt;
}

} // namespace

std::span<const option> options() {
    return table;
}

option_found find_option(std::string_view arg) {
    for (const option& o : table) {
        for (const std::string_view name : o.names) {
            if (const std::optional<option_found> found = as_named(o, name, arg)) {
                return *found;
            }
        }
    }
    return {};
}

} // namespace zarimek::cal
