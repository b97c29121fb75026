// fill -- a message's pattern with its arguments.
//
//   pattern  the message, with {1}, {2}, ... where the arguments go (a
//            translation may put them elsewhere)
//   args     the arguments, in order
//   returns  the pattern with each {N} that has its argument replaced; a
//            {N} without one stays as it is
#include "text/messages.h"

namespace zarimek::text {

std::string fill(std::string_view pattern, std::initializer_list<std::string_view> args) {
    std::string out;
    out.reserve(pattern.size());
    for (std::size_t i = 0; i < pattern.size();) {
        if (pattern[i] == '{' && i + 2 < pattern.size() && pattern[i + 2] == '}' &&
            pattern[i + 1] >= '1' && pattern[i + 1] <= '9' &&
            static_cast<std::size_t>(pattern[i + 1] - '0') <= args.size()) {
            out += *(args.begin() + (pattern[i + 1] - '1'));
            i += 3;
        } else {
            out += pattern[i++];
        }
    }
    return out;
}

} // namespace zarimek::text
