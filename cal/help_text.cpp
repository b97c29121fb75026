// help_text.cpp -- zarimek-cal's usage line and --help text, made from its
// table of options (option_table.cpp) and its table of output forms
// (output_forms.cpp).
//
// The usage line names the month view and each output form with its
// positional arguments, each form's row that has a usage line:
//
//   usage: zarimek-cal [OPTIONS] [YEAR [MONTH]] | --json YEAR ... | ...
//
// The help puts the forms one a line, a few lines on what the program
// does, then a line (and its continuations) for every option that has a
// text: its label in a column of 19 after two spaces, the text beside it;
// then the environment and the exit status.
#include "options.h"

#include "almanac_kinds.h"
#include "output_forms.h"

#include "text/messages.h"

#include <algorithm>

namespace zarimek::cal {
namespace {

constexpr const char* about =
    text::N_("The rokuyo and old-calendar month calendars of ZARIMEK: a month (the current one\n"
             "by default), a whole year, one JSON line per month, an iCalendar file, or pages\n"
             "to print.\n");

constexpr const char* environment = text::N_(
    "Environment: ZARIMEK_RULES (as --rules; the flag wins), NO_COLOR (set and not empty:\n"
    "no colour in auto), TERM (dumb: no colour in auto), COLUMNS (terminal width),\n"
    "ZARIMEK_TODAY=YYYY-MM-DD (the day taken as today), SOURCE_DATE_EPOCH (DTSTAMP, PDF date),\n"
    "LC_ALL, LC_CTYPE, LANG (the character set of the text: UTF-8, EUC-JP or Shift_JIS).\n"
    "LC_MESSAGES, LANGUAGE (the language of the messages).\n"
    "Exit status: 0 done, 1 no new-moon table, a failed write or no day --find found,\n"
    "2 bad arguments.\n");

constexpr std::size_t label_width = 17;

// The columns UTF-8 text takes in a terminal: a character beyond ASCII two
// (the translations' Japanese), as the usage's indentation counts them.
std::size_t columns(std::string_view utf8) {
    std::size_t n = 0;
    for (const char c : utf8) {
        const auto byte = static_cast<unsigned char>(c);
        n += byte < 0x80 ? 1 : (byte & 0xC0) == 0xC0 ? 2 : 0;
    }
    return n;
}

// "--paper=SIZE", unless the option's line has a label of its own.
std::string label_of(const option& o) {
    if (!o.label.empty()) {
        return std::string(o.label);
    }
    return std::string(o.names[0]) + (o.value.empty() ? "" : "=") + std::string(o.value);
}

std::string make_usage_line() {
    std::string line = std::string(text::tr("usage:")) + " zarimek-cal";
    for (const output_form_row& form : output_forms()) {
        if (!form.usage.empty()) {
            line += (line.ends_with("zarimek-cal") ? " " : " | ") + std::string(form.usage);
        }
    }
    return line;
}

// The option's help lines, the almanac's kinds named from their table.
std::string lines_of(const option& o, std::span<const current::almanac_kind> kinds) {
    const std::string label = label_of(o);
    std::string text =
        "  " + label + std::string(label_width - std::min(label.size(), label_width), ' ') + "  ";
    for (const char c : with_kinds(text::tr(o.help.data()), kinds)) {
        text += c;
        if (c == '\n') {
            text += std::string(2 + label_width + 2, ' ');
        }
    }
    return text + "\n";
}

} // namespace

std::string help_text_of(std::span<const current::almanac_kind> kinds) {
    std::string text;
    for (const output_form_row& form : output_forms()) {
        if (!form.usage.empty()) {
            const std::string usage = text::tr("usage:");
            text += (text.empty() ? usage + " zarimek-cal "
                                  : std::string(columns(usage), ' ') + " zarimek-cal ") +
                    std::string(form.usage) +
                    (form.usage_note.empty() ? "" : text::tr(form.usage_note.data())) + "\n";
        }
    }
    text += text::tr(about);
    for (const option& o : options()) {
        if (!o.help.empty()) {
            text += lines_of(o, kinds);
        }
    }
    return text + text::tr(environment);
}

const std::string& usage_line() {
    static const std::string line = make_usage_line();
    return line;
}

const std::string& help_text() {
    static const std::string text = help_text_of(current::almanac_kinds());
    return text;
}

} // namespace zarimek::cal
