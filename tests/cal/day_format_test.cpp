// One day in one line (--today, --date), a day by a --format, and the span
// of days a search covers (FROM [TO]): tables of cases on hand-made records
// and on the records of the current rules.
#include "day_format.h"
#include "day_span.h"

#include "month/day_record.h"
#include "month/rules.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace zarimek;
using namespace zarimek::cal;

// The record of a day by the current rules.
day_record record_of(int year, int month, int day) {
    // Days are stored from index 0, so day 5 is element 4. The bounds-checked at() throws for a
    // day the month lacks instead of reading past its end, and the return by value copies the
    // record out of the month.
    return ym2days(current_rules(), year, month).days.at(static_cast<std::size_t>(day - 1));
}

// Compares whole lines, so the order of the parts counts too: date and weekday, 六曜, old-calendar
// date, era year, then the holiday if there is one.
TEST(DayLine, TheDayInOneLine) {
    // The 六曜 can be checked from the old date as (month + day) % 6, with 0 for 大安, 3 for 友引 and 5
    // for 仏滅: 旧11月25日 gives 36 % 6 = 0. A leap month counts with its plain number, so 旧閏2月1日 gives
    // 3.
    const struct {
        civil::date day;
        const char* line;
    } cases[] = {
        {{2027, 1, 2}, "2027年1月2日(土) 大安 旧11月25日 令和9年"},
        {{2027, 1, 1}, "2027年1月1日(金) 仏滅 旧11月24日 令和9年 元日"},
        {{2019, 5, 1}, "2019年5月1日(水) 大安 旧3月27日 令和元年 天皇の即位の日"},
        {{2023, 3, 22}, "2023年3月22日(水) 友引 旧閏2月1日 令和5年"},
        {{1870, 1, 1}, "1870年1月1日(土) 仏滅 旧11月30日 明治2年"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(day_line(record_of(c.day.year, c.day.month, c.day.day)), c.line);
    }
    // Under rules that cannot date the day and have no almanac: the date alone.
    day_record bare;
    bare.yyyy = 2050;
    bare.mm = 6;
    bare.dd = 4;
    // Weekdays count from Sunday as 0, so 6 is 土.
    bare.weekday = 6;
    EXPECT_EQ(day_line(bare), "2050年6月4日(土)");
}

TEST(DayFormat, TheDaysFieldsByNameAndLetter) {
    // 2027-01-05: 旧11/28 (the 2nd is 旧11/25), so 友引; its JDN 2461411 makes
    // it 甲申; 小寒 falls on it, and the 節入り day keeps the day before's 直.
    const day_record d = record_of(2027, 1, 5);
    // Fields with nothing to show that day give an empty string, not an error, which is why the
    // brackets and bars stay in the expected text. Widths count characters, not bytes or screen
    // columns: %5K puts three spaces before the two characters of 友引. A % at the very end stands
    // for itself.
    const struct {
        const char* format;
        const char* out;
    } cases[] = {
        {"%K %L %J %Q", "友引 11月28日 令和9年 甲申"},
        {"%{rokuyo}|%{lunisolar}|%{lunar_month}|%{lunar_day}|%{leap}|", "友引|11月28日|11|28||"},
        {"%{weekday} %{era_name} %{era_year} %{year_kanshi}", "火 令和 9 丁未"},
        {"%{sekki} %{sekki_time}", "小寒 23:10"},
        {"[%{zassetsu}][%{doyo}][%{ushi}]", "[][][]"},
        {"%{senjitsu}|%{choku}|%{setsugetsu}", "十方暮|危|12"}, // 甲申 begins the 十方暮
        {"%{moon_phase}%{moon_phase_time}", ""},
        {"%{holiday}", ""},
        {"%5K|%05{lunar_day}|%_3{lunar_month}", "   友引|00028| 11"},
        {"100%% %K%n%t.", "100% 友引\n\t."},
        {"%", "%"},
        {"旧%{lunar_month}/%{lunar_day}", "旧11/28"},
    };
    for (const auto& c : cases) {
        const format_result r = format_day(c.format, d);
        // The result is dereferenced on the next line, so this has to be an ASSERT: a refused
        // format ends the test here with its error.
        ASSERT_TRUE(r.ok) << c.format << ": " << r.error;
        EXPECT_EQ(*r.ok, c.out) << c.format;
    }
}

// The zone and locale are set first because %s, %z and %Z depend on the one and the day and month
// names on the other. They stay set for the rest of the process.
TEST(DayFormat, GregorianFieldsAsDateHasThem) {
    ::setenv("TZ", "UTC", 1);
    ::setenv("LC_ALL", "C", 1);
    // 2027-01-02 is a Saturday before the year's first Sunday and Monday, so %U and %W are 00
    // while the ISO week is still 53 of 2026. The day 1870-01-01 lies 36524 days before 1970, and
    // times 86400 that is -3155673600 seconds, beyond what 32 bits hold.
    const struct {
        civil::date day;
        const char* format;
        const char* out;
    } cases[] = {
        {{2027, 1, 2},
         "%Y-%m-%d %a %A %b %B %j %u %w",
         "2027-01-02 Sat Saturday Jan January 002 6 6"},
        {{2027, 1, 2},
         "%F %D %e %-d %-m %y %C %G-W%V %g %U %W %q",
         "2027-01-02 01/02/27  2 2 1 27 20 2026-W53 26 00 00 1"},
        {{2027, 1, 2}, "%H:%M:%S %s %z %Z %N", "00:00:00 1798848000 +0000 UTC 000000000"},
        {{2027, 1, 2}, "%^a %#b %10B|", "SAT JAN    January|"},
        {{1870, 1, 1}, "%F %a %s", "1870-01-01 Sat -3155673600"},
        {{2100, 12, 31}, "%F %a %j", "2100-12-31 Fri 365"},
    };
    for (const auto& c : cases) {
        const format_result r = format_day(c.format, record_of(c.day.year, c.day.month, c.day.day));
        ASSERT_TRUE(r.ok) << c.format << ": " << r.error;
        EXPECT_EQ(*r.ok, c.out) << c.format;
    }
}

TEST(DayFormat, ErrorsNameTheField) {
    const day_record d = record_of(2027, 1, 5);
    // A near miss gets a suggestion, while an empty name points to the manual. An unclosed %{ is
    // quoted from the % onward, without the text before it, and a flag is left out of the message,
    // so %-E is reported as %E.
    const struct {
        const char* format;
        const char* error;
    } cases[] = {
        {"%{rokyo}", "%{rokyo} is no field; the nearest: rokuyo"},
        {"%{}", "%{} is no field (zarimek-cal(1) lists them)"},
        {"a %{rokuyo", "\"%{rokuyo\": a %{ with no }"},
        {"%i", "\"%i\" is no field (zarimek-cal(1) lists them)"},
        {"%-E", "\"%E\" is no field (zarimek-cal(1) lists them)"},
    };
    for (const auto& c : cases) {
        const format_result r = format_day(c.format, d);
        EXPECT_FALSE(r.ok) << c.format;
        EXPECT_EQ(r.error, c.error);
    }
}

// Every field of the table in the manual page's FORMAT FIELDS, by name and
// by letter, and no other there.
TEST(DayFormat, TheManualListsEveryField) {
    // A page that cannot be opened leaves the text empty, and the check for the section's heading
    // then fails.
    std::ifstream page(ZARIMEK_SOURCE_DIR "/docs/man/zarimek-cal.1");
    std::stringstream text;
    text << page.rdbuf();
    const std::string all = text.str();
    const std::size_t start = all.find(".SH FORMAT FIELDS");
    ASSERT_NE(start, std::string::npos);
    // The search for the next heading starts one past this one so as not to find it again. If this
    // were the last section, find would return npos and substr would stop at the end of the text.
    const std::string section = all.substr(start, all.find(".SH ", start + 1) - start);
    std::size_t listed = 0;
    for (std::size_t at = section.find(".TP\n"); at != std::string::npos;
         at = section.find(".TP\n", at + 1)) {
        ++listed;
    }
    // The loop below shows that each field has its entry; the equal count shows that the page has
    // no further ones.
    EXPECT_EQ(listed, day_fields().size());
    for (const day_field& f : day_fields()) {
        // Builds the entry's exact source lines. A field rokuyo with the letter K gives \fB%K\fR,
        // \fB%{rokuyo}\fR after the .TP line; a field whose letter is the null character has the
        // name alone.
        std::string head = ".TP\n";
        if (f.letter != '\0') {
            head += std::string("\\fB%") + f.letter + "\\fR, ";
        }
        head += "\\fB%{" + std::string(f.name) + "}\\fR\n";
        EXPECT_NE(section.find(head), std::string::npos) << head;
    }
}

// FROM stands for the first day of its year, month or day and TO for the last; a lone argument
// serves as both. Both ends belong to the span, so no arguments give one year from today, ending
// the day before its anniversary.
TEST(DaySpan, FromAndTo) {
    const civil::date today = {2027, 1, 2};
    const struct {
        std::vector<std::string> args;
        civil::date first;
        civil::date last;
    } cases[] = {
        {{}, {2027, 1, 2}, {2028, 1, 1}},
        {{"2027"}, {2027, 1, 1}, {2027, 12, 31}},
        {{"2027-04"}, {2027, 4, 1}, {2027, 4, 30}},
        {{"2028-2"}, {2028, 2, 1}, {2028, 2, 29}},
        {{"2027-04-09"}, {2027, 4, 9}, {2027, 4, 9}},
        {{"2027", "2030"}, {2027, 1, 1}, {2030, 12, 31}},
        {{"2027-04-09", "2027-05"}, {2027, 4, 9}, {2027, 5, 31}},
        {{"1870", "2100"}, {1870, 1, 1}, {2100, 12, 31}},
        {{"2027-12-31", "2027-12-31"}, {2027, 12, 31}, {2027, 12, 31}},
    };
    for (const auto& c : cases) {
        std::string error;
        const std::optional<day_span> s = parse_day_span(c.args, today, error);
        ASSERT_TRUE(s) << error;
        EXPECT_EQ(s->first, c.first);
        EXPECT_EQ(s->last, c.last);
    }
    // One year from a 29 February ends on the 28th.
    std::string error;
    EXPECT_EQ(parse_day_span({}, {2028, 2, 29}, error)->last, (civil::date{2029, 2, 28}));

    // The order is judged on the days the arguments stand for: 2027-05 begins on 1 May, after
    // 2027-04-30. Years run from 1 to 9999, so 0 and 10000 are refused like malformed text.
    const struct {
        std::vector<std::string> args;
        const char* error;
    } bad[] = {
        {{"x"}, "FROM \"x\" is no YEAR, YEAR-MONTH or YYYY-MM-DD"},
        {{"2027-13"}, "FROM \"2027-13\" is no YEAR, YEAR-MONTH or YYYY-MM-DD"},
        {{"2027-02-29"}, "FROM \"2027-02-29\" is no YEAR, YEAR-MONTH or YYYY-MM-DD"},
        {{"0"}, "FROM \"0\" is no YEAR, YEAR-MONTH or YYYY-MM-DD"},
        {{"10000"}, "FROM \"10000\" is no YEAR, YEAR-MONTH or YYYY-MM-DD"},
        {{"2027-"}, "FROM \"2027-\" is no YEAR, YEAR-MONTH or YYYY-MM-DD"},
        {{"2027", "2027-1-1-1"}, "TO \"2027-1-1-1\" is no YEAR, YEAR-MONTH or YYYY-MM-DD"},
        {{"2027", "2026"}, "TO \"2026\" comes before FROM \"2027\""},
        {{"2027-05", "2027-04-30"}, "TO \"2027-04-30\" comes before FROM \"2027-05\""},
        {{"2027", "2028", "2029"}, "unexpected argument \"2029\""},
    };
    for (const auto& c : bad) {
        // A fresh string for each case, so that a message left from the case before cannot match.
        std::string message;
        EXPECT_FALSE(parse_day_span(c.args, today, message));
        EXPECT_EQ(message, c.error);
    }
}

} // namespace
