// month_json.cpp -- both calendars of a month as one line of JSON.
#include "month_json.h"

#include "day_text.h"
#include "utf8_cache.h"

#include "civil/civil.h"
#include "month/day_record.h"
#include "month/month.h"
#include "month/rules.h"
#include "text/json_string.h"

#include <string_view>

namespace zarimek::cal {
namespace {

// The NUL-ended Shift-JIS text of a field, as a JSON string.
template <std::size_t N>
void put_text(std::string& out, const std::array<char, N>& field) {
    text::append_json_string(out, cached_utf8(grid_text(field)));
}

template <std::size_t N>
void put_cells(std::string& out, const text_grid<5>& upper, const text_grid<N>& lower,
               const code_grid& codes) {
    out += "\"cells\":[";
    for (std::size_t i = 0; i < kColumns; ++i) {
        out += i ? ",[" : "[";
        for (std::size_t j = 0; j < kRows; ++j) {
            out += j ? ",{\"upper\":" : "{\"upper\":";
            put_text(out, upper[i][j]);
            out += ",\"lower\":";
            put_text(out, lower[i][j]);
            out += ",\"color\":" + std::to_string(codes[i][j]) + "}";
        }
        out += "]";
    }
    out += "]";
}

// A Shift-JIS name as a JSON string.
void put_name(std::string& out, const char* sjis) {
    text::append_json_string(out, cached_utf8(sjis));
}

// {"name":..,"time":"HH:MM"} of a timed event, or null.
void put_timed(std::string& out, bool present, const char* name, int minute) {
    if (!present) {
        out += "null";
        return;
    }
    out += "{\"name\":";
    put_name(out, name);
    out += ",\"time\":\"" + clock_text(minute) + "\"}";
}

// The names of the bits set in `bits`, as a JSON array.
void put_bits(std::string& out, unsigned bits, int count, const char* (*name)(int)) {
    out += "[";
    bool first = true;
    for (int bit = 0; bit < count; ++bit) {
        if ((bits & (1u << bit)) != 0) {
            out += first ? "" : ",";
            put_name(out, name(bit));
            first = false;
        }
    }
    out += "]";
}

// One day's object of "days": the almanac (its fields null or empty on a
// day without one), then the lunisolar date, rokuyo and holiday of the
// record (null when the day has none).
void put_day(std::string& out, const day_record& d) {
    out += "{\"date\":\"";
    out += civil::format_iso_date({d.yyyy, d.mm, d.dd});
    out += "\"";
    if (d.almanac) {
        const current::day_almanac& a = *d.almanac;
        out += ",\"kanshi\":";
        put_name(out, current::kanshi_name(a.kanshi));
        out += ",\"year_kanshi\":";
        put_name(out, current::kanshi_name(a.year_kanshi));
        out += ",\"era\":{\"name\":";
        put_name(out, current::era_name(a.era));
        out += ",\"year\":" + std::to_string(a.era_year) + "}";
        out += ",\"setsugetsu\":" + std::to_string(a.setsugetsu);
        out += ",\"sekki\":";
        put_timed(out, a.sekki >= 0, current::sekki_name(a.sekki), a.sekki_minute);
        out += ",\"zassetsu\":";
        put_bits(out, a.zassetsu, current::kZassetsuCount, &current::zassetsu_name);
        out += ",\"doyo\":";
        if (a.doyo > 0) {
            put_name(out, current::doyo_name(a.doyo));
        } else {
            out += "null";
        }
        out += ",\"ushi\":" + std::to_string(a.ushi);
        out += ",\"moon_age\":" + moon_age_text(a.moon_age_tenths);
        out += ",\"moon_phase\":";
        put_timed(out, a.moon_phase >= 0, current::moon_phase_name(a.moon_phase),
                  a.moon_phase_minute);
        out += ",\"senjitsu\":";
        put_bits(out, a.senjitsu, current::kSenjitsuCount, &current::senjitsu_name);
        out += ",\"choku\":";
        put_name(out, current::choku_name(a.choku));
    } else {
        out += ",\"kanshi\":null,\"year_kanshi\":null,\"era\":null,\"setsugetsu\":null,"
               "\"sekki\":null,\"zassetsu\":[],\"doyo\":null,\"ushi\":0,\"moon_age\":null,"
               "\"moon_phase\":null,\"senjitsu\":[],\"choku\":null";
    }
    out += ",\"lunisolar\":";
    if (d.dated) {
        out += "{\"month\":" + std::to_string(d.lunar_month) +
               ",\"day\":" + std::to_string(d.lunar_day) +
               ",\"leap\":" + (d.leap ? "true" : "false") + "}";
    } else {
        out += "null";
    }
    out += ",\"rokuyo\":";
    if (d.dated) {
        put_name(out, rno2name(d.rokuyo));
    } else {
        out += "null";
    }
    out += ",\"holiday\":";
    if (d.holiday_name != nullptr) {
        put_name(out, d.holiday_name);
    } else {
        out += "null";
    }
    out += "}";
}

} // namespace

std::string day_json(const day_record& day) {
    std::string out;
    put_day(out, day);
    return out;
}

std::string month_json(const rule_set& rules, int year, int month) {
    const month_record days = ym2days(rules, year, month);
    const rokuyo_calendar r = ym2rcal(days);
    const kyureki_calendar k = ym2kcal(rules, days);

    std::string out = "{\"year\":" + std::to_string(year) + ",\"month\":" + std::to_string(month);
    out += ",\"rokuyo\":{\"title\":";
    put_text(out, r.line0_data);
    out += ",";
    put_cells(out, r.line1_data, r.line2_data, r.line3_data);
    out += "},\"kyureki\":{\"sign\":";
    put_text(out, k.line00_data);
    out += ",\"title\":";
    put_text(out, k.line0_data);
    out += ",";
    put_cells(out, k.line1_data, k.line2_data, k.line3_data);
    out += "}";
    // Rules with an almanac add every day of the month.
    if (rules.almanac != nullptr) {
        out += ",\"days\":[";
        bool first = true;
        for (const day_record& d : days) {
            out += first ? "" : ",";
            put_day(out, d);
            first = false;
        }
        out += "]";
    }
    out += "}";
    return out;
}

} // namespace zarimek::cal
