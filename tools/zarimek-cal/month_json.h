// month_json.h -- one month of both calendars as one line of JSON.
#pragma once

#include <string>

namespace zarimek::cal {

// Fills both calendars for the month and gives
// {"year":Y,"month":M,"rokuyo":{"title":..,"cells":[..]},
//  "kyureki":{"sign":..,"title":..,"cells":[..]}}, without a line end.
// cells[i][j] is column i (weekday), row j (week); texts are the models'
// bytes in UTF-8, untrimmed.
std::string month_json(int year, int month);

} // namespace zarimek::cal
