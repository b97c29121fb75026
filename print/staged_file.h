// staged_file.h -- a file written under a temporary name beside its own and
// put in place only when asked.
#pragma once

#include <cairo.h>

#include <cstddef>
#include <cstdio>
#include <string>

namespace zarimek::print {

class staged_file {
  public:
    // Creates the temporary file "DIR/.NAME.XXXXXX" beside `path`; error()
    // says why when it cannot.
    explicit staged_file(std::string path);
    // Removes the temporary file unless it was committed.
    ~staged_file();
    staged_file(const staged_file&) = delete;
    staged_file& operator=(const staged_file&) = delete;

    // Appends bytes; false (with error() set) once a write has failed.
    bool write(const void* data, std::size_t size);
    // Flushes and closes the temporary file; false with error() on failure.
    bool close();
    // False with error() when the path cannot take the file (it is a
    // folder), so that a set of files can be checked before any is renamed.
    bool can_commit();
    // Renames the closed temporary file to the path; false with error().
    bool commit();
    // Removes a committed file again when it did not exist before.
    void withdraw();

    const std::string& path() const { return path_; }
    // "" or one line: "cannot write PATH: REASON".
    const std::string& error() const { return error_; }

  private:
    void fail(int code);

    std::string path_;
    std::string temporary_;
    std::FILE* file_ = nullptr;
    bool committed_ = false;
    bool existed_ = false; // the path named a file before
    std::string error_;
};

// The cairo write callback onto a staged_file (the closure).
cairo_status_t staged_write(void* closure, const unsigned char* data, unsigned int length);

} // namespace zarimek::print
