// dos_date.cpp -- INT 21h function 2Ah, Get Date.
#include "platform/core/dos_date.h"

#include "platform/core/layer.h"
#include "platform/zwin.h"

#include "civil/civil.h"

#include <cstring>
#include <string>

namespace zarimek::win {

// The weekday is computed from the parsed date and never read from the text, so the four fields of
// a result agree with each other.
std::optional<DosDate> parse_today(std::string_view text) {
    const auto d = civil::parse_iso_date(text);
    if (!d) {
        return std::nullopt;
    }
    return DosDate{d->year, d->month, d->day, civil::weekday(*d)};
}

DosDate today() {
    std::string warning;
    const civil::date d = civil::today(warning);
    if (!warning.empty()) {
        say_once("today", warning);
    }
    return DosDate{d.year, d.month, d.day, civil::weekday(d)};
}

} // namespace zarimek::win

// Returns AX as well as storing it. A null pointer gives 0 and leaves both register sets as they
// were.
int intdos(const REGS* in, REGS* out) {
    if (!in || !out) {
        return 0;
    }
    // Working on a copy lets in and out be the same registers, and BX and the other registers left
    // alone here reach out unchanged.
    WORDREGS w = in->x;
    if ((w.ax >> 8) != 0x2A) {
        w.cflag = 1; // only Get Date is served
        std::memcpy(out, &w, sizeof w);
        return w.ax;
    }
    const zarimek::win::DosDate d = zarimek::win::today();
    // AL carries the weekday, DH the month and DL the day: Wednesday 15 March 1995 gives AX 2A03h,
    // CX 1995 and DX 030Fh.
    w.ax = static_cast<WORD>((0x2A << 8) | d.weekday);
    w.cx = static_cast<WORD>(d.year);
    w.dx = static_cast<WORD>((d.month << 8) | d.day);
    w.cflag = 0;
    std::memcpy(out, &w, sizeof w);
    return w.ax;
}
