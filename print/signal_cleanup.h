// signal_cleanup.h -- names removed should the process be ended by a
// signal while they exist: the temporary files of the file sets.
//
// While at least one cleanup_scope lives, SIGINT, SIGTERM, SIGHUP and
// SIGXFSZ (a signal the process ignored stays ignored) run a handler that
// unlinks every listed name, then ends the process by the same signal as
// before.  The handler reads a fixed list (chunks that never move, their
// slots atomic) and calls unlink() only, both safe in a signal handler.
#pragma once

#include <signal.h>

namespace zarimek::print {

class cleanup_scope {
  public:
    cleanup_scope();  // installs the handlers (the first scope)
    ~cleanup_scope(); // puts the earlier handlers back (the last one)
    cleanup_scope(const cleanup_scope&) = delete;
    cleanup_scope& operator=(const cleanup_scope&) = delete;
};

// Lists `name` (a C string that lives until unlisted) for removal.
void cleanup_list(const char* name);
// Takes `name` (the same pointer) off the list.
void cleanup_unlist(const char* name);

// Blocks the four signals while it lives (as they were after), so that a file is made and
// listed, or renamed and unlisted, in one step as the handler sees it.
class signals_held {
  public:
    signals_held();
    ~signals_held();
    signals_held(const signals_held&) = delete;
    signals_held& operator=(const signals_held&) = delete;

  private:
    sigset_t before_{};
};

} // namespace zarimek::print
