// compile_error.h -- the one way a resource script is refused.
#pragma once

#include <stdexcept>
#include <string>

namespace zrc {

// Where in the script something went wrong.  Lines and columns count from 1;
// a column counts characters, not bytes.
struct SourcePosition {
    int line = 1;
    int column = 1;
};

// Thrown at the first fault; main() prints it as `file:line:column: error: what`.
class CompileError : public std::runtime_error {
  public:
    CompileError(SourcePosition where, const std::string& message)
        : std::runtime_error(message), where_(where) {}
    SourcePosition where() const { return where_; }

  private:
    SourcePosition where_;
};

} // namespace zrc
