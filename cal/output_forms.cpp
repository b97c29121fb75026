// output_forms.cpp -- the table of zarimek-cal's output forms
// (output_forms.h), and the words its errors use for them.
#include "output_forms.h"

#include "find_views.h"
#include "form_writers.h"
#include "print_program.h"

#include "text/messages.h"

#include <array>
#include <vector>

namespace zarimek::cal {
namespace {

// A row of the pages to print, drawn by zarimek-cal-print; the first names
// the three in the usage.
constexpr output_form_row printed(output_form form, std::string_view flag,
                                  std::string_view usage = {}) {
    // One name and one group for all three rows let with_forms() mention the printed forms once
    // and flags_of() gather their flags. Only the first row passes a usage, so the other two are
    // told by its line.
    return {.form = form,
            .flag = flag,
            .name = "the pages to print",
            .group = "print",
            .args = positional::from_to,
            .usage = usage,
            .takes_with = true,
            .stamps = true,
            .prints = true,
            .needs_dated = true,
            .write = &print_here};
}

// Order matters here. The first row is the fallback of form_of(), the lists made for errors follow
// the table from top to bottom, and rows that share a name must have no other takes_with row
// between them, or with_forms() would say the name twice. A row that leaves out args reads months.
constexpr std::array table{
    output_form_row{.form = output_form::text,
                    .name = "one month's view",
                    .usage = "[OPTIONS] [YEAR [MONTH] | YEAR-MONTH]",
                    .usage_note = text::N_("   (also -y, -m MONTH, -A N, -B N, -n N)"),
                    .takes_with = true,
                    .write = &write_month},
    output_form_row{.form = output_form::text,
                    .name = "the year view",
                    .year_alone = true,
                    .write = &write_year},
    output_form_row{.form = output_form::text, .flag = "-3", .name = "-3", .write = &write_three},
    output_form_row{.form = output_form::json,
                    .flag = "--json",
                    .name = "--json",
                    .args = positional::from_to,
                    .usage = "--json [FROM [TO]]",
                    .usage_note = text::N_("           (none: this month)"),
                    .needs_dated = true,
                    .write = &write_json},
    output_form_row{.form = output_form::ics,
                    .flag = "--ics",
                    .name = "--ics",
                    .args = positional::from_to,
                    .usage = "--ics FROM [TO]",
                    .usage_note = text::N_("     (FROM, TO: YEAR, YEAR-MONTH or YEAR MONTH)"),
                    .takes_with = true,
                    .stamps = true,
                    .needs_dated = true,
                    .write = &write_ics},
    // The days found and the one day: text lines, or with --json and --ics
    // those forms of each day.
    output_form_row{.form = output_form::text,
                    .flag = "--find",
                    .name = "--find",
                    .args = positional::days,
                    .usage = "--find EXPR [FROM [TO]]",
                    .usage_note = text::N_("   (FROM, TO also YYYY-MM-DD)"),
                    .stamps = true,
                    .write = &write_found},
    output_form_row{.form = output_form::text,
                    .flag = "--today",
                    .name = "--today",
                    .args = positional::none,
                    .usage = "--today [--date=YYYY-MM-DD] [--format=FMT]",
                    .write = &write_day},
    printed(output_form::pdf, "--pdf", "--pdf|--svg|--png FROM [TO] [-o FILE]"),
    printed(output_form::svg, "--svg"),
    printed(output_form::png, "--png"),
};

// "a", "a or b", "a, b or c" (`last` the word before the last item).
std::string listed(const std::vector<std::string_view>& items, std::string_view last) {
    // With "or", three items become "--pdf, --svg or --png", two are joined by the word alone, one
    // stands as it is, and none gives "".
    std::string text;
    for (std::size_t i = 0; i < items.size(); ++i) {
        // Tested before the plain i > 0 case, which is true of the last item as well and would put
        // a comma there.
        if (i > 0 && i + 1 == items.size()) {
            text.append(" ").append(last).append(" ");
        } else if (i > 0) {
            text.append(", ");
        }
        text.append(items[i]);
    }
    return text;
}

} // namespace

// The table is a constant of static storage, so this span, and the row references form_of() gives
// out, stay valid for the whole run.
std::span<const output_form_row> output_forms() {
    return table;
}

const output_form_row& form_of(const request& req) {
    // Looked at before req.form, so "--today --json" still gets the row of --today although its
    // form is json. When a find expression is set too, it wins over the one day.
    if (req.days.find || req.days.one_day()) {
        for (const output_form_row& row : table) {
            // The row is picked by how it reads its arguments, since its form is text like that of
            // the month views. One row has each of the two values, so this loop always returns.
            if (row.args == (req.days.find ? positional::days : positional::none)) {
                return row;
            }
        }
    }
    for (const output_form_row& row : table) {
        if (row.args == positional::days || row.args == positional::none) {
            continue; // asked for by --find, --today, --date or --format alone
        }
        if (row.form != req.form) {
            continue;
        }
        // Past the skip above, each form other than text has a single row, so the first match is
        // the answer.
        if (req.form != output_form::text) {
            return row;
        }
        // The month view's three rows: -3 (and cal's other options of
        // several months), YEAR alone, one month.
        if (req.three || req.asked == span::range
                ? row.flag == "-3"
                : row.flag.empty() && row.year_alone == (req.asked == span::year)) {
            // A range or -3 takes the "-3" row, even when YEAR stands alone beside -3. Otherwise
            // the two rows without a flag are told apart by year_alone: span::year takes the year
            // view, span::month and span::current_month the one month's view.
            return row;
        }
    }
    // Every value of output_form is matched in the loop, so this only gives the function a row to
    // return on its last path.
    return table.front();
}

std::string flags_of(const output_form_row& row) {
    // Without this early return, an empty group would match every other row that has none. The
    // month view and the year view give "" here, having no flag.
    if (row.group.empty()) {
        return std::string(row.flag);
    }
    // The row itself is among those gathered, so whichever of the group is asked about, the text
    // is the same.
    std::vector<std::string_view> flags;
    for (const output_form_row& other : table) {
        if (other.group == row.group) {
            flags.push_back(other.flag);
        }
    }
    return listed(flags, "or");
}

std::string form_flags() {
    std::vector<std::string_view> flags;
    for (const output_form_row& row : table) {
        if (row.flag.starts_with("--") && row.form != output_form::text) {
            flags.push_back(row.flag); // (--find and --today take --json, --ics)
        }
    }
    return listed(flags, "and");
}

std::string with_forms() {
    std::vector<std::string_view> names;
    for (const output_form_row& row : table) {
        // Only the name added last is compared, which is enough to fold the three neighbouring
        // print rows into one. The empty() test comes first because back() needs an element.
        if (row.takes_with && (names.empty() || names.back() != row.name)) {
            names.push_back(row.name);
        }
    }
    return listed(names, "or");
}

} // namespace zarimek::cal
