// month_print.h -- zarimek-cal's printed forms: --pdf, --svg and --png.
#pragma once

#include "request.h"
#include "view.h"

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

// Writes the months in the printed form the request asks for.  The result's
// status: 0 done, 1 a file could not be written (nothing is left behind),
// 2 a bad request (no day of a month can be dated, a bad name pattern),
// with the line saying why; `undated` when a page has a day the rules
// cannot date.
view_result write_print(const view_context& run);

} // namespace zarimek::cal
