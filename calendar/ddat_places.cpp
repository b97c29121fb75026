// ddat_places -- where the readers look for the new-moon table d.dat, and
// whether one of those places has a table that can be opened.
//
//   ddat_places()    returns the full path of every place, in the order the
//                    readers try them: d.dat in the current directory, then
//                    in each data folder (the program's own folder, then the
//                    install location, as ddat::data_dirs() lists them).
//   ddat_available() returns true when the readers would open one of them.
//   ddat_place_problem(place)  "" when the place has no file or its file
//                    can be read, else why it cannot ("Permission denied"):
//                    a table that is there but was passed over in silence.
//
// For messages of the tools: a reader that finds no table answers with its
// own fixed message, which does not say where it looked.
#include "calendar/calendar.h"
#include "calendar/ddat_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace zarimek {

std::vector<std::string> ddat_places() {
    std::vector<std::string> places;
    std::error_code ec;
    const std::filesystem::path here = std::filesystem::current_path(ec);
    places.push_back(ec ? std::string(ddat::kFileName) : (here / ddat::kFileName).string());
    for (const std::string& dir : ddat::data_dirs()) {
        places.push_back((std::filesystem::path(dir) / ddat::kFileName).string());
    }
    return places;
}

std::string ddat_place_problem(const std::string& place) {
    const int fd = open(place.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd >= 0) {
        close(fd);
        return "";
    }
    return errno == ENOENT || errno == ENOTDIR ? "" : std::strerror(errno);
}

bool ddat_available() {
    return static_cast<bool>(ddat::open_ddat());
}

} // namespace zarimek
