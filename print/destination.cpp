// destination.cpp -- destination_of: the kind of file a name is, its
// symlinks followed.
//
//   path   the name as given (relative to the working folder or absolute)
//   force  replace a regular file even when it is not writable for us
//
// A symlink that points to something is taken for what stat() finds there;
// a regular file behind it is renamed over at its own name (realpath), so
// the link stays a link.  A link to nothing is followed by hand to the
// name at its end, which is then made, as the shell's ">" makes it.  A
// name stat() cannot see into (a missing folder on the way, a loop) is
// refused with its errno; a name that is simply missing is staged, and the
// folder it would go in answers when the temporary file is made.
#include "print/destination.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace zarimek::print {
namespace {

destination refused(std::string_view reason) {
    destination d;
    d.reason = reason;
    return d;
}

destination refused(int error) {
    return refused(std::strerror(error));
}

destination staged(std::string path) {
    destination d;
    d.kind = destination_kind::staged;
    d.path = std::move(path);
    return d;
}

// Why a kind is never written, "" for the kinds that are.
std::string_view refusal_of(mode_t mode) {
    if (S_ISDIR(mode)) {
        return std::strerror(EISDIR);
    }
    if (S_ISBLK(mode)) {
        return "a block device, not a file";
    }
    if (S_ISSOCK(mode)) {
        return "a socket, not a file";
    }
    return S_ISREG(mode) || S_ISCHR(mode) || S_ISFIFO(mode) ? "" : "not a file";
}

// The end of a chain of links that ends at nothing, or refused.
destination dangling_end(const std::string& path) {
    std::string at = path;
    for (int links = 0; links < 40; ++links) {
        std::vector<char> target(PATH_MAX + 1);
        const ssize_t n = readlink(at.c_str(), target.data(), target.size() - 1);
        if (n < 0) {
            return refused(errno);
        }
        const std::string to(target.data(), static_cast<std::size_t>(n));
        at = to.starts_with('/') ? to : split(at).folder + to;
        struct stat st {};
        if (lstat(at.c_str(), &st) != 0) {
            return errno == ENOENT ? staged(at) : refused(errno);
        }
        if (!S_ISLNK(st.st_mode)) {
            return refused(EEXIST); // something appeared meanwhile
        }
    }
    return refused(ELOOP);
}

} // namespace

split_path split(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) {
        return {"", path};
    }
    return {path.substr(0, slash + 1), path.substr(slash + 1)};
}

destination destination_of(const std::string& path, bool force) {
    struct stat link {};
    if (lstat(path.c_str(), &link) != 0) {
        return errno == ENOENT ? staged(path) : refused(errno);
    }
    struct stat st = link;
    std::string at = path;
    if (S_ISLNK(link.st_mode)) {
        if (stat(path.c_str(), &st) != 0) {
            return errno == ENOENT ? dangling_end(path) : refused(errno);
        }
        if (S_ISREG(st.st_mode)) {
            // /dev/stdout of a run sent to a file is that file too.
            char* real = realpath(path.c_str(), nullptr);
            if (real == nullptr) {
                return refused(errno);
            }
            at = real;
            std::free(real);
        }
    }
    if (const std::string_view why = refusal_of(st.st_mode); !why.empty()) {
        return refused(why);
    }
    if (!S_ISREG(st.st_mode)) {
        destination d;
        d.kind = destination_kind::direct;
        d.path = path;
        return d;
    }
    if (!force && faccessat(AT_FDCWD, at.c_str(), W_OK, AT_EACCESS) != 0) {
        return refused(errno);
    }
    destination d = staged(at);
    d.replaces = true;
    d.old = st;
    return d;
}

} // namespace zarimek::print
