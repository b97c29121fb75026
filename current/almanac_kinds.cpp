// almanac_kinds.cpp -- the table of the almanac's kinds (almanac_kinds.h):
// a row a kind, with the functions that write its JSON members, list its
// items on a day and name everything it can show.
//
//   sekki     the day's term with its time           "sekki":null|{"name","time"}
//   zassetsu  the 雑節, then the doyo's ox day          "zassetsu":[..],"doyo":..,"ushi":N
//   moon      the phase with its time                "moon_age":7.1,"moon_phase":..
//   senjitsu  the 選日, then the 下段 days              "senjitsu":[..]
//   choku     the 十二直 of every day                   "choku":"建"
//   kou       the 候 on the day it begins               "kou":{"index","name"}
//   kyusei    the 九星 of the day                       "kyusei":{"year","month","day"}
//   shuku     the 二十八宿 (二十七宿)                      "shuku28":"角","shuku27":"室"
//   events    the old calendar's days and the 行事       "events":[..]
//   tide      the 潮 by the lunisolar day                "tide":"大潮"
//   sun       日の出, 南中, 日の入 over a place            "sun":{"rise","transit","set"}
//   moonrise  月の出, 月の入 over a place                  "moonrise":..,"moonset":..
//
// The rows of the sky over a place (over_place) read the times a view put
// into day_almanac (cal/sky_days.h); their times are "HH:MM" or null.
//
// Names come from almanac.h's name functions, UTF-8; JSON strings are
// written by text/json_string.h.
#include "current/almanac_kinds.h"

#include "text/json_string.h"

#include <algorithm>
#include <array>
#include <cstdio>

namespace zarimek::current {
namespace {

// --- what the rows share ---------------------------------------------------------

void put_name(std::string& out, const char* name) {
    // The quotes and any escaping come from append_json_string, so callers write only the braces,
    // colons and commas around a name. Adding quotes at a call site would double them.
    text::append_json_string(out, name);
}

// {"name":..,"time":"HH:MM"} of a timed event, or null.
void put_timed(std::string& out, bool present, const char* name, int minute) {
    // The null stands in place of the whole object, so the member's key, which the caller has
    // already written, gets a value on days without the event too.
    if (!present) {
        out += "null";
        return;
    }
    out += "{\"name\":";
    put_name(out, name);
    // clock_text gives nothing but digits, a colon and perhaps a minus sign, so it can go between
    // quotes without passing through the JSON writer.
    out += ",\"time\":\"" + clock_text(minute) + "\"}";
}

// The bit indexes set in `bits`, of `count`, in order.
std::vector<int> bits_set(unsigned bits, int count) {
    // Bits at or above `count` are dropped without notice: 0b1010 with count 4 gives {1, 3}, with
    // count 3 only {1}. The ascending order found here becomes the order of the JSON arrays and of
    // the items. The shift needs `count` to be no more than the width of unsigned.
    std::vector<int> set;
    for (int bit = 0; bit < count; ++bit) {
        if ((bits & (1u << bit)) != 0) {
            set.push_back(bit);
        }
    }
    return set;
}

// The names of the bits set in `bits`, as a JSON array.
void put_bits(std::string& out, unsigned bits, int count, const char* (*name)(int)) {
    out += "[";
    for (const int bit : bits_set(bits, count)) {
        // The last character written tells whether this is the first name. Right after the opening
        // bracket no comma is due; after a name the text ends in its closing quote, so a comma is.
        // Nothing may be appended between the bracket and this loop, or the first name would get a
        // comma too.
        out += out.back() == '[' ? "" : ",";
        put_name(out, name(bit));
    }
    out += "]";
}

// An item for each bit set in `bits` (of `count`), named by `name`, keyed
// "KEY-BIT".
void add_bits(std::vector<almanac_item>& out, const almanac_kind& kind, unsigned bits, int count,
              const char* (*name)(int), const std::string& key) {
    for (const int bit : bits_set(bits, count)) {
        // The key carries the bit number, not the position in the list, so an item keeps its key
        // whichever other bits the day has: bit 6 of "zassetsu" is "zassetsu-6" even when it is
        // the only one. Renumbering the bits therefore changes the keys. The item holds a pointer
        // to `kind`, which must outlive it.
        out.push_back({&kind, name(bit), "", key + "-" + std::to_string(bit), name(bit)});
    }
}

// The names of an index range, in order.
std::vector<std::string> names_of(int first, int last, const char* (*name)(int)) {
    // `last` is included, so a table counted from 0 passes its count less one. A range with `last`
    // below `first` gives an empty list.
    std::vector<std::string> names;
    for (int i = first; i <= last; ++i) {
        names.emplace_back(name(i));
    }
    return names;
}

// --- sekki ---------------------------------------------------------------------------

void sekki_json(std::string& out, const day_almanac& a) {
    // The member starts with its own comma, as those of the other rows do, so it has to follow
    // something already written in the same object.
    out += ",\"sekki\":";
    put_timed(out, a.sekki >= 0, sekki_name(a.sekki), a.sekki_minute);
}

void sekki_items(std::vector<almanac_item>& out, const day_almanac& a, const almanac_kind& self) {
    // Index 0 is a real term and a negative one means none, hence >= 0 here. A day has one term at
    // most, so the key needs no number.
    if (a.sekki >= 0) {
        out.push_back(
            {&self, sekki_name(a.sekki), clock_text(a.sekki_minute), "sekki", sekki_name(a.sekki)});
    }
}

std::vector<std::string> sekki_names() {
    return names_of(0, 23, &sekki_name);
}

// --- zassetsu --------------------------------------------------------------------------

void zassetsu_json(std::string& out, const day_almanac& a) {
    out += ",\"zassetsu\":";
    put_bits(out, a.zassetsu, kZassetsuCount, &zassetsu_name);
    out += ",\"doyo\":";
    // Unlike the term and the phase, the doyo counts from 1 and 0 means none, so the test is > 0.
    // The ox day below has no null: 0 is written as the number itself.
    if (a.doyo > 0) {
        put_name(out, doyo_name(a.doyo));
    } else {
        out += "null";
    }
    out += ",\"ushi\":" + std::to_string(a.ushi);
}

void zassetsu_items(std::vector<almanac_item>& out, const day_almanac& a,
                    const almanac_kind& self) {
    add_bits(out, self, a.zassetsu, kZassetsuCount, &zassetsu_name, "zassetsu");
    // The doyo makes no item of its own; it shows only as the prefix of an ox day, as in "夏土用
    // 一の丑". The brief is the ox day's name alone, and that is the form zassetsu_names has to list.
    // a.doyo must hold the season whenever a.ushi is set.
    if (a.ushi > 0) {
        out.push_back({&self, std::string(doyo_name(a.doyo)) + " " + ushi_name(a.ushi), "", "ushi",
                       ushi_name(a.ushi)});
    }
}

std::vector<std::string> zassetsu_names() {
    std::vector<std::string> names = names_of(0, kZassetsuCount - 1, &zassetsu_name);
    // A doyo of 18 or 19 days holds two ox days at most (they are 12 apart).
    const std::vector<std::string> ushi = names_of(1, 2, &ushi_name);
    // The ox days go last, in the order zassetsu_items adds them. Two names are enough: with ox
    // days 12 apart, one on day 1 is followed by day 13, and a third would need day 25.
    names.insert(names.end(), ushi.begin(), ushi.end());
    return names;
}

// --- moon ------------------------------------------------------------------------------

void moon_json(std::string& out, const day_almanac& a) {
    // The age is kept in whole tenths and split by integer division: 71 gives "7" and "1", so 7.1,
    // and 4 gives 0.4. It needs a value of 0 or more, since a negative one would put a second
    // minus sign after the point.
    out += ",\"moon_age\":" + std::to_string(a.moon_age_tenths / 10) + "." +
           std::to_string(a.moon_age_tenths % 10);
    out += ",\"moon_phase\":";
    put_timed(out, a.moon_phase >= 0, moon_phase_name(a.moon_phase), a.moon_phase_minute);
}

void moon_items(std::vector<almanac_item>& out, const day_almanac& a, const almanac_kind& self) {
    // Phase 0 is one of the four, so only a negative index means a day without a phase.
    if (a.moon_phase >= 0) {
        out.push_back({&self, moon_phase_name(a.moon_phase), clock_text(a.moon_phase_minute),
                       "moon", moon_phase_name(a.moon_phase)});
    }
}

std::vector<std::string> moon_names() {
    return names_of(0, 3, &moon_phase_name);
}

// --- senjitsu --------------------------------------------------------------------------

// The eight 選日, then the 下段 days (八専, 十方暮, 天一天上, 庚申).
void senjitsu_json(std::string& out, const day_almanac& a) {
    out += ",\"senjitsu\":";
    // Both sets go into one array by moving the second above the first. With eight 選日, bit 1 of
    // the 下段 becomes bit 9, and the lambda takes the 8 off again to find its name. The shift binds
    // tighter than the |, so only the 下段 bits move. The lambda captures nothing, which lets it
    // convert to the plain function pointer put_bits takes.
    put_bits(out, a.senjitsu | static_cast<unsigned>(a.gedan) << kSenjitsuCount,
             kSenjitsuCount + kGedanCount, [](int bit) {
                 return bit < kSenjitsuCount ? senjitsu_name(bit)
                                             : gedan_name(bit - kSenjitsuCount);
             });
}

void senjitsu_items(std::vector<almanac_item>& out, const day_almanac& a,
                    const almanac_kind& self) {
    // Here the two sets stay apart, each under its own prefix: bit 0 of both gives "senjitsu-0"
    // and "gedan-0", where one shared prefix would give the day two equal keys. The order matches
    // the JSON array.
    add_bits(out, self, a.senjitsu, kSenjitsuCount, &senjitsu_name, "senjitsu");
    add_bits(out, self, a.gedan, kGedanCount, &gedan_name, "gedan");
}

std::vector<std::string> senjitsu_names() {
    std::vector<std::string> names = names_of(0, kSenjitsuCount - 1, &senjitsu_name);
    const std::vector<std::string> gedan = names_of(0, kGedanCount - 1, &gedan_name);
    names.insert(names.end(), gedan.begin(), gedan.end());
    return names;
}

// --- choku -------------------------------------------------------------------------------

void choku_json(std::string& out, const day_almanac& a) {
    out += ",\"choku\":";
    put_name(out, choku_name(a.choku));
}

void choku_items(std::vector<almanac_item>& out, const day_almanac& a, const almanac_kind& self) {
    // No test, because every day has one: a view that selects this kind gets an item for each day.
    // The heading word is only in the full name; the brief stays bare so that it matches
    // choku_names.
    out.push_back(
        {&self, std::string("十二直 ") + choku_name(a.choku), "", "choku", choku_name(a.choku)});
}

std::vector<std::string> choku_names() {
    return names_of(0, 11, &choku_name);
}

// --- kou ------------------------------------------------------------------------------

void kou_json(std::string& out, const day_almanac& a) {
    // The JSON gives the 候 in force on every day, with its index, while kou_items below adds an
    // item on its first day only.
    out += ",\"kou\":{\"index\":" + std::to_string(a.kou) + ",\"name\":";
    put_name(out, kou_name(a.kou));
    out += "}";
}

// On the day it begins; "啓蟄 末候" tells the term it belongs to and its
// place in it.
void kou_items(std::vector<almanac_item>& out, const day_almanac& a, const almanac_kind& self) {
    static constexpr std::array<const char*, 3> kPlaces = {"初候", "次候", "末候"};
    if (a.kou_begins) {
        // Three 候 share a term, so the remainder by 3 is the place within it: index 8 gives 2, 末候,
        // and index 9 gives 0, 初候 of the next. This holds as long as index 0 opens a term.
        out.push_back({&self, std::string("七十二候 ") + kou_name(a.kou), "", "kou",
                       kou_name(a.kou),
                       std::string(sekki_name(kou_sekki(a.kou))) + " " +
                           kPlaces[static_cast<std::size_t>(a.kou % 3)]});
    }
}

std::vector<std::string> kou_names() {
    return names_of(0, 71, &kou_name);
}

// --- kyusei ------------------------------------------------------------------------------

void kyusei_json(std::string& out, const day_almanac& a) {
    // The year's and the month's stars appear only here; the item made by kyusei_items names the
    // day's star alone.
    out += ",\"kyusei\":{\"year\":";
    put_name(out, kyusei_name(a.kyusei_year));
    out += ",\"month\":";
    put_name(out, kyusei_name(a.kyusei_month));
    out += ",\"day\":";
    put_name(out, kyusei_name(a.kyusei_day));
    out += "}";
}

void kyusei_items(std::vector<almanac_item>& out, const day_almanac& a, const almanac_kind& self) {
    // The last field is the detail: whether the day's count is in its 陽遁 or its 陰遁 half.
    out.push_back({&self, std::string("九星 ") + kyusei_name(a.kyusei_day), "", "kyusei",
                   kyusei_name(a.kyusei_day), a.kyusei_yoton ? "陽遁" : "陰遁"});
}

std::vector<std::string> kyusei_names() {
    // These names are numbered 1 to 9, not from 0 like most of the other tables here.
    return names_of(1, 9, &kyusei_name);
}

// --- shuku -------------------------------------------------------------------------------

void shuku_json(std::string& out, const day_almanac& a) {
    out += ",\"shuku28\":";
    put_name(out, shuku28_name(a.shuku28));
    out += ",\"shuku27\":";
    // The 二十七宿 can be absent, shown by a negative index, since 0 is a valid one. The 二十八宿 has no
    // such case.
    if (a.shuku27 >= 0) {
        put_name(out, shuku27_name(a.shuku27));
    } else {
        out += "null";
    }
}

// "二十八宿 角（室）": the 二十七宿 in parentheses.
void shuku_items(std::vector<almanac_item>& out, const day_almanac& a, const almanac_kind& self) {
    // Three forms of one name are built: "二十八宿 角（室）" in full, "角（室）" for a cell short of room, and
    // "角" as the brief. With no 二十七宿 the parentheses are left out altogether.
    std::string name = std::string("二十八宿 ") + shuku28_name(a.shuku28);
    if (a.shuku27 >= 0) {
        name += std::string("（") + shuku27_name(a.shuku27) + "）";
    }
    std::string short_name = shuku28_name(a.shuku28);
    if (a.shuku27 >= 0) {
        short_name += std::string("（") + shuku27_name(a.shuku27) + "）";
    }
    // The fields are filled by position, so the empty detail has to be written out to reach
    // short_name after it. The brief leaves out the 二十七宿, so shuku_names needs only the 28 names
    // and not every pairing.
    out.push_back({&self, name, "", "shuku", shuku28_name(a.shuku28), "", short_name});
}

std::vector<std::string> shuku_names() {
    return names_of(0, 27, &shuku28_name);
}

// --- events ------------------------------------------------------------------------------

void events_json(std::string& out, const day_almanac& a) {
    out += ",\"events\":";
    put_bits(out, a.events, kEventCount, &event_name);
}

void events_items(std::vector<almanac_item>& out, const day_almanac& a, const almanac_kind& self) {
    // The prefix is "event", not the row's word "events": keys are chosen here and are not derived
    // from the word.
    add_bits(out, self, a.events, kEventCount, &event_name, "event");
}

std::vector<std::string> events_names() {
    return names_of(0, kEventCount - 1, &event_name);
}

// --- tide --------------------------------------------------------------------------------

void tide_json(std::string& out, const day_almanac& a) {
    out += ",\"tide\":";
    put_name(out, tide_name(a.tide));
}

void tide_items(std::vector<almanac_item>& out, const day_almanac& a, const almanac_kind& self) {
    out.push_back({&self, tide_name(a.tide), "", "tide", tide_name(a.tide)});
}

std::vector<std::string> tide_names() {
    return names_of(0, 4, &tide_name);
}

// --- sun, moonrise: the sky over a place ---------------------------------------------

// "HH:MM", or null for none (-1).
void put_clock(std::string& out, int minute) {
    // Minute 0 is midnight, a real time, so only a negative value is taken as none.
    if (minute < 0) {
        out += "null";
        return;
    }
    out += '"';
    out += clock_text(minute);
    out += '"';
}

// A time without the hour's leading zero, "6:51", joined to its name by a
// no-break space, so that a narrow cell breaks between two of them.
std::string short_timed(const char* name, int minute) {
    std::string text = name;
    text += "\u00a0";
    text += std::to_string(minute / 60);
    // The minutes are padded by hand: 411 gives "6:51", while 425 is 7 hours and 5 minutes and
    // needs the ":0" to read "7:05". Callers pass only minutes of 0 or more.
    text += minute % 60 < 10 ? ":0" : ":";
    text += std::to_string(minute % 60);
    return text;
}

// Joins up to two times for a small cell. Minutes 411 and 998 give "日の出 6:51 日の入 16:38"; if one is
// negative the other stands alone, and if both are, the line is empty.
std::string pair_line(const char* first_name, int first, const char* second_name, int second) {
    std::string line = first >= 0 ? short_timed(first_name, first) : "";
    if (second >= 0) {
        // An ordinary space, unlike the no-break one inside each time, so a line that must wrap
        // does so between the two. It is left out when the first time is missing, or the line
        // would start with a blank.
        line += line.empty() ? "" : " ";
        line += short_timed(second_name, second);
    }
    return line;
}

// Adds nothing for a negative minute, so a time the view did not fill in, or that does not occur
// that day, leaves no empty item. The name serves as the brief too.
void add_timed(std::vector<almanac_item>& out, const almanac_kind& self, const char* name,
               int minute, const char* key) {
    if (minute >= 0) {
        out.push_back({&self, name, clock_text(minute), key, name});
    }
}

void sun_json(std::string& out, const day_almanac& a) {
    // The object and its three keys are written in any case; a missing time is null inside it, the
    // same shape as the row's json_null.
    out += ",\"sun\":{\"rise\":";
    put_clock(out, a.sunrise);
    out += ",\"transit\":";
    put_clock(out, a.transit);
    out += ",\"set\":";
    put_clock(out, a.sunset);
    out += "}";
}

void sun_items(std::vector<almanac_item>& out, const day_almanac& a, const almanac_kind& self) {
    add_timed(out, self, "日の出", a.sunrise, "sunrise");
    add_timed(out, self, "南中", a.transit, "transit");
    add_timed(out, self, "日の入", a.sunset, "sunset");
}

std::vector<std::string> sun_names() {
    return {"日の出", "南中", "日の入"};
}

// The transit is left out here, though sun_items and the JSON have it, as the cell's line holds a
// pair of times.
std::string sun_cell(const day_almanac& a) {
    return pair_line("日の出", a.sunrise, "日の入", a.sunset);
}

void moonrise_json(std::string& out, const day_almanac& a) {
    // Two members side by side, not an object as for the sun. The Moon rises some 50 minutes later
    // from day to day, so now and then a day has no moonrise or no moonset, and each is null by
    // itself.
    out += ",\"moonrise\":";
    put_clock(out, a.moonrise);
    out += ",\"moonset\":";
    put_clock(out, a.moonset);
}

void moonrise_items(std::vector<almanac_item>& out, const day_almanac& a,
                    const almanac_kind& self) {
    // Rise comes before set whatever the clock says: on a day when the Moon sets at 3:00 and rises
    // at 15:00 the items are not in order of time.
    add_timed(out, self, "月の出", a.moonrise, "moonrise");
    add_timed(out, self, "月の入", a.moonset, "moonset");
}

std::vector<std::string> moonrise_names() {
    return {"月の出", "月の入"};
}

std::string moonrise_cell(const day_almanac& a) {
    return pair_line("月の出", a.moonrise, "月の入", a.moonset);
}

// --- the table -------------------------------------------------------------------------

constexpr std::array table{
    almanac_kind{.word = "sekki",
                 .heading = "二十四節気",
                 .tag = "節",
                 .by_default = true,
                 .dialog = dialog_place::events,
                 .json = &sekki_json,
                 .json_null = ",\"sekki\":null",
                 .items = &sekki_items,
                 .names = &sekki_names},
    almanac_kind{.word = "zassetsu",
                 .heading = "雑節",
                 .tag = "雑",
                 .by_default = true,
                 .dialog = dialog_place::events,
                 .json = &zassetsu_json,
                 .json_null = ",\"zassetsu\":[],\"doyo\":null,\"ushi\":0",
                 .items = &zassetsu_items,
                 .names = &zassetsu_names},
    almanac_kind{.word = "moon",
                 .heading = "月相",
                 .tag = "月",
                 .by_default = true,
                 .cell = cell_form::moon,
                 .dialog = dialog_place::events,
                 .json = &moon_json,
                 .json_null = ",\"moon_age\":null,\"moon_phase\":null",
                 .items = &moon_items,
                 .names = &moon_names},
    almanac_kind{.word = "senjitsu",
                 .heading = "選日",
                 .tag = "選",
                 .cell = cell_form::one_line,
                 .dialog = dialog_place::table,
                 .json = &senjitsu_json,
                 .json_null = ",\"senjitsu\":[]",
                 .items = &senjitsu_items,
                 .names = &senjitsu_names},
    almanac_kind{.word = "choku",
                 .heading = "十二直",
                 .tag = "直",
                 .cell = cell_form::shared,
                 .json = &choku_json,
                 .json_null = ",\"choku\":null",
                 .items = &choku_items,
                 .names = &choku_names},
    almanac_kind{.word = "kou",
                 .heading = "七十二候",
                 .tag = "候",
                 .cell = cell_form::timed,
                 .dialog = dialog_place::listed,
                 .json = &kou_json,
                 .json_null = ",\"kou\":null",
                 .items = &kou_items,
                 .names = &kou_names},
    almanac_kind{.word = "kyusei",
                 .heading = "九星",
                 .tag = "星",
                 .cell = cell_form::shared,
                 .json = &kyusei_json,
                 .json_null = ",\"kyusei\":null",
                 .items = &kyusei_items,
                 .names = &kyusei_names},
    almanac_kind{.word = "shuku",
                 .heading = "二十八宿",
                 .tag = "宿",
                 .cell = cell_form::shared,
                 .json = &shuku_json,
                 .json_null = ",\"shuku28\":null,\"shuku27\":null",
                 .items = &shuku_items,
                 .names = &shuku_names},
    almanac_kind{.word = "events",
                 .heading = "行事",
                 .tag = "行",
                 .by_default = true,
                 .json = &events_json,
                 .json_null = ",\"events\":[]",
                 .items = &events_items,
                 .names = &events_names},
    almanac_kind{.word = "tide",
                 .heading = "潮",
                 .tag = "潮",
                 .json = &tide_json,
                 .json_null = ",\"tide\":null",
                 .items = &tide_items,
                 .names = &tide_names,
                 .in_description = true},
    almanac_kind{.word = "sun",
                 .heading = "日の出・日の入",
                 .tag = "日",
                 .cell = cell_form::small,
                 .json = &sun_json,
                 .json_null = ",\"sun\":{\"rise\":null,\"transit\":null,\"set\":null}",
                 .items = &sun_items,
                 .names = &sun_names,
                 .over_place = true,
                 .in_description = true,
                 .cell_line = &sun_cell},
    almanac_kind{.word = "moonrise",
                 .heading = "月の出・月の入",
                 .tag = "出",
                 .cell = cell_form::small,
                 .json = &moonrise_json,
                 .json_null = ",\"moonrise\":null,\"moonset\":null",
                 .items = &moonrise_items,
                 .names = &moonrise_names,
                 .over_place = true,
                 .in_description = true,
                 .cell_line = &moonrise_cell},
};

} // namespace

std::span<const almanac_kind> almanac_kinds() {
    // The table is a constant that lives as long as the program, so the span and the row pointers
    // kept in items stay valid.
    return table;
}

kind_set every_kind(std::span<const almanac_kind> kinds) {
    // Gives bits 0 to 11 for the table's twelve rows, 4095, the rows over a place included.
    // Setting them one by one also works for a full table of 32, where 1 << 32 would be undefined.
    kind_set set = 0;
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        set |= kind_bit(i);
    }
    return set;
}

kind_set default_kinds(std::span<const almanac_kind> kinds) {
    kind_set set = 0;
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        // For the built-in table these are rows 0, 1, 2 and 8 (sekki, zassetsu, moon, events): 1 +
        // 2 + 4 + 256 = 263. The number follows the order of the rows, so moving a row changes
        // what a stored set means.
        set |= kinds[i].by_default ? kind_bit(i) : 0;
    }
    return set;
}

kind_set bit_of(const almanac_kind& kind, std::span<const almanac_kind> kinds) {
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        // Rows are matched by address, not by content: a copy of a row, or a row of another table,
        // gives 0. Pass the pointer held by an item along with the table the item was made from.
        if (&kinds[i] == &kind) {
            return kind_bit(i);
        }
    }
    return 0;
}

kind_set place_kinds(std::span<const almanac_kind> kinds) {
    kind_set set = 0;
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        // In the built-in table these are the last two rows, 1024 + 2048 = 3072. A view can test
        // its own set against this to know whether it has sky times to fill in.
        set |= kinds[i].over_place ? kind_bit(i) : 0;
    }
    return set;
}

std::vector<almanac_item> almanac_items(const day_almanac& a, kind_set set,
                                        std::span<const almanac_kind> kinds) {
    std::vector<almanac_item> items;
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        if ((set & kind_bit(i)) != 0) {
            // The row passes itself as `self`, so the items point into the caller's table, which
            // has to outlive them. `set` must be numbered by the same table; bits past its last
            // row are ignored.
            kinds[i].items(items, a, kinds[i]);
        }
    }
    return items;
}

std::vector<std::string> kind_names(const almanac_kind& kind) {
    std::vector<std::string> names;
    // The list returned by names() lives until the loop ends, and the non-const reference lets
    // each name be moved out of it. The search has to come before the move, as a moved-from string
    // could no longer be compared.
    for (std::string& name : kind.names()) {
        if (std::find(names.begin(), names.end(), name) == names.end()) {
            names.push_back(std::move(name));
        }
    }
    return names;
}

std::string clock_text(int minute) {
    // Sixteen characters hold the result for any int. Hours are not wrapped, so 1440 gives
    // "24:00", and a negative minute would come out with minus signs, which is why callers test
    // for none first.
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d", minute / 60, minute % 60);
    return text;
}

} // namespace zarimek::current
