// month_text.cpp -- both calendars of a month laid out for the terminal.
//
// Every cell text is Shift-JIS, where a character of one byte is one
// terminal column wide and a character of two bytes two columns, so the
// width of a text is its length in bytes; each cell is padded to
// cell_width columns before it is turned into UTF-8.
#include "month_text.h"

#include "colour.h"
#include "day_text.h"
#include "sky_days.h"

#include "month/day_record.h"
#include "month/month.h"
#include "month/rules.h"
#include "text/cp932.h"

#include <array>
#include <string_view>

namespace zarimek::cal {
namespace {

constexpr std::size_t cell_width = 7;

// One cell text padded to the cell width, coloured by the cell's code, in
// reverse video when it is today's.
std::string cell(std::string_view text, int code, bool colour, bool today = false) {
    std::string padded(text);
    if (padded.size() < cell_width) {
        padded.append(cell_width - padded.size(), ' ');
    }
    std::string on(colour ? colour_on(code) : "");
    if (colour && today) {
        on += reverse_on;
    }
    if (on.empty()) {
        return cp932::to_utf8(padded);
    }
    // The padding stays outside the colour.
    std::string out(on);
    out.append(cp932::to_utf8(text));
    out.append(colour_off);
    out.append(padded.size() - text.size(), ' ');
    return out;
}

std::string trimmed(std::string line) {
    while (!line.empty() && line.back() == ' ') {
        line.pop_back();
    }
    line.push_back('\n');
    return line;
}

// The grid of a month with its weeks from Monday: every cell one place
// back (the 1st on a Sunday six places on), the cells left over blank in
// their column's colour (0 Sunday ... 6 Saturday, as the fills give them).
template <std::size_t N>
void monday_first(text_grid<5>& upper, text_grid<N>& lower, code_grid& codes) {
    const text_grid<5> u = upper;
    const text_grid<N> l = lower;
    const code_grid c = codes;
    const std::string blank(blank_text);
    std::size_t first = 0; // where the 1st stands, Sunday first
    while (first < kColumns && grid_text(u[first][0]) == blank) {
        ++first;
    }
    // A day moves from Sunday-first place `at` to `at + 6` when the 1st is a
    // Sunday, else to `at - 1`.
    const std::size_t cells = kColumns * kRows;
    for (std::size_t at = 0; at < cells; ++at) {
        const std::size_t i = at % kColumns;
        const std::size_t j = at / kColumns;
        const bool sunday_first = first == 0;
        if (sunday_first ? at >= 6 : at + 1 < cells) {
            const std::size_t from = sunday_first ? at - 6 : at + 1;
            upper[i][j] = u[from % kColumns][from / kColumns];
            lower[i][j] = l[from % kColumns][from / kColumns];
            codes[i][j] = c[from % kColumns][from / kColumns];
        } else {
            grid_set_text(upper[i][j], blank_text);
            grid_set_text(lower[i][j], blank_text);
            codes[i][j] = static_cast<std::int16_t>((i + 1) % kColumns);
        }
    }
}

// `today` is the day label of today when the month is the current one, else
// empty.  `monday`: the heads from Monday (the cells are moved already).
template <std::size_t N>
std::string grid(const text_grid<5>& upper, const text_grid<N>& lower, const code_grid& codes,
                 bool colour, std::string_view today, bool monday) {
    std::string out;
    std::string head;
    for (std::size_t c = 0; c < kColumns; ++c) {
        const std::size_t i = (c + (monday ? 1 : 0)) % kColumns;
        const int code = static_cast<int>(i);
        const std::string_view on = colour ? colour_on(code) : "";
        head.append(" ");
        head.append(on);
        head.append(weekday_heads[i]);
        head.append(on.empty() ? "" : colour_off);
        head.append(cell_width - 3, ' ');
    }
    out += trimmed(head);
    const std::string blank(blank_text);
    for (std::size_t j = 0; j < kRows; ++j) {
        bool any_day = false;
        for (std::size_t i = 0; i < kColumns; ++i) {
            any_day = any_day || grid_text(upper[i][j]) != blank;
        }
        if (!any_day) {
            continue;
        }
        std::string top;
        std::string bottom;
        for (std::size_t i = 0; i < kColumns; ++i) {
            const std::string_view label = grid_text(upper[i][j]);
            top += cell(label, codes[i][j], colour, !today.empty() && label == today);
            bottom += cell(grid_text(lower[i][j]), codes[i][j], colour);
        }
        out.append(trimmed(top));
        out.append(trimmed(bottom));
    }
    return out;
}

// The names of the month's holidays, a line each after a blank line, when
// the rules know names; else nothing.
std::string holiday_lines(const month_record& days) {
    std::string lines;
    for (const day_record& d : days) {
        if (d.holiday_name != nullptr) {
            lines += std::to_string(d.mm) + "月" + std::to_string(d.dd) + "日 " + holiday_shown(d) +
                     "\n";
        }
    }
    return lines.empty() ? lines : "\n" + lines;
}

// The era years of the month's days, in order, each once ("令和8年", or
// "昭和64年・平成元年"), the year's sign after them and the 九星 of the
// 立春 year of the month's 1st ("令和9年 丁未 九紫火星"); with `month_stars`
// the solar months' stars of the month's days after it, in parentheses
// ("（月 五黄土星・四緑木星）"); "" without an almanac.
std::string era_heading(const month_record& days, bool month_stars) {
    std::string eras;
    for (const era_year year : era_years_of(days)) {
        eras += (eras.empty() ? "" : "・") + era_year_text(year);
    }
    std::string sign;
    std::string months;
    int month_star = 0;
    for (const day_record& d : days) {
        sign = d.almanac ? kanshi_text(d.almanac->year_kanshi) : sign;
        if (d.almanac && d.almanac->kyusei_month != month_star) {
            month_star = d.almanac->kyusei_month;
            months += (months.empty() ? "" : "・") + std::string(current::kyusei_name(month_star));
        }
    }
    if (eras.empty()) {
        return eras;
    }
    std::string heading("  ");
    heading.append(eras).append(" ").append(sign);
    if (days.length > 0 && days.days[0].almanac) {
        heading.append(" ").append(current::kyusei_name(days.days[0].almanac->kyusei_year));
    }
    if (month_stars && !months.empty()) {
        heading.append("（月 ").append(months).append("）");
    }
    return heading;
}

// Whether the set holds the table's row of the 九星.
bool with_kyusei(kind_set kinds, std::span<const current::almanac_kind> table) {
    for (std::size_t i = 0; i < table.size(); ++i) {
        if (table[i].word == "kyusei" && (kinds & current::kind_bit(i)) != 0) {
            return true;
        }
    }
    return false;
}

// The almanac lines of the kinds asked for, one a day that has any, after
// a blank line; else nothing.
std::string almanac_lines(const month_record& days, kind_set kinds,
                          std::span<const current::almanac_kind> table) {
    std::string lines;
    for (const day_record& d : days) {
        const std::vector<current::almanac_item> items = almanac_items(d, kinds, table);
        if (items.empty()) {
            continue;
        }
        std::string line = std::to_string(d.mm) + "月" + std::to_string(d.dd) + "日 ";
        for (std::size_t i = 0; i < items.size(); ++i) {
            line += (i > 0 ? "、" : "") + items[i].name;
            line += items[i].time.empty() ? "" : " " + items[i].time;
        }
        lines += line + "\n";
    }
    return lines.empty() ? lines : "\n" + lines;
}

} // namespace

std::string month_text(const rule_set& rules, const month_record& days, bool colour, int today,
                       kind_set kinds, std::span<const current::almanac_kind> table,
                       const sky::place* place, bool monday) {
    rokuyo_calendar r = ym2rcal(days);
    kyureki_calendar k = ym2kcal(rules, days);
    if (monday) {
        monday_first(r.line1_data, r.line2_data, r.line3_data);
        monday_first(k.line1_data, k.line2_data, k.line3_data);
    }

    std::string year_text = std::to_string(days.yyyy);
    year_text.append("年");
    std::string out;
    const std::string month_title = cp932::to_utf8(grid_text(r.line0_data));
    out.append("六曜  ")
        .append(year_text)
        .append(month_title)
        .append(era_heading(days, with_kyusei(kinds, table)))
        .append(place != nullptr ? "  " + place_title(*place) : "")
        .append("\n");
    const std::string_view today_label =
        today >= 1 && today <= 31 ? grid_text(hi_data[static_cast<std::size_t>(today - 1)]) : "";
    out += grid(r.line1_data, r.line2_data, r.line3_data, colour, today_label, monday);
    out += "\n";
    out.append("旧暦  ").append(year_text).append(month_title).append("  ");
    out.append(cp932::to_utf8(grid_text(k.line00_data)))
        .append(cp932::to_utf8(grid_text(k.line0_data)));
    out.append("\n");
    out += grid(k.line1_data, k.line2_data, k.line3_data, colour, today_label, monday);
    out += holiday_lines(days);
    out += almanac_lines(days, kinds, table);
    return out;
}

} // namespace zarimek::cal
