// The day records of a month (ym2days): the conversion cadence on scripted
// rules, the fills drawing nothing but the records, and every day of
// 1870..2100 under the current rules against the conversion, the weekday,
// the holiday and the almanac of that day alone.
#include "current/current.h"
#include "month/day_record.h"
#include "month/month.h"
#include "month/rules.h"
#include "month_test_support.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace {

using month_test::weekday_of;

// --- scripted rules: the lunisolar date of each day of one month, and a log
// of the days converted ------------------------------------------------------

struct scripted_day {
    // A default-constructed entry is therefore an undated day; lunar_script pushes {} for just
    // that.
    int mm = 0, dd = 0; // 0: no lunisolar date
    char uruu = 'N';
};
// State shared by the tests: scripted_lunisolar is a plain function pointer and can capture
// nothing, so it reads the script from here. A test must fill it with an entry for every day that
// may be asked for before it calls ym2days or a fill.
std::vector<scripted_day> script; // index day - 1
// Grows with every conversion and is never emptied by the code under test, so a test clears it
// just before the calls whose cadence it checks.
std::vector<int> converted;       // the days asked for, in order

// Stands in for a real conversion: it logs the day first, then answers from the script. Only the
// day of the month is looked up, so the same script serves whatever year and month are asked for.
// A day beyond the script's end throws from at().
zarimek::qreki_parameter scripted_lunisolar(zarimek::time_parameter ad_tbl) {
    converted.push_back(ad_tbl.dd);
    const scripted_day s = script.at(static_cast<std::size_t>(ad_tbl.dd - 1));
    zarimek::qreki_parameter q;
    q.uruu = s.uruu;
    q.yyyy = ad_tbl.yyyy;
    q.mm = static_cast<std::int16_t>(s.mm);
    q.dd = static_cast<std::int16_t>(s.dd);
    return q;
}

// The three holiday functions must agree on the day: the 10th is the only holiday, and the name is
// null and the kind none on the others.
int scripted_holiday(zarimek::time_parameter ad_tbl) {
    return ad_tbl.dd == 10 ? 1 : 0;
}

const char scripted_holiday_text[] = "holiday";
const char* scripted_holiday_name(zarimek::time_parameter ad_tbl) {
    return ad_tbl.dd == 10 ? scripted_holiday_text : nullptr;
}

zarimek::current::holiday_kind scripted_holiday_kind(zarimek::time_parameter ad_tbl) {
    return ad_tbl.dd == 10 ? zarimek::current::holiday_kind::kyujitsu
                           : zarimek::current::holiday_kind::none;
}

// The year ranges are wide open so that 2019 is accepted and dated. With holiday_foreseen and
// almanac null, these tests also run ym2days on a rule set that lacks both functions.
constexpr zarimek::rule_set scripted_rules = {.name = "scripted",
                                              .lunisolar = &scripted_lunisolar,
                                              .holiday = &scripted_holiday,
                                              .holiday_name = &scripted_holiday_name,
                                              .holiday_kind = &scripted_holiday_kind,
                                              .holiday_foreseen = nullptr,
                                              .almanac = nullptr,
                                              .first_year = 1,
                                              .last_year = 9999,
                                              .dated_first_year = 1,
                                              .dated_last_year = 9999,
                                              .reads_table = false};

// A script of lunar months for the 31 days of a month: the 1st is day
// `first_day` of month `first_month`, each month `lengths` days long in
// turn; the days before `dated_from` have no date.
std::vector<scripted_day> lunar_script(int first_month, int first_day, std::vector<int> lengths,
                                       int dated_from = 1) {
    // The date given by first_month and first_day belongs to day `dated_from`, since the undated
    // days do not advance it. `lengths` must not be empty: its size is a divisor below.
    std::vector<scripted_day> days;
    int mm = first_month;
    int dd = first_day;
    std::size_t month = 0;
    for (int d = 1; d <= 31; ++d) {
        if (d < dated_from) {
            days.push_back({});
            continue;
        }
        days.push_back({mm, dd, 'N'});
        // Steps to the next day after storing this one. With (11, 12, {29, 30}) day 18 is 11/29;
        // dd then becomes 30, which is over 29, so day 19 is 12/1. The lengths are used in
        // rotation, and month 12 is followed by month 1.
        if (++dd > lengths.at(month % lengths.size())) {
            dd = 1;
            mm = mm % 12 + 1;
            ++month;
        }
    }
    return days;
}

// `want_converted` holds days of the solar month, not lunar days, in the order the conversions
// must be made.
struct cadence_case {
    const char* what;
    std::vector<scripted_day> days;
    std::vector<int> want_converted;
};

// Checks when ym2days asks the rules for a date and when it merely counts on from the day before.
// Both the log of conversions and the resulting records are compared, so a wrong cadence fails
// even if the dates come out right.
TEST(Ym2days, ConvertsOnTheFirstAfterAnUndatedDayAndPastTheTwentySeventh) {
    const zarimek::rule_set& rules = scripted_rules;
    // The 1st is always converted, then any day whose predecessor is undated or has lunar day 27
    // or more. In the "1st on day 12" case, day 16 is 11/27, so 17 (28), 18 (29) and 19 (12/1) are
    // converted; from there the count reaches only 13 by day 31, and nothing more is asked.
    const cadence_case cases[] = {
        {"1st on day 1 of a 30-day month", lunar_script(3, 1, {30, 29}), {1, 28, 29, 30, 31}},
        {"1st on day 27 of a 29-day month", lunar_script(3, 27, {29, 30}), {1, 2, 3, 4, 31}},
        {"1st on day 30", lunar_script(5, 30, {30, 29}), {1, 2, 29, 30, 31}},
        {"1st on day 12", lunar_script(11, 12, {29, 30}), {1, 17, 18, 19}},
        {"five undated days first", lunar_script(1, 1, {29, 30}, 6), {1, 2, 3, 4, 5, 6}},
    };
    for (const cadence_case& c : cases) {
        script = c.days;
        converted.clear();
        const zarimek::month_record month = zarimek::ym2days(rules, 2019, 5);
        EXPECT_EQ(converted, c.want_converted) << c.what;
        // May 2019 has the same 31 days as the script; the assertion stops the test before the
        // loop indexes either list with a wrong length.
        ASSERT_EQ(month.length, 31);
        for (int d = 1; d <= 31; ++d) {
            const scripted_day& s = c.days[static_cast<std::size_t>(d - 1)];
            const zarimek::day_record& r = month.days[static_cast<std::size_t>(d - 1)];
            const std::string at = std::string(c.what) + ", day " + std::to_string(d);
            EXPECT_EQ(r.dated, s.mm != 0) << at;
            EXPECT_EQ(r.lunar_month, s.mm) << at;
            EXPECT_EQ(r.lunar_day, s.dd) << at;
            // For example 11/12 gives (11 + 12 - 1) % 6 = 4. An undated day has -1, which no
            // remainder here can produce.
            EXPECT_EQ(r.rokuyo, s.mm != 0 ? (s.mm + s.dd - 1) % 6 : -1) << at;
        }
    }
}

TEST(Ym2days, CountedDaysKeepTheLastConversionsMonthAndLeapFlag) {
    // The rules would say month 9 from the 5th on, but no conversion asks
    // before the running day passes 27: the leap 8th month runs on.
    const zarimek::rule_set& rules = scripted_rules;
    // Day 1 is 8/10, so the running count reaches 27 on day 18 and day 19 is the next one
    // converted.
    script = lunar_script(8, 10, {30, 30});
    for (scripted_day& s : script) {
        s.uruu = 'Y';
    }
    // From index 4, the 5th, every entry contradicts the count. A conversion made too early would
    // show up as month 9 without the leap flag.
    for (std::size_t d = 4; d < 31; ++d) {
        script[d] = {9, 1, 'N'};
    }
    converted.clear();
    const zarimek::month_record month = zarimek::ym2days(rules, 2019, 5);
    EXPECT_EQ(converted, (std::vector<int>{1, 19}));
    // Index 17 is the 18th, the last counted day: 10 + 17 = 27, still in the leap month. Index 18
    // is the first day to take the script's new answer.
    EXPECT_TRUE(month.days[17].leap);
    EXPECT_EQ(month.days[17].lunar_month, 8);
    EXPECT_EQ(month.days[17].lunar_day, 27);
    EXPECT_FALSE(month.days[18].leap); // converted: the script's own date
    EXPECT_EQ(month.days[18].lunar_month, 9);
    EXPECT_EQ(month.days[18].lunar_day, 1);
}

TEST(Ym2days, TheFillsDrawTheRecordsAndConvertAsBefore) {
    const zarimek::rule_set& rules = scripted_rules;
    // Day 1 is 4/28, day 3 is 5/1 and day 29 is 5/27, so the walk converts 1, 2, 3 and then 30 and
    // 31.
    script = lunar_script(4, 28, {29, 30});
    converted.clear();
    const zarimek::rokuyo_calendar rokuyo = zarimek::ym2rcal(rules, 2019, 5);
    EXPECT_EQ(converted, (std::vector<int>{1, 2, 3, 30, 31}));
    converted.clear();
    const zarimek::kyureki_calendar kyureki = zarimek::ym2kcal(rules, 2019, 5);
    EXPECT_EQ(converted, (std::vector<int>{1, 1, 2, 3, 30, 31})); // the title's, then the walk's

    const zarimek::month_record month = zarimek::ym2days(rules, 2019, 5);
    // Weekday of the 1st, with 0 for Sunday, used as the offset into the grid. 1 May 2019 is a
    // Wednesday (3), so the 10th is cell 3 + 10 - 1 = 12: column 5, row 1.
    const int first = zarimek::ad2youbi(zarimek::jst_midnight(2019, 5, 1));
    for (const zarimek::day_record& r : month) {
        const auto column = static_cast<std::size_t>((first + r.dd - 1) % 7);
        const auto row = static_cast<std::size_t>((first + r.dd - 1) / 7);
        EXPECT_EQ(std::string(rokuyo.line2_data[column][row].data()), zarimek::rno2name(r.rokuyo))
            << r.dd;
        // The colour is the weekday's column number, except that a holiday takes Sunday's 0. The
        // 10th, a Friday, must show 0 instead of 5.
        EXPECT_EQ(rokuyo.line3_data[column][row], r.holiday ? 0 : static_cast<std::int16_t>(column))
            << r.dd;
        EXPECT_EQ(kyureki.line3_data[column][row],
                  r.holiday ? 0 : static_cast<std::int16_t>(column))
            << r.dd;
    }
    EXPECT_TRUE(month.days[9].holiday);
    EXPECT_STREQ(month.days[9].holiday_name, scripted_holiday_text);
    EXPECT_EQ(month.days[9].holiday_kind, zarimek::current::holiday_kind::kyujitsu);
    EXPECT_EQ(month.days[10].holiday_name, nullptr);
    EXPECT_EQ(month.days[10].holiday_kind, zarimek::current::holiday_kind::none);
}

// Given the month's records, the fills convert nothing of their own but the
// old-calendar title's 1st, and draw the same models as when they build the
// records themselves.
TEST(Ym2days, TheFillsFromRecordsBuiltOnceDrawTheSameModels) {
    const zarimek::rule_set& rules = scripted_rules;
    script = lunar_script(4, 28, {29, 30});
    const zarimek::rokuyo_calendar rokuyo = zarimek::ym2rcal(rules, 2019, 5);
    const zarimek::kyureki_calendar kyureki = zarimek::ym2kcal(rules, 2019, 5);

    const zarimek::month_record month = zarimek::ym2days(rules, 2019, 5);
    // Drops what the two fills and ym2days have logged so far, so that the log holds only what the
    // fills from ready records ask for.
    converted.clear();
    const zarimek::rokuyo_calendar r = zarimek::ym2rcal(month);
    EXPECT_EQ(converted, std::vector<int>{});
    const zarimek::kyureki_calendar k = zarimek::ym2kcal(rules, month);
    EXPECT_EQ(converted, std::vector<int>{1});
    EXPECT_EQ(r.line0_data, rokuyo.line0_data);
    EXPECT_EQ(r.line1_data, rokuyo.line1_data);
    EXPECT_EQ(r.line2_data, rokuyo.line2_data);
    EXPECT_EQ(r.line3_data, rokuyo.line3_data);
    EXPECT_EQ(k.line00_data, kyureki.line00_data);
    EXPECT_EQ(k.line0_data, kyureki.line0_data);
    EXPECT_EQ(k.line1_data, kyureki.line1_data);
    EXPECT_EQ(k.line2_data, kyureki.line2_data);
    EXPECT_EQ(k.line3_data, kyureki.line3_data);
}

// --- the real rules ------------------------------------------------------------

// Both present and equal in every field.
bool same_almanac(const std::optional<zarimek::current::day_almanac>& a,
                  const std::optional<zarimek::current::day_almanac>& b) {
    // Ties the fields by reference to compare them in one go. The parameter has to stay a
    // reference, since the tuple would otherwise point into a dead copy. A field left out of this
    // list is not compared at all.
    const auto fields = [](const zarimek::current::day_almanac& x) {
        return std::tie(x.kanshi, x.year_kanshi, x.era, x.era_year, x.setsugetsu, x.sekki,
                        x.sekki_minute, x.zassetsu, x.doyo, x.ushi, x.moon_age_tenths, x.moon_phase,
                        x.moon_phase_minute, x.senjitsu, x.choku, x.kou, x.kou_begins,
                        x.kyusei_year, x.kyusei_month, x.kyusei_day, x.kyusei_yoton, x.shuku28,
                        x.shuku27, x.gedan, x.events);
    };
    // Two absent almanacs count as different, so the test below also demands that every day has
    // one.
    return a && b && fields(*a) == fields(*b);
}

TEST(Ym2days, EveryDayOfTheCurrentRulesIsThatDaysOwn) {
    const zarimek::rule_set& rules = zarimek::current_rules();
    int mismatches = 0;
    for (int y = zarimek::current::kFirstYear; y <= zarimek::current::kLastYear; ++y) {
        for (int m = 1; m <= 12; ++m) {
            const zarimek::month_record month = zarimek::ym2days(rules, y, m);
            ASSERT_EQ(month.length,
                      zarimek::civil::to_jdn({m == 12 ? y + 1 : y, m == 12 ? 1 : m + 1, 1}) -
                          zarimek::civil::to_jdn({y, m, 1}));
            for (const zarimek::day_record& r : month) {
                const zarimek::time_parameter at = zarimek::jst_midnight(y, m, r.dd);
                const zarimek::qreki_parameter q = zarimek::current::lunisolar_date(at);
                const char* name = zarimek::current::holiday_name(at);
                const std::int32_t jdn = zarimek::civil::to_jdn({y, m, r.dd});
                // Each field is compared with a fresh call for that day alone, which catches a
                // value carried over wrongly from a neighbouring day. The holiday name is compared
                // as a pointer, not as text, so both calls must return the same string object.
                const bool same = r.yyyy == y && r.mm == m && r.weekday == weekday_of(y, m, r.dd) &&
                                  r.dated && r.lunar_month == q.mm && r.lunar_day == q.dd &&
                                  r.leap == (q.uruu == 'Y') && r.rokuyo == (q.mm + q.dd - 1) % 6 &&
                                  r.holiday == (name != nullptr) && r.holiday_name == name &&
                                  r.holiday_kind == zarimek::current::holiday_kind_of(at) &&
                                  r.holiday_foreseen == zarimek::current::holiday_foreseen(at) &&
                                  same_almanac(r.almanac, zarimek::current::almanac_of(jdn));
                // Counts every mismatch but reports only the first ten, so that a general failure
                // does not print tens of thousands of days.
                if (!same && ++mismatches <= 10) {
                    ADD_FAILURE() << y << "-" << m << "-" << r.dd;
                }
            }
        }
    }
    EXPECT_EQ(mismatches, 0);
}

// An almanac needs three things at once: the caller's request, rules that supply one, and a year
// within their range. Dating is independent of it: the current rules still date 2026 without the
// request, and the classic ones date 2019 with no almanac.
TEST(Ym2days, NoAlmanacWhenNotAskedOutsideItsYearsOrUnderTheClassicRules) {
    struct almanac_case {
        const zarimek::rule_set& rules;
        int y, m;
        bool with;
        bool want_almanac, want_dated;
    };
    const almanac_case cases[] = {
        {zarimek::current_rules(), 2026, 12, true, true, true},
        {zarimek::current_rules(), 2026, 12, false, false, true},
        {zarimek::current_rules(), 1869, 12, true, false, false},
        {zarimek::current_rules(), 2101, 1, true, false, false},
        {zarimek::classic_rules(), 2019, 5, true, false, true},
        {zarimek::classic_rules(), 2026, 12, true, false, false},
    };
    for (const almanac_case& c : cases) {
        for (const zarimek::day_record& r : zarimek::ym2days(c.rules, c.y, c.m, c.with)) {
            EXPECT_EQ(r.almanac.has_value(), c.want_almanac)
                << c.rules.name << " " << c.y << "-" << c.m << "-" << r.dd;
            EXPECT_EQ(r.dated, c.want_dated)
                << c.rules.name << " " << c.y << "-" << c.m << "-" << r.dd;
        }
    }
}

TEST(Ym2days, MonthsThatAreNoMonthsHaveNoDays) {
    for (const int m : {0, 13, -1}) {
        // A month number outside 1 to 12 yields an empty record that can still be iterated, not an
        // error or a neighbouring month.
        const zarimek::month_record month = zarimek::ym2days(zarimek::classic_rules(), 2019, m);
        EXPECT_EQ(month.length, 0);
        EXPECT_EQ(month.begin(), month.end());
    }
    EXPECT_EQ(zarimek::ym2days(zarimek::classic_rules(), 2019, 2).length, 28);
    // The century rule: 2000 is divisible by 400 and is a leap year, 1900 is not.
    EXPECT_EQ(zarimek::ym2days(zarimek::classic_rules(), 2000, 2).length, 29);
    EXPECT_EQ(zarimek::ym2days(zarimek::classic_rules(), 1900, 2).length, 28);
}

// The classic rules across the changeover of 1582: each day's own weekday
// (the Julian Days of 25 Sep .. 4 Oct repeat those of 15 .. 24 Sep).
TEST(Ym2days, WeekdaysAreEachDaysOwn) {
    for (const int y : {1, 612, 1582, 1869, 2019, 9999}) {
        for (int m = 1; m <= 12; ++m) {
            for (const zarimek::day_record& r :
                 zarimek::ym2days(zarimek::classic_rules(), y, m, false)) {
                ASSERT_EQ(r.weekday, zarimek::ad2youbi(zarimek::jst_midnight(y, m, r.dd)))
                    << y << "-" << m << "-" << r.dd;
            }
        }
    }
    // The loop compares ym2days only with ad2youbi, so one day is also held against the test
    // support's weekday_of.
    EXPECT_EQ(zarimek::ym2days(zarimek::classic_rules(), 2019, 5).days[0].weekday,
              weekday_of(2019, 5, 1));
}

} // namespace
