// option_table.cpp -- zarimek-cal's options: each once, with its names, how
// it takes a value, its help and what it sets in the request.
//
// What goes with what (a print option without a printed form, -3 with a
// range, --with with --json) is checked once the whole line is read
// (arguments.cpp); a setter sees its own option only.
#include "options.h"

#include "output_forms.h"

#include "civil/civil.h"
#include "text/messages.h"

#include <charconv>

namespace zarimek::cal {
namespace {

// Puts a value between double quotes for an error line, so that an empty one still shows, as "".
std::string quoted(std::string_view text) {
    std::string line(1, '"');
    line.append(text);
    line += '"';
    return line;
}

// One setter for the plain switches: the member pointer is a template argument, so each flag gets
// a function of its own with the signature the table's set field takes. The unnamed parameters are
// there for that signature. A switch given twice changes nothing more.
template <bool request::*flag>
bool set_flag(request& req, std::string_view, std::string_view, std::string&) {
    req.*flag = true;
    return true;
}

// The same for the switches kept in req.print, a struct inside the request: its members need a
// pointer type of their own, so set_flag cannot take them.
template <bool print_request::*flag>
bool set_print_flag(request& req, std::string_view, std::string_view, std::string&) {
    req.print.*flag = true;
    return true;
}

// The forms --json, --ics, --pdf, --svg and --png share the one field req.form, so at most one of
// them can hold.
template <output_form form>
bool set_form(request& req, std::string_view, std::string_view, std::string& error) {
    // output_form::text counts as no form chosen yet, and no option of the table sets it.
    // Repeating a form passes: --pdf --pdf is accepted, while --pdf --svg stops at --svg with form
    // still pdf.
    if (req.form != output_form::text && req.form != form) {
        error = text::fill(text::tr("{1} exclude each other"), {form_flags()});
        return false;
    }
    req.form = form;
    return true;
}

// -3 and -1, cal's: the last one given counts.  -3 is -B 1 -A 1.
template <bool three>
bool set_months(request& req, std::string_view, std::string_view, std::string&) {
    req.three = three;
    req.one = !three;
    // Both sides are written whichever option it is, so -1 after -A 5 takes the 5 back to 0, and
    // -A 5 after -3 leaves before at 1 and makes after 5.
    req.before = req.after = three ? 1 : 0;
    // Drops the number of an earlier -n; a -n that comes later sets it again.
    req.count = 0;
    return true;
}

// A count of months, 0 (or 1 for -n) to 120000.
std::optional<int> months_value(std::string_view arg, std::string_view value, int low,
                                std::string& error) {
    // from_chars skips no blanks and takes no "+", and it stops at the first character that is no
    // digit. So the end must be the end of the value: "3x" stops at the x and is refused. A number
    // too large for int comes back as an error code, and "-2" is read as a number but falls below
    // low.
    int n = 0;
    const auto [end, code] = std::from_chars(value.data(), value.data() + value.size(), n);
    if (value.empty() || code != std::errc{} || end != value.data() + value.size() || n < low ||
        n > 120000) {
        // The value may be attached to the option, so only the first two characters of arg are
        // named: for "-n0" the line speaks of -n and "0". This relies on the options that come
        // here, -A, -B and -n, having names of two characters.
        error = text::fill(text::tr("{1} {2}: the number of months is a whole number from {3}"),
                           {arg.substr(0, 2), quoted(value), std::to_string(low)});
        return std::nullopt;
    }
    return n;
}

// -A N, -B N, -n N: cal's months after, before, and in all.
template <int request::*field, int low>
bool set_count(request& req, std::string_view arg, std::string_view value, std::string& error) {
    // The lower bound comes from the table: 0 for -A and -B, where no months on that side is a
    // fair answer, and 1 for -n, which counts the months in all.
    const std::optional<int> n = months_value(arg, value, low, error);
    if (!n) {
        return false;
    }
    req.*field = *n;
    // With a count of its own the request is no longer the plain -3. The before and after that -3
    // set stay, apart from the field just written: -3 -A 2 leaves before 1 and after 2.
    req.three = false;
    return true;
}

// Reads the number as months_value does, the whole text or nothing, but within 1-12: "07" is 7,
// while "0", "13" and "7a" are refused. On a refusal month_of_year keeps what it had.
bool set_month_of_year(request& req, std::string_view, std::string_view value, std::string& error) {
    int m = 0;
    const auto [end, code] = std::from_chars(value.data(), value.data() + value.size(), m);
    if (value.empty() || code != std::errc{} || end != value.data() + value.size() || m < 1 ||
        m > 12) {
        error = text::fill(text::tr("-m {1}: the month is 1-12"), {quoted(value)});
        return false;
    }
    req.month_of_year = m;
    return true;
}

// -M/--monday and -s/--sunday: the last one given counts.
template <bool monday>
bool set_monday(request& req, std::string_view arg, std::string_view, std::string&) {
    req.monday = monday;
    // Keeps the spelling the user wrote, "-M" or "--monday", beside the choice itself; -s empties
    // it, so after -M -s no trace of the -M is left.
    req.monday_given = monday ? std::string(arg) : "";
    return true;
}

// cal's options that mean nothing here: one line saying so.
bool refuse_julian(request&, std::string_view arg, std::string_view, std::string& error) {
    // A refusing setter leaves the request alone, fills the error and returns false, the same way
    // a setter reports a bad value. The option is in the table so that it gets this line and is
    // not taken for an unknown one.
    error = text::fill(text::tr("{1}: cal's days of the year mean nothing to zarimek-cal, whose "
                                "days are dated by their months"),
                       {arg});
    return false;
}

bool refuse_weeks(request&, std::string_view arg, std::string_view, std::string& error) {
    error = text::fill(text::tr("{1}: cal's week numbers mean nothing to zarimek-cal, whose "
                                "calendars count no weeks"),
                       {arg});
    return false;
}

// The name is kept as written and is not compared with the known rules here, so success says
// nothing about whether such rules exist.
bool set_rules(request& req, std::string_view, std::string_view value, std::string&) {
    req.rules = std::string(value);
    return true;
}

// parse_kinds writes the error itself. Its result is assigned even when it is empty, so a second
// --with replaces the first and adds nothing to it, and a failed one leaves req.with without a
// value.
bool set_with(request& req, std::string_view, std::string_view value, std::string& error) {
    req.with = parse_kinds(value, error);
    return req.with.has_value();
}

// Keeps the text alone, be it a name or LAT,LON; neither is looked up or parsed at this point.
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
    // arg is the argument as written, so it equals "--color" only when no value is attached.
    // "--color=" is a different text with an empty value, and it falls through to the error.
    if (arg == "--color" || value == "always") {
        req.colour = colour_choice::always;
    } else if (value == "auto") {
        req.colour = colour_choice::automatic;
    } else if (value == "never") {
        req.colour = colour_choice::never;
    } else {
        error = text::fill(text::tr("{1}: --color is auto, always or never"), {quoted(arg)});
        return false;
    }
    return true;
}

bool set_output(request& req, std::string_view arg, std::string_view value, std::string& error) {
    // An empty name can arrive as "--output=" or as an empty argument after -o. It is refused
    // here, so a later stage can take an empty req.print.output to mean that -o was not given.
    if (value.empty()) {
        error = text::fill(text::tr("{1}: the file name is empty"), {arg});
        return false;
    }
    req.print.output = std::string(value);
    return true;
}

bool set_paper(request& req, std::string_view, std::string_view value, std::string& error) {
    // The comparison is exact, capitals included: "A4" is refused. A size added here must also be
    // named in the error line below and in the help of --paper.
    if (value != "a4" && value != "a3" && value != "letter") {
        error = text::fill(text::tr("unknown paper size {1}: --paper is a4, a3 or letter"),
                           {quoted(value)});
        return false;
    }
    req.print.paper = std::string(value);
    return true;
}

// Both bounds are allowed: 50 and 1200 pass, 49 and 1201 do not. The number goes into the request
// only after the checks, so a refused value leaves the earlier resolution in place.
bool set_dpi(request& req, std::string_view, std::string_view value, std::string& error) {
    int dpi = 0;
    const auto [end, code] = std::from_chars(value.data(), value.data() + value.size(), dpi);
    if (value.empty() || code != std::errc{} || end != value.data() + value.size() || dpi < 50 ||
        dpi > 1200) {
        error = text::fill(text::tr("--dpi {1} is not a number within 50-1200"), {quoted(value)});
        return false;
    }
    req.print.dpi = dpi;
    return true;
}

bool set_find(request& req, std::string_view, std::string_view value, std::string& error) {
    // The test is whether an expression was given, not whether it has any text, so a second --find
    // is refused even after an empty first one. Most other options let the last one win; here that
    // would silently drop conditions.
    if (req.days.find) {
        error = "--find given twice (one expression: its words must all hold)";
        return false;
    }
    req.days.find = std::string(value);
    return true;
}

bool set_first(request& req, std::string_view, std::string_view value, std::string& error) {
    // n is unsigned, and for such a type from_chars takes no minus sign: "-1" is an error and does
    // not wrap round to a huge count. A zero is read well and therefore needs its own test.
    std::size_t n = 0;
    const auto [end, code] = std::from_chars(value.data(), value.data() + value.size(), n);
    if (value.empty() || code != std::errc{} || end != value.data() + value.size() || n == 0) {
        error = "--first " + quoted(value) + " is not a number of days, 1 or more";
        return false;
    }
    req.days.first = n;
    return true;
}

bool set_today(request& req, std::string_view, std::string_view, std::string&) {
    req.days.today = true;
    return true;
}

bool set_date(request& req, std::string_view, std::string_view value, std::string& error) {
    // The parsed date serves only as the test; the request keeps the text, which whoever needs the
    // day has to parse again.
    if (!civil::parse_iso_date(value)) {
        error = "--date " + quoted(value) + " is not a day YYYY-MM-DD";
        return false;
    }
    req.days.date = std::string(value);
    return true;
}

// The format is stored unread, so a mistake in it is not reported from here.
bool set_format(request& req, std::string_view, std::string_view value, std::string&) {
    req.days.format = std::string(value);
    return true;
}

// --only=KINDS: rokuyo, holiday and the --with kinds, comma-separated.
bool set_only(request& req, std::string_view, std::string_view value, std::string& error) {
    ics_selection only;
    // Both start switched off, whatever an ics_selection holds by default, so that only the words
    // in the list switch them on.
    only.rokuyo = only.holiday = false;
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = value.find(',', start);
        // Without a further comma, comma is npos and the length is huge; substr cuts it to what is
        // left. For "holiday,rokuyo" the first comma is at 7, which gives "holiday"; start becomes
        // 8, no comma follows, and the rest is "rokuyo".
        const std::string_view item = value.substr(start, comma - start);
        std::string ignored;
        if (item == "rokuyo") {
            only.rokuyo = true;
        } else if (item == "holiday") {
            // The words all and none, which --with accepts, are kept from parse_kinds, as is an
            // empty item, so that they end in the error below. The message of parse_kinds itself
            // goes into ignored, because the line written here also names rokuyo and holiday,
            // which belong to --only.
            only.holiday = true;
        } else if (const std::optional<unsigned> kind =
                       item.empty() || item == "all" || item == "none"
                           ? std::nullopt
                           : parse_kinds(item, ignored)) {
            // Kinds are bits, so the items add up in any order and a repeated one does no harm.
            only.kinds |= *kind;
        } else {
            // A trailing comma gets here too: after "rokuyo," start equals the length, substr
            // gives an empty item, and the line says "an empty kind".
            error = "--only=" + std::string(value) + ": " +
                    (item.empty() ? std::string("an empty kind") : quoted(item) + " is no kind") +
                    "; the kinds are rokuyo, holiday, " +
                    kind_words(current::almanac_kinds(), ", ");
            return false;
        }
        if (comma == std::string_view::npos) {
            // The request is written only when the last item has passed, so a bad list leaves an
            // earlier --only untouched. A second good list replaces the first.
            req.days.only = only;
            return true;
        }
        start = comma + 1;
    }
}

bool set_timed(request& req, std::string_view, std::string_view, std::string&) {
    req.days.timed = true;
    return true;
}

// Options that share a line of help have one entry with the label and the text, such as "-1, -3",
// and the partner has neither. Designated initialisers must follow the order in which option
// declares its fields, or the entry does not compile. The entry "--" has no set, so ends_options
// must be looked at before a setter is called.
constexpr std::array table{
    option{.names = {"-1"},
           .label = "-1, -3",
           .help = text::N_("one month (the default), or the months before and after too"),
           .set = set_months<false>},
    option{.names = {"-3"}, .set = set_months<true>},
    option{.names = {"-y"}, .help = text::N_("this year"), .set = set_flag<&request::this_year>},
    option{.names = {"-m"},
           .takes = value_form::required,
           .value = "MONTH",
           .needs = ": 1-12",
           .label = "-m MONTH",
           .help = text::N_("that month of this year (or of YEAR)"),
           .set = set_month_of_year},
    option{.names = {"-A"},
           .takes = value_form::required,
           .value = "N",
           .label = "-A N, -B N",
           .help = text::N_("N months after, before as well"),
           .set = set_count<&request::after, 0>},
    option{.names = {"-B"},
           .takes = value_form::required,
           .value = "N",
           .set = set_count<&request::before, 0>},
    option{.names = {"-n"},
           .takes = value_form::required,
           .value = "N",
           .label = "-n N",
           .help = text::N_("N months from the month given"),
           .set = set_count<&request::count, 1>},
    option{.names = {"-M", "--monday"},
           .label = "-M, -s",
           .help = text::N_("weeks from Monday (--monday), from Sunday (--sunday, the default)"),
           .set = set_monday<true>},
    option{.names = {"-s", "--sunday"}, .set = set_monday<false>},
    option{.names = {"-j", "--julian"},
           .label = "-j, -w",
           .help = text::N_(
               "cal's days of the year and week numbers: refused, they mean\nnothing here"),
           .refused = true,
           .set = refuse_julian},
    option{.names = {"-w", "--week"}, .refused = true, .set = refuse_weeks},
    option{.names = {"--json"},
           .help = text::N_("one JSON line per month"),
           .set = set_form<output_form::json>},
    option{.names = {"--ics"},
           .help = text::N_("an iCalendar (RFC 5545) file of every day and holiday; -o FILE"),
           .set = set_form<output_form::ics>},
    option{.names = {"--find"},
           .takes = value_form::required,
           .value = "EXPR",
           .needs = ": the expression, as in --find '大安 土,日,祝'",
           .label = "--find EXPR",
           .help = "the days of FROM-TO for which EXPR holds; --first=N: N of them",
           .set = set_find},
    option{.names = {"--first"}, .takes = value_form::required, .value = "N", .set = set_first},
    option{.names = {"--today"},
           .help = "the day in one line; --date=YYYY-MM-DD another; --format=FMT",
           .set = set_today},
    option{
        .names = {"--date"}, .takes = value_form::required, .value = "YYYY-MM-DD", .set = set_date},
    option{.names = {"--format"}, .takes = value_form::required, .value = "FMT", .set = set_format},
    option{.names = {"--pdf"},
           .label = "--pdf|--svg|--png",
           .help = text::N_("pages to print, a month a page; -o FILE.pdf, or for SVG and PNG\n"
                            "(a file a month) -o a folder or a name with %Y and %m"),
           .set = set_form<output_form::pdf>},
    option{.names = {"--svg"}, .set = set_form<output_form::svg>},
    option{.names = {"--png"}, .set = set_form<output_form::png>},
    option{.names = {"-o", "--output"},
           .takes = value_form::required,
           .value = "FILE",
           .set = set_output},
    option{.names = {"--paper"},
           .takes = value_form::required,
           .value = "SIZE",
           .help = text::N_("a4 (default), a3 or letter; --portrait, --fill (the\n"
                            "days around the month, grey); --dpi=N of PNG (150, 50-1200);\n"
                            "--force (over a read-only file), --allow-missing-fonts (boxes)"),
           .prints = true,
           .set = set_paper},
    option{
        .names = {"--portrait"}, .prints = true, .set = set_print_flag<&print_request::portrait>},
    option{.names = {"--fill"}, .prints = true, .set = set_print_flag<&print_request::fill>},
    option{.names = {"--dpi"},
           .takes = value_form::required,
           .value = "N",
           .prints = true,
           .set = set_dpi},
    option{.names = {"--force"}, .set = set_print_flag<&print_request::force>},
    option{.names = {"--allow-missing-fonts"},
           .prints = true,
           .set = set_print_flag<&print_request::allow_missing_fonts>},
    option{.names = {"--rules"},
           .takes = value_form::required,
           .value = "RULES",
           .needs = ": classic or current",
           .help = text::N_("current (the default here: every day 1870-2100, holidays by\n"
                            "the law of each date) or classic (the program's own, 1870-2020)"),
           .set = set_rules},
    option{.names = {"--with"},
           .takes = value_form::required,
           .value = "LIST",
           .needs = ": {kinds}, all or none",
           .help = text::N_("{kinds},\n"
                            "all or none of the almanac (default {default_kinds})"),
           .set = set_with},
    option{.names = {"--only"},
           .takes = value_form::required,
           .value = "KINDS",
           .help = "--ics of these kinds only: rokuyo, holiday, those of --with;\n"
                   "--timed: the terms and phases at their instant, not all-day",
           .set = set_only},
    option{.names = {"--timed"}, .set = set_timed},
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
           .help = text::N_("auto (default: on a terminal), always or never"),
           .set = set_colour},
    option{.names = {"--help", "-h"},
           .label = "--help, --version",
           .help = text::N_("this text, the version"),
           .set = set_flag<&request::help>},
    option{.names = {"--version"}, .set = set_flag<&request::version>},
    option{.names = {"--"}, .help = text::N_("ends the options"), .ends_options = true},
};

// `arg` as option `o` by the name `name`: with its value ("--paper=a3",
// and for a one-letter name "-oFILE"), or without one; or nothing when
// `arg` is not that.
std::optional<option_found> as_named(const option& o, std::string_view name, std::string_view arg) {
    // An empty name has to be passed over: it is a prefix of every argument, and an empty argument
    // would even equal it.
    if (name.empty() || !arg.starts_with(name)) {
        return std::nullopt;
    }
    // No value is reported here, even for an option that requires one: the caller sees nullopt and
    // has to find the value elsewhere. An empty value, as in "--paper=", is a different result.
    if (arg == name) {
        return option_found{&o, name, std::nullopt};
    }
    const std::string_view rest = arg.substr(name.size());
    // This comes before the test for "=", so after a two-character name everything is value: "-n3"
    // gives "3" and "-n=3" gives "=3". Options without a value do not get here by their short
    // names, so "-1y" is not read as -1 and -y together.
    if (o.takes == value_form::required && name.size() == 2) {
        return option_found{&o, name, rest};
    }
    // The "=" must follow the name directly. That keeps "--places" from matching "--place", whose
    // rest is "s", and makes the order of those two entries irrelevant. A switch given a value, as
    // in "--pdf=x", matches nothing.
    if (o.takes != value_form::none && rest.starts_with('=')) {
        return option_found{&o, name, rest.substr(1)};
    }
    return std::nullopt;
}

} // namespace

// A view of the table, which lives as long as the program, in the order the entries are written.
std::span<const option> options() {
    return table;
}

// The first match in table order wins. The option and name found point into the table, but the
// value is a view into arg, so the argument's text must outlive the result.
option_found find_option(std::string_view arg) {
    for (const option& o : table) {
        for (const std::string_view name : o.names) {
            if (const std::optional<option_found> found = as_named(o, name, arg)) {
                return *found;
            }
        }
    }
    // A default option_found, with no option of the table in it, tells the caller that nothing
    // matched.
    return {};
}

} // namespace zarimek::cal
