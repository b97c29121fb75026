// zassetsu_of, shanichi_of, zassetsu_name -- the zassetsu (雑節) of a day.
//
//   jdn      a JST day (Julian Day Number)
//   equinox  a Sun's event of 0 or 180 deg
//   returns  the day's zassetsu_bit set; the day of the 社日 of that
//            equinox; a zassetsu's UTF-8 name by its bit index ("" out
//            of range)
//
// As the national almanac reckons them, from the days of the Sun's events:
//   節分 the day before 立春 (315 deg); 八十八夜, 二百十日, 二百二十日 the
//   88th, 210th and 220th day counting 立春 as the first (立春 + 87, + 209,
//   + 219); 彼岸入り and 彼岸明け three days before and after the day of
//   春分 (0 deg) or 秋分 (180 deg); 入梅 the day of 80 deg, 半夏生 of 100,
//   春/夏/秋/冬土用入り of 27, 117, 207, 297 deg;
//   春社日 and 秋社日 the 戊 day nearest the day of the equinox.  The 戊
//   days are ten days apart, so only an equinox on a 癸 day lies halfway
//   between two, five days either side: through 1880 the earlier is taken,
//   from 1881 on the earlier when the equinox instant is before 12:00 JST,
//   else the later (the nearer to the instant itself): 春分 2026 falls on
//   a 癸 day in the evening, so 春社日 is 3-25.
// Every one of them lies within 219 days after or 5 days before its Sun's
// event, so one binary search and a walk over the events of that stretch
// (about fifteen) find them all.
//
// Calls: sun_events (terms_table.cpp), day_kanshi (kanshi.cpp), civil::from_jdn
//        (civil/).
#include "current/almanac_rules.h"

#include "current/current.h"

#include <algorithm>
#include <array>

namespace zarimek::current {

std::int32_t shanichi_of(const sun_event& equinox) {
    const std::int32_t day = equinox.at.jdn;
    const int to_next = (4 - stem_of(day_kanshi(day)) + 10) % 10; // 戊 is stem 4
    if (to_next < 5) {
        return day + to_next;
    }
    if (to_next > 5) {
        return day + to_next - 10;
    }
    const bool later = civil::from_jdn(day).year >= 1881 && equinox.at.second >= 12 * 3600;
    return later ? day + 5 : day - 5;
}

std::uint16_t zassetsu_of(std::int32_t jdn) {
    const auto sun = sun_events();
    const sun_event* e =
        std::lower_bound(sun.data(), sun.data() + sun.size(), jdn - 219,
                         [](const sun_event& s, std::int32_t day) { return s.at.jdn < day; });
    const sun_event* end = sun.data() + sun.size();
    unsigned bits = 0;
    for (; e != end && e->at.jdn <= jdn + 5; ++e) {
        const std::int32_t after = jdn - e->at.jdn; // days since the event
        switch (e->longitude) {
        case 315:
            bits |= bit_if(after == -1, setsubun);
            bits |= bit_if(after == 87, hachijuhachiya);
            bits |= bit_if(after == 209, nihyakutoka);
            bits |= bit_if(after == 219, nihyakuhatsuka);
            break;
        case 0:
        case 180:
            bits |= bit_if(after == -3, higan_iri);
            bits |= bit_if(after == 3, higan_ake);
            if (after >= -5 && after <= 5 && shanichi_of(*e) == jdn) {
                bits |= e->longitude == 0 ? haru_shanichi : aki_shanichi;
            }
            break;
        case 80:
            bits |= bit_if(after == 0, nyubai);
            break;
        case 100:
            bits |= bit_if(after == 0, hangesho);
            break;
        case 27:
            bits |= bit_if(after == 0, haru_doyo_iri);
            break;
        case 117:
            bits |= bit_if(after == 0, natsu_doyo_iri);
            break;
        case 207:
            bits |= bit_if(after == 0, aki_doyo_iri);
            break;
        case 297:
            bits |= bit_if(after == 0, fuyu_doyo_iri);
            break;
        default:
            break;
        }
    }
    return static_cast<std::uint16_t>(bits);
}

const char* zassetsu_name(int bit_index) {
    static constexpr std::array<const char*, kZassetsuCount> kNames = {
        "節分",   "彼岸入り",   "彼岸明け",   "春社日",     "秋社日",     "八十八夜", "入梅",
        "半夏生", "春土用入り", "夏土用入り", "秋土用入り", "冬土用入り", "二百十日", "二百二十日"};
    return bit_index >= 0 && bit_index < kZassetsuCount
               ? kNames[static_cast<std::size_t>(bit_index)]
               : "";
}

} // namespace zarimek::current
