// charset.h -- the character set of the text views: the locale's, as the
// text library works it out (text/locale_charset.h).
#pragma once

#include "text/locale_charset.h"

namespace zarimek::cal {

using text::charset_of_codeset;
using text::from_utf8;
using text::text_charset;

} // namespace zarimek::cal
