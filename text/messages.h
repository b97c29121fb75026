// messages.h -- what the programs say in the terminal, in the user's
// language: gettext's catalogue "zarimek" (po/ja.po, installed as
// <prefix>/share/locale/<language>/LC_MESSAGES/zarimek.mo).
//
// The messages are English in the code, marked for xgettext by tr() (said
// where it stands) or N_() (a table's text, said later through tr()).
// Their language follows LC_ALL, LC_MESSAGES and LANG as gettext reads them
// (and LANGUAGE before those); a Japanese locale that is not installed
// still counts by its name.  Texts come out in UTF-8; for_terminal() puts a
// line into the terminal's character set (locale_charset.h), as the
// calendars' text views are.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace zarimek::text {

inline constexpr const char* kMessageDomain = "zarimek";

// Chooses the messages' language from the environment and finds the
// catalogues (catalogue_dir()); once, before the first message.  Without a
// call, tr() returns its argument.
void init_messages();

// The catalogue's `english` in the chosen language, UTF-8; `english` itself
// when there is no translation (or init_messages() was not called).
const char* tr(const char* english);

// Marks a text for the catalogue where it cannot be translated yet (a table
// read before init_messages()); translate it with tr() where it is said.
constexpr const char* N_(const char* english) {
    return english;
}

// The folder of the catalogues (the one holding ja/LC_MESSAGES/zarimek.mo):
// the first of <the program's folder>/locale (the build tree), the install's
// <prefix>/share/locale, and <the program's folder>/../share/locale or
// ../../share/locale (a tree installed elsewhere, or moved; the second for
// programs in libexec/zarimek) that holds it; the install's when none does.
std::string catalogue_dir();

// `pattern` with {1}, {2}, ... replaced by the arguments in that order
// ("cannot read {1}: {2}"), so that a translation may put them elsewhere.
// A {N} without its argument stays as it is.
std::string fill(std::string_view pattern, std::initializer_list<std::string_view> args);

// UTF-8 text in the terminal's character set (a character it lacks: '?').
std::string for_terminal(std::string_view utf8);

} // namespace zarimek::text
