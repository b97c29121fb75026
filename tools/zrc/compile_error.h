// compile_error.h -- the one way a resource script is refused.
#pragma once

#include <stdexcept>
#include <string>

namespace zrc {

// Where in the script something went wrong.  Lines and columns count from 1;
// a column counts characters, not bytes.  `file` names the header an
// `#include "file.h"` brought in; it is empty in the script itself.
struct source_position {
    int line = 1;
    int column = 1;
    std::string file;
};

// Thrown at the first fault; main() prints it as `file:line:column: error: what`.
class compile_error : public std::runtime_error {
  public:
    compile_error(source_position where, const std::string& message)
        : std::runtime_error(message), where_(where) {}
    source_position where() const { return where_; }

  private:
    source_position where_;
};

} // namespace zrc
