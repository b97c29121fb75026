// ym2rcal.cpp -- the fill of the rokuyo month calendar (dialog RDIALOG).
//
//   yyyy, mm   the Gregorian year and month to show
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

#include <optional>

namespace zarimek {
namespace {

// Module storage: the model stays after the fill for the dialog's paints
// (rokuyo_model); the request record is the fill's working storage.
rokuyo_calendar model;
std::array<std::int16_t, 12> month_tbl = month_tbl_initial;
time_parameter ad_tbl;

// The fill, from the month's records when the caller has them (else they
// are built where the walk needs them).
void fill(int yyyy, int mm, const month_record* given) {
    // 1. The request record: the 1st of the month, 0:00 JST.
    ad_tbl = jst_midnight(yyyy, mm, 1);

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
    std::optional<month_record> built;
    const month_record& days = given != nullptr ? *given : built.emplace(ym2days(yyyy, mm, false));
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
}

} // namespace

void ym2rcal(int yyyy, int mm) {
    fill(yyyy, mm, nullptr);
}

void ym2rcal(const month_record& days) {
    fill(days.yyyy, days.mm, &days);
}

const rokuyo_calendar& rokuyo_model() {
    return model;
}

} // namespace zarimek
