// program_options.h -- the program's own command line, read by the layer's
// main() before it picks a backend or opens any display.
//
//   program_options(argc, argv)  returns -1 to go on and start the window
//                                layer, or an exit code to end the run with
//                                at once (0 after --help, 2 for a usage
//                                error, ...)
//
// A program that defines no options of its own gets the layer's default,
// which takes none and goes on whatever it is given.
#pragma once

namespace zarimek {

int program_options(int argc, char** argv);

} // namespace zarimek
