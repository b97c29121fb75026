// terminal.h -- what zarimek-cal asks of the terminal it writes to.
#pragma once

#include "request.h"

namespace zarimek::cal {

// True when standard output is a terminal.
bool output_is_terminal();

// The width of the terminal in columns: COLUMNS when it is a positive
// number (an explicit setting wins, as with cal), else the window size of
// standard output (TIOCGWINSZ), else 80.
int terminal_columns();

// Whether to colour: always / never as asked; in auto only on a terminal,
// not when NO_COLOR is set and not empty, and not when TERM is "dumb".
bool use_colour(colour_choice choice);

} // namespace zarimek::cal
