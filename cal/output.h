// output.h -- standard output of zarimek-cal, with its failures handled as
// a command-line tool should: a reader that went away (EPIPE, with SIGPIPE
// ignored) ends the run quietly; any other failed write is one message on
// standard error and exit status 1.  And the one way the program speaks on
// standard error (say).
#pragma once

#include <string>
#include <string_view>

namespace zarimek::cal {

// Ignores SIGPIPE, so that a closed pipe shows as EPIPE.
void prepare_output();

// Writes the text; false once any write has failed (later texts are dropped).
bool put(std::string_view text);

// Sends what put() writes into the file `path` instead (-o FILE), written
// as print/file_set.h writes the pages: under a hidden name beside it and
// put in place whole by finish_output(), a device or FIFO in place, a
// folder refused; `force` replaces a file the user could not write to.
// False with the one-line error when the file cannot be begun.
bool output_to_file(const std::string& path, bool force, std::string& error);

// Flushes and gives the exit status: 0 when everything was written or the
// reader closed the pipe, else 1 after the message.  With output_to_file,
// the file is put in place now, or nothing is left of it.
int finish_output();

// True when every text was written (false after a failure or a closed pipe).
bool output_complete();

// One line on standard error: "zarimek-cal: LINE".
void say(std::string_view line);

} // namespace zarimek::cal
