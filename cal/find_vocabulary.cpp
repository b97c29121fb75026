// find_vocabulary.cpp -- the kinds of names --find knows, and whether a day
// has a name of each.
//
// A row a kind: its heading, the words that qualify its names, its names
// (the almanac's from current/, in their order, so that a name's index is
// the record's number or bit), and its test.  The holidays' names are
// every name the law and the decrees give a day of 1870-2100, gathered by
// walking those days once.
#include "find_vocabulary.h"

#include "colour.h"
#include "day_text.h"

#include "calendar/calendar.h"
#include "civil/civil.h"
#include "current/almanac.h"
#include "current/current.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace zarimek::cal {
namespace {

using current::day_almanac;

std::vector<std::string> names_of(const char* (*name)(int), int count) {
    std::vector<std::string> names;
    for (int k = 0; k < count; ++k) {
        names.push_back(std::string(name(k)));
    }
    return names;
}

int as_int(std::size_t index) {
    return static_cast<int>(index); // an index of a list of at most a few hundred names
}

// --- the tests -------------------------------------------------------------------

bool rokuyo_holds(const name_kind&, const day_record& day, std::size_t index) {
    return day.dated && day.rokuyo == as_int(index);
}

bool weekday_holds(const name_kind&, const day_record& day, std::size_t index) {
    return day.weekday == as_int(index);
}

// names[0] 祝, names[1] 休, then the holidays' own names.
bool holiday_holds(const name_kind& kind, const day_record& day, std::size_t index) {
    switch (index) {
    case 0:
        return day.holiday;
    case 1:
        return day.holiday || day.weekday == 0;
    default:
        return day.holiday_name != nullptr && std::string_view(day.holiday_name) == kind.names[index];
    }
}

name_shown holiday_shown(const name_kind& kind, const day_record& day, std::size_t index) {
    if (index > 1) {
        return {kind.names[index], false};
    }
    if (day.holiday_name != nullptr) {
        return {std::string(day.holiday_name), false};
    }
    if (day.holiday) {
        return {kind.names[0], false}; // a holiday of rules that know no names
    }
    return {std::string(weekday_heads[0]), true}; // 休 on a Sunday
}

bool senjitsu_holds(const name_kind&, const day_record& day, std::size_t index) {
    return day.almanac && (day.almanac->senjitsu & (1u << index)) != 0;
}

bool choku_holds(const name_kind&, const day_record& day, std::size_t index) {
    return day.almanac && day.almanac->choku == as_int(index);
}

bool kanshi_holds(const name_kind&, const day_record& day, std::size_t index) {
    return day.almanac && day.almanac->kanshi == as_int(index);
}

bool sekki_holds(const name_kind&, const day_record& day, std::size_t index) {
    return day.almanac && day.almanac->sekki == as_int(index);
}

bool moon_holds(const name_kind&, const day_record& day, std::size_t index) {
    return day.almanac && day.almanac->moon_phase == as_int(index);
}

bool era_holds(const name_kind&, const day_record& day, std::size_t index) {
    return day.almanac && day.almanac->era == as_int(index);
}

bool kou_holds(const name_kind&, const day_record& day, std::size_t index) {
    return day.almanac && day.almanac->kou == as_int(index);
}

// names[0..8] 一白水星 .. 九紫火星, names[9..17] 一白 .. 九紫.
bool kyusei_holds(const name_kind&, const day_record& day, std::size_t index) {
    return day.almanac && day.almanac->kyusei_day == as_int(index % 9) + 1;
}

bool shuku28_holds(const name_kind&, const day_record& day, std::size_t index) {
    return day.almanac && day.almanac->shuku28 == as_int(index);
}

bool shuku27_holds(const name_kind&, const day_record& day, std::size_t index) {
    return day.almanac && day.dated && day.almanac->shuku27 == as_int(index);
}

bool gedan_holds(const name_kind&, const day_record& day, std::size_t index) {
    return day.almanac && (day.almanac->gedan & (1u << index)) != 0;
}

bool event_holds(const name_kind&, const day_record& day, std::size_t index) {
    return day.almanac && (day.almanac->events & (1u << index)) != 0;
}

// The 九星 by their full names, then by their number and colour alone.
std::vector<std::string> kyusei_names() {
    std::vector<std::string> names;
    for (int star = 1; star <= 9; ++star) {
        names.push_back(std::string(current::kyusei_name(star)));
    }
    for (int star = 0; star < 9; ++star) {
        const std::string& full = names[static_cast<std::size_t>(star)];
        names.push_back(full.substr(0, full.size() - std::string_view("水星").size()));
    }
    return names;
}

// The 雑節 row: the bits of day_almanac::zassetsu, then the 土用 (zassetsu_extra).
constexpr std::array<std::string_view, 9> zassetsu_extra = {
    "土用", "春土用", "夏土用", "秋土用", "冬土用", "土用の丑", "一の丑", "二の丑", "三の丑"};
constexpr std::size_t kZassetsuBits = current::kZassetsuCount;

bool zassetsu_holds(const name_kind&, const day_record& day, std::size_t index) {
    if (!day.almanac) {
        return false;
    }
    const day_almanac& a = *day.almanac;
    if (index < kZassetsuBits) {
        return (a.zassetsu & (1u << index)) != 0;
    }
    const std::size_t extra = index - kZassetsuBits;
    if (extra == 0) {
        return a.doyo > 0;
    }
    if (extra <= 4) {
        return a.doyo == as_int(extra);
    }
    if (extra == 5) {
        return a.ushi > 0;
    }
    return a.ushi == as_int(extra - 5);
}

name_shown zassetsu_shown(const name_kind& kind, const day_record& day, std::size_t index) {
    const day_almanac& a = *day.almanac;
    if (index == kZassetsuBits) { // 土用: which one
        return {std::string(current::doyo_name(a.doyo)), false};
    }
    if (index >= kZassetsuBits + 5) { // the ox days: "夏土用 一の丑" as the month view says
        return {std::string(current::doyo_name(a.doyo)) + " " +
                    std::string(current::ushi_name(a.ushi)),
                false};
    }
    return {kind.names[index], false};
}

std::vector<std::string> zassetsu_names() {
    std::vector<std::string> names = names_of(&current::zassetsu_name, current::kZassetsuCount);
    for (const std::string_view extra : zassetsu_extra) {
        names.emplace_back(extra);
    }
    return names;
}

// 祝, 休 and every name a holiday of 1870-2100 has, in the order they first
// come.
std::vector<std::string> holiday_names() {
    std::vector<std::string> names = {"祝", "休"};
    for (std::int32_t jdn = civil::to_jdn({current::kFirstYear, 1, 1}),
                      last = civil::to_jdn({current::kLastYear, 12, 31});
         jdn <= last; ++jdn) {
        const civil::date d = civil::from_jdn(jdn);
        const char* name = current::holiday_name(jst_midnight(d.year, d.month, d.day));
        if (name == nullptr) {
            continue;
        }
        const std::string text = name;
        if (std::find(names.begin(), names.end(), text) == names.end()) {
            names.push_back(text);
        }
    }
    return names;
}

std::vector<std::string> rokuyo_names() {
    std::vector<std::string> names;
    for (int k = 0; k < 6; ++k) {
        names.push_back(rokuyo_name(k));
    }
    return names;
}

vocabulary build() {
    vocabulary v;
    v.kinds.push_back({"六曜",
                       {"六曜", "rokuyo"},
                       rokuyo_names(),
                       false,
                       &rokuyo_holds,
                       [](const name_kind& kind, const day_record&, std::size_t index) {
                           return name_shown{kind.names[index], true};
                       }});
    std::vector<std::string> weekdays(weekday_heads.begin(), weekday_heads.end());
    v.kinds.push_back({"曜日",
                       {"曜", "曜日", "weekday"},
                       weekdays,
                       false,
                       &weekday_holds,
                       [](const name_kind& kind, const day_record&, std::size_t index) {
                           return name_shown{kind.names[index], true};
                       }});
    v.kinds.push_back(
        {"祝日", {"祝日", "holiday"}, holiday_names(), false, &holiday_holds, &holiday_shown});
    v.kinds.push_back({"選日",
                       {"選日", "senjitsu"},
                       names_of(&current::senjitsu_name, current::kSenjitsuCount),
                       true,
                       &senjitsu_holds});
    v.kinds.push_back({"十二直",
                       {"直", "十二直", "choku"},
                       names_of(&current::choku_name, 12),
                       true,
                       &choku_holds});
    v.kinds.push_back(
        {"干支", {"干支", "kanshi"}, names_of(&current::kanshi_name, 60), true, &kanshi_holds});
    v.kinds.push_back({"二十四節気",
                       {"節気", "二十四節気", "sekki"},
                       names_of(&current::sekki_name, 24),
                       true,
                       &sekki_holds});
    v.kinds.push_back(
        {"雑節", {"雑節", "zassetsu"}, zassetsu_names(), true, &zassetsu_holds, &zassetsu_shown});
    v.kinds.push_back(
        {"月相", {"月相", "moon"}, names_of(&current::moon_phase_name, 4), true, &moon_holds});
    v.kinds.push_back({"元号", {"元号", "era"}, names_of(&current::era_name, 5), true, &era_holds});
    v.kinds.push_back({"七十二候",
                       {"候", "七十二候", "kou"},
                       names_of(&current::kou_name, 72),
                       true,
                       &kou_holds});
    v.kinds.push_back({"九星", {"九星", "kyusei"}, kyusei_names(), true, &kyusei_holds});
    v.kinds.push_back({"二十八宿",
                       {"宿", "二十八宿", "shuku"},
                       names_of(&current::shuku28_name, 28),
                       true,
                       &shuku28_holds});
    v.kinds.push_back({"二十七宿",
                       {"二十七宿", "shuku27"},
                       names_of(&current::shuku27_name, 27),
                       true,
                       &shuku27_holds,
                       nullptr,
                       false});
    v.kinds.push_back({"下段",
                       {"下段", "gedan"},
                       names_of(&current::gedan_name, current::kGedanCount),
                       true,
                       &gedan_holds});
    v.kinds.push_back({"行事",
                       {"行事", "event"},
                       names_of(&current::event_name, current::kEventCount),
                       true,
                       &event_holds});
    return v;
}

} // namespace

const vocabulary& day_vocabulary() {
    static const vocabulary v = build();
    return v;
}

name_shown shown_name(const name_kind& kind, const day_record& day, std::size_t index) {
    if (kind.shown != nullptr) {
        return kind.shown(kind, day, index);
    }
    return {kind.names[index], false};
}

} // namespace zarimek::cal
