// messages_untranslated -- the messages of a build without gettext (the
// WebAssembly core of the web page, web/): every text as the code writes
// it, in English, and UTF-8 as it is.
//
//   init_messages  nothing to choose
//   tr             returns its argument
//   catalogue_dir  "" (there is no catalogue)
//   for_terminal   returns its argument (the page is UTF-8)
#include "text/messages.h"

namespace zarimek::text {

void init_messages() {}

const char* tr(const char* english) {
    return english;
}

std::string catalogue_dir() {
    return "";
}

std::string for_terminal(std::string_view utf8) {
    return std::string(utf8);
}

} // namespace zarimek::text
