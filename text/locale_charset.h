// locale_charset.h -- the character set of the terminal's texts (the text
// views of zarimek-cal, the messages of both programs): the locale's.
#pragma once

#include <string>
#include <string_view>

namespace zarimek::text {

// The iconv name of the character set texts for the terminal are written in: ""
// for UTF-8 (the default, and under C/POSIX or any set other than the
// Japanese ones), "EUC-JP" or "CP932" (for Shift_JIS) when the locale of
// LC_CTYPE names one.  An installed locale answers through
// nl_langinfo(CODESET); one that is named in LC_ALL, LC_CTYPE or LANG (the
// first set and not empty) but not installed, by the codeset in its name
// ("ja_JP.eucJP", "ja_JP.SJIS").  The process's LC_CTYPE is left as it was.
std::string text_charset();

// The charset a codeset name stands for, as above: "EUC-JP", "CP932" or "".
// Case, '-' and '_' do not count ("eucJP", "EUC-JP"; "SJIS", "Shift_JIS",
// "CP932", "WINDOWS-31J").
std::string charset_of_codeset(std::string_view codeset);

// UTF-8 text in the charset (as it is for ""); a character the charset
// lacks becomes '?'.
std::string from_utf8(std::string_view utf8, const std::string& charset);

} // namespace zarimek::text
