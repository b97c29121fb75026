// print_here -- zarimek-cal-print's side of the printed forms: the drawing
// is linked into this program, so it prints itself.
//
//   print_elsewhere  -1: go on and print here (argv unused); the mark
//                    zarimek-cal left for its own copies is cleared
//   print_here       write_print's exit status (month_print.h)
#include "print_program.h"

#include "month_print.h"

#include <cstdlib>

namespace zarimek::cal {

int print_elsewhere(char** /*argv*/) {
    unsetenv("ZARIMEK_PRINT_HANDOFF");
    return -1;
}

view_result print_here(const view_context& run) {
    return write_print(run);
}

} // namespace zarimek::cal
