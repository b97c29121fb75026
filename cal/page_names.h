// page_names.h -- where the pages to print go: the name they get without
// -o, and the names -o may not take.
//
//   default_output(form, first, last)
//       one month:  zarimek-YYYY-MM.pdf / .svg / .png, in the current folder
//       a range:    zarimek-FROM_TO.pdf (one file), or for SVG and PNG, a
//                   file a month: the pattern zarimek-%Y-%m.svg / .png
//   clashing_extension(form, output)
//       the extension of `output`'s last part when it names another of the
//       three forms ("z.pdf" for --svg); "" when it names none or the same
//   kStandardOutput, standard_output_path
//       "-o -": standard output, for one file only
#pragma once

#include "request.h"

#include <string>
#include <string_view>

namespace zarimek::cal {

std::string default_output(output_form form, year_month first, year_month last);

std::string clashing_extension(output_form form, std::string_view output);

// The file name of a form's pages ("pdf"); "" for the other forms.
std::string_view extension_of(output_form form);

inline constexpr std::string_view kStandardOutput = "-";
// Where "-o -" writes: the program's standard output, written in place.
inline constexpr const char* standard_output_path = "/dev/stdout";

} // namespace zarimek::cal
