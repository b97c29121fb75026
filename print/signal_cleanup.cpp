// signal_cleanup.cpp -- the list of names to remove on a signal, and its
// handler (signal_cleanup.h).
//
// The list is a chain of chunks of 256 atomic slots: a chunk is made whole
// before it is linked in and is never freed, so the handler may walk it at
// any moment.  Adding scans from the first slot that may be free; taking
// off clears the slot that holds the pointer.
#include "print/signal_cleanup.h"

#include <pthread.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstddef>
#include <memory>
#include <mutex>

namespace zarimek::print {
namespace {

constexpr std::size_t chunk_slots = 256;
static_assert(std::atomic<const char*>::is_always_lock_free,
              "the handler reads the slots: they must not take a lock");

struct chunk {
    std::array<std::atomic<const char*>, chunk_slots> slots{};
    std::atomic<chunk*> next{nullptr};
};

chunk first_chunk;
std::mutex list_lock; // between threads that add and take off; never in the handler

constexpr std::array<int, 4> handled = {SIGINT, SIGTERM, SIGHUP, SIGXFSZ};
std::array<struct sigaction, handled.size()> before{};
std::array<bool, handled.size()> installed{};
int scopes = 0;

extern "C" void remove_and_die(int sig) {
    const int saved = errno;
    for (chunk* c = &first_chunk; c != nullptr; c = c->next.load()) {
        for (std::atomic<const char*>& slot : c->slots) {
            if (const char* name = slot.load(); name != nullptr) {
                unlink(name);
            }
        }
    }
    // SA_RESETHAND put the default action back; the signal is blocked
    // while this runs, so it is delivered as the handler returns.
    raise(sig);
    errno = saved;
}

sigset_t handled_set() {
    sigset_t set;
    sigemptyset(&set);
    for (const int sig : handled) {
        sigaddset(&set, sig);
    }
    return set;
}

} // namespace

cleanup_scope::cleanup_scope() {
    const std::lock_guard guard(list_lock);
    if (scopes++ > 0) {
        return;
    }
    for (std::size_t i = 0; i < handled.size(); ++i) {
        struct sigaction now {};
        sigaction(handled[i], nullptr, &before[i]);
        installed[i] = before[i].sa_handler != SIG_IGN;
        if (installed[i]) {
            now.sa_handler = remove_and_die;
            now.sa_mask = handled_set();
            now.sa_flags = static_cast<int>(SA_RESETHAND); // the bit is the sign bit
            sigaction(handled[i], &now, nullptr);
        }
    }
}

cleanup_scope::~cleanup_scope() {
    const std::lock_guard guard(list_lock);
    if (--scopes > 0) {
        return;
    }
    for (std::size_t i = 0; i < handled.size(); ++i) {
        if (installed[i]) {
            sigaction(handled[i], &before[i], nullptr);
        }
    }
}

void cleanup_list(const char* name) {
    const std::lock_guard guard(list_lock);
    for (chunk* c = &first_chunk;; c = c->next.load()) {
        for (std::atomic<const char*>& slot : c->slots) {
            if (slot.load() == nullptr) {
                slot.store(name);
                return;
            }
        }
        if (c->next.load() == nullptr) {
            // Never freed: the handler may be walking it.
            c->next.store(std::make_unique<chunk>().release());
        }
    }
}

void cleanup_unlist(const char* name) {
    const std::lock_guard guard(list_lock);
    for (chunk* c = &first_chunk; c != nullptr; c = c->next.load()) {
        for (std::atomic<const char*>& slot : c->slots) {
            if (slot.load() == name) {
                slot.store(nullptr);
                return;
            }
        }
    }
}

signals_held::signals_held() {
    const sigset_t set = handled_set();
    pthread_sigmask(SIG_BLOCK, &set, &before_);
}

signals_held::~signals_held() {
    pthread_sigmask(SIG_SETMASK, &before_, nullptr);
}

} // namespace zarimek::print
