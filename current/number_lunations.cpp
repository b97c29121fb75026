// number_lunations -- the modern month rule over a list of new moons and
// principal terms (month_rule.h says the rule).
//
//   new_moons  JDNs of the JST days of successive new moons, ascending
//   terms      the principal terms, ascending by day; longitude in degrees,
//              a multiple of 30
//   returns    one entry per lunation (its new-moon day, month number and
//              leap flag) and a closing entry, the anchors dropped, and the
//              count of stretches the rule could not read
//
// Steps: (1) every term is placed in the lunation whose days hold its day;
// the lunations holding 0, 90, 180 and 270 deg are the anchors.  (2) Two
// successive anchors a, b of months ma, mb need d = (mb - ma) mod 12
// months (12 for 0) and have n = b - a lunations from a up to b; n < d is a
// conflict, and the anchor of lower rank goes, until none is left.  (3)
// Each stretch numbers its lunations from ma on; its n - d spare lunations
// are its first lunations without a term, each a leap month with the number
// before it.  Lunations before the first anchor or after the last one are
// left unnumbered: their stretch is not known whole.
//
// Calls: nothing outside this file.
#include "current/month_rule.h"

#include <algorithm>
#include <cstddef>

namespace zarimek::current {
namespace {

struct anchor {
    std::size_t lunation = 0;
    std::int16_t longitude = 0;
};

std::int16_t anchor_month(std::int16_t longitude) {
    switch (longitude) {
    case 0:
        return 2;
    case 90:
        return 5;
    case 180:
        return 8;
    default:
        return 11; // 270
    }
}

// Lower is firmer: the winter solstice first, the autumnal equinox last.
int anchor_rank(std::int16_t longitude) {
    switch (longitude) {
    case 270:
        return 0;
    case 0:
        return 1;
    case 90:
        return 2;
    default:
        return 3; // 180
    }
}

// Months from anchor a's month to anchor b's: 1..12.
std::ptrdiff_t months_between(const anchor& a, const anchor& b) {
    const int d = ((anchor_month(b.longitude) - anchor_month(a.longitude)) % 12 + 12) % 12;
    return d == 0 ? 12 : d;
}

std::ptrdiff_t lunations_between(const anchor& a, const anchor& b) {
    return static_cast<std::ptrdiff_t>(b.lunation) - static_cast<std::ptrdiff_t>(a.lunation);
}

} // namespace

month_list number_lunations(std::span<const std::int32_t> new_moons,
                            std::span<const principal_term> terms) {
    month_list list;
    if (new_moons.empty()) {
        return list;
    }
    const std::size_t lunations = new_moons.size() - 1;
    list.months.resize(new_moons.size());
    for (std::size_t i = 0; i < new_moons.size(); ++i) {
        list.months[i].first_day = new_moons[i];
    }

    // (1) Terms into lunations; the anchors.
    std::vector<bool> has_term(lunations, false);
    std::vector<anchor> anchors;
    std::size_t at = 0;
    for (const principal_term& term : terms) {
        if (term.jdn < new_moons.front() || term.jdn >= new_moons.back()) {
            continue;
        }
        while (at + 1 < new_moons.size() && new_moons[at + 1] <= term.jdn) {
            ++at;
        }
        has_term[at] = true;
        if (term.longitude % 90 == 0 && (anchors.empty() || anchors.back().lunation != at)) {
            anchors.push_back({at, term.longitude});
        }
    }

    // (2) Conflicts: drop the lower-ranked anchor of a pair too close.
    for (bool again = true; again;) {
        again = false;
        for (std::size_t k = 0; k + 1 < anchors.size(); ++k) {
            const anchor& a = anchors[k];
            const anchor& b = anchors[k + 1];
            if (lunations_between(a, b) >= months_between(a, b)) {
                continue;
            }
            const bool drop_a = anchor_rank(a.longitude) > anchor_rank(b.longitude);
            const anchor& gone = drop_a ? a : b;
            const anchor& kept = drop_a ? b : a;
            list.dropped.push_back(
                {new_moons[gone.lunation], gone.longitude, new_moons[kept.lunation]});
            anchors.erase(anchors.begin() + static_cast<std::ptrdiff_t>(drop_a ? k : k + 1));
            again = true;
            break;
        }
    }

    // (3) The stretches.
    for (const anchor& a : anchors) {
        list.months[a.lunation].mm = anchor_month(a.longitude);
    }
    for (std::size_t k = 0; k + 1 < anchors.size(); ++k) {
        const anchor& a = anchors[k];
        const anchor& b = anchors[k + 1];
        std::ptrdiff_t spare = lunations_between(a, b) - months_between(a, b);
        const auto termless = std::count_if(
            has_term.begin() + static_cast<std::ptrdiff_t>(a.lunation) + 1,
            has_term.begin() + static_cast<std::ptrdiff_t>(b.lunation), [](bool t) { return !t; });
        if (spare > termless) {
            ++list.unreadable_stretches; // its lunations stay unnumbered
            continue;
        }
        std::int16_t mm = anchor_month(a.longitude);
        for (std::size_t j = a.lunation + 1; j < b.lunation; ++j) {
            if (spare > 0 && !has_term[j]) {
                list.months[j] = {new_moons[j], mm, 'Y'};
                --spare;
            } else {
                mm = static_cast<std::int16_t>(mm % 12 + 1);
                list.months[j] = {new_moons[j], mm, 'N'};
            }
        }
    }
    return list;
}

const lunar_month* month_of_day(const month_list& list, std::int32_t jdn) {
    const auto next =
        std::upper_bound(list.months.begin(), list.months.end(), jdn,
                         [](std::int32_t day, const lunar_month& m) { return day < m.first_day; });
    return next == list.months.begin() ? nullptr : &*(next - 1);
}

} // namespace zarimek::current
