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
