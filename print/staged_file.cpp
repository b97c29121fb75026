// staged_file.cpp -- a file that appears whole or not at all.
//
// The temporary file lies in the same folder as the final one, so that the
// rename is atomic and never crosses file systems; it is hidden (".NAME.
// XXXXXX") while it is being written.  It gets the mode a new file of the
// process would get (0666 less the umask), not mkstemp's 0600.
#include "print/staged_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace zarimek::print {

staged_file::staged_file(std::string path) : path_(std::move(path)) {
    const std::size_t slash = path_.rfind('/');
    const std::string folder = slash == std::string::npos ? "" : path_.substr(0, slash + 1);
    const std::string name = slash == std::string::npos ? path_ : path_.substr(slash + 1);
    if (name.empty()) {
        error_ = "cannot write " + path_ + ": no file name";
        return;
    }
    struct stat st {};
    existed_ = lstat(path_.c_str(), &st) == 0;
    std::string pattern = folder + "." + name + ".XXXXXX";
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    const int fd = mkstemp(buffer.data());
    if (fd < 0) {
        fail(errno);
        return;
    }
    temporary_ = buffer.data();
    const mode_t mask = umask(0);
    umask(mask);
    fchmod(fd, 0666 & ~mask);
    file_ = fdopen(fd, "wb");
    if (file_ == nullptr) {
        fail(errno);
        ::close(fd);
    }
}

staged_file::~staged_file() {
    if (file_ != nullptr) {
        std::fclose(file_);
    }
    if (!committed_ && !temporary_.empty()) {
        std::remove(temporary_.c_str());
    }
}

void staged_file::fail(int code) {
    if (error_.empty()) {
        error_ = "cannot write " + path_ + ": " + std::strerror(code);
    }
}

bool staged_file::write(const void* data, std::size_t size) {
    if (file_ == nullptr || !error_.empty()) {
        return false;
    }
    if (std::fwrite(data, 1, size, file_) != size) {
        fail(errno);
        return false;
    }
    return true;
}

bool staged_file::close() {
    if (file_ == nullptr) {
        return error_.empty();
    }
    const bool flushed = std::fflush(file_) == 0;
    const int code = errno;
    const bool closed = std::fclose(file_) == 0;
    file_ = nullptr;
    if (!flushed || !closed) {
        fail(flushed ? errno : code);
    }
    return error_.empty();
}

bool staged_file::can_commit() {
    struct stat st {};
    if (stat(path_.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) {
        fail(EISDIR);
    }
    return error_.empty();
}

void staged_file::withdraw() {
    if (committed_ && !existed_) {
        std::remove(path_.c_str());
    }
}

bool staged_file::commit() {
    if (!close()) {
        return false;
    }
    if (std::rename(temporary_.c_str(), path_.c_str()) != 0) {
        fail(errno);
        return false;
    }
    committed_ = true;
    return true;
}

cairo_status_t staged_write(void* closure, const unsigned char* data, unsigned int length) {
    return static_cast<staged_file*>(closure)->write(data, length) ? CAIRO_STATUS_SUCCESS
                                                                   : CAIRO_STATUS_WRITE_ERROR;
}

} // namespace zarimek::print
