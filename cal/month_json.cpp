// month_json.cpp -- both calendars of a month as one line of JSON.
#include "month_json.h"

#include "day_text.h"

#include "civil/civil.h"
#include "month/day_record.h"
#include "month/month.h"
#include "month/rules.h"
#include "text/cp932.h"
#include "text/json_string.h"

#include <cstdio>
#include <string_view>

namespace zarimek::cal {
namespace {

// The NUL-ended Shift-JIS text of a field, as a JSON string.
template <std::size_t N>
void put_text(std::string& out, const std::array<char, N>& field) {
    text::append_json_string(out, cp932::to_utf8(grid_text(field)));
}

// Writes the "cells" member without a comma before it; the caller supplies that. The outer index
// is the column, so each inner array runs down one weekday, not across a week. `N` is free because
// the two calendars may have lower texts of different sizes.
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

// A name as a JSON string.
void put_name(std::string& out, const char* name) {
    text::append_json_string(out, name);
}

// One day's object of "days": the day's signs, era and solar month, and
// the members of each kind of the table (null or empty on a day without an
// almanac), then the lunisolar date, rokuyo and holiday of the record (null
// when the day has none) and whether that holiday is foreseen.
void put_day(std::string& out, const day_record& d, std::span<const current::almanac_kind> kinds,
             kind_set shown) {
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
        for (std::size_t i = 0; i < kinds.size(); ++i) {
            if ((shown & current::kind_bit(i)) != 0) {
                kinds[i].json(out, a);
            }
        }
    } else {
        out += ",\"kanshi\":null,\"year_kanshi\":null,\"era\":null,\"setsugetsu\":null";
        for (std::size_t i = 0; i < kinds.size(); ++i) {
            if ((shown & current::kind_bit(i)) != 0) {
                out += kinds[i].json_null;
            }
        }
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
        text::append_json_string(out, rokuyo_name(d.rokuyo));
    } else {
        out += "null";
    }
    out += ",\"holiday\":";
    if (d.holiday_name != nullptr) {
        put_name(out, d.holiday_name);
    } else {
        out += "null";
    }
    out += d.holiday_foreseen ? ",\"holiday_foreseen\":true" : ",\"holiday_foreseen\":false";
    out += "}";
}

// Degrees to six decimals (0.1 m), without the zeros after the last digit.
std::string degrees_text(double degrees) {
    char text[32];
    std::snprintf(text, sizeof text, "%.6f", degrees);
    std::string s = text;
    while (s.back() == '0') {
        s.pop_back();
    }
    if (s.back() == '.') {
        s.pop_back();
    }
    return s == "-0" ? "0" : s;
}

// ,"place":{"name":..|null,"lat":..,"lon":..}
void put_place(std::string& out, const sky::place& at) {
    out += ",\"place\":{\"name\":";
    if (at.name.empty()) {
        out += "null";
    } else {
        text::append_json_string(out, at.name);
    }
    out += ",\"lat\":";
    out += degrees_text(at.lat);
    out += ",\"lon\":";
    out += degrees_text(at.lon);
    out += "}";
}

} // namespace

std::string day_json(const day_record& day, std::span<const current::almanac_kind> kinds) {
    std::string out;
    // Every kind's members but the sky's, as a month's days have them.
    put_day(out, day, kinds, current::every_kind(kinds) & ~current::place_kinds(kinds));
    return out;
}

std::string month_json(const rule_set& rules, int year, int month,
                       std::span<const current::almanac_kind> kinds, const month_sky* sky,
                       kind_set asked) {
    month_record days = ym2days(rules, year, month);
    // Every kind's members but the sky's, which only when asked for and given.
    kind_set shown = current::every_kind(kinds) & ~current::place_kinds(kinds);
    if (sky != nullptr) {
        fill_sky(days, *sky);
        shown |= asked & current::place_kinds(kinds);
    }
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
            put_day(out, d, kinds, shown);
            first = false;
        }
        out += "]";
        if (sky != nullptr && sky->at != nullptr) {
            put_place(out, *sky->at);
        }
    }
    out += "}";
    return out;
}

} // namespace zarimek::cal
