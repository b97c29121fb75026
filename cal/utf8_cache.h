// utf8_cache.h -- UTF-8 of the models' short Shift-JIS texts, each distinct
// text converted once a run: a month's cells hold a few dozen distinct
// labels, and the conversion (iconv) costs far more than a lookup.
#pragma once

#include <string>
#include <string_view>

namespace zarimek::cal {

const std::string& cached_utf8(std::string_view sjis);

} // namespace zarimek::cal
