// file_set.h -- files that appear whole or not at all: what -o writes.
//
// A file_set writes one file after another (any bytes: pages, an iCalendar
// export) and puts them in place together at commit(): every one of them,
// or none.  What each name is decides how it is written (destination.cpp):
//
//   nothing there, or a regular file   written under a short hidden name
//                                      beside it (".zarimek-XXXXXXXX"), and
//                                      renamed over it at commit(); a
//                                      replaced file keeps its mode (and its
//                                      owner and group where the user may
//                                      set them); one the user could not
//                                      write to with ">" is refused unless
//                                      `force`
//   a character device, a FIFO         written in place, directly, as the
//   (/dev/null, /dev/stdout on a       shell's ">" does: -o /dev/null
//   terminal or a pipe)                discards, -o /dev/stdout writes to
//                                      the terminal or the pipe
//   a symlink                          what it points to, by these rules
//                                      (a dangling one: the file it names)
//   a folder, a socket, a block device refused: one line, nothing written
//
// Only one file is open at a time: open() closes the one before, so a set
// of thousands of files needs two descriptors.  Until commit() the
// temporary files are listed for the signal handlers (signal_cleanup.h):
// SIGINT, SIGTERM, SIGHUP or SIGXFSZ removes them and ends the process by
// the signal as before.  commit() keeps each file it replaces (a hard link
// beside it, else a copy) until every rename has succeeded, and on any
// failure puts every old file back and removes every new one.  A set
// destroyed without commit() leaves every name as it was (the bytes already
// written to a device or FIFO are gone, as with ">").
//
// Every error is one line, "cannot write PATH: REASON", PATH the name the
// caller gave.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace zarimek::print {

class cleanup_scope; // signal_cleanup.h

struct write_options {
    bool force = false; // replace a file even when the user could not write to it
};

class file_set {
  public:
    explicit file_set(write_options options = {});
    ~file_set();
    file_set(const file_set&) = delete;
    file_set& operator=(const file_set&) = delete;

    // Starts the next file (closing the one before); false with error().
    bool open(const std::string& path);
    // Appends to the open file; false with error() once anything failed.
    bool write(const void* data, std::size_t size);
    // Closes the open file; false with error() on failure.
    bool close();
    // Closes the open file and puts every file in place; false with error(),
    // every name as it was and no temporary file left.
    bool commit();

    // "" or the first error, one line.
    const std::string& error() const { return error_; }

    struct entry; // a file of the set (file_set.cpp)

  private:
    bool fail(const std::string& path, int code);
    bool fail(const std::string& path, std::string_view reason);
    bool flush();
    void put_back(std::size_t count);
    void discard(); // removes the temporary files not renamed

    write_options options_;
    std::unique_ptr<cleanup_scope> scope_;
    std::vector<char> buffer_; // of the open file
    std::vector<std::unique_ptr<entry>> files_;
    entry* open_ = nullptr;
    bool committed_ = false;
    std::string error_;
};

// What stands for one file in a list of names: the file itself (device and
// inode) when it exists, else its folder's device and inode and its last
// part, else the name as written.  Two names with one key are one file:
// "d/2026/../m01.svg" and "d/m01.svg", a link and what it points to.
std::string file_key(const std::string& path);

} // namespace zarimek::print
