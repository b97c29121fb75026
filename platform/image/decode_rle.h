// decode_rle.h -- the run-length compression of 4- and 8-bit bitmaps.
#pragma once

#include "platform/image/byte_reader.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace zarimek::image::detail {

// Expands RLE4 (`bits` 4) or RLE8 (`bits` 8) data into one colour index per
// pixel, bottom row first as stored.  Pixels left out by end-of-line or a
// delta are 0.  False with `why` when a run, a delta or an end-of-line leaves
// the picture, or the data ends before the end-of-bitmap mark.
bool expand_rle(Bytes data, std::uint16_t bits, std::size_t width, std::size_t height,
                std::vector<std::uint8_t>& indices, std::string& why);

} // namespace zarimek::image::detail
