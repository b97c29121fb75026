// zrc -- the resource compiler: a UTF-8 resource script in, a C++ source that
// defines `zarimek_resources` out.
//
//   zrc SCRIPT.rc -o OUTPUT.cpp
//
// A fault prints `file:line:column: error: message` (the file being the
// script or a header it includes) and exits 1; the output
// file is then left as it was, since it is only written (through a temporary
// file and a rename) once the whole script has compiled.
#include "compile_error.h"
#include "emit_cpp.h"
#include "lexer.h"
#include "parser.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <string>
#include <string_view>
#include <system_error>
#include <unistd.h>

namespace {

int usage() {
    std::cerr << "usage: zrc SCRIPT.rc -o OUTPUT.cpp\n";
    return 2;
}

bool write_atomically(const std::filesystem::path& target, const std::string& text) {
    std::filesystem::path temp = target;
    temp += ".tmp" + std::to_string(::getpid());
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out << text;
        out.flush();
        if (!out) {
            std::cerr << "zrc: cannot write " << temp.string() << "\n";
            std::error_code ignored;
            std::filesystem::remove(temp, ignored);
            return false;
        }
    }
    std::error_code ec;
    std::filesystem::rename(temp, target, ec);
    if (ec) {
        std::cerr << "zrc: cannot rename " << temp.string() << " to " << target.string() << ": "
                  << ec.message() << "\n";
        std::filesystem::remove(temp, ec);
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    std::string script_path;
    std::string output_path;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "-o" && i + 1 < argc) {
            output_path = argv[++i];
        } else if (!arg.starts_with("-") && script_path.empty()) {
            script_path = arg;
        } else {
            return usage();
        }
    }
    if (script_path.empty() || output_path.empty()) {
        return usage();
    }

    std::ifstream in(script_path, std::ios::binary);
    if (!in) {
        std::cerr << script_path << ": error: cannot open the script\n";
        return 1;
    }
    const std::string source((std::istreambuf_iterator<char>(in)),
                             std::istreambuf_iterator<char>());

    std::string generated;
    try {
        const auto tokens = zrc::tokenize(source, std::filesystem::path(script_path).parent_path());
        const auto script = zrc::parse(tokens, std::filesystem::path(script_path).parent_path());
        generated = zrc::emit_cpp(script, std::filesystem::path(script_path).filename().string());
    } catch (const zrc::compile_error& e) {
        const std::string& file = e.where().file.empty() ? script_path : e.where().file;
        std::cerr << file << ':' << e.where().line << ':' << e.where().column
                  << ": error: " << e.what() << "\n";
        return 1;
    }
    return write_atomically(output_path, generated) ? 0 : 1;
}
