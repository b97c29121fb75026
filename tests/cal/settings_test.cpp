// tests/cal: the settings file (its lines, where it is) and the choice of
// the place among --place, ZARIMEK_PLACE and the file.
#include "place_choice.h"
#include "settings_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zarimek::cal {
namespace {

TEST(SettingsFile, Lines) {
    struct warning {
        int line;
        const char* message;
    };
    struct {
        const char* text;
        std::optional<std::string> place;
        std::vector<warning> warnings;
    } const cases[] = {
        {"", std::nullopt, {}},
        {"place = 札幌\n", "札幌", {}},
        {"place=那覇", "那覇", {}},
        {"  place   =   35.0, 135.5  \r\n", "35.0, 135.5", {}},
        {"# my town\n\n   # indented comment\nplace = 大阪\n", "大阪", {}},
        {"place = 札幌\nplace = 那覇\n", "那覇", {}},
        {"place = 札幌\nplace = Atlantis\n",
         "札幌",
         {{2, "place: unknown place \"Atlantis\" (--places lists the names; or give LAT,LON)"}}},
        {"place 札幌\n", std::nullopt, {{1, "not \"key = value\""}}},
        {"\n\ncolour = red\nplace = 仙台", "仙台", {{3, "unknown key \"colour\" (known: place)"}}},
        {"place = 91,0\nplace = 0,181\n",
         std::nullopt,
         {{1, "place: latitude 91 is outside -90..90"},
          {2, "place: longitude 181 is outside -180..180"}}},
        {"= 札幌\n", std::nullopt, {{1, "unknown key \"\" (known: place)"}}},
        {"place =\n",
         std::nullopt,
         {{1, "place: unknown place \"\" (--places lists the names; or give LAT,LON)"}}},
    };
    for (const auto& c : cases) {
        const settings_read r = parse_settings(c.text);
        EXPECT_EQ(r.values.place, c.place) << c.text;
        // Stops the test on a different count, because the loop below indexes r.warnings by the
        // expected size and would run past a shorter vector.
        ASSERT_EQ(r.warnings.size(), c.warnings.size()) << c.text;
        for (std::size_t i = 0; i < c.warnings.size(); ++i) {
            EXPECT_EQ(r.warnings[i].line, c.warnings[i].line) << c.text;
            EXPECT_EQ(r.warnings[i].message, c.warnings[i].message) << c.text;
        }
    }
}

TEST(SettingsFile, WhereItIs) {
    // Both variables' values come in as arguments, nullptr for an unset one, so the test need not
    // touch the environment. An empty or relative xdg falls back to home with .config added; an
    // absolute xdg is enough without home. With neither usable there is no path.
    struct {
        const char* xdg;
        const char* home;
        std::optional<std::string> path;
    } const cases[] = {
        {"/x/config", "/home/u", "/x/config/zarimek/zarimek.conf"},
        {nullptr, "/home/u", "/home/u/.config/zarimek/zarimek.conf"},
        {"", "/home/u", "/home/u/.config/zarimek/zarimek.conf"},
        {"relative/config", "/home/u", "/home/u/.config/zarimek/zarimek.conf"},
        {"/x", nullptr, "/x/zarimek/zarimek.conf"},
        {nullptr, nullptr, std::nullopt},
        {nullptr, "", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(settings_path(c.xdg, c.home), c.path)
            << (c.xdg ? c.xdg : "(unset)") << " " << (c.home ? c.home : "(unset)");
    }
}

TEST(PlaceChoice, OptionThenVariableThenFile) {
    const std::string file = "place = 那覇\n";
    // An empty name is expected where the place is given as coordinates: "10.5,20" has latitude
    // 10.5 and no name. A text of nullopt means no file. An empty variable counts as unset, so the
    // file's 那覇 is taken, and a file with comments only leaves the default, 東京.
    struct {
        std::optional<std::string_view> option;
        const char* variable;
        std::optional<std::string> text;
        const char* name;
        double lat;
    } const cases[] = {
        {std::nullopt, nullptr, std::nullopt, "東京", 35.657694},
        {"札幌", "仙台", file, "札幌", 43.0642},
        {std::nullopt, "仙台", file, "仙台", 38.2689},
        {std::nullopt, "", file, "那覇", 26.2124},
        {std::nullopt, nullptr, file, "那覇", 26.2124},
        {"10.5,20", "仙台", file, "", 10.5},
        {std::nullopt, nullptr, std::string("# nothing\n"), "東京", 35.657694},
    };
    for (const auto& c : cases) {
        // "conf" is the file's path, which shows up only in warnings, and none is expected here.
        const place_choice p = choose_place({c.option, c.variable, "conf", c.text});
        EXPECT_EQ(p.error, "") << c.name;
        EXPECT_EQ(p.at.name, c.name);
        EXPECT_DOUBLE_EQ(p.at.lat, c.lat) << c.name;
        EXPECT_TRUE(p.warnings.empty()) << c.name;
    }
}

TEST(PlaceChoice, ErrorsAndWarnings) {
    // A bad option is an error even though the variable and the file both hold good places: the
    // choice does not fall through to the next source.
    const place_choice bad_option = choose_place({"Atlantis", "仙台", "conf", "place = 那覇"});
    EXPECT_EQ(bad_option.error,
              "--place: unknown place \"Atlantis\" (--places lists the names; or give LAT,LON)");
    // Latitude 0 is in range, so the message is about the longitude; its prefix is the variable's
    // name, as --place is for the option.
    const place_choice bad_variable = choose_place({std::nullopt, "0,999", "conf", "place = 那覇"});
    EXPECT_EQ(bad_variable.error, "ZARIMEK_PLACE: longitude 999 is outside -180..180");
    // The file's bad lines are warnings; its good line still counts.
    const place_choice file =
        choose_place({std::nullopt, nullptr, "/h/.config/zarimek/zarimek.conf",
                      "place = nowhere\nplace = 福岡\nsize = 3\n"});
    EXPECT_EQ(file.error, "");
    EXPECT_EQ(file.at.name, "福岡");
    ASSERT_EQ(file.warnings.size(), 2u);
    EXPECT_EQ(file.warnings[0], "/h/.config/zarimek/zarimek.conf:1: place: unknown place "
                                "\"nowhere\" (--places lists the names; or give LAT,LON); the "
                                "line is ignored");
    EXPECT_EQ(file.warnings[1], "/h/.config/zarimek/zarimek.conf:3: unknown key \"size\" "
                                "(known: place); the line is ignored");
    // Not read at all when the option names the place.
    EXPECT_TRUE(choose_place({"札幌", nullptr, "conf", "junk"}).warnings.empty());
}

} // namespace
} // namespace zarimek::cal
