// utf8_cache.cpp -- a map from Shift-JIS texts to their UTF-8, filled as
// texts are asked for.  The models' texts are a bounded set (labels, names,
// titles), so the map stays small.
#include "utf8_cache.h"

#include "text/cp932.h"

#include <unordered_map>

namespace zarimek::cal {

const std::string& cached_utf8(std::string_view sjis) {
    static std::unordered_map<std::string, std::string> converted;
    const auto found = converted.find(std::string(sjis));
    if (found != converted.end()) {
        return found->second;
    }
    return converted.emplace(std::string(sjis), cp932::to_utf8(sjis)).first->second;
}

} // namespace zarimek::cal
