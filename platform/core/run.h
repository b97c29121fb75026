// run.h -- one run of a program over the layer: set up, call its entry
// point, report the exit, take down.
#pragma once

#include "platform/backend.h"
#include "platform/zwin.h"

#include <string>

namespace zarimek::win {

using EntryPoint = int (*)(HINSTANCE, HINSTANCE, LPSTR, int);

// Runs `entry` as WINMAIN over `backend`, tracing to `trace_path` (empty:
// none).  Returns the program's exit code, or 3 when the backend's input
// could not be carried out (the reason on stderr).
int run(backend::Backend& backend, EntryPoint entry, const std::string& trace_path);

} // namespace zarimek::win
