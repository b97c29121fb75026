// month_json.cpp -- both calendars of a month as one line of JSON.
#include "month_json.h"

#include "month/month.h"
#include "platform/text/json_string.h"
#include "utf8_cache.h"

#include <string_view>

namespace zarimek::cal {
namespace {

// The NUL-ended Shift-JIS text of a field, as a JSON string.
template <std::size_t N>
void put_text(std::string& out, const std::array<char, N>& field) {
    // The field becomes UTF-8 first and is escaped second, so the escaping works on whole UTF-8
    // characters and not on Shift-JIS bytes.
    text::append_json_string(out, cached_utf8(grid_text(field)));
}

// N is deduced from the lower grid, so one function serves both calendars even if their lower
// texts differ in size. The three grids are read with the same column and row.
template <std::size_t N>
void put_cells(std::string& out, const text_grid<5>& upper, const text_grid<N>& lower,
               const code_grid& codes) {
    out += "\"cells\":[";
    for (std::size_t i = 0; i < kColumns; ++i) {
        // The comma goes before each element but the first, which leaves none trailing.
        out += i ? ",[" : "[";
        for (std::size_t j = 0; j < kRows; ++j) {
            out += j ? ",{\"upper\":" : "{\"upper\":";
            put_text(out, upper[i][j]);
            out += ",\"lower\":";
            put_text(out, lower[i][j]);
            // The colour code is written as a bare number, not as a string.
            out += ",\"color\":" + std::to_string(codes[i][j]) + "}";
        }
        out += "]";
    }
    out += "]";
}

} // namespace

std::string month_json(int year, int month) {
    // Both fills come before the models are read; the references taken below would otherwise show
    // whatever month was filled last.
    ym2rcal(year, month);
    ym2kcal(year, month);
    const rokuyo_calendar& r = rokuyo_model();
    const kyureki_calendar& k = kyureki_model();

    std::string out = "{\"year\":" + std::to_string(year) + ",\"month\":" + std::to_string(month);
    out += ",\"rokuyo\":{\"title\":";
    put_text(out, r.line0_data);
    out += ",";
    put_cells(out, r.line1_data, r.line2_data, r.line3_data);
    out += "},\"kyureki\":{\"sign\":";
    put_text(out, k.line00_data);
    out += ",\"title\":";
    put_text(out, k.line0_data);
    out += ",";
    put_cells(out, k.line1_data, k.line2_data, k.line3_data);
    out += "}}";
    return out;
}

} // namespace zarimek::cal
