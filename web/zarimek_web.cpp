// zarimek_web.cpp -- the entry points of the WebAssembly core, called by the
// page's script (web/site/app.js).  Each answers with what zarimek-cal
// writes, made by the same code; nothing here computes a calendar.
//
//   zarimek_month_json(year, month)
//        the line `zarimek-cal --rules=current --json YYYY-MM` writes for the
//        month (cal/month_json.h: both calendars and every day's record),
//        without its line end; NUL-ended UTF-8, valid until the next call
//   zarimek_first_year(), zarimek_last_year()
//        the years the current rules date (1870, 2100); the page says so
//        outside them instead of asking
//
// The core follows the current rules only, handed to every call.
#include "month_json.h"

#include "month/rules.h"

#include <emscripten/emscripten.h>

#include <string>

namespace {

// The answer the last call returned, kept until the next.
std::string answer;

} // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE const char* zarimek_month_json(int year, int month) {
    answer = zarimek::cal::month_json(zarimek::current_rules(), year, month);
    return answer.c_str();
}

EMSCRIPTEN_KEEPALIVE int zarimek_first_year() {
    return zarimek::current_rules().dated_first_year;
}

EMSCRIPTEN_KEEPALIVE int zarimek_last_year() {
    return zarimek::current_rules().dated_last_year;
}

} // extern "C"
