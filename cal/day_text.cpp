// day_text.cpp -- a day record's texts in UTF-8.
#include "day_text.h"

#include "utf8_cache.h"

#include "calendar/calendar.h"

#include <array>
#include <cstdio>
#include <string_view>

namespace zarimek::cal {

std::string rokuyo_name(int rokuyo) {
    return rokuyo >= 0 && rokuyo < 6 ? cached_utf8(rno2name(rokuyo)) : "";
}

std::string rokuyo_letter(int rokuyo) {
    static constexpr std::array<std::string_view, 6> letters = {"赤", "勝", "友", "負", "仏", "大"};
    return rokuyo >= 0 && rokuyo < 6 ? std::string(letters[static_cast<std::size_t>(rokuyo)]) : "";
}

std::string holiday_name(const day_record& day) {
    return day.holiday_name != nullptr ? cached_utf8(day.holiday_name) : "";
}

std::string lunar_date(const day_record& day) {
    return std::string(day.leap ? "閏" : "") + std::to_string(day.lunar_month) + "月" +
           std::to_string(day.lunar_day) + "日";
}

std::string clock_text(int minute) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d", minute / 60, minute % 60);
    return text;
}

std::string era_year_text(const current::day_almanac& almanac) {
    return cached_utf8(current::era_name(almanac.era)) +
           (almanac.era_year == 1 ? std::string("元") : std::to_string(almanac.era_year)) + "年";
}

std::string kanshi_text(int kanshi) {
    return cached_utf8(current::kanshi_name(kanshi));
}

std::string moon_age_text(int tenths) {
    return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10);
}

namespace {

// An item for each bit set in `bits` (of `count`), named by `name`, keyed
// "KEY-BIT".
void add_bits(std::vector<almanac_item>& items, almanac_kind kind, unsigned bits, int count,
              const char* (*name)(int), const std::string& key) {
    for (int bit = 0; bit < count; ++bit) {
        if ((bits & (1u << bit)) != 0) {
            items.push_back({kind, cached_utf8(name(bit)), "", key + "-" + std::to_string(bit)});
        }
    }
}

} // namespace

std::vector<almanac_item> almanac_items(const day_record& day, unsigned kinds,
                                        const sky::day_sky* sky) {
    std::vector<almanac_item> items;
    if (!day.almanac) {
        return items;
    }
    const current::day_almanac& a = *day.almanac;
    if ((kinds & kind_sekki) != 0 && a.sekki >= 0) {
        items.push_back({kind_sekki, cached_utf8(current::sekki_name(a.sekki)),
                         clock_text(a.sekki_minute), "sekki"});
    }
    if ((kinds & kind_zassetsu) != 0) {
        add_bits(items, kind_zassetsu, a.zassetsu, current::kZassetsuCount, &current::zassetsu_name,
                 "zassetsu");
        if (a.ushi > 0) {
            items.push_back({kind_zassetsu,
                             cached_utf8(current::doyo_name(a.doyo)) + " " +
                                 cached_utf8(current::ushi_name(a.ushi)),
                             "", "ushi"});
        }
    }
    if ((kinds & kind_moon) != 0 && a.moon_phase >= 0) {
        items.push_back({kind_moon, cached_utf8(current::moon_phase_name(a.moon_phase)),
                         clock_text(a.moon_phase_minute), "moon"});
    }
    if ((kinds & kind_senjitsu) != 0) {
        add_bits(items, kind_senjitsu, a.senjitsu, current::kSenjitsuCount, &current::senjitsu_name,
                 "senjitsu");
    }
    if ((kinds & kind_choku) != 0) {
        items.push_back(
            {kind_choku, "十二直 " + cached_utf8(current::choku_name(a.choku)), "", "choku"});
    }
    if (sky != nullptr) {
        const auto timed = [&items](almanac_kind kind, const char* name, int minute,
                                    const char* key) {
            if (minute >= 0) {
                items.push_back({kind, name, clock_text(minute), key});
            }
        };
        if ((kinds & kind_sun) != 0) {
            timed(kind_sun, "日の出", sky->sunrise, "sunrise");
            timed(kind_sun, "南中", sky->transit, "transit");
            timed(kind_sun, "日の入", sky->sunset, "sunset");
        }
        if ((kinds & kind_moonrise) != 0) {
            timed(kind_moonrise, "月の出", sky->moonrise, "moonrise");
            timed(kind_moonrise, "月の入", sky->moonset, "moonset");
        }
    }
    if ((kinds & kind_tide) != 0) {
        items.push_back({kind_tide, cached_utf8(current::tide_name(a.tide)), "", "tide"});
    }
    return items;
}

std::string kind_category(almanac_kind kind) {
    switch (kind) {
    case kind_sekki:
        return "二十四節気";
    case kind_zassetsu:
        return "雑節";
    case kind_moon:
        return "月相";
    case kind_senjitsu:
        return "選日";
    case kind_choku:
        return "十二直";
    case kind_sun:
        return "日の出・日の入";
    case kind_moonrise:
        return "月の出・月の入";
    case kind_tide:
        return "潮";
    }
    return "";
}

} // namespace zarimek::cal
