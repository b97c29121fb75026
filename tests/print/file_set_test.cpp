// The files of -o (print/file_set.h): each kind of name written as the
// shell's ">" would write it, a failed set undone at any file, the modes of
// replaced files, names of every length, and two spellings of one file.
#include "print/file_set.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace zarimek::print {
namespace {

namespace fs = std::filesystem;

struct folder {
    std::string path;
    folder() {
        char name[] = "/tmp/test-file-set-XXXXXX";
        path = mkdtemp(name);
    }
    ~folder() {
        std::error_code ec;
        fs::permissions(path, fs::perms::owner_all, fs::perm_options::add, ec);
        fs::remove_all(path);
    }
    std::string operator/(const std::string& name) const { return path + "/" + name; }
    // Every name in the folder, the hidden ones too.
    std::set<std::string> names() const {
        std::set<std::string> out;
        for (const auto& entry : fs::directory_iterator(path)) {
            out.insert(entry.path().filename().string());
        }
        return out;
    }
};

std::string read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

void put(const std::string& path, const std::string& bytes, mode_t mode = 0644) {
    std::ofstream(path, std::ios::binary) << bytes;
    chmod(path.c_str(), mode);
}

// One file written through a set: its error, "" when committed.
std::string write_one(const std::string& path, const std::string& bytes,
                      write_options options = {}) {
    file_set files(options);
    if (files.open(path) && files.write(bytes.data(), bytes.size()) && files.commit()) {
        return "";
    }
    return files.error();
}

bool is_root() {
    return geteuid() == 0;
}

// --- each kind of name ----------------------------------------------------------------

TEST(FileSet, EachKindOfDestination) {
    struct row {
        std::string what;
        std::function<void(const folder&)> make; // what is at "out" before
        std::string refused;                     // the reason, "" when written
        std::function<void(const folder&)> then; // checks after
    };
    const auto regular_with = [](const std::string& name, const std::string& bytes) {
        return [=](const folder& d) {
            EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(d / name))) << name;
            EXPECT_EQ(read(d / name), bytes) << name;
        };
    };
    const std::vector<row> rows = {
        {"missing", [](const folder&) {}, "", regular_with("out", "new")},
        {"regular", [](const folder& d) { put(d / "out", "old"); }, "", regular_with("out", "new")},
        {"symlink to a file",
         [](const folder& d) {
             put(d / "target", "old");
             fs::create_symlink("target", d / "out");
         },
         "",
         [&](const folder& d) {
             EXPECT_TRUE(fs::is_symlink(d / "out")); // the link stays a link
             regular_with("target", "new")(d);
         }},
        {"dangling symlink", [](const folder& d) { fs::create_symlink("made", d / "out"); }, "",
         [&](const folder& d) {
             EXPECT_TRUE(fs::is_symlink(d / "out"));
             regular_with("made", "new")(d);
         }},
        {"folder", [](const folder& d) { fs::create_directory(d / "out"); }, "Is a directory",
         [](const folder& d) { EXPECT_TRUE(fs::is_directory(d / "out")); }},
        {"symlink to a folder",
         [](const folder& d) {
             fs::create_directory(d / "sub");
             fs::create_symlink("sub", d / "out");
         },
         "Is a directory",
         [](const folder& d) {
             EXPECT_TRUE(fs::is_symlink(d / "out"));
             EXPECT_TRUE(fs::is_empty(d / "sub"));
         }},
        {"link loop",
         [](const folder& d) {
             fs::create_symlink("out2", d / "out");
             fs::create_symlink("out", d / "out2");
         },
         "Too many levels of symbolic links", [](const folder&) {}},
        {"socket",
         [](const folder& d) { ASSERT_EQ(mknod((d / "out").c_str(), S_IFSOCK | 0644, 0), 0); },
         "a socket, not a file", [](const folder& d) { EXPECT_TRUE(fs::is_socket(d / "out")); }},
    };
    for (const row& r : rows) {
        const folder dir;
        r.make(dir);
        const std::string error = write_one(dir / "out", "new");
        if (r.refused.empty()) {
            EXPECT_EQ(error, "") << r.what;
        } else {
            EXPECT_EQ(error, "cannot write " + (dir / "out") + ": " + r.refused) << r.what;
        }
        r.then(dir);
        // Nothing hidden is left beside it.
        for (const std::string& name : dir.names()) {
            EXPECT_FALSE(name.starts_with(".")) << r.what << ": " << name;
        }
    }
}

// A FIFO is written in place: the reader gets the bytes, the FIFO stays.
TEST(FileSet, AFifoIsWrittenInPlace) {
    const folder dir;
    ASSERT_EQ(mkfifo((dir / "pipe").c_str(), 0644), 0);
    std::string got;
    std::thread reader([&] { got = read(dir / "pipe"); });
    EXPECT_EQ(write_one(dir / "pipe", "through the pipe"), "");
    reader.join();
    EXPECT_EQ(got, "through the pipe");
    EXPECT_TRUE(fs::is_fifo(dir / "pipe"));
    EXPECT_EQ(dir.names(), std::set<std::string>{"pipe"});
}

// A character device is written in place (a node made by the test, /dev/null's
// numbers: it discards), never replaced by a file.
TEST(FileSet, ACharacterDeviceIsWrittenInPlace) {
    if (!is_root()) {
        GTEST_SKIP() << "making a device node needs root (the tests run as root in CI)";
    }
    const folder dir;
    ASSERT_EQ(mknod((dir / "null").c_str(), S_IFCHR | 0666, makedev(1, 3)), 0);
    EXPECT_EQ(write_one(dir / "null", "discarded"), "");
    struct stat st {};
    ASSERT_EQ(lstat((dir / "null").c_str(), &st), 0);
    EXPECT_TRUE(S_ISCHR(st.st_mode));
    EXPECT_EQ(st.st_rdev, makedev(1, 3));
    EXPECT_EQ(dir.names(), std::set<std::string>{"null"});
    // A block device is refused (a node of the first loop device's numbers).
    ASSERT_EQ(mknod((dir / "block").c_str(), S_IFBLK | 0600, makedev(7, 0)), 0);
    EXPECT_EQ(write_one(dir / "block", "x"),
              "cannot write " + (dir / "block") + ": a block device, not a file");
}

// /dev/stdout is a link to /proc/self/fd/1, which is what the process's
// standard output is: on a pipe, the pipe is written into.  (A link of that
// shape made here, so that a fault cannot replace the machine's own.)
TEST(FileSet, AStdoutLinkOnAPipeWritesIntoThePipe) {
    const folder dir;
    fs::create_symlink("/proc/self/fd/1", dir / "stdout");
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    const int saved = dup(1);
    ASSERT_EQ(dup2(fds[1], 1), 1);
    close(fds[1]);
    const std::string error = write_one(dir / "stdout", "piped");
    dup2(saved, 1);
    close(saved);
    std::string got(16, '\0');
    const ssize_t n = ::read(fds[0], got.data(), got.size());
    close(fds[0]);
    EXPECT_EQ(error, "");
    EXPECT_EQ(got.substr(0, n > 0 ? static_cast<std::size_t>(n) : 0), "piped");
    EXPECT_TRUE(fs::is_symlink(dir / "stdout"));
    EXPECT_EQ(dir.names(), std::set<std::string>{"stdout"});
}

// --- what a replaced file keeps ------------------------------------------------------

TEST(FileSet, AReplacedFileKeepsItsMode) {
    const folder dir;
    for (const mode_t mode : {0600u, 0640u, 0604u, 0755u}) {
        put(dir / "f", "old", mode);
        EXPECT_EQ(write_one(dir / "f", "new"), "");
        struct stat st {};
        ASSERT_EQ(stat((dir / "f").c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 07777, mode);
        EXPECT_EQ(read(dir / "f"), "new");
    }
    // A new file gets 0666 less the umask.
    const mode_t mask = umask(0);
    umask(mask);
    EXPECT_EQ(write_one(dir / "g", "new"), "");
    struct stat st {};
    ASSERT_EQ(stat((dir / "g").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0666 & ~mask);
}

// A file the user could not write to with ">" is refused unless forced;
// root may write to it, as the shell would let it.
TEST(FileSet, AReadOnlyFileNeedsForce) {
    const folder dir;
    put(dir / "locked.pdf", "old", 0444);
    const std::string error = write_one(dir / "locked.pdf", "new");
    if (is_root()) {
        EXPECT_EQ(error, "");
        EXPECT_EQ(read(dir / "locked.pdf"), "new");
    } else {
        EXPECT_EQ(error, "cannot write " + (dir / "locked.pdf") + ": Permission denied");
        EXPECT_EQ(read(dir / "locked.pdf"), "old");
    }
    put(dir / "locked.pdf", "old", 0444);
    EXPECT_EQ(write_one(dir / "locked.pdf", "forced", write_options{true}), "");
    EXPECT_EQ(read(dir / "locked.pdf"), "forced");
    struct stat st {};
    ASSERT_EQ(stat((dir / "locked.pdf").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0444u);
    EXPECT_EQ(dir.names(), std::set<std::string>{"locked.pdf"});
}

// --- a set is all or nothing ---------------------------------------------------------

// Three files, two of them replacing old ones; the rename of one fails (a
// folder appears at its name after it was written).  Wherever it fails,
// every old file is back, the same file (inode) with its bytes, and
// nothing new or hidden is left.
TEST(FileSet, AFailedRenameAtAnyFilePutsEveryOldFileBack) {
    for (std::size_t failing = 0; failing < 3; ++failing) {
        const folder dir;
        std::vector<std::string> paths;
        std::vector<ino_t> inodes(3);
        for (std::size_t i = 0; i < 3; ++i) {
            paths.push_back(dir / ("m" + std::to_string(i)));
            if (i != failing) {
                put(paths[i], "old " + std::to_string(i), 0600);
                struct stat st {};
                ASSERT_EQ(stat(paths[i].c_str(), &st), 0);
                inodes[i] = st.st_ino;
            }
        }
        file_set files;
        for (const std::string& path : paths) {
            ASSERT_TRUE(files.open(path)) << files.error();
            ASSERT_TRUE(files.write("new", 3));
        }
        ASSERT_TRUE(files.close());
        fs::create_directory(paths[failing]);
        put(paths[failing] + "/inside", "x");
        EXPECT_FALSE(files.commit()) << "failing at " << failing;
        EXPECT_NE(files.error().find("cannot write " + paths[failing] + ": "), std::string::npos)
            << files.error();
        for (std::size_t i = 0; i < 3; ++i) {
            if (i == failing) {
                EXPECT_TRUE(fs::is_directory(paths[i]));
                continue;
            }
            EXPECT_EQ(read(paths[i]), "old " + std::to_string(i)) << failing << " " << i;
            struct stat st {};
            ASSERT_EQ(stat(paths[i].c_str(), &st), 0);
            EXPECT_EQ(st.st_ino, inodes[i]) << failing << " " << i;
            EXPECT_EQ(st.st_mode & 0777, 0600u);
        }
        std::set<std::string> want = {"m0", "m1", "m2"};
        EXPECT_EQ(dir.names(), want) << "failing at " << failing;
    }
}

// The same with new files only: those renamed before the failure go again.
TEST(FileSet, AFailedRenameRemovesTheNewFiles) {
    const folder dir;
    file_set files;
    for (const std::string name : {"a", "b", "c"}) {
        ASSERT_TRUE(files.open(dir / name));
        ASSERT_TRUE(files.write(name.data(), name.size()));
    }
    fs::create_directory(dir / "c");
    put(dir / "c/inside", "x");
    EXPECT_FALSE(files.commit());
    EXPECT_EQ(dir.names(), std::set<std::string>{"c"});
}

// Only one file is open at a time: a set of many files under a limit of a
// few descriptors.
TEST(FileSet, ManyFilesNeedOneDescriptor) {
    const folder dir;
    const auto lowest_free = [] {
        const int fd = ::open("/dev/null", O_RDONLY);
        close(fd);
        return fd;
    };
    const int before = lowest_free();
    file_set files;
    for (int i = 0; i < 300; ++i) {
        ASSERT_TRUE(files.open(dir / std::to_string(i))) << files.error();
        ASSERT_TRUE(files.write("x", 1));
        EXPECT_EQ(lowest_free(), before + 1) << i; // the file just opened holds one
    }
    EXPECT_TRUE(files.commit()) << files.error();
    EXPECT_EQ(lowest_free(), before);
    EXPECT_EQ(dir.names().size(), 300u);
}

// --- names ---------------------------------------------------------------------------

// The longest name the folder allows still has room for its hidden twin.
TEST(FileSet, ALongNameIsWritten) {
    const folder dir;
    const std::string name = std::string(247, 'n') + ".pdf"; // 251 characters
    EXPECT_EQ(write_one(dir / name, "long"), "");
    EXPECT_EQ(read(dir / name), "long");
    EXPECT_EQ(dir.names(), std::set<std::string>{name});
    const std::string too_long(256, 'n');
    EXPECT_EQ(write_one(dir / too_long, "x"),
              "cannot write " + (dir / too_long) + ": File name too long");
}

TEST(FileSet, TwoSpellingsOfOneFileHaveOneKey) {
    const folder dir;
    fs::create_directories(dir / "d/2026");
    put(dir / "d/m01.svg", "x");
    fs::create_symlink("m01.svg", dir / "d/link.svg");
    struct row {
        std::string a, b;
        bool same;
    };
    const std::vector<row> rows = {
        {"d/2026/../m01.svg", "d/m01.svg", true}, // an existing file
        {"d/2026/../m02.svg", "d/m02.svg", true}, // a missing one in an existing folder
        {"d/./m02.svg", "d//m02.svg", true},      //
        {"d/link.svg", "d/m01.svg", true},        // a link and what it points to
        {"d/m02.svg", "d/m03.svg", false},        //
        {"d/2026/m01.svg", "d/m01.svg", false},   //
        {"x/../d/m04.svg", "d/m04.svg", false},   // no folder x: the names as written
    };
    for (const row& r : rows) {
        EXPECT_EQ(file_key(dir / r.a) == file_key(dir / r.b), r.same) << r.a << " " << r.b;
    }
}

} // namespace
} // namespace zarimek::print
