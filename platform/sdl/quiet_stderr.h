// quiet_stderr.h -- keeps what SDL and the libraries under it write to
// standard error (libwayland's "XDG_RUNTIME_DIR is invalid", X and driver
// chatter) away from the user's terminal.
#pragma once

namespace zarimek::backend {

// While one lives, file descriptor 2 goes to /dev/null, unless
// ZARIMEK_DEBUG is set and not empty; the program's own messages, written
// outside its lifetime, reach standard error as before.
class QuietStderr {
  public:
    QuietStderr();
    ~QuietStderr();
    QuietStderr(const QuietStderr&) = delete;
    QuietStderr& operator=(const QuietStderr&) = delete;

  private:
    int saved_ = -1; // the real standard error while it is replaced, else -1
};

// Sends SDL's own log (SDL_Log and its kin) nowhere unless ZARIMEK_DEBUG is
// set and not empty.
void quiet_sdl_log();

} // namespace zarimek::backend
