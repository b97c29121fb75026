// destination.h -- what a name given to -o is, and so how it is written
// (file_set.h has the rules).
#pragma once

#include <sys/stat.h>

#include <string>
#include <string_view>

namespace zarimek::print {

enum class destination_kind {
    staged,  // written beside `path` and renamed over it
    direct,  // opened and written in place (a character device, a FIFO)
    refused, // not written: `error` says why
};

struct destination {
    destination_kind kind = destination_kind::refused;
    std::string path;      // staged: the name renamed over; direct: the name opened
    bool replaces = false; // staged: a regular file is there (`old` is its status)
    struct stat old {};    // staged and replaces: the file replaced
    std::string reason;    // refused: why ("Is a directory")
};

// The destination of `path`: symlinks followed to what they point to (at
// most 40 of them, as the kernel does); a regular file the user could not
// write to with ">" refused with EACCES unless `force`.
destination destination_of(const std::string& path, bool force);

// The folder of a path and its last part: "a/b" is "a/" and "b", "b" is
// "" and "b", "/b" is "/" and "b".
struct split_path {
    std::string folder;
    std::string name;
};
split_path split(const std::string& path);

} // namespace zarimek::print
