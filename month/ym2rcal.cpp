// ym2rcal.cpp -- the fill of the rokuyo month calendar (dialog RDIALOG).
//
//   rules      the rule set (month/rules.h)
//   yyyy, mm   the Gregorian year and month to show
//   days       or the month's records already built (ym2days)
//   returns    the model: title, day labels, rokuyo names, colour codes
//
// The title is the Gregorian month label; each day of the month stands
// under its weekday with its day label above its rokuyo name; Sundays and
// public holidays are red, Saturdays blue.  The days are the month's
// records (ym2days), whose lunisolar date is converted on the 1st and on
// every day whose running lunisolar day passes 27, and counted on by one in
// between, so the table file is read only around the end of each lunar
// month.  A day without a lunisolar date (the classic table covers
// 1870..2020) gets the blank text.  A month outside 1..12 leaves the grid
// cleared.
#include "month/day_record.h"
#include "month/month.h"

namespace zarimek {

rokuyo_calendar ym2rcal(const month_record& days) {
    rokuyo_calendar model;
    const int yyyy = days.yyyy;
    const int mm = days.mm;
    std::array<std::int16_t, 12> month_tbl = month_tbl_initial;

    // 1. The request record: the 1st of the month, 0:00 JST.
    time_parameter ad_tbl = jst_midnight(yyyy, mm, 1);

    // 2. Every cell blank, every colour code that of its column.
    grid_clear(model.line1_data, model.line2_data, model.line3_data);

    // 3. The title: the Gregorian month label (" ５ 月"), blank for a month
    // outside 1..12.
    if (mm >= 1 && mm <= 12) {
        grid_set_text(model.line0_data, greg_tuki_data[static_cast<std::size_t>(mm - 1)].data());
    } else {
        grid_set_text(model.line0_data, blank_text);
    }

    // 4. The number of days of the month (0 for a month outside 1..12:
    // nothing is walked).
    const int length = grid_month_length(month_tbl, yyyy, mm);

    // 5. The 1st under its weekday in the first row.
    grid_cursor at = length > 0 ? grid_place_first(ad_tbl) : grid_cursor{};

    // 6. The walk over the days: the day label, the rokuyo name of the
    // day's lunisolar date, the holiday colour.
    while (ad_tbl.dd <= length && ad_tbl.dd <= days.length) {
        const day_record& day = days.days[static_cast<std::size_t>(ad_tbl.dd - 1)];
        grid_day_label(model.line1_data, at, ad_tbl.dd);
        if (day.dated && grid_on(at)) {
            grid_set_text(grid_cell(model.line2_data, at), rno2name(day.rokuyo));
        }
        grid_mark_holiday(model.line3_data, at, day);
        grid_advance(at);
        ad_tbl.dd = static_cast<std::int16_t>(ad_tbl.dd + 1);
    }
    return model;
}

rokuyo_calendar ym2rcal(const rule_set& rules, int yyyy, int mm) {
    return ym2rcal(ym2days(rules, yyyy, mm, false));
}

} // namespace zarimek
