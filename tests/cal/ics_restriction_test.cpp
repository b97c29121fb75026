// zarimek-cal --ics read back by libical: the parser finds no error and
// libical's restriction check (the properties RFC 5546 wants, or forbids,
// for the calendar's METHOD and its components) passes, for exports of both
// rule sets, the whole range of the current rules and the ends of the
// classic table among them, and for the found days and the feeds of chosen
// kinds with their timed events.
#include <gtest/gtest.h>

#include <libical/ical.h>

#include <cstdio>
#include <memory>
#include <string>

namespace {

// Standard output of zarimek-cal with these arguments (no shell words in
// them), SOURCE_DATE_EPOCH fixed.
std::string export_of(const std::string& args) {
    const std::string command =
        "SOURCE_DATE_EPOCH=1790000000 ZARIMEK_RULES= '" ZARIMEK_CAL "' " + args;
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(::popen(command.c_str(), "r"), ::pclose);
    std::string out;
    if (!pipe) {
        ADD_FAILURE() << "cannot run " << command;
        return out;
    }
    char buffer[65536];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe.get())) > 0;) {
        out.append(buffer, n);
    }
    return out;
}

struct component_deleter {
    void operator()(icalcomponent* c) const { icalcomponent_free(c); }
};

// The text of every X-LIC-ERROR libical left in the component or below it.
std::string errors_in(icalcomponent* c) {
    std::string said;
    for (icalproperty* p = icalcomponent_get_first_property(c, ICAL_XLICERROR_PROPERTY); p;
         p = icalcomponent_get_next_property(c, ICAL_XLICERROR_PROPERTY)) {
        said += std::string(icalproperty_get_xlicerror(p)) + "\n";
    }
    for (icalcomponent* sub = icalcomponent_get_first_component(c, ICAL_ANY_COMPONENT); sub;
         sub = icalcomponent_get_next_component(c, ICAL_ANY_COMPONENT)) {
        said += errors_in(sub);
    }
    return said;
}

TEST(IcsRestrictions, EveryExportPassesLibicalsCheck) {
    struct exported {
        const char* args;
        int min_events; // so that an empty calendar cannot pass
    };
    const exported cases[] = {
        {"--rules=current --ics 2026", 365 + 16},
        {"--rules=current --ics 2019", 365 + 22},
        {"--rules=current --ics 2033-08 2034-01", 184},
        {"--rules=current --ics 1870 2100", 84000},
        {"--rules=classic --ics 2017", 365},
        {"--rules=classic --ics 1869-12 1870-03", 59},
        {"--rules=classic --ics 2020-11 2021-01", 44},
        {"--rules=current --find '大安 土,日,祝' --ics 2027 2030", 60},
        {"--rules=current --ics --only=sekki,zassetsu --timed 2027", 24 + 14},
        {"--rules=current --ics --only=moon,holiday --timed 1870 2100", 11000},
    };
    for (const exported& c : cases) {
        const std::string text = export_of(c.args);
        ASSERT_FALSE(text.empty()) << c.args;
        const std::unique_ptr<icalcomponent, component_deleter> calendar(
            icalparser_parse_string(text.c_str()));
        ASSERT_TRUE(calendar) << c.args;
        EXPECT_EQ(icalcomponent_isa(calendar.get()), ICAL_VCALENDAR_COMPONENT) << c.args;
        EXPECT_GE(icalcomponent_count_components(calendar.get(), ICAL_VEVENT_COMPONENT),
                  c.min_events)
            << c.args;
        EXPECT_EQ(icalcomponent_count_errors(calendar.get()), 0)
            << c.args << ": " << errors_in(calendar.get());
        EXPECT_EQ(icalrestriction_check(calendar.get()), 1)
            << c.args << ": " << errors_in(calendar.get());
    }
}

} // namespace
