// dos_date.cpp -- INT 21h function 2Ah, Get Date.
#include "platform/core/dos_date.h"

#include "platform/core/layer.h"
#include "platform/text/iso_date.h"
#include "platform/zwin.h"

#include <cstdlib>
#include <cstring>
#include <ctime>

namespace zarimek::win {
namespace {

// Weekday of a proleptic Gregorian date, from its day count (days from civil).
int weekday_of(int y, int m, int d) {
    const long yy = m <= 2 ? y - 1 : y;
    const long era = yy / 400;
    const long yoe = yy - era * 400;
    const long doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    const long days = era * 146097 + doe - 719468; // 0 = 1970-01-01, a Thursday
    return static_cast<int>(((days % 7) + 7 + 4) % 7);
}

} // namespace

std::optional<DosDate> parse_today(std::string_view text) {
    const auto d = text::parse_iso_date(text);
    if (!d) {
        return std::nullopt;
    }
    return DosDate{d->year, d->month, d->day, weekday_of(d->year, d->month, d->day)};
}

DosDate today() {
    if (const char* env = std::getenv("ZARIMEK_TODAY"); env && *env) {
        if (auto date = parse_today(env)) {
            return *date;
        }
        say_once("today", std::string("ZARIMEK_TODAY=") + env +
                              " is not a date YYYY-MM-DD; using the clock");
    }
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return DosDate{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_wday};
}

} // namespace zarimek::win

int intdos(const REGS* in, REGS* out) {
    if (!in || !out) {
        return 0;
    }
    WORDREGS w = in->x;
    if ((w.ax >> 8) != 0x2A) {
        w.cflag = 1; // only Get Date is served
        std::memcpy(out, &w, sizeof w);
        return w.ax;
    }
    const zarimek::win::DosDate d = zarimek::win::today();
    w.ax = static_cast<WORD>((0x2A << 8) | d.weekday);
    w.cx = static_cast<WORD>(d.year);
    w.dx = static_cast<WORD>((d.month << 8) | d.day);
    w.cflag = 0;
    std::memcpy(out, &w, sizeof w);
    return w.ax;
}
