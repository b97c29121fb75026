// A libFuzzer target for the two decoders: whatever the bytes, no read past
// them, and an accepted picture is as large as it says.
#include "platform/image/image.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> bytes(data, size);
    for (const auto& image :
         {zarimek::image::decode_bmp(bytes), zarimek::image::decode_ico(bytes)}) {
        if (image && image->pixels.size() != static_cast<std::size_t>(image->width) *
                                                 static_cast<std::size_t>(image->height)) {
            std::abort();
        }
    }
    return 0;
}
