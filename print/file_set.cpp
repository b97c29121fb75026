// file_set.cpp -- the files of -o, written one after another and put in
// place together (file_set.h).
//
// A staged file is written under ".zarimek-" and eight random letters in
// the folder of the name it replaces, so the rename never crosses file
// systems and a name as long as the system allows still has room beside
// it.  It is made with O_EXCL and listed for the signal handlers in one
// step (signals held), and it gets the mode of the file it replaces, or
// that of a new file of the process (0666 less the umask).
#include "print/file_set.h"

#include "print/destination.h"
#include "print/signal_cleanup.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdint>
#include <cstring>

namespace zarimek::print {

struct file_set::entry {
    std::string given; // the name as the caller gave it, for the messages
    destination where;
    std::string temporary; // staged: the hidden file until it is renamed
    std::string kept;      // during commit: the replaced file, kept beside it
    int fd = -1;
};

namespace {

constexpr std::size_t buffer_size = 1 << 16;

mode_t new_file_mode() {
    static const mode_t mask = [] {
        const mode_t m = umask(0);
        umask(m);
        return m;
    }();
    return 0666 & ~mask;
}

// "/folder/.zarimek-" and eight letters and digits, a new name each call.
std::string hidden_name(const std::string& folder) {
    static std::uint64_t state = [] {
        timespec now{};
        clock_gettime(CLOCK_REALTIME, &now);
        return (static_cast<std::uint64_t>(getpid()) << 32) ^
               static_cast<std::uint64_t>(now.tv_nsec) ^
               (static_cast<std::uint64_t>(now.tv_sec) << 20);
    }();
    static constexpr std::string_view letters =
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    state = state * 6364136223846793005ULL + 1442695040888963407ULL;
    std::uint64_t bits = state >> 11;
    std::string name = folder + ".zarimek-";
    for (int i = 0; i < 8; ++i) {
        name += letters[bits % letters.size()];
        bits /= letters.size();
    }
    return name;
}

bool write_all(int fd, const char* data, std::size_t size) {
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

// A copy of `from` at a new hidden name beside it with its mode, for a file
// system that has no hard links; "" with errno set when it cannot be made.
std::string copy_beside(const std::string& from, const struct stat& st) {
    const int in = ::open(from.c_str(), O_RDONLY | O_CLOEXEC);
    if (in < 0) {
        return "";
    }
    std::string name;
    int out = -1;
    for (int tries = 0; tries < 100 && out < 0; ++tries) {
        name = hidden_name(split(from).folder);
        out = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, st.st_mode & 07777);
        if (out < 0 && errno != EEXIST) {
            break;
        }
    }
    bool ok = out >= 0;
    std::array<char, buffer_size> buffer{};
    while (ok) {
        const ssize_t n = ::read(in, buffer.data(), buffer.size());
        if (n <= 0) {
            ok = n == 0;
            break;
        }
        ok = write_all(out, buffer.data(), static_cast<std::size_t>(n));
    }
    const int code = errno;
    ::close(in);
    if (out >= 0 && ::close(out) != 0) {
        ok = false;
    }
    if (!ok && out >= 0) {
        unlink(name.c_str());
    }
    errno = code;
    return ok ? name : "";
}

// Keeps the file at `path` beside it under a hidden name: a hard link, else
// a copy.  "" with errno set when neither can be made.
std::string keep_beside(const std::string& path, const struct stat& st) {
    for (int tries = 0; tries < 100; ++tries) {
        const std::string name = hidden_name(split(path).folder);
        if (link(path.c_str(), name.c_str()) == 0) {
            return name;
        }
        if (errno != EEXIST) {
            break;
        }
    }
    if (errno == EEXIST || errno == EACCES || errno == ENOENT || errno == ENOSPC) {
        return "";
    }
    return copy_beside(path, st); // EPERM, EXDEV, EMLINK, ENOTSUP: no hard links here
}

} // namespace

file_set::file_set(write_options options)
    : options_(options), scope_(std::make_unique<cleanup_scope>()) {
    buffer_.reserve(buffer_size);
}

file_set::~file_set() {
    if (open_ != nullptr && open_->fd >= 0) {
        ::close(open_->fd);
    }
    discard();
}

void file_set::discard() {
    const signals_held held;
    for (const std::unique_ptr<entry>& e : files_) {
        if (!e->temporary.empty()) {
            unlink(e->temporary.c_str());
            cleanup_unlist(e->temporary.c_str());
            e->temporary.clear();
        }
    }
}

bool file_set::fail(const std::string& path, int code) {
    return fail(path, std::string_view(std::strerror(code)));
}

bool file_set::fail(const std::string& path, std::string_view reason) {
    if (error_.empty()) {
        error_ = "cannot write " + path + ": " + std::string(reason);
    }
    return false;
}

bool file_set::open(const std::string& path) {
    if (!close() || committed_) {
        return false;
    }
    auto e = std::make_unique<entry>();
    e->given = path;
    e->where = destination_of(path, options_.force);
    switch (e->where.kind) {
    case destination_kind::refused:
        return fail(path, e->where.reason);
    case destination_kind::direct:
        e->fd = ::open(e->where.path.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY);
        if (e->fd < 0) {
            return fail(path, errno);
        }
        break;
    case destination_kind::staged: {
        const signals_held held;
        for (int tries = 0; tries < 100 && e->fd < 0; ++tries) {
            e->temporary = hidden_name(split(e->where.path).folder);
            e->fd = ::open(e->temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
            if (e->fd < 0 && errno != EEXIST) {
                break;
            }
        }
        if (e->fd < 0) {
            const int code = errno;
            e->temporary.clear();
            return fail(path, code);
        }
        cleanup_list(e->temporary.c_str());
        files_.push_back(std::move(e));
        entry& f = *files_.back();
        const struct stat& old = f.where.old;
        if (f.where.replaces && (old.st_uid != geteuid() || old.st_gid != getegid()) &&
            fchown(f.fd, old.st_uid, old.st_gid) != 0) {
            [[maybe_unused]] const int ignored = fchown(f.fd, static_cast<uid_t>(-1), old.st_gid);
        }
        fchmod(f.fd, f.where.replaces ? old.st_mode & 07777 : new_file_mode());
        open_ = &f;
        return true;
    }
    }
    files_.push_back(std::move(e));
    open_ = files_.back().get();
    return true;
}

bool file_set::flush() {
    if (!buffer_.empty() && open_ != nullptr && open_->fd >= 0 &&
        !write_all(open_->fd, buffer_.data(), buffer_.size())) {
        buffer_.clear();
        return fail(open_->given, errno);
    }
    buffer_.clear();
    return error_.empty();
}

bool file_set::write(const void* data, std::size_t size) {
    if (open_ == nullptr || open_->fd < 0 || !error_.empty()) {
        return false;
    }
    const char* bytes = static_cast<const char*>(data);
    if (buffer_.size() + size > buffer_size && !flush()) {
        return false;
    }
    if (size >= buffer_size) {
        return write_all(open_->fd, bytes, size) || fail(open_->given, errno);
    }
    buffer_.insert(buffer_.end(), bytes, bytes + size);
    return true;
}

bool file_set::close() {
    if (open_ == nullptr) {
        return error_.empty();
    }
    entry& e = *open_;
    if (e.fd < 0) {
        open_ = nullptr;
        return error_.empty();
    }
    const bool flushed = flush();
    const int code = errno;
    open_ = nullptr;
    const bool closed = ::close(e.fd) == 0;
    e.fd = -1;
    if (!flushed || !closed) {
        return fail(e.given, flushed ? errno : code);
    }
    return error_.empty();
}

bool file_set::commit() {
    if (committed_) {
        return false;
    }
    if (!close()) {
        discard();
        return false;
    }
    const signals_held held;
    const auto drop_kept = [this] {
        for (const std::unique_ptr<entry>& e : files_) {
            if (!e->kept.empty()) {
                unlink(e->kept.c_str());
                e->kept.clear();
            }
        }
    };
    for (const std::unique_ptr<entry>& e : files_) {
        if (e->where.kind == destination_kind::staged && e->where.replaces) {
            e->kept = keep_beside(e->where.path, e->where.old);
            if (e->kept.empty()) {
                const int code = errno;
                drop_kept();
                discard();
                return fail(e->given, code);
            }
        }
    }
    for (std::size_t i = 0; i < files_.size(); ++i) {
        entry& e = *files_[i];
        if (e.where.kind != destination_kind::staged) {
            continue;
        }
        if (std::rename(e.temporary.c_str(), e.where.path.c_str()) != 0) {
            const int code = errno;
            put_back(i);
            drop_kept();
            discard();
            return fail(e.given, code);
        }
        cleanup_unlist(e.temporary.c_str());
        e.temporary.clear();
    }
    drop_kept();
    committed_ = true;
    return true;
}

// The names of the first `count` files as they were: the kept file renamed
// back, a new one removed.
void file_set::put_back(std::size_t count) {
    for (std::size_t j = 0; j < count; ++j) {
        entry& e = *files_[j];
        if (e.where.kind != destination_kind::staged) {
            continue;
        }
        if (!e.kept.empty()) {
            if (std::rename(e.kept.c_str(), e.where.path.c_str()) == 0) {
                e.kept.clear();
            }
        } else {
            unlink(e.where.path.c_str());
        }
    }
}

std::string file_key(const std::string& path) {
    struct stat st {};
    const auto id = [&st] { return std::to_string(st.st_dev) + ":" + std::to_string(st.st_ino); };
    if (stat(path.c_str(), &st) == 0) {
        return "file " + id();
    }
    const split_path parts = split(path);
    if (stat(parts.folder.empty() ? "." : parts.folder.c_str(), &st) == 0) {
        return "in " + id() + "/" + parts.name;
    }
    return "name " + path;
}

} // namespace zarimek::print
