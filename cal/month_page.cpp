// month_page.cpp -- month_page: a month's days as the printed page shows
// them.  The drawing gets texts and places only; here they are chosen.
//
//   title     "2026年12月", and under rules with an almanac the year's sign and
//             the 九星 of the 立春 year of the 1st: "2027年3月 丁未 九紫火星"
//   subtitle  the era year of the month's first and last day ("令和8年",
//             "昭和64年–平成元年") and the lunisolar months its dated days
//             fall in ("旧10月–11月", "旧閏5月"), joined by " · "
//   heads     日 .. 土 (月 .. 日 with --monday), Sunday red, Saturday blue
//   cells     the weeks from the week of the 1st; a cell red on a Sunday or
//             a holiday, blue on a Saturday; with --fill the days of the
//             months before and after in the row's empty cells, grey, with
//             their rokuyo and old-calendar date but no notes
//   notes     the day's almanac items of the kinds asked for (--with), as the
//             month view names them, a line each: the term with its time
//             ("冬至 09:50"), each zassetsu, the doyo's ox day ("夏土用 一の丑"),
//             the senjitsu together on one line, the 十二直 ("十二直 定"); the
//             moon's phase with its time goes beside its disc ("満月 12:28")
#include "month_page.h"

#include "sky_days.h"

#include "colour.h"
#include "day_text.h"

#include "month/day_record.h"

#include <algorithm>
#include <cstdio>
#include <utility>
#include <vector>

namespace zarimek::cal {
namespace {

// The program's colour of a day on the page.
print::ink ink_of(day_colour colour) {
    return colour == day_colour::red    ? print::ink::red
           : colour == day_colour::blue ? print::ink::blue
                                        : print::ink::black;
}

std::string lunar_month_name(int month, bool leap) {
    return std::string(leap ? "閏" : "") + std::to_string(month) + "月";
}

// The almanac's items of the kinds asked for, as each kind's row says
// (current/almanac_kinds.h): the moon's phase beside its disc, the items of
// a one-line kind (the senjitsu) together on one line, those of the kinds
// every day has (十二直, 九星, 宿) on one shared line by their short names
// ("建 一白水星 女（壁）"; one alone by its name, "十二直 定"), a 候 at the
// end of its day's term line ("処暑 11:19 綿柎開"), a small kind's line (the
// sky over the place) in the cell's smaller type, every other item a line.
void add_almanac(print::printed_cell& cell, const day_record& day, kind_set kinds) {
    static constexpr std::array<print::moon_phase, 4> phases = {
        print::moon_phase::new_moon, print::moon_phase::first_quarter, print::moon_phase::full_moon,
        print::moon_phase::last_quarter};
    // The line each one-line kind has begun; the items on the shared line.
    std::vector<std::pair<const current::almanac_kind*, std::size_t>> lines;
    std::vector<const current::almanac_item*> shared;
    std::size_t shared_line = 0;
    std::size_t timed_line = std::string::npos; // the line of the day's timed item
    const std::vector<current::almanac_item> items = almanac_items(day, kinds);
    for (const current::almanac_item& item : items) {
        const std::string text = item.time.empty() ? item.name : item.name + " " + item.time;
        const current::cell_form form = item.kind->cell;
        if (form == current::cell_form::small) {
            // The kind's own short line, once for the day's items.
            const std::string line = item.kind->cell_line(*day.almanac);
            if (!line.empty() &&
                std::find(cell.sky.begin(), cell.sky.end(), line) == cell.sky.end()) {
                cell.sky.push_back(line);
            }
            continue;
        }
        if (form == current::cell_form::moon) {
            cell.moon = phases[static_cast<std::size_t>(day.almanac->moon_phase) % 4];
            cell.moon_text = text;
            continue;
        }
        if (form == current::cell_form::timed && timed_line != std::string::npos) {
            cell.notes[timed_line] += " " + item.brief;
            continue;
        }
        if (form == current::cell_form::shared) {
            // One line for all the kinds of the form: the item's own name
            // when it is alone there, else each by its short name.
            if (shared.empty()) {
                shared_line = cell.notes.size();
                cell.notes.push_back(text);
            } else {
                std::string line;
                for (const current::almanac_item* s : shared) {
                    line += (s->short_name.empty() ? s->brief : s->short_name) + " ";
                }
                cell.notes[shared_line] =
                    line + (item.short_name.empty() ? item.brief : item.short_name);
            }
            shared.push_back(&item);
            continue;
        }
        if (form == current::cell_form::one_line) {
            const auto begun = std::find_if(lines.begin(), lines.end(), [&item](const auto& l) {
                return l.first == item.kind;
            });
            if (begun != lines.end()) {
                cell.notes[begun->second] += " " + text;
                continue;
            }
            lines.emplace_back(item.kind, cell.notes.size());
        }
        if (!item.time.empty() && timed_line == std::string::npos) {
            timed_line = cell.notes.size();
        }
        cell.notes.push_back(text);
    }
}

print::printed_cell cell_of(const day_record& day, bool neighbour, kind_set kinds) {
    print::printed_cell cell;
    cell.day = day.dd;
    if (neighbour) {
        cell.colour = print::ink::grey;
    } else {
        cell.colour = ink_of(colour_of(day.weekday, day.holiday));
    }
    if (day.dated) {
        cell.rokuyo = rokuyo_name(day.rokuyo);
        cell.lunisolar = lunisolar_text(day.lunar_month, day.lunar_day, day.leap);
    }
    if (!neighbour) {
        cell.holiday = holiday_shown(day);
        add_almanac(cell, day, kinds);
    }
    return cell;
}

// "旧10月–11月": the lunisolar months of the month's first and last dated
// days; "" when no day is dated.
std::string lunar_span(const month_record& days) {
    const auto dated = [](const day_record& d) { return d.dated; };
    const day_record* first = std::find_if(days.begin(), days.end(), dated);
    if (first == days.end()) {
        return "";
    }
    const day_record* last = days.end() - 1;
    while (!last->dated) {
        --last;
    }
    std::string text = "旧" + lunar_month_name(first->lunar_month, first->leap);
    if (first->lunar_month != last->lunar_month || first->leap != last->leap) {
        text += "–" + lunar_month_name(last->lunar_month, last->leap);
    }
    return text;
}

// "令和8年", or "昭和64年–平成元年" when an era begins within the month
// ("明治3年–4年" when a year of 明治 began on the old new year); "" without
// an almanac.
std::string era_span(const month_record& days) {
    const std::vector<era_year> years = era_years_of(days);
    if (years.empty()) {
        return "";
    }
    const std::string from = era_year_text(years.front());
    std::string to = era_year_text(years.back());
    if (from == to) {
        return from;
    }
    if (years.front().era == years.back().era) { // "明治3年–4年"
        to.erase(0, std::string_view(current::era_name(years.back().era)).size());
    }
    return from + "–" + to;
}

} // namespace

std::string lunisolar_text(int month, int day, bool leap) {
    if (month < 1 || day < 1) {
        return "";
    }
    if (day == 1) {
        return "旧" + lunar_month_name(month, leap);
    }
    return std::string(leap ? "旧閏" : "旧") + std::to_string(month) + "/" + std::to_string(day);
}

print::printed_month month_page(const rule_set& rules, year_month ym, const page_request& request) {
    print::printed_month page;
    page.title = std::to_string(ym.year) + "年" + std::to_string(ym.month) + "月";
    month_record days = ym2days(rules, ym.year, ym.month);
    if (days.length > 0 && days.days[0].almanac) {
        // The year's sign and the 九星 of the 立春 year of the 1st.
        const current::day_almanac& first = *days.days[0].almanac;
        page.title.append(" ")
            .append(kanshi_text(first.year_kanshi))
            .append(" ")
            .append(current::kyusei_name(first.kyusei_year));
    }
    std::vector<std::string> parts;
    if (std::string era = era_span(days); !era.empty()) {
        parts.push_back(std::move(era));
    }
    if (std::string span = lunar_span(days); !span.empty()) {
        parts.push_back(std::move(span));
    }
    if (request.place != nullptr && (request.kinds & current::place_kinds()) != 0) {
        fill_sky(days, sky_of_month(*request.place, ym.year, ym.month));
        parts.push_back(place_title(*request.place));
    }
    for (std::size_t i = 0; i < parts.size(); ++i) {
        page.subtitle += (i == 0 ? "" : " · ") + parts[i];
    }
    const int start = request.monday ? 1 : 0;
    for (std::size_t c = 0; c < 7; ++c) {
        const std::size_t weekday = (c + static_cast<std::size_t>(start)) % 7;
        page.heads[c] = std::string(weekday_heads[weekday]);
        page.head_colours[c] = ink_of(colour_of(static_cast<int>(weekday)));
    }
    page.foot = request.foot;

    // The column of a weekday, and the cells in order from the week of the 1st.
    const auto column = [start](int weekday) { return (weekday - start + 7) % 7; };
    const int lead = column(days.days[0].weekday);
    const int total = lead + days.length;
    const int weeks = (total + 6) / 7;
    page.weeks.resize(static_cast<std::size_t>(weeks));
    const auto place = [&page](int index, print::printed_cell cell) {
        page.weeks[static_cast<std::size_t>(index / 7)][static_cast<std::size_t>(index % 7)] =
            std::move(cell);
    };
    for (int i = 0; i < days.length; ++i) {
        place(lead + i, cell_of(days.days[static_cast<std::size_t>(i)], false, request.kinds));
    }
    if (request.fill) {
        const year_month before = previous(ym);
        const year_month after = next(ym);
        if (lead > 0 && before.year >= 1) {
            const month_record tail = ym2days(rules, before.year, before.month, false);
            for (int i = 0; i < lead; ++i) {
                place(i, cell_of(tail.days[static_cast<std::size_t>(tail.length - lead + i)], true,
                                 request.kinds));
            }
        }
        if (total < weeks * 7 && after.year <= 9999) {
            const month_record head = ym2days(rules, after.year, after.month, false);
            for (int i = total; i < weeks * 7; ++i) {
                place(i,
                      cell_of(head.days[static_cast<std::size_t>(i - total)], true, request.kinds));
            }
        }
    }
    return page;
}

} // namespace zarimek::cal
