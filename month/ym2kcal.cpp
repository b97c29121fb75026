// ym2kcal.cpp -- the fill of the old-calendar month view (dialog KDIALOG).
//
//   rules      the rule set (month/rules.h)
//   yyyy, mm   the Gregorian year and month to show
//   days       or the month's records already built (ym2days)
//   returns    the model: title sign and name, day labels, lunisolar-day
//              labels with the leap mark, colour codes
//
// The Gregorian month in weeks like the rokuyo calendar, with each day's
// lunisolar day in kanji under its day label and the leap mark 0xB3 ("ｳ")
// in byte 4 of the cell on the days of a leap month.  The title is the
// sign "  旧" ("旧閏" in a leap month) and the name of the lunisolar month
// in which the 1st falls.  Conversions as in the rokuyo calendar, plus one
// of the 1st for the title; the days are the month's records (ym2days).  A
// day without a lunisolar date (the classic table covers 1870..2020) gets
// the blank text, as do the title's sign and name when the 1st has none; a
// month outside 1..12 leaves the grid cleared.
#include "month/day_record.h"
#include "month/kyureki_labels.h"
#include "month/month.h"
#include "month/rules.h"

#include <optional>

namespace zarimek {
namespace {

bool dated(const qreki_parameter& q) {
    return q.mm >= 1 && q.mm <= 12 && q.dd >= 1 && q.dd <= 31;
}

// The fill, from the month's records when the caller has them (else they
// are built where the walk needs them, after the title's conversion).
kyureki_calendar fill(const rule_set& rules, int yyyy, int mm, const month_record* given) {
    kyureki_calendar model;
    std::array<std::int16_t, 12> month_tbl = month_tbl_initial;

    // 1. The request record: the 1st of the month, 0:00 JST.
    time_parameter ad_tbl = jst_midnight(yyyy, mm, 1);

    // 2. Every cell blank, every colour code that of its column; the NUL
    // goes back into byte 4 of every lower field (the leap mark's place).
    grid_clear(model.line1_data, model.line2_data, model.line3_data);

    // 3. The number of days of the month (0 for a month outside 1..12:
    // nothing is walked).
    const int length = grid_month_length(month_tbl, yyyy, mm);

    // 4. The 1st under its weekday in the first row.
    grid_cursor at = length > 0 ? grid_place_first(ad_tbl) : grid_cursor{};

    // 5. to 7. The lunisolar date of the 1st, and the title from it: the
    // sign "  旧" ("旧閏" in a leap month) and the lunisolar month's name;
    // both blank when the 1st has no lunisolar date.
    const qreki_parameter q_tbl = length > 0 ? rules.lunisolar(ad_tbl) : qreki_parameter{};
    if (dated(q_tbl)) {
        model.line00_data = (q_tbl.uruu == 'Y') ? kyu_leap_sign : kyu_sign;
        grid_set_text(model.line0_data,
                      kyu_tuki_data[static_cast<std::size_t>(q_tbl.mm - 1)].data());
    } else {
        grid_set_text(model.line00_data, blank_text);
        grid_set_text(model.line0_data, blank_text);
    }

    // 8. The walk over the days: the day label, the day's lunisolar day
    // with the leap mark in a leap month, the holiday colour.
    std::optional<month_record> built;
    const month_record& days =
        given != nullptr ? *given : built.emplace(ym2days(rules, yyyy, mm, false));
    while (ad_tbl.dd <= length && ad_tbl.dd <= days.length) {
        const day_record& day = days.days[static_cast<std::size_t>(ad_tbl.dd - 1)];
        grid_day_label(model.line1_data, at, ad_tbl.dd);
        if (day.dated && grid_on(at)) {
            auto& cell = grid_cell(model.line2_data, at);
            grid_set_text(cell, hiQ_data[static_cast<std::size_t>(day.lunar_day - 1)].data());
            if (day.leap) {
                cell[4] = leap_mark;
            }
        }
        grid_mark_holiday(model.line3_data, at, day);
        grid_advance(at);
        ad_tbl.dd = static_cast<std::int16_t>(ad_tbl.dd + 1);
    }
    return model;
}

} // namespace

kyureki_calendar ym2kcal(const rule_set& rules, int yyyy, int mm) {
    return fill(rules, yyyy, mm, nullptr);
}

kyureki_calendar ym2kcal(const rule_set& rules, const month_record& days) {
    return fill(rules, days.yyyy, days.mm, &days);
}

} // namespace zarimek
