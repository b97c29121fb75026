// page_names.cpp -- the pages' default names and the -o names refused
// (page_names.h).
#include "page_names.h"

#include <cstdio>

namespace zarimek::cal {
namespace {

// Zero padding makes March 2026 "2026-03", so names sort by date.
std::string month_text(year_month ym) {
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d", ym.year, ym.month);
    return text;
}

// Changes A-Z only, whatever the locale, and leaves the bytes of UTF-8 letters alone.
std::string lower(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    }
    return out;
}

} // namespace

std::string_view extension_of(output_form form) {
    switch (form) {
    case output_form::pdf:
        return "pdf";
    case output_form::svg:
        return "svg";
    case output_form::png:
        return "png";
    default:
        return "";
    }
}

std::string default_output(output_form form, year_month first, year_month last) {
    const std::string extension(extension_of(form));
    // Comes before the choice by form, so a single month gets a plain name in all three forms.
    if (first == last) {
        return "zarimek-" + month_text(first) + "." + extension;
    }
    if (form == output_form::pdf) {
        return "zarimek-" + month_text(first) + "_" + month_text(last) + ".pdf";
    }
    // The pattern is returned unexpanded, %Y and %m still in it.
    return "zarimek-%Y-%m." + extension;
}

std::string clashing_extension(output_form form, std::string_view output) {
    // Only the last part counts: the dot in "out.svg/page" belongs to a folder.
    const std::size_t slash = output.rfind('/');
    const std::string_view name =
        slash == std::string_view::npos ? output : output.substr(slash + 1);
    const std::size_t dot = name.rfind('.');
    // A leading dot marks a hidden file, so ".pdf" has no extension. Without the npos test, dot +
    // 1 would wrap to 0 and a file named just "pdf" would clash.
    if (dot == std::string_view::npos || dot == 0) {
        return "";
    }
    const std::string extension = lower(name.substr(dot + 1));
    for (const output_form other : {output_form::pdf, output_form::svg, output_form::png}) {
        // For svg, "Z.PDF" gives "pdf", while "z.svg" and "z.txt" give "".
        if (other != form && extension == extension_of(other)) {
            return extension;
        }
    }
    return "";
}

} // namespace zarimek::cal
