// run.cpp -- one run of the program over the layer.
#include "platform/core/run.h"

#include "platform/core/layer.h"
#include "platform/core/report.h"

#include <cstdio>

namespace zarimek::win {

int run(backend::Backend& backend, EntryPoint entry, const std::string& trace_path) {
    start_layer(backend, trace_path);
    int code = 0;
    try {
        char command_line[1] = {'\0'};
        code = entry(instance_handle(), nullptr, command_line, SW_SHOWNORMAL);
    } catch (const backend::InputError& e) {
        report(e.what());
        code = 3;
    } catch (const RunAborted& e) {
        report(e.message);
        code = e.code;
    }
    layer().trace.exit(code);
    stop_layer();
    return code;
}

} // namespace zarimek::win

#if defined(__SANITIZE_ADDRESS__)
#define ZWIN_WITH_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ZWIN_WITH_ASAN 1
#endif
#endif
#if defined(ZWIN_WITH_ASAN)
// Sanitized builds only.  LeakSanitizer names a leak by the library that
// made it, which it can do only while that library is loaded; SDL loads
// libdbus and the X libraries at run time and unloads them in SDL_Quit, so
// their leaks would come from "<unknown module>", which no suppression of
// tests/lsan.supp can name.  Here nothing loaded is ever unloaded (the
// process ends soon after anyway).  In this file, which every program over
// the layer links, so that the definition is always taken.
extern "C" int dlclose(void* /*handle*/) {
    return 0;
}
#endif
