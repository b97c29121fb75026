// nearest_names.cpp -- the edit distance of two names and the known names
// nearest to one.
//
//   edit_distance  a, b: UTF-8 texts (an invalid byte counts as one
//                  character); limit: the characters compared of each.
//                  Returns the Levenshtein distance in characters, O(limit^2).
//   nearest_names  name: what was written; known: every name; most: how many.
#include "nearest_names.h"

#include "text/utf8.h"

#include <algorithm>
#include <numeric>

namespace zarimek::cal {
namespace {

// The characters of a text, at most `limit`; `surplus` counts the rest.
std::vector<char32_t> characters(std::string_view text, std::size_t limit, std::size_t& surplus) {
    std::vector<char32_t> out;
    surplus = 0;
    for (std::size_t pos = 0; pos < text.size();) {
        const text::utf8_unit unit = text::next_utf8(text, pos);
        pos += unit.bytes;
        if (out.size() < limit) {
            out.push_back(unit.code);
        } else {
            ++surplus;
        }
    }
    return out;
}

} // namespace

std::size_t edit_distance(std::string_view a, std::string_view b, std::size_t limit) {
    std::size_t a_surplus = 0;
    std::size_t b_surplus = 0;
    const std::vector<char32_t> x = characters(a, limit, a_surplus);
    const std::vector<char32_t> y = characters(b, limit, b_surplus);
    // One row of the table at a time: row[j] is the distance of x's first
    // i characters to y's first j.
    std::vector<std::size_t> row(y.size() + 1);
    std::iota(row.begin(), row.end(), std::size_t{0});
    for (std::size_t i = 1; i <= x.size(); ++i) {
        std::size_t diagonal = row[0];
        row[0] = i;
        for (std::size_t j = 1; j <= y.size(); ++j) {
            const std::size_t above = row[j];
            row[j] =
                std::min({row[j] + 1, row[j - 1] + 1, diagonal + (x[i - 1] == y[j - 1] ? 0u : 1u)});
            diagonal = above;
        }
    }
    return row[y.size()] + std::max(a_surplus, b_surplus);
}

std::vector<std::string_view>
nearest_names(std::string_view name, std::span<const std::string_view> known, std::size_t most) {
    std::size_t surplus = 0;
    const std::size_t length = characters(name, 24, surplus).size() + surplus;
    struct scored {
        std::size_t distance;
        std::size_t order;
    };
    std::vector<scored> near;
    for (std::size_t k = 0; k < known.size(); ++k) {
        const std::size_t distance = edit_distance(name, known[k]);
        if (distance < length && distance > 0) {
            near.push_back({distance, k});
        }
    }
    std::size_t best = length;
    for (const scored& s : near) {
        best = std::min(best, s.distance);
    }
    std::vector<std::string_view> out;
    for (std::size_t k = 0; k < near.size() && out.size() < most; ++k) {
        if (near[k].distance == best) {
            out.push_back(known[near[k].order]);
        }
    }
    return out;
}

std::string joined(std::span<const std::string_view> names, std::string_view between) {
    std::string out;
    for (const std::string_view name : names) {
        if (!out.empty()) {
            out += between;
        }
        out += name;
    }
    return out;
}

} // namespace zarimek::cal
