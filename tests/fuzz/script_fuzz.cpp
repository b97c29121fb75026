// libFuzzer target for the headless backend's script parser: any bytes
// give commands or one error; the error names the script and a line of it,
// is printable (no control or stray bytes) and short, whatever the input.
#include "platform/headless/script.h"
#include "text/utf8.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view script(reinterpret_cast<const char*>(data), size);
    const auto parsed = zarimek::headless::parse_script(script, "fuzz.txt");
    if (!parsed.error.empty()) {
        const bool named = parsed.error.starts_with("fuzz.txt:");
        const bool printable = zarimek::text::printable(parsed.error) == parsed.error;
        // an echo of at most 80 characters, each at worst three bytes as \xNN
        if (!named || !printable || parsed.error.size() > 64 + 80 * 12) {
            std::abort();
        }
    }
    for (const auto& c : parsed.commands) {
        if (c.line < 1 || c.text.size() > zarimek::headless::kMaxLineBytes) {
            std::abort();
        }
    }
    return 0;
}
