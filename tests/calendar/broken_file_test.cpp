// Broken tables: every reader answer is a real record or the no-new-moon
// marker, and the reader never reads outside its buffers (the sanitizer
// build runs the same corpus).
#include "ddat_fixture.h"

#include <functional>

namespace zarimek::test {
namespace {

using BrokenFiles = ScratchDir;

struct broken_file {
    const char* name;
    std::function<void(std::string&)> damage;
    int year; // a year whose every field is then unreadable
};

// The table with LF line ends only, as a careless copy makes it: 88-byte
// lines put the reads mid-line, and so short (all but 1951's, which lands
// on the start of 1952's line and cannot be told from a good one).
void drop_carriage_returns(std::string& t) {
    std::erase(t, '\r');
}

const broken_file kCorpus[] = {
    {"empty", [](std::string& t) { t.clear(); }, 1870},
    {"headings only", [](std::string& t) { t.resize(623); }, 1870},
    {"ends in the line of 1870", [](std::string& t) { t.resize(623 + 40); }, 1870},
    {"ends before 2020", [](std::string& t) { t.resize(13973); }, 2020},
    {"last line cut short", [](std::string& t) { t.resize(13973 + 80); }, 2020},
    {"LF line ends", drop_carriage_returns, 1900},
    {"short line shifts the rest",
     [](std::string& t) { t.erase(static_cast<std::size_t>((1900 - 1863) * 89 + 30), 10); }, 1900},
    {"line feed inside a line",
     [](std::string& t) { t[static_cast<std::size_t>((1950 - 1863) * 89 + 50)] = '\n'; }, 1950},
    {"zero byte inside a line",
     [](std::string& t) { t[static_cast<std::size_t>((1960 - 1863) * 89 + 3)] = '\0'; }, 1960},
    {"letters in the fields",
     [](std::string& t) {
         for (int c = 0; c < 87; ++c) {
             t[static_cast<std::size_t>((1970 - 1863) * 89 + c)] = 'x';
         }
     },
     1970},
    {"Shift-JIS bytes in the fields",
     [](std::string& t) {
         for (int c = 0; c < 87; ++c) {
             t[static_cast<std::size_t>((1980 - 1863) * 89 + c)] = static_cast<char>(0x82);
         }
     },
     1980},
    {"tabs in the fields",
     [](std::string& t) {
         for (int c = 0; c < 87; ++c) {
             t[static_cast<std::size_t>((1990 - 1863) * 89 + c)] = '\t';
         }
     },
     1990},
};

void expect_sound(const time_parameter& t, int year, int month, const char* what) {
    const bool marker = t.yyyy == kNoNewMoon && t.mm == 99 && t.dd == 99;
    const bool record = t.yyyy == year && t.mm == month && (t.dd == 15 || t.dd == 30);
    EXPECT_TRUE(marker || record) << what << ": " << year << "-" << month << " gave " << t.yyyy
                                  << "-" << t.mm << "-" << t.dd;
}

TEST_F(BrokenFiles, GiveTheNoNewMoonMarkerAndNothingOutOfPlace) {
    for (const broken_file& b : kCorpus) {
        std::string text = good_table();
        b.damage(text);
        install(text);
        for (int y = 1870; y <= 2020; ++y) {
            for (int m = 1; m <= 12; ++m) {
                expect_sound(duncan2(request(y, m)), y, m, b.name);
                expect_sound(duncan3(request(y, m)), y, m, b.name);
            }
        }
        for (int m = 1; m <= 12; ++m) {
            expect_no_new_moon(duncan2(request(b.year, m)));
        }
        expect_no_new_moon(duncan3(request(b.year, 5)));
        // A broken table is still a table: it is not reported as missing.
        EXPECT_FALSE(ddat_open_failed()) << b.name;
    }
}

TEST_F(BrokenFiles, AGoodFieldNextToABrokenOneStillReads) {
    std::string text = good_table();
    text[static_cast<std::size_t>((1900 - 1863) * 89 + 13)] = 'x'; // February
    install(text);
    expect_no_new_moon(duncan2(request(1900, 2)));
    EXPECT_EQ(duncan2(request(1900, 3)).dd, 15);
    EXPECT_EQ(duncan3(request(1900, 5)).dd, 30);
}

TEST_F(BrokenFiles, AnUnreadableSecondMonthFieldGivesNoSecondNewMoon) {
    std::string text = good_table();
    text[static_cast<std::size_t>((1900 - 1863) * 89 + 77)] = '?';
    install(text);
    expect_no_new_moon(duncan3(request(1900, 5)));
    EXPECT_EQ(duncan2(request(1900, 5)).dd, 15);
}

} // namespace
} // namespace zarimek::test
