// month_print.h -- zarimek-cal's printed forms: --pdf, --svg and --png.
#pragma once

#include "arguments.h"

#include <string>
#include <vector>

namespace zarimek::cal {

// The file names of the months for -o `output`: for pdf the name itself;
// for svg and png, when `output` is a folder (it ends with "/" or names
// one; write_print makes a missing one that ends with "/"),
// FOLDER/zarimek-YYYY-MM.EXT, else the name with %Y the year (four
// digits), %m the month (two) and %% a "%".  Empty with the error when a
// pattern holds another "%" or gives two months one name.
std::vector<std::string> print_names(output_form form, const std::string& output,
                                     const std::vector<year_month>& months, std::string& error);

// Writes the months in the printed form the request asks for.  Returns the
// exit status: 0 done, 1 a file could not be written (nothing is left
// behind), 2 a bad request (no day of a month can be dated, a bad name
// pattern); the line saying why goes to standard error.  `undated` is set
// when a page has a day the rules cannot date.
int write_print(const request& req, const std::vector<year_month>& months, bool& undated);

} // namespace zarimek::cal
