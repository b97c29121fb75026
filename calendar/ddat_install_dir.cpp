// ddat_install_dir -- where an installed table d.dat stands.
//
//   returns  <prefix>/share/zarimek as the build configured it
//            (ZARIMEK_DATA_DIR; /usr/local/share/zarimek when unset)
//
// The one place that holds the install location, in a file of its own, so
// that a test can link the programs' objects for a location it controls.
#include "calendar/ddat_file.h"

#ifndef ZARIMEK_DATA_DIR
#define ZARIMEK_DATA_DIR "/usr/local/share/zarimek"
#endif

namespace zarimek::ddat {

const char* install_dir() {
    return ZARIMEK_DATA_DIR;
}

} // namespace zarimek::ddat
