# cmake -DTSV=<data/places.tsv> -DOUT=<place_table.cpp> -P place_table.cmake
#   writes the table of known places (sky/places.h) from the list of places:
#   one a line, name, prefecture, latitude, longitude (degrees, WGS84) and
#   what the point is, tab-separated; lines starting with # are comments.
file(STRINGS ${TSV} lines ENCODING UTF-8)
set(rows "")
foreach(line IN LISTS lines)
    if(line MATCHES "^#" OR line STREQUAL "")
        continue()
    endif()
    string(REPLACE "\t" ";" fields "${line}")
    list(LENGTH fields n)
    if(NOT n EQUAL 5)
        message(FATAL_ERROR "${TSV}: not five fields: ${line}")
    endif()
    list(GET fields 0 name)
    list(GET fields 1 prefecture)
    list(GET fields 2 lat)
    list(GET fields 3 lon)
    list(GET fields 4 what)
    if(NOT lat MATCHES "^-?[0-9]+\\.[0-9]+$" OR NOT lon MATCHES "^-?[0-9]+\\.[0-9]+$")
        message(FATAL_ERROR "${TSV}: not a latitude and longitude: ${line}")
    endif()
    string(APPEND rows "    {\"${name}\", \"${prefecture}\", ${lat}, ${lon}, \"${what}\"},\n")
endforeach()
file(WRITE ${OUT}.new "// Generated from data/places.tsv by cmake/place_table.cmake: do not edit.
#include \"sky/places.h\"

#include <array>

namespace zarimek::sky {

extern const known_place kKnownPlaces[];
extern const std::size_t kKnownPlaceCount;

// clang-format off
const known_place kKnownPlaces[] = {
${rows}};
// clang-format on
const std::size_t kKnownPlaceCount = std::size(kKnownPlaces);

} // namespace zarimek::sky
")
file(COPY_FILE ${OUT}.new ${OUT} ONLY_IF_DIFFERENT)
file(REMOVE ${OUT}.new)
