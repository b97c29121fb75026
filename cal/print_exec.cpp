// print_exec -- zarimek-cal's side of print_elsewhere: the printed forms are
// made by zarimek-cal-print, which is started in place of this process with
// the same arguments (so every check, message and exit status is its own).
//
//   print_elsewhere(argv)  argv: this process's arguments, argv[0] first;
//                          returns only on failure: 1, after one line on
//                          standard error naming the places looked in
//   print_here             not reached (main hands every printed form on
//                          first); status 1 and a line should it ever be
//
// The program is looked for beside this one (the build tree) and in
// ZARIMEK_PRINT_FOLDER (LIBEXECDIR/zarimek as seen from BINDIR, e.g.
// ../libexec/zarimek) from this program's folder: an installed tree,
// wherever it was installed or moved to.  This program's folder is that of
// /proc/self/exe, not of argv[0], which PATH may have resolved.
#include "print_program.h"

#include "output.h"

#include <array>
#include <cerrno>
#include <cstring>
#include <string>
#include <unistd.h>

namespace zarimek::cal {
namespace {

std::string own_folder() {
    std::array<char, 4096> path{};
    const ssize_t n = readlink("/proc/self/exe", path.data(), path.size() - 1);
    if (n <= 0) {
        return "";
    }
    std::string exe(path.data(), static_cast<std::size_t>(n));
    const std::size_t slash = exe.rfind('/');
    return slash == std::string::npos ? "" : exe.substr(0, slash);
}

} // namespace

int print_elsewhere(char** argv) {
    const std::string folder = own_folder();
    const std::array<std::string, 2> places = {
        folder + "/zarimek-cal-print", folder + "/" ZARIMEK_PRINT_FOLDER "/zarimek-cal-print"};
    int error = ENOENT;
    for (const std::string& place : places) {
        if (access(place.c_str(), X_OK) == 0) {
            execv(place.c_str(), argv);
            error = errno; // only when it could not be started
        }
    }
    say("cannot start the printing program (" + std::string(std::strerror(error)) +
        "); looked for " + places[0] + " and " + places[1]);
    return 1;
}

view_result print_here(const view_context& /*run*/) {
    return {.status = 1, .messages = {"the printed forms are made by zarimek-cal-print"}};
}

} // namespace zarimek::cal
