// output.cpp -- writing standard output and reporting its failure.
#include "output.h"

#include "print/file_set.h"
#include "text/messages.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

namespace zarimek::cal {
namespace {

int write_error = 0; // errno of the first failed write, 0 while all went well

// The file of -o, when the output goes there.
std::unique_ptr<print::file_set> file;

} // namespace

void prepare_output() {
    std::signal(SIGPIPE, SIG_IGN);
}

bool output_to_file(const std::string& path, bool force, std::string& error) {
    file = std::make_unique<print::file_set>(print::write_options{force});
    if (!file->open(path)) {
        error = file->error();
        file.reset();
        return false;
    }
    return true;
}

bool put(std::string_view text) {
    if (write_error != 0) {
        return false;
    }
    if (file) {
        if (!file->write(text.data(), text.size())) {
            write_error = EIO; // the file set keeps the reason
            return false;
        }
        return true;
    }
    errno = 0;
    if (std::fwrite(text.data(), 1, text.size(), stdout) != text.size()) {
        write_error = errno != 0 ? errno : EIO;
        return false;
    }
    return true;
}

int finish_output() {
    if (file) {
        const bool done = write_error == 0 && file->commit();
        const std::string error = file->error();
        file.reset(); // a set not committed leaves every name as it was
        if (!done) {
            say(error);
            return 1;
        }
        return 0;
    }
    errno = 0;
    if (write_error == 0 && std::fflush(stdout) != 0) {
        write_error = errno != 0 ? errno : EIO;
    }
    if (write_error == 0 || write_error == EPIPE) {
        return 0;
    }
    say(text::fill(text::tr("cannot write the output: {1}"), {std::strerror(write_error)}));
    return 1;
}

bool output_complete() {
    return write_error == 0;
}

void say(std::string_view line) {
    std::fputs(text::for_terminal("zarimek-cal: " + std::string(line) + "\n").c_str(), stderr);
}

} // namespace zarimek::cal
