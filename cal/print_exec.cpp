// print_exec -- zarimek-cal's side of print_elsewhere: the printed forms are
// made by zarimek-cal-print, which is started in place of this process with
// the same arguments (so every check, message and exit status is its own).
//
//   print_elsewhere(argv)  argv: this process's arguments, argv[0] first;
//                          returns only on failure: 1, after one line on
//                          standard error
//   print_here             not reached (main hands every printed form on
//                          first); status 1 and a line should it ever be
//
// The program is looked for beside this one (the build tree) and in
// ZARIMEK_PRINT_FOLDER (LIBEXECDIR/zarimek as seen from BINDIR, e.g.
// ../libexec/zarimek) from this program's folder: an installed tree,
// wherever it was installed or moved to.  This program's folder is that of
// /proc/self/exe; without /proc, that of argv[0] (found on PATH when it
// names no folder).
//
// A program found there that is this one (a link or a copy of zarimek-cal
// named zarimek-cal-print) would start itself again and again: the same
// file (device and inode) is not started, and the process's number in
// ZARIMEK_PRINT_HANDOFF (exec keeps it) tells a copy that its arguments
// came from itself, so it stops with one line.
#include "print_program.h"

#include "output.h"
#include "text/messages.h"

#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <string>

namespace zarimek::cal {
namespace {

constexpr const char* handoff = "ZARIMEK_PRINT_HANDOFF";

std::string folder_of(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? "" : path.substr(0, slash == 0 ? 1 : slash);
}

std::string real(const std::string& path) {
    char* resolved = realpath(path.c_str(), nullptr);
    if (resolved == nullptr) {
        return "";
    }
    std::string out = resolved;
    std::free(resolved);
    return out;
}

// This program's file: /proc/self/exe, else argv[0] as the shell found it.
std::string own_file(const char* argv0) {
    std::array<char, PATH_MAX> path{};
    const ssize_t n = readlink("/proc/self/exe", path.data(), path.size() - 1);
    if (n > 0) {
        return std::string(path.data(), static_cast<std::size_t>(n));
    }
    const std::string name = argv0 == nullptr ? "" : argv0;
    if (name.empty()) {
        return "";
    }
    if (name.find('/') != std::string::npos) {
        return real(name);
    }
    const char* path_list = std::getenv("PATH");
    std::string folders = path_list == nullptr ? "/usr/local/bin:/usr/bin:/bin" : path_list;
    for (std::size_t start = 0; start <= folders.size();) {
        const std::size_t end = std::min(folders.find(':', start), folders.size());
        const std::string folder = end == start ? "." : folders.substr(start, end - start);
        const std::string candidate = folder + "/" + name;
        if (access(candidate.c_str(), X_OK) == 0) {
            return real(candidate);
        }
        start = end + 1;
    }
    return "";
}

bool same_file(const std::string& a, const std::string& b) {
    struct stat sa {};
    struct stat sb {};
    return stat(a.c_str(), &sa) == 0 && stat(b.c_str(), &sb) == 0 && sa.st_dev == sb.st_dev &&
           sa.st_ino == sb.st_ino;
}

} // namespace

int print_elsewhere(char** argv) {
    const std::string pid = std::to_string(getpid());
    if (const char* from = std::getenv(handoff); from != nullptr && pid == from) {
        say(text::tr("this program was started as zarimek-cal-print but is zarimek-cal itself; "
                     "install zarimek-cal-print, the program that draws the pages"));
        return 1;
    }
    const std::string self = own_file(argv[0]);
    if (self.empty()) {
        say(text::fill(text::tr("cannot start the printing program: this program's folder is "
                                "unknown (no /proc/self/exe, and \"{1}\" is not found on PATH)"),
                       {argv[0] == nullptr ? "" : argv[0]}));
        return 1;
    }
    const std::string folder = folder_of(self);
    const std::array<std::string, 2> places = {
        folder + "/zarimek-cal-print", folder + "/" ZARIMEK_PRINT_FOLDER "/zarimek-cal-print"};
    int error = ENOENT;
    for (const std::string& place : places) {
        if (access(place.c_str(), F_OK) != 0) {
            continue;
        }
        if (same_file(place, self)) {
            say(text::fill(
                text::tr("{1} is zarimek-cal itself, not the program that draws the pages"),
                {place}));
            return 1;
        }
        if (access(place.c_str(), X_OK) != 0) {
            error = errno;
            say(text::fill(text::tr("cannot run {1}: {2}"), {place, std::strerror(error)}));
            return 1;
        }
        setenv(handoff, pid.c_str(), 1);
        execv(place.c_str(), argv);
        error = errno; // only when it could not be started
        unsetenv(handoff);
        say(text::fill(text::tr("cannot run {1}: {2}"), {place, std::strerror(error)}));
        return 1;
    }
    say(text::fill(text::tr("cannot start the printing program ({1}); looked for {2} and {3}"),
                   {std::strerror(error), places[0], places[1]}));
    return 1;
}

view_result print_here(const view_context& /*run*/) {
    return {.status = 1, .messages = {"the printed forms are made by zarimek-cal-print"}};
}

} // namespace zarimek::cal
