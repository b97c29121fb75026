// print_program.h -- where the printed forms are made.
//
// Pango and cairo pull some forty shared libraries into a process, and
// loading them takes several times as long as a month in the terminal.  So
// zarimek-cal itself links none of them: a request for --pdf, --svg or --png
// is handed, with the same arguments, to its twin zarimek-cal-print, built
// from the same sources with the drawing linked in (installed in
// LIBEXECDIR/zarimek, found beside zarimek-cal in the build tree).
#pragma once

#include "request.h"
#include "view.h"

#include <vector>

namespace zarimek::cal {

// In zarimek-cal-print: -1 (go on and print here).  In zarimek-cal: runs
// the printing program in place of this one with argv, so it does not
// return; when the program cannot be found or started, says why on
// standard error and returns 1.
int print_elsewhere(char** argv);

// In zarimek-cal-print: write_print (month_print.h).  In zarimek-cal, which
// hands every printed form on before it gets here: status 1 and the line
// saying so.
view_result print_here(const view_context& run);

} // namespace zarimek::cal
