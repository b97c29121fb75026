// libFuzzer target for the resource compiler's lexer and parser: any script
// is tokenized and parsed, or refused with a compile_error at a position
// inside the script; nothing else may escape.  ICON and BITMAP files are
// looked for in the test fixtures' folder, so the seeds reach the decoders.
#include "tools/zrc/compile_error.h"
#include "tools/zrc/lexer.h"
#include "tools/zrc/parser.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view source(reinterpret_cast<const char*>(data), size);
    try {
        const auto tokens = zrc::tokenize(source);
        if (tokens.empty()) {
            std::abort(); // there is always the end_of_file token
        }
        zrc::parse(tokens, ZRC_FIXTURES);
    } catch (const zrc::compile_error& e) {
        if (e.where().line < 1 || e.where().column < 1 ||
            e.where().line > static_cast<int>(size) + 1) {
            std::abort();
        }
    }
    return 0;
}
