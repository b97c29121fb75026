// The --find expression: its errors (one line each, naming the part that is
// wrong), the spellings it folds (full-width ASCII, the ideographic space,
// 、), a name two kinds share (a fixture vocabulary), every name of the
// program's vocabulary read back with and without its kind, the tests of a
// day on hand-made records, and the edit distance of the nearest names.
#include "find_expression.h"
#include "nearest_names.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace {

using namespace zarimek;
using namespace zarimek::cal;

// Parses a text that must be refused and hands back its error line. EXPECT is used because gtest's
// ASSERT macros return without a value and so only compile in void functions; a text that parses
// by mistake is therefore recorded as a failure and the caller's own checks still run.
std::string error_of(std::string_view text, const vocabulary& names = day_vocabulary()) {
    const find_parse parsed = parse_find_expression(text, names);
    EXPECT_FALSE(parsed.ok) << text;
    return parsed.error;
}

TEST(FindExpression, ErrorsAreOneLineNamingWhatIsWrong) {
    // Byte positions in the UTF-8 errors count from 1 and name the start of the broken character:
    // 大安 takes six bytes and the space is the seventh, so the cut-off character after it is
    // reported at byte 8. Dates fail in two ways: a month or day out of range, as 13/1 or 1/32, is
    // no date at all, while 4/31 is told how many days the month has. February counts as 29 days
    // there, so only 2/30 and later are days of no year.
    const struct {
        const char* text;
        std::vector<const char*> said; // each must be in the line
    } cases[] = {
        {"", {"an empty expression"}},
        {" \t\u3000 ", {"an empty expression"}},
        {"大按", {"\"大按\" is no name", "the nearest: 大安"}},
        {"一粒万倍", {"\"一粒万倍\"", "the nearest: 一粒万倍日"}},
        {"大安 土曜", {"\"土曜\" is no name"}},
        {"!", {"\"!\" with no word"}},
        {"大安 !", {"\"!\" with no word"}},
        {"!!大安", {"\"!!大安\"", "only before a whole word"}},
        {"土,!祝", {"\"土,!祝\"", "only before a whole word"}},
        {"大安,,土", {"\"大安,,土\"", "an empty alternative"}},
        {"大安,", {"\"大安,\"", "an empty alternative"}},
        {",大安", {"\",大安\"", "an empty alternative"}},
        {"旧13/1", {"\"旧13/1\" is no lunisolar date"}},
        {"旧8/31", {"\"旧8/31\" is no lunisolar date"}},
        {"旧8", {"\"旧8\" is no lunisolar date"}},
        {"旧/", {"\"旧/\" is no lunisolar date"}},
        {"旧閏", {"\"旧閏\" is no lunisolar date"}},
        {"旧0/1", {"\"旧0/1\" is no lunisolar date"}},
        {"旧8/015", {"\"旧8/015\" is no lunisolar date"}},
        {"4/31", {"\"4/31\" is no day of any year", "30 days"}},
        {"2/30", {"\"2/30\" is no day of any year", "29 days"}},
        {"13/1", {"\"13/1\" is no date"}},
        {"1/32", {"\"1/32\" is no date"}},
        {"12", {"\"12\" is no date"}},
        {"*/x", {"\"*/x\" is no date"}},
        {"xx:危", {"\"xx\" is no kind of name", "直"}},
        {":大安", {"\"\" is no kind of name"}},
        {"直:角", {"\"角\" is no name of 十二直", "they are 建, 除"}},
        {"直:", {"\"\" is no name of 十二直"}},
        {"干支:甲午子", {"is no name of 干支", "the nearest: 甲子, 甲午"}},
        {"\xff", {"not UTF-8 (byte 1)"}},
        {"大安 \xe5\xa4", {"not UTF-8 (byte 8)"}},
    };
    // Only fragments of each message are compared, so its wording may change around them, but the
    // offending part must stay quoted as it was typed.
    for (const auto& c : cases) {
        const std::string error = error_of(c.text);
        EXPECT_EQ(error.find('\n'), std::string::npos) << error;
        for (const char* part : c.said) {
            EXPECT_NE(error.find(part), std::string::npos) << c.text << " -> " << error;
        }
    }
}

TEST(FindExpression, FoldsFullWidthAsciiAndJapanesePunctuation) {
    const struct {
        const char* text;
        const char* canonical;
    } cases[] = {
        {"大安 土,日,祝", "大安 土,日,祝"},
        {"  大安\t\t土,日,祝  ", "大安 土,日,祝"},
        {"大安\u3000土、日，祝", "大安 土,日,祝"},
        {"！友引 ！仏滅", "!友引 !仏滅"},
        {"旧８／１５", "旧8/15"},
        {"旧閏5/1 ＊/13", "旧閏5/1 */13"},
        {"直：危", "直:危"},
        {"choku:危 十二直:成", "choku:危 十二直:成"},
    };
    // The canonical form has one space between words and none at the ends, and a qualifier stays
    // as the user spelt it: choku:危 is not rewritten to 直:危. The ASSERT has to come first, since
    // parsed.ok is dereferenced right after it.
    for (const auto& c : cases) {
        const find_parse parsed = parse_find_expression(c.text);
        ASSERT_TRUE(parsed.ok) << c.text << ": " << parsed.error;
        EXPECT_EQ(parsed.ok->canonical, c.canonical);
    }
}

// A vocabulary where three kinds share a name, as 十二直 and 宿 share 危.
bool never(const name_kind&, const day_record&, std::size_t) {
    // The answer does not matter: the test that uses this fixture only parses and matches no day.
    return false;
}

TEST(FindExpression, ANameKindsShareMustBeQualified) {
    vocabulary fixture;
    fixture.kinds.push_back(name_kind{.heading = "十二直",
                                      .qualifiers = {"直", "十二直"},
                                      .names = {"成", "危"},
                                      .needs_almanac = true,
                                      .holds = &never});
    fixture.kinds.push_back(name_kind{.heading = "宿",
                                      .qualifiers = {"宿", "shuku"},
                                      .names = {"角", "危"},
                                      .needs_almanac = true,
                                      .holds = &never});
    fixture.kinds.push_back(name_kind{.heading = "六曜",
                                      .qualifiers = {"六曜"},
                                      .names = {"大安"},
                                      .needs_almanac = false,
                                      .holds = &never});
    // 大安 has a single kind and passes, so the error concerns the second word alone. The spellings
    // it proposes use the first qualifier of each kind, 直 rather than 十二直, so the order within
    // .qualifiers shows in the message.
    const std::string two = error_of("大安 危", fixture);
    EXPECT_EQ(two, "\"危\" is a name of 十二直 and 宿: write 直:危 or 宿:危");

    // An atom's kind points into the vocabulary's list of kinds, which this call may move. Nothing
    // parsed earlier is used after it; only an error string was kept.
    fixture.kinds.push_back(name_kind{.heading = "試",
                                      .qualifiers = {"試"},
                                      .names = {"危"},
                                      .needs_almanac = false,
                                      .holds = &never});
    // With three kinds the list takes a comma, and "and" or "or" stands only before the last one.
    EXPECT_EQ(error_of("危", fixture),
              "\"危\" is a name of 十二直, 宿 and 試: write 直:危, 宿:危 or 試:危");

    for (const char* text : {"直:危", "十二直:危", "宿:危", "shuku:危"}) {
        const find_parse parsed = parse_find_expression(text, fixture);
        ASSERT_TRUE(parsed.ok) << text << ": " << parsed.error;
        // words are the parts between spaces and alternatives the parts between commas within a
        // word; a lone name is the first of both.
        const find_atom& a = parsed.ok->words.at(0).alternatives.at(0);
        // The expected heading is worked out from the qualifier in the text: 宿 and shuku lead to
        // 宿, the other two to 十二直.
        EXPECT_EQ(a.kind->heading, std::string_view(text).starts_with("宿") ||
                                           std::string_view(text).starts_with("shuku")
                                       ? "宿"
                                       : "十二直");
        // 危 is second in both 十二直 and 宿 but first in 試, so the index also tells a lookup that
        // landed in the wrong kind.
        EXPECT_EQ(a.index, 1u);
    }
}

// Every name of every kind reads back as that name, qualified by each of
// its kind's words, and alone when no other kind has it.
TEST(FindExpression, EveryNameOfTheVocabularyReadsBack) {
    // The same object is handed to the parser below, because an atom's kind is checked by address
    // and a copy of the vocabulary would have other addresses.
    const vocabulary& names = day_vocabulary();
    std::size_t count = 0;
    for (const name_kind& kind : names.kinds) {
        // A kind without names would skip the loop below and pass without having been checked.
        ASSERT_FALSE(kind.names.empty()) << kind.heading;
        for (std::size_t n = 0; n < kind.names.size(); ++n) {
            for (const std::string_view qualifier : kind.qualifiers) {
                const std::string text = std::string(qualifier) + ":" + kind.names[n];
                const find_parse parsed = parse_find_expression(text, names);
                ASSERT_TRUE(parsed.ok) << text << ": " << parsed.error;
                const find_atom& a = parsed.ok->words.at(0).alternatives.at(0);
                EXPECT_EQ(a.kind, &kind) << text;
                // This also demands that no kind lists a name twice: the same text cannot read
                // back as two different indexes.
                EXPECT_EQ(a.index, n) << text;
            }
            // Kinds that are not bare are left out of the count, as their names are accepted only
            // with a qualifier. This is how 虚 can stand alone for 宿 although 二十七宿 has it too.
            std::size_t kinds_with_it = 0; // of the kinds whose names stand alone
            for (const name_kind& other : names.kinds) {
                kinds_with_it += other.bare
                                     ? static_cast<std::size_t>(std::count(
                                           other.names.begin(), other.names.end(), kind.names[n]))
                                     : 0u;
            }
            const find_parse alone = parse_find_expression(kind.names[n], names);
            // A name alone is accepted exactly when one bare kind has it. A count of 0 means that
            // it needs its qualifier, and 2 or more that it is ambiguous.
            EXPECT_EQ(alone.ok.has_value(), kinds_with_it == 1) << kind.names[n];
            // If this kind is bare it is in the count itself, so a count of 1 can only mean this
            // kind. If it is not, the single match belongs to some other kind. An ambiguous name
            // must come with advice on what to write; for a count of 0 the wording is left open.
            if (alone.ok && kind.bare) {
                EXPECT_EQ(alone.ok->words.at(0).alternatives.at(0).kind, &kind);
            } else if (alone.ok) {
                EXPECT_NE(alone.ok->words.at(0).alternatives.at(0).kind, &kind);
            } else if (kinds_with_it > 1) {
                EXPECT_NE(alone.error.find("write "), std::string::npos) << alone.error;
            }
            // A name that two kinds share is counted once for each. The sum below is 171 and is a
            // floor, so added names do not break the test, while the loss of a whole table may.
            ++count;
        }
    }
    // 6 rokuyo, 7 weekdays, 祝 休 and the holidays, 8 senjitsu, 12 choku, 60
    // kanshi, 24 terms, 23 of the zassetsu row, 4 phases, 5 eras.
    EXPECT_GT(count, 6u + 7u + 2u + 8u + 12u + 60u + 24u + 23u + 4u + 5u + 20u);
}

// --- the tests of a day, on hand-made records ---------------------------------------

day_record day_of(int weekday, int rokuyo, bool holiday = false) {
    // The records share one civil date, 1/9, and one lunisolar date, 12/2; weekday and rokuyo are
    // set freely and need not agree with them. Weekdays run from 0 for 日 to 6 for 土. Of the
    // rokuyo, 1 is 先勝, 2 友引, 4 仏滅 and 5 大安, with -1 for none. The almanac stays unset, so names
    // that need it do not hold until a test fills it in.
    day_record d;
    d.yyyy = 2027;
    d.mm = 1;
    d.dd = 9;
    d.weekday = weekday;
    d.dated = true;
    d.lunar_month = 12;
    d.lunar_day = 2;
    d.rokuyo = rokuyo;
    d.holiday = holiday;
    return d;
}

// A text that does not parse gives false but also records a failure, so a misspelt row cannot pass
// merely because false was expected. The && keeps an empty result from being dereferenced.
bool matches(std::string_view text, const day_record& d) {
    const find_parse parsed = parse_find_expression(text);
    EXPECT_TRUE(parsed.ok) << text << ": " << parsed.error;
    return parsed.ok && day_matches(*parsed.ok, d);
}

TEST(FindExpression, WordsAndAlternativesAndNegation) {
    const day_record saturday_taian = day_of(6, 5);
    const day_record monday_holiday_butsumetsu = day_of(1, 4, true);
    const day_record sunday_tomobiki = day_of(0, 2);
    // Words must all hold, and of a word's alternatives one is enough. A leading ! turns round the
    // whole word, not its first alternative: on the Saturday with 大安, "!大安,土" is not (大安 or 土) and
    // so false, where negating 大安 alone would let 土 make it true. 休 covers Sundays as well as
    // holidays. Date words give the same answer in all three columns because the records share
    // their dates.
    const struct {
        const char* text;
        bool on_saturday_taian;
        bool on_monday_holiday;
        bool on_sunday_tomobiki;
    } cases[] = {
        {"大安", true, false, false},
        {"大安 土,日,祝", true, false, false},
        {"土,日,祝", true, true, true},
        {"祝", false, true, false},
        {"休", false, true, true},
        {"!休", true, false, false},
        {"!友引 !仏滅 土,日", true, false, false},
        {"!友引,仏滅", true, false, false},
        {"!大安,土", false, true, true},
        {"大安 日", false, false, false},
        {"六曜:大安 曜:土", true, false, false},
        {"*/*", true, true, true},
        {"1/9", true, true, true},
        {"*/9 1/*", true, true, true},
        {"1/10,12/9,*/8", false, false, false},
        {"旧12/2", true, true, true},
        {"旧*/2", true, true, true},
        {"旧12/*", true, true, true},
        {"旧閏12/2", false, false, false},
        {"旧閏*/*", false, false, false},
        {"旧11/2,旧12/3", false, false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(matches(c.text, saturday_taian), c.on_saturday_taian) << c.text;
        EXPECT_EQ(matches(c.text, monday_holiday_butsumetsu), c.on_monday_holiday) << c.text;
        EXPECT_EQ(matches(c.text, sunday_tomobiki), c.on_sunday_tomobiki) << c.text;
    }
}

TEST(FindExpression, LeapMonthsAndUndatedDays) {
    // A leap month carries the number of the month it repeats, with the flag set beside it. A
    // plain number therefore has to look at the flag too, while 旧閏 with * asks for the flag alone.
    day_record leap = day_of(3, 0);
    leap.lunar_month = 5;
    leap.lunar_day = 1;
    leap.leap = true;
    EXPECT_TRUE(matches("旧閏5/1", leap));
    EXPECT_TRUE(matches("旧閏*/1", leap));
    EXPECT_TRUE(matches("旧*/1", leap)); // any month, leap or not
    EXPECT_TRUE(matches("旧閏5/*", leap));
    EXPECT_FALSE(matches("旧5/1", leap)); // the fifth month, not the leap one
    EXPECT_FALSE(matches("旧5/*", leap));

    day_record undated = day_of(3, -1);
    undated.dated = false;
    undated.lunar_month = 0;
    undated.lunar_day = 0;
    // The wildcards matter most here: * must not accept the month 0 and day 0 of a day without a
    // lunisolar date.
    for (const char* text : {"旧*/*", "旧閏*/*", "赤口", "先勝,友引,先負,仏滅,大安,赤口"}) {
        EXPECT_FALSE(matches(text, undated)) << text;
    }
    // What is unknown does not hold, so its negation does. The weekday and the civil date are
    // still there to be matched.
    EXPECT_TRUE(matches("!赤口 水 */9", undated));
}

TEST(FindExpression, TheAlmanacsNames) {
    day_record d = day_of(6, 0);
    current::day_almanac a;
    a.kanshi = 2; // 丙寅
    // senjitsu is a set of bits, so a day can have several of these names at once; the other
    // fields hold one index or number each, with -1 in sekki for a day on which no term falls.
    a.senjitsu = current::ichiryu_manbai | current::tora;
    a.choku = 8; // 成
    a.doyo = 4;  // 冬土用
    a.ushi = 1;  // 一の丑
    a.sekki = -1;
    a.moon_phase = 2; // 満月
    a.era = 4;
    a.kou = 0; // 東風解凍, which begins on the day
    a.kou_begins = true;
    a.kyusei_day = 2; // 二黒土星
    // The two mansion fields are given different values so that the rows can tell which one a name
    // reads: 虚 and 宿:虚 look at the 28, and only 二十七宿: reaches the 27.
    a.shuku28 = 10;   // 虚
    a.shuku27 = 3;    // 房
    a.gedan = current::hassen;
    a.events = current::jugoya;
    d.almanac = a;
    // General names hold along with particular ones: with doyo at 4 both 土用 and 冬土用 are true, and
    // 夏土用 is not. The pair 一粒万倍日 天赦日 fails because its second word does.
    const struct {
        const char* text;
        bool holds;
    } cases[] = {
        {"東風解凍", true}, {"候:東風解凍", true}, {"鶏始乳", false},
        {"二黒土星", true}, {"二黒", true},        {"九星:二黒", true},
        {"一白", false},    {"虚", true},          {"宿:虚", true},
        {"宿:房", false},   {"二十七宿:房", true}, {"二十七宿:虚", false},
        {"八専", true},     {"十方暮", false},     {"十五夜", true},
        {"十三夜", false},  {"旧正月", false},     {"一粒万倍日", true},
        {"寅の日", true},   {"天赦日", false},     {"一粒万倍日 天赦日", false},
        {"成", true},       {"直:成", true},       {"直:危", false},
        {"丙寅", true},     {"甲子", false},       {"土用", true},
        {"冬土用", true},   {"夏土用", false},     {"土用の丑", true},
        {"一の丑", true},   {"二の丑", false},     {"冬至", false},
        {"満月", true},     {"新月", false},       {"令和", true},
        {"昭和", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(matches(c.text, d), c.holds) << c.text;
    }
    // Without its almanac a day has none of these.
    d.almanac.reset();
    // The rows expected to be false run again as well, which checks that a missing almanac is
    // never read as one full of zeros.
    for (const auto& c : cases) {
        EXPECT_FALSE(matches(c.text, d)) << c.text;
    }
    // The flag follows from the kinds an expression names, not from any day: rokuyo, weekdays,
    // holidays and dates of both calendars leave it clear.
    EXPECT_TRUE(parse_find_expression("一粒万倍日").ok->needs_almanac);
    EXPECT_FALSE(parse_find_expression("大安 土,日,祝 旧8/15 */13").ok->needs_almanac);
}

// A kind added to the table of the almanac's kinds is a kind of names with
// nothing else to do: a fixture row whose items are the day's 十二直 as 甲 .. 癸.
void fixture_items(std::vector<current::almanac_item>& out, const current::day_almanac& a,
                   const current::almanac_kind& self) {
    // choku must be 0 to 11 here, as it indexes the array unchecked. 丙 and 丁 come twice to fill
    // the twelve places, so both 2 and 10 give 丙.
    static const std::array<const char*, 12> names = {"甲", "乙", "丙", "丁", "戊", "己",
                                                      "庚", "辛", "壬", "癸", "丙", "丁"};
    const char* brief = names[static_cast<std::size_t>(a.choku)];
    out.push_back({&self, std::string("試 ") + brief, "", "fixture", brief});
}

std::vector<std::string> fixture_names() {
    // These repeat the array in fixture_items and have to be changed along with it. A name that
    // stands twice within one kind is not ambiguous: 丁 is accepted alone below.
    return {"甲", "乙", "丙", "丁", "戊", "己", "庚", "辛", "壬", "癸", "丙", "丁"};
}

TEST(FindExpression, AKindOfTheTableIsAKindOfNames) {
    // The program's own table is copied, so the added row stays within this test. It must be in
    // place before make_vocabulary reads the table.
    std::vector<current::almanac_kind> table(current::almanac_kinds().begin(),
                                             current::almanac_kinds().end());
    table.push_back({.word = "fixture",
                     .heading = "試験",
                     .tag = "試",
                     .json_null = "",
                     .items = &fixture_items,
                     .names = &fixture_names});
    const vocabulary names = make_vocabulary(table);
    day_record d = day_of(3, 0);
    current::day_almanac a;
    a.choku = 10; // 開: the fixture's 丙
    d.almanac = a;
    // The first three texts reach the kind by its tag, its heading and its word. In the last, 丁
    // does not hold but 試:丙 does, which is enough for the first word, and !戊 holds because the day
    // has 丙.
    for (const char* text : {"試:丙", "試験:丙", "fixture:丙", "丁,試:丙 !戊"}) {
        const find_parse parsed = parse_find_expression(text, names);
        ASSERT_TRUE(parsed.ok) << text << ": " << parsed.error;
        EXPECT_TRUE(day_matches(*parsed.ok, d)) << text;
        EXPECT_TRUE(parsed.ok->needs_almanac) << text;
    }
    const find_parse shown = parse_find_expression("試:丙", names);
    EXPECT_EQ(names_held(*shown.ok, d).at(0).text, "試 丙");
    // Its names stand alone where no other kind has them.
    EXPECT_TRUE(parse_find_expression("戊", names).ok);
    // 戊 is known and parses, yet is not the day's name, so a false here is an answer about the day
    // and no parse error.
    EXPECT_FALSE(day_matches(*parse_find_expression("戊", names).ok, d));
    // and the program's own vocabulary has no such kind
    EXPECT_FALSE(parse_find_expression("試:丙").ok);
}

TEST(FindExpression, TheNamesThatHoldAndWhatTheyShow) {
    day_record d = day_of(6, 1, true);
    d.holiday_name = nullptr; // rules without names
    current::day_almanac a;
    a.senjitsu = current::ichiryu_manbai;
    a.doyo = 2;
    a.ushi = 2;
    d.almanac = a;
    // The expression mixes names that hold, names that do not, a negation and a repeat, to show
    // which of them are reported.
    const find_parse parsed = parse_find_expression(
        "一粒万倍日,天赦日 土,日,祝 !仏滅 先勝 土用 土用の丑 旧12/2 一粒万倍日");
    ASSERT_TRUE(parsed.ok) << parsed.error;
    ASSERT_TRUE(day_matches(*parsed.ok, d));
    // The names come in the order of the expression. 天赦日 and 日 do not hold and are dropped, !仏滅
    // has nothing to show, and the second 一粒万倍日 is not repeated. General words show what the day
    // really has: with doyo and ushi at 2, 土用 becomes 夏土用 and 土用の丑 becomes 夏土用 二の丑. 祝 shows
    // itself, as the holiday has no name.
    const std::vector<name_shown> held = names_held(*parsed.ok, d);
    std::vector<std::string> texts;
    std::vector<bool> in_line;
    for (const name_shown& s : held) {
        texts.push_back(s.text);
        in_line.push_back(s.in_line);
    }
    EXPECT_EQ(texts, (std::vector<std::string>{"一粒万倍日", "土", "祝", "先勝", "夏土用",
                                               "夏土用 二の丑", "旧12/2"}));
    // Weekday, rokuyo and lunisolar date are marked as in the line already; the almanac's names
    // and the holiday are not.
    EXPECT_EQ(in_line, (std::vector<bool>{false, true, false, true, false, false, true}));

    // 休 on a Sunday that is no holiday shows the weekday the line has.
    const day_record sunday = day_of(0, 1);
    const std::vector<name_shown> rest = names_held(*parse_find_expression("休").ok, sunday);
    // Stops the test before rest[0] is read from an empty list.
    ASSERT_EQ(rest.size(), 1u);
    EXPECT_EQ(rest[0].text, "日");
    EXPECT_TRUE(rest[0].in_line);
}

TEST(NearestNames, EditDistanceInCharacters) {
    // Distance counts characters, not bytes: 按 for 安 is 1. Swapped neighbours cost 2, as there is
    // no step for a swap, and a byte that is not valid UTF-8 counts as one character.
    const struct {
        const char* a;
        const char* b;
        std::size_t distance;
    } cases[] = {
        {"", "", 0},         {"kitten", "sitting", 3}, {"大安", "大按", 1},
        {"大安", "大安", 0}, {"", "一粒万倍日", 5},    {"一粒万倍", "一粒万倍日", 1},
        {"甲子", "子甲", 2}, {"\xff", "a", 1},
    };
    // Each pair is tried both ways round, since the distance must not depend on which side is the
    // longer.
    for (const auto& c : cases) {
        EXPECT_EQ(edit_distance(c.a, c.b), c.distance) << c.a << " / " << c.b;
        EXPECT_EQ(edit_distance(c.b, c.a), c.distance) << c.b << " / " << c.a;
    }
    // Beyond the limit, each character more counts one.
    EXPECT_EQ(edit_distance(std::string(30, 'a'), std::string(24, 'a'), 24), 6u);
    // The first 24 characters against one give 23, and the 99976 beyond the limit add one each:
    // 99999.
    EXPECT_EQ(edit_distance(std::string(100000, 'a'), "a", 24), 99999u);
}

TEST(NearestNames, TheNearestAndNothingFarFetched) {
    // The order of this list matters: 大安, 大寒 and 大暑 are each one character away from 大按, and equal
    // distances come back in the order given here.
    const std::vector<std::string_view> known = {"大安", "大寒", "大暑", "仏滅", "一粒万倍日"};
    EXPECT_EQ(nearest_names("大按", known),
              (std::vector<std::string_view>{"大安", "大寒", "大暑"}));
    // The third argument caps the number of answers, so of the three equally near names only the
    // first is left.
    EXPECT_EQ(nearest_names("大按", known, 1), (std::vector<std::string_view>{"大安"}));
    EXPECT_EQ(nearest_names("一粒", known), (std::vector<std::string_view>{}));
    EXPECT_EQ(nearest_names("粒万倍日", known), (std::vector<std::string_view>{"一粒万倍日"}));
    EXPECT_EQ(nearest_names("xyz", known), (std::vector<std::string_view>{}));
    // A name equal to the text is not offered as its own neighbour.
    EXPECT_EQ(nearest_names("大安", known), (std::vector<std::string_view>{"大寒", "大暑"}));
    // Two edits, 減 to 滅 and the dropped 日, are still near enough for a text of three characters,
    // whereas 仏滅 is also two edits from 大按 and is not offered for that text of two.
    EXPECT_EQ(nearest_names("仏減日", known), (std::vector<std::string_view>{"仏滅"}));
}

} // namespace
