// day_format.cpp -- a day in one line, and a day by a --format.
//
//   day_line     day: a record of month/day_record.h (its almanac, when it
//                has one, for the era year).
//   format_day   format: UTF-8 text with %-fields; day: as above.  One pass
//                over the format; a Gregorian field is strftime(3)'s for
//                the day at 0:00 local time (mktime), so %s, %z and %Z are
//                those of that midnight, as `date -d YYYY-MM-DD` gives them.
//                The names of %a %A %b %B %p (%c %x %X) are the locale's
//                (LC_TIME) when it is a UTF-8 or an ASCII one, otherwise
//                the C locale's, so that the line stays one character set.
#include "day_format.h"

#include "colour.h"
#include "day_text.h"
#include "nearest_names.h"

#include "current/almanac.h"
#include "current/almanac_kinds.h"
#include "text/messages.h"
#include "text/utf8.h"

#include <array>
#include <clocale>
#include <ctime>
#include <initializer_list>
#include <langinfo.h>
#include <locale.h>
#include <vector>

namespace zarimek::cal {
namespace {

using text::tr;

using current::day_almanac;

// The texts one after another.
std::string concat(std::initializer_list<std::string_view> parts) {
    std::string out;
    for (const std::string_view part : parts) {
        out += part;
    }
    return out;
}

// The names of the bits set, joined by "・".
std::string bit_names(unsigned bits, int count, const char* (*name)(int)) {
    std::string out;
    for (int bit = 0; bit < count; ++bit) {
        if ((bits & (1u << bit)) != 0) {
            out += out.empty() ? "" : "・";
            out += std::string(name(bit));
        }
    }
    return out;
}

// A field of the almanac, "" on a day without one.
template <std::string (*Of)(const day_almanac&)>
std::string of_almanac(const day_record& day) {
    return day.almanac ? Of(*day.almanac) : std::string();
}

// A field of the almanac that the lunisolar date decides: "" on a day
// the rules cannot date.
template <std::string (*Of)(const day_almanac&)>
std::string of_dated(const day_record& day) {
    return day.almanac && day.dated ? Of(*day.almanac) : std::string();
}

std::string weekday_of(const day_record& day) {
    return std::string(weekday_heads[static_cast<std::size_t>(day.weekday % 7)]);
}
std::string rokuyo_of(const day_record& day) {
    return day.dated ? rokuyo_name(day.rokuyo) : "";
}
std::string lunisolar_of(const day_record& day) {
    return day.dated ? lunar_date(day) : "";
}
std::string lunar_month_of(const day_record& day) {
    return day.dated ? std::to_string(day.lunar_month) : "";
}
std::string lunar_day_of(const day_record& day) {
    return day.dated ? std::to_string(day.lunar_day) : "";
}
std::string leap_of(const day_record& day) {
    return day.dated && day.leap ? "閏" : "";
}
std::string holiday_of(const day_record& day) {
    return holiday_name(day);
}
std::string era_of(const day_almanac& a) {
    return era_year_text({a.era, a.era_year});
}
std::string era_name_of(const day_almanac& a) {
    return std::string(current::era_name(a.era));
}
std::string era_year_of(const day_almanac& a) {
    return std::to_string(a.era_year);
}
std::string kanshi_of(const day_almanac& a) {
    return kanshi_text(a.kanshi);
}
std::string year_kanshi_of(const day_almanac& a) {
    return kanshi_text(a.year_kanshi);
}
std::string setsugetsu_of(const day_almanac& a) {
    return std::to_string(a.setsugetsu);
}
std::string sekki_of(const day_almanac& a) {
    return a.sekki >= 0 ? std::string(current::sekki_name(a.sekki)) : "";
}
std::string sekki_time_of(const day_almanac& a) {
    return a.sekki >= 0 ? current::clock_text(a.sekki_minute) : "";
}
std::string zassetsu_of(const day_almanac& a) {
    return bit_names(a.zassetsu, current::kZassetsuCount, &current::zassetsu_name);
}
std::string doyo_of(const day_almanac& a) {
    return a.doyo > 0 ? std::string(current::doyo_name(a.doyo)) : "";
}
std::string ushi_of(const day_almanac& a) {
    return a.ushi > 0 ? std::string(current::ushi_name(a.ushi)) : "";
}
std::string moon_age_of(const day_almanac& a) {
    return std::to_string(a.moon_age_tenths / 10) + "." + std::to_string(a.moon_age_tenths % 10);
}
std::string moon_phase_of(const day_almanac& a) {
    return a.moon_phase >= 0 ? std::string(current::moon_phase_name(a.moon_phase)) : "";
}
std::string moon_phase_time_of(const day_almanac& a) {
    return a.moon_phase >= 0 ? current::clock_text(a.moon_phase_minute) : "";
}
// The day's items of a table's kind (its --with word), as %{WORD} writes them.
std::string kind_items(const current::almanac_kind& kind, const day_record& day);
const current::almanac_kind* kind_worded(std::string_view word);
std::string senjitsu_of(const day_record& day) {
    const current::almanac_kind* kind = kind_worded("senjitsu");
    return kind != nullptr ? kind_items(*kind, day) : "";
}
std::string tide_of(const day_almanac& a) {
    return current::tide_name(a.tide);
}
std::string choku_of(const day_almanac& a) {
    return std::string(current::choku_name(a.choku));
}

// clang-format off
constexpr std::array<day_field, 24> fields = {{
    {'\0', "weekday", "the weekday, 日 .. 土", &weekday_of},
    {'K', "rokuyo", "the 六曜: 大安", &rokuyo_of},
    {'L', "lunisolar", "the lunisolar date: 11月25日, 閏5月1日", &lunisolar_of},
    {'\0', "lunar_month", "its month: 11", &lunar_month_of},
    {'\0', "lunar_day", "its day: 25", &lunar_day_of},
    {'\0', "leap", "閏 in a leap month, else empty", &leap_of},
    {'\0', "holiday", "the holiday's name: 元日", &holiday_of},
    {'J', "era", "the era year: 令和9年, 平成元年", &of_almanac<era_of>},
    {'\0', "era_name", "the era: 令和", &of_almanac<era_name_of>},
    {'\0', "era_year", "the year of the era: 9 (1 for 元年)", &of_almanac<era_year_of>},
    {'Q', "kanshi", "the day's 干支: 甲子", &of_almanac<kanshi_of>},
    {'\0', "year_kanshi", "the year's 干支: 丁未", &of_almanac<year_kanshi_of>},
    {'\0', "setsugetsu", "the solar month, 1 (寅月, from 立春) .. 12", &of_almanac<setsugetsu_of>},
    {'\0', "sekki", "the term that falls on the day: 冬至", &of_almanac<sekki_of>},
    {'\0', "sekki_time", "its time, HH:MM", &of_almanac<sekki_time_of>},
    {'\0', "zassetsu", "the 雑節 of the day: 節分, joined by ・", &of_almanac<zassetsu_of>},
    {'\0', "doyo", "the 土用 the day is in: 夏土用", &of_almanac<doyo_of>},
    {'\0', "ushi", "its ox day: 一の丑", &of_almanac<ushi_of>},
    {'\0', "moon_age", "the moon's age at noon: 11.1", &of_almanac<moon_age_of>},
    {'\0', "moon_phase", "the phase that falls on the day: 満月", &of_almanac<moon_phase_of>},
    {'\0', "moon_phase_time", "its time, HH:MM", &of_almanac<moon_phase_time_of>},
    {'\0', "senjitsu", "the 選日 and 下段 days: 一粒万倍日, joined by ・", &senjitsu_of},
    {'\0', "choku", "the 十二直: 成", &of_almanac<choku_of>},
    {'\0', "tide", "the 潮 by the lunisolar day: 大潮", &of_dated<tide_of>},
}};
// clang-format on

const day_field* field_named(std::string_view name) {
    for (const day_field& f : fields) {
        if (f.name == name) {
            return &f;
        }
    }
    return nullptr;
}

const day_field* field_lettered(char letter) {
    for (const day_field& f : fields) {
        if (f.letter == letter) {
            return &f;
        }
    }
    return nullptr;
}

std::size_t characters(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t pos = 0; pos < text.size(); pos += text::next_utf8(text, pos).bytes) {
        ++count;
    }
    return count;
}

// The locale of the Gregorian names: LC_TIME's when it writes UTF-8 or
// ASCII, else C's.  Made once a run.
locale_t time_locale() {
    static const locale_t chosen = [] {
        locale_t l = newlocale(LC_TIME_MASK | LC_CTYPE_MASK, "", static_cast<locale_t>(0));
        if (l != static_cast<locale_t>(0)) {
            const std::string_view codeset = nl_langinfo_l(CODESET, l);
            if (codeset == "UTF-8" || codeset == "ANSI_X3.4-1968") {
                return l;
            }
            freelocale(l);
        }
        return newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
    }();
    return chosen;
}

std::tm midnight_of(const day_record& day) {
    std::tm tm{};
    tm.tm_year = day.yyyy - 1900;
    tm.tm_mon = day.mm - 1;
    tm.tm_mday = day.dd;
    tm.tm_isdst = -1;
    std::tm normal = tm;
    if (std::mktime(&normal) != static_cast<std::time_t>(-1) || normal.tm_mday == day.dd) {
        return normal;
    }
    tm.tm_wday = day.weekday; // mktime could not place it: the fields we know
    return tm;
}

// A field's value with a width: blanks before it, or zeros after the flag 0.
std::string padded(const std::string& value, std::string_view flags, std::size_t width) {
    const std::size_t length = characters(value);
    std::string out;
    if (width > length) {
        out.append(width - length, flags.find('0') != std::string_view::npos ? '0' : ' ');
    }
    return out + value;
}

// A kind of the table of the almanac's kinds by its --with word, when no
// field of the record has that name.
const current::almanac_kind* kind_worded(std::string_view word) {
    for (const current::almanac_kind& kind : current::almanac_kinds()) {
        if (kind.word == word) {
            return &kind;
        }
    }
    return nullptr;
}

// The day's items of a kind, each its brief name and its time when it has
// one ("満月 12:17"), joined by "・".
std::string kind_items(const current::almanac_kind& kind, const day_record& day) {
    std::string out;
    if (!day.almanac) {
        return out;
    }
    std::vector<current::almanac_item> items;
    kind.items(items, *day.almanac, kind);
    for (const current::almanac_item& item : items) {
        out += out.empty() ? "" : "・";
        out += item.brief;
        out += item.time.empty() ? "" : " " + item.time;
    }
    return out;
}

} // namespace

std::span<const day_field> day_fields() {
    return fields;
}

std::string day_line(const day_record& day) {
    std::string out = concat({std::to_string(day.yyyy), "年", std::to_string(day.mm), "月",
                              std::to_string(day.dd), "日(", weekday_of(day), ")"});
    if (day.dated) {
        out += concat({" ", rokuyo_name(day.rokuyo), " 旧", lunar_date(day)});
    }
    if (day.almanac) {
        out += concat({" ", era_year_text({day.almanac->era, day.almanac->era_year})});
    }
    if (day.holiday_name != nullptr) {
        out += concat({" ", holiday_name(day)});
    }
    return out;
}

format_result format_day(std::string_view format, const day_record& day) {
    std::string out;
    const std::tm tm = midnight_of(day);
    std::size_t k = 0;
    while (k < format.size()) {
        const char c = format[k];
        if (c != '%') {
            out += c;
            ++k;
            continue;
        }
        const std::size_t start = k++;
        // date(1)'s flags and width.
        std::string flags;
        while (k < format.size() &&
               std::string_view("-_0^#").find(format[k]) != std::string::npos) {
            flags += format[k++];
        }
        std::size_t width = 0;
        std::string width_text;
        while (k < format.size() && format[k] >= '0' && format[k] <= '9' && width < 1000) {
            width = width * 10 + static_cast<std::size_t>(format[k] - '0');
            width_text += format[k++];
        }
        if (k == format.size()) {
            out.append(format.substr(start)); // a "%" at the end stays, as date(1) keeps it
            break;
        }
        const char letter = format[k++];
        const day_field* field = nullptr;
        if (letter == '{') {
            const std::size_t close = format.find('}', k);
            if (close == std::string_view::npos) {
                return {
                    std::nullopt,
                    text::fill(tr("{1}: a %{ with no }"),
                               {concat({"\"", text::printable(format.substr(start), 40), "\""})})};
            }
            const std::string_view name = format.substr(k, close - k);
            k = close + 1;
            field = field_named(name);
            const current::almanac_kind* kind = field == nullptr ? kind_worded(name) : nullptr;
            if (kind != nullptr) {
                out += padded(kind_items(*kind, day), flags, width);
                continue;
            }
            if (field == nullptr) {
                std::vector<std::string_view> known;
                for (const day_field& f : fields) {
                    known.push_back(f.name);
                }
                for (const current::almanac_kind& other : current::almanac_kinds()) {
                    if (field_named(other.word) == nullptr) {
                        known.push_back(other.word);
                    }
                }
                const std::vector<std::string_view> near = nearest_names(name, known);
                const std::string shown = text::printable(name, 40);
                return {
                    std::nullopt,
                    near.empty()
                        ? text::fill(tr("%{{1}} is no field (zarimek-cal(1) lists them)"), {shown})
                        : text::fill(tr("%{{1}} is no field; the nearest: {2}"),
                                     {shown, joined(near, tr(", "))})};
            }
        } else {
            field = field_lettered(letter);
        }
        if (field != nullptr) {
            out += padded(field->value(day), flags, width);
            continue;
        }
        switch (letter) {
        case '%':
            out += '%';
            continue;
        case 'n':
            out += '\n';
            continue;
        case 't':
            out += '\t';
            continue;
        case 'q': // the quarter, as date(1) has it
            out += std::to_string(day.mm <= 0 ? 1 : (day.mm - 1) / 3 + 1);
            continue;
        case 'N': // no time of day: the nanoseconds of midnight
            out += "000000000";
            continue;
        default:
            break;
        }
        if (gregorian_letters.find(letter) == std::string_view::npos) {
            return {std::nullopt, text::fill(tr("\"%{1}\" is no field (zarimek-cal(1) lists them)"),
                                             {text::printable(format.substr(k - 1, 1))})};
        }
        const std::string pattern = concat({"%", flags, width_text, std::string_view(&letter, 1)});
        std::array<char, 2048> buffer{};
        const std::size_t n =
            strftime_l(buffer.data(), buffer.size(), pattern.c_str(), &tm, time_locale());
        out.append(buffer.data(), n);
    }
    return {std::move(out), ""};
}

} // namespace zarimek::cal
