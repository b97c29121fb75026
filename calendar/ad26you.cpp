// ad26you -- rokuyo number of a Gregorian day.
//
// Frozen: the classic rokuyo, the classic rules' own. Every output of the
// classic rules is pinned (tests/calendar), so this file changes only to
// mend a fault an issue names.
//
//   ad_tbl   the Gregorian day (yyyy, mm, dd), as adto9rek takes it
//   returns  the rokuyo number 0..5, (lunisolar month + lunisolar day - 1)
//            mod 6, which rno2name turns into the name; -1 for a day
//            without a lunisolar date (rno2name gives the blank text for it)
//
// The leap flag plays no part: a leap month counts with its month number.
//
// Public, and kept, though no part of the programs calls it: it is the
// classic program's own operation (the fills reckon the rokuyo from the
// lunisolar date they already hold); the conversion tests call it.
#include "calendar/calendar.h"

namespace zarimek {
namespace {

// Working storage, kept as a module static as the library keeps all of it
// (not re-entrant): each call writes it before reading it; nothing reads it
// back after the call.
qreki_parameter q_tbl;
int sixday_no = 0;

} // namespace

int ad26you(time_parameter ad_tbl) {
    q_tbl = adto9rek(ad_tbl);
    if (q_tbl.mm < 1 || q_tbl.dd < 1) {
        sixday_no = -1;
        return sixday_no;
    }
    sixday_no = (q_tbl.mm + q_tbl.dd - 1) % 6;
    return sixday_no;
}

} // namespace zarimek
