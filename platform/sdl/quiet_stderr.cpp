// quiet_stderr.cpp -- standard error held off while SDL starts.
//
// The libraries below SDL (libwayland, Xlib, Mesa, D-Bus) print straight to
// file descriptor 2, so their words can only be kept off by pointing the
// descriptor elsewhere for the calls that make them: SDL_Init and the
// first SDL_CreateWindow.  ZARIMEK_DEBUG lets them through.
#include "platform/sdl/quiet_stderr.h"

#include <SDL.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

namespace zarimek::backend {
namespace {

bool debugging() {
    const char* debug = std::getenv("ZARIMEK_DEBUG");
    return debug != nullptr && *debug != '\0';
}

void drop_log(void* /*userdata*/, int /*category*/, SDL_LogPriority /*priority*/,
              const char* /*message*/) {}

} // namespace

QuietStderr::QuietStderr() {
    if (debugging()) {
        return;
    }
    std::fflush(stderr);
    const int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (null < 0) {
        return;
    }
    saved_ = ::fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 3);
    if (saved_ >= 0 && ::dup2(null, STDERR_FILENO) < 0) {
        ::close(saved_);
        saved_ = -1;
    }
    ::close(null);
}

QuietStderr::~QuietStderr() {
    if (saved_ < 0) {
        return;
    }
    std::fflush(stderr);
    ::dup2(saved_, STDERR_FILENO);
    ::close(saved_);
}

void quiet_sdl_log() {
    if (!debugging()) {
        SDL_LogSetOutputFunction(drop_log, nullptr);
    }
}

} // namespace zarimek::backend
