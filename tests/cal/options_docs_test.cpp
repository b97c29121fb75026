// options_docs_test.cpp -- zarimek-cal's table of options against what
// tells the user about them: every name of every option is an item of the
// manual page's OPTIONS, stands in the README's table of zarimek-cal's
// options and is told in --help; and each name finds its own option.  And
// the table of the almanac's kinds (current/almanac_kinds.h) likewise:
// each kind's word an item of the manual's --with, a row of the README's
// table of kinds and a word of its --with option, its heading one of the
// README's iCalendar categories.
#include "options.h"
#include "output_forms.h"

#include "current/almanac_kinds.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using zarimek::cal::option;
using zarimek::cal::options;

std::string slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    EXPECT_TRUE(in) << "cannot read " << path;
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

// Whether `name` stands in `text` as a word of its own: "-o" in "-o FILE"
// and in "--output=FILE" only as "--output", "--" in "`--`" but not in
// "--rules".
bool names(const std::string& text, std::string_view name) {
    const auto part_of_name = [](char c) {
        return c == '-' || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
               (c >= '0' && c <= '9');
    };
    for (std::size_t at = text.find(name); at != std::string::npos; at = text.find(name, at + 1)) {
        const std::size_t end = at + name.size();
        if ((at == 0 || !part_of_name(text[at - 1])) &&
            (end == text.size() || !part_of_name(text[end]))) {
            return true;
        }
    }
    return false;
}

// A roff line as read: "\-" a dash, font changes and the macro dropped.
std::string unroff(const std::string& line) {
    std::string out;
    for (std::size_t i = line.starts_with('.') ? line.find(' ') : 0;
         i != std::string::npos && i < line.size(); ++i) {
        if (line.compare(i, 2, "\\-") == 0) {
            out += '-';
            ++i;
        } else if (line.compare(i, 2, "\\f") == 0 && i + 2 < line.size()) {
            i += 2;
        } else if (line[i] != '"') {
            out += line[i];
        }
    }
    return out;
}

// The tags of the items (the line after each .TP) of the man page's OPTIONS.
std::string man_option_tags(const std::string& page) {
    std::string tags;
    bool in_options = false;
    bool tag_next = false;
    for (const std::string& line : lines_of(page)) {
        if (line.starts_with(".SH")) {
            in_options = line == ".SH OPTIONS";
        } else if (in_options && tag_next) {
            tags += unroff(line) + "\n";
        }
        tag_next = in_options && line == ".TP";
    }
    return tags;
}

// The table rows of the README's section on zarimek-cal's options.
std::string readme_option_rows(const std::string& readme) {
    std::string rows;
    bool in_section = false;
    for (const std::string& line : lines_of(readme)) {
        if (line.starts_with("#")) {
            in_section = line.ends_with(" zarimek-cal options");
        } else if (in_section && line.starts_with("|")) {
            rows += line + "\n";
        }
    }
    return rows;
}

// The names of the table's options that do not stand in `text`, as one
// line ("--fill --dpi"), empty when all do.
std::string names_missing_from(const std::string& text) {
    std::string missing;
    for (const option& o : options()) {
        for (const std::string_view name : o.names) {
            if (!name.empty() && !names(text, name)) {
                missing.append(missing.empty() ? "" : " ").append(name);
            }
        }
    }
    return missing;
}

TEST(Options, EveryNameIsAnItemOfTheManPage) {
    const std::string tags = man_option_tags(slurp(ZARIMEK_SOURCE_DIR "/docs/man/zarimek-cal.1"));
    ASSERT_FALSE(tags.empty());
    EXPECT_EQ(names_missing_from(tags), "") << "no items of the man page's OPTIONS";
}

TEST(Options, EveryNameIsInTheReadmeTable) {
    const std::string rows = readme_option_rows(slurp(ZARIMEK_SOURCE_DIR "/README.md"));
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(names_missing_from(rows), "") << "not in the README's table of zarimek-cal options";
}

// An option without a line of its own is told in another one's ("-3" in
// "-1, -3", "--portrait" in --paper's text); each form is in the usage.
TEST(Options, EveryOptionIsToldInTheHelpAndEveryFormInTheUsage) {
    const std::string& help = zarimek::cal::help_text();
    const std::string& usage = zarimek::cal::usage_line();
    for (const option& o : options()) {
        EXPECT_TRUE(names(help, o.names[0])) << o.names[0] << " is not told in --help";
        EXPECT_TRUE(o.help.empty() || !o.help.ends_with('\n')) << o.names[0];
    }
    for (const zarimek::cal::output_form_row& form : zarimek::cal::output_forms()) {
        EXPECT_NE(usage.find(std::string(form.usage)), std::string::npos) << form.name;
    }
    EXPECT_EQ(usage.find('\n'), std::string::npos);
    EXPECT_TRUE(help.ends_with(".\n"));
}

// No option's name is taken by another one before it (as "-oFILE" takes
// every word starting with "-o"), and each is given with or without its
// value as it takes one.
TEST(Options, EachNameFindsItsOwnOption) {
    for (const option& o : options()) {
        for (const std::string_view name : o.names) {
            if (name.empty()) {
                continue;
            }
            const zarimek::cal::option_found alone = zarimek::cal::find_option(name);
            EXPECT_EQ(alone.entry, &o) << name;
            EXPECT_EQ(alone.name, name);
            EXPECT_FALSE(alone.value.has_value()) << name;
            const std::string with_value = std::string(name) + "=x";
            const zarimek::cal::option_found given = zarimek::cal::find_option(with_value);
            if (o.takes == zarimek::cal::value_form::none) {
                EXPECT_EQ(given.entry, nullptr) << with_value;
            } else {
                EXPECT_EQ(given.entry, &o) << with_value;
                EXPECT_EQ(given.value, name.size() == 2 ? "=x" : "x") << with_value;
            }
        }
        EXPECT_EQ(o.set == nullptr, o.ends_options) << o.names[0];
    }
    EXPECT_EQ(zarimek::cal::find_option("--colour").entry, nullptr);
    EXPECT_EQ(zarimek::cal::find_option("-ofile").value, "file");
}

// The man page's paragraph of --with=LIST: from its tag to the next .TP.
std::string man_with_paragraph(const std::string& page) {
    const std::size_t at = page.find(".BI \\-\\-with= LIST");
    if (at == std::string::npos) {
        return "";
    }
    return page.substr(at, page.find(".TP", at) - at);
}

TEST(AlmanacKinds, EveryKindIsToldInTheManPageAndTheReadme) {
    const std::string man = man_with_paragraph(slurp(ZARIMEK_SOURCE_DIR "/docs/man/zarimek-cal.1"));
    ASSERT_FALSE(man.empty());
    const std::string readme = slurp(ZARIMEK_SOURCE_DIR "/README.md");
    for (const zarimek::current::almanac_kind& kind : zarimek::current::almanac_kinds()) {
        const std::string word(kind.word);
        const std::string quoted = std::string("`").append(word).append("`");
        EXPECT_NE(man.find(std::string(".B ").append(word).append("\n")), std::string::npos)
            << word << " is no item of the man page's --with";
        EXPECT_NE(readme.find(std::string("\n| ").append(quoted).append(" |")), std::string::npos)
            << word << " has no row in the README's table of kinds";
        EXPECT_NE(readme.find(quoted + ","), std::string::npos)
            << word << " is not in the README's --with option";
        const std::string heading = std::string("`").append(kind.heading).append("`");
        EXPECT_NE(readme.find(heading), std::string::npos)
            << kind.heading << " is not among the README's iCalendar categories";
    }
}

} // namespace
