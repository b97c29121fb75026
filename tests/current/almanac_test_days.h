// almanac_test_days.h -- what the almanac's tests share: the range of days,
// a day's almanac, every day's almanac built once for the test program,
// and the names decoded from Shift-JIS.
#pragma once

#include "current/almanac.h"
#include "current/current.h"
#include "text/cp932.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zarimek::current::test_days {

inline const std::int32_t kFirst = civil::to_jdn({kFirstYear, 1, 1});
inline const std::int32_t kLast = civil::to_jdn({kLastYear, 12, 31});

// "2026-3-20", for failure messages.
inline std::string text_of(std::int32_t jdn) {
    const civil::date d = civil::from_jdn(jdn);
    return std::to_string(d.year) + "-" + std::to_string(d.month) + "-" + std::to_string(d.day);
}

// The names of the bits set, in bit order.
inline std::vector<std::string> names_of(unsigned bits, int count, const char* (*name)(int)) {
    std::vector<std::string> names;
    for (int i = 0; i < count; ++i) {
        if ((bits >> i) & 1u) {
            names.push_back(std::string(name(i)));
        }
    }
    return names;
}

// The almanac of a date (a failure outside the range).
inline day_almanac on(int y, int m, int d) {
    const auto a = almanac_of(civil::to_jdn({y, m, d}));
    EXPECT_TRUE(a.has_value()) << y << "-" << m << "-" << d;
    return a.value_or(day_almanac{});
}

// The almanac of every day, once for the whole test program.
inline const std::vector<day_almanac>& all_days() {
    static const std::vector<day_almanac> days = [] {
        std::vector<day_almanac> v;
        for (std::int32_t d = kFirst; d <= kLast; ++d) {
            v.push_back(almanac_of(d).value());
        }
        return v;
    }();
    return days;
}

inline const day_almanac& at(std::int32_t jdn) {
    return all_days()[static_cast<std::size_t>(jdn - kFirst)];
}

} // namespace zarimek::current::test_days
