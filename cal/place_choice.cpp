// choose_place -- the place whose sky zarimek-cal shows.
//
//   from     --place's value, ZARIMEK_PLACE, the settings file's path and
//            text (place_choice.h)
//   returns  the place, the warnings for the file's bad lines
//            ("<path>:<line>: <why>; the line is ignored"), or an error of
//            one line naming the option or the variable
//
// --place wins over ZARIMEK_PLACE, which wins over the settings file;
// none gives 東京, the national almanac's point.  The file is read only
// when neither of the others names a place, so its warnings appear only
// when it counts.
//
// Calls: sky::place_of, sky::default_place, parse_settings.
#include "place_choice.h"

#include "settings_file.h"

#include "sky/places.h"

namespace zarimek::cal {

place_choice choose_place(const place_sources& from) {
    place_choice c{sky::default_place(), {}, {}};
    const auto take = [&c](std::string_view text, std::string_view source) {
        sky::place_or_error p = sky::place_of(text);
        if (p.at) {
            c.at = std::move(*p.at);
        } else {
            c.error = std::string(source) + ": " + p.error;
        }
        return c;
    };
    if (from.option) {
        return take(*from.option, "--place");
    }
    if (from.variable != nullptr && from.variable[0] != '\0') {
        return take(from.variable, "ZARIMEK_PLACE");
    }
    if (from.file_text) {
        const settings_read s = parse_settings(*from.file_text);
        const std::string path = from.file_path.value_or("zarimek.conf");
        for (const settings_warning& w : s.warnings) {
            c.warnings.push_back(path + ":" + std::to_string(w.line) + ": " + w.message +
                                 "; the line is ignored");
        }
        if (s.values.place) {
            take(*s.values.place, path);
        }
    }
    return c;
}

} // namespace zarimek::cal
