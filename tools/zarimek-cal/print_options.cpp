// print_options.cpp -- the options of zarimek-cal's printed forms:
//
//   -o FILE, -oFILE, --output=FILE, --output FILE
//   --paper=a4|a3|letter (--paper NAME)   --portrait   --monday   --fill
//   --dpi=N (--dpi N)                      N 50..1200
//
// Each is only read here; which form it goes with is checked once the
// whole line is read (arguments.cpp).
#include "arguments.h"

#include <charconv>

namespace zarimek::cal {
namespace {

// The value of "--name=VALUE", or of "--name VALUE" (moving `at`); false
// with the error when it is missing.
bool value_of(const std::vector<std::string>& args, std::size_t& at, const std::string& name,
              std::string& value, std::string& error) {
    const std::string& arg = args[at];
    if (arg.size() > name.size() && arg.compare(0, name.size(), name) == 0 &&
        arg[name.size()] == '=') {
        value = arg.substr(name.size() + 1);
        return true;
    }
    if (at + 1 >= args.size()) {
        error = name + " needs a value";
        return false;
    }
    value = args[++at];
    return true;
}

bool named(const std::string& arg, const std::string& name) {
    return arg == name || arg.starts_with(name + "=");
}

} // namespace

int take_print_option(const std::vector<std::string>& args, std::size_t& at, print_request& print,
                      std::string& error) {
    const std::string arg = args[at];
    std::string value;
    if (arg == "-o" || named(arg, "--output") || (arg.starts_with("-o") && arg.size() > 2)) {
        if (arg.starts_with("-o") && arg.size() > 2) {
            value = arg.substr(2);
        } else if (!value_of(args, at, arg == "-o" ? "-o" : "--output", value, error)) {
            return -1;
        }
        if (value.empty()) {
            error = arg + ": the file name is empty";
            return -1;
        }
        print.output = value;
    } else if (named(arg, "--paper")) {
        if (!value_of(args, at, "--paper", value, error)) {
            return -1;
        }
        if (value != "a4" && value != "a3" && value != "letter") {
            error = "unknown paper size \"" + value + "\": --paper is a4, a3 or letter";
            return -1;
        }
        print.paper = value;
    } else if (arg == "--portrait") {
        print.portrait = true;
    } else if (arg == "--monday") {
        print.monday = true;
    } else if (arg == "--fill") {
        print.fill = true;
    } else if (named(arg, "--dpi")) {
        if (!value_of(args, at, "--dpi", value, error)) {
            return -1;
        }
        int dpi = 0;
        const auto [end, code] = std::from_chars(value.data(), value.data() + value.size(), dpi);
        if (value.empty() || code != std::errc{} || end != value.data() + value.size() ||
            dpi < 50 || dpi > 1200) {
            error = "--dpi \"" + value + "\" is not a number within 50-1200";
            return -1;
        }
        print.dpi = dpi;
    } else {
        return 0;
    }
    if (print.given.empty()) {
        print.given = arg.substr(0, arg.find('='));
    }
    return 1;
}

} // namespace zarimek::cal
