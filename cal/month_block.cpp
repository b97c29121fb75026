// month_block.cpp -- compact month blocks, set in rows.
//
// A line of a block is put together from pieces of known width (a Japanese
// character is two terminal columns, an ASCII one one), so padding never has
// to measure a text that holds colour escapes.
#include "month_block.h"

#include "colour.h"
#include "day_text.h"

#include "text/utf8.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <string_view>

namespace zarimek::cal {
namespace {

// Terminal columns of a plain UTF-8 text: one for ASCII, two for the
// Japanese characters these views use (all of three bytes).
int columns(std::string_view text) {
    int width = 0;
    for (std::size_t i = 0; i < text.size();) {
        const text::utf8_unit u = text::next_utf8(text, i);
        width += u.bytes == 1 ? 1 : 2;
        i += u.bytes;
    }
    return width;
}

// Text under construction with the columns it takes on screen. The two differ as soon as escapes
// or Japanese characters are added, so text.size() must not be used for layout.
struct line {
    std::string text;
    int width = 0;

    void add(std::string_view s) { add(s, columns(s)); }

    // The caller vouches for `cols`. Escapes go in with 0, so they lengthen the text without
    // shifting what follows.
    void add(std::string_view s, int cols) {
        text.append(s);
        width += cols;
    }
    // Pads only to the right and never cuts: a line already at or past `cols` stays as it is.
    void pad_to(int cols) {
        if (width < cols) {
            text.append(static_cast<std::size_t>(cols - width), ' ');
            width = cols;
        }
    }
};

std::string two_digits(int n) {
    char text[8];
    std::snprintf(text, sizeof text, "%2d", n);
    return text;
}

// The escape that starts a day number's style, or "" for none.
std::string day_style(const day_record& d, bool today, bool colour) {
    if (!colour) {
        return "";
    }
    // Today's reverse is appended after the day's colour, so both apply. It also makes the result
    // non-empty on a day without a colour, which is what tells block() to write colour_off.
    std::string on(colour_on(d.weekday, d.holiday));
    if (today) {
        on += reverse_on;
    }
    return on;
}

// A block: its title, heads and weeks, and below them its lunisolar dates.
struct month_block {
    // Kept apart so that month_blocks can start the footers of neighbouring months on the same
    // line.
    std::vector<line> grid;
    std::vector<line> footer;
};

month_block block(const month_record& days, const block_style& style) {
    month_block result;
    std::vector<line>& out = result.grid;
    line title;
    const std::string text =
        (style.with_year ? std::to_string(days.yyyy) + "年" : "") + std::to_string(days.mm) + "月";
    title.pad_to((block_width - columns(text)) / 2);
    title.add(text);
    out.push_back(title);

    // Column c holds the weekday (c + first) % 7, 0 Sunday.
    const int first = style.monday ? 1 : 0;
    line head;
    for (std::size_t c = 0; c < weekday_heads.size(); ++c) {
        const std::size_t i = (c + static_cast<std::size_t>(first)) % weekday_heads.size();
        if (c > 0) {
            head.add(" ", 1);
        }
        const std::string_view on = style.colour ? colour_on(static_cast<int>(i)) : "";
        head.add(on, 0);
        head.add(weekday_heads[i], 2);
        head.add(on.empty() ? "" : colour_off, 0);
    }
    out.push_back(head);

    const std::size_t count = static_cast<std::size_t>(days.length);
    std::size_t next = 0;
    while (next < count) {
        std::array<line, 3> week; // day, rokuyo, lunisolar day
        for (int column = 0; column < 7; ++column) {
            for (line& l : week) {
                l.pad_to(column * 3);
            }
            if (next >= count || days.days[next].weekday != (column + first) % 7) {
                continue;
            }
            const day_record& d = days.days[next++];
            const bool is_today = style.today.year == days.yyyy && style.today.month == days.mm &&
                                  style.today.day == d.dd;
            const std::string on = day_style(d, is_today, style.colour);
            week[0].add(on, 0);
            week[0].add(two_digits(d.dd), 2);
            week[0].add(on.empty() ? "" : colour_off, 0);
            if (d.dated) {
                week[1].add(rokuyo_letter(d.rokuyo), 2);
                week[2].add(two_digits(d.lunar_day), 2);
            }
        }
        out.insert(out.end(), week.begin(), week.end());
    }

    bool first_dated = true;
    for (const day_record& d : days) {
        if (!d.dated || (!first_dated && d.lunar_day != 1)) {
            continue;
        }
        first_dated = false;
        line l;
        l.add(two_digits(d.dd) + "日 旧" + lunar_date(d));
        result.footer.push_back(l);
    }
    return result;
}

void trim_and_end(std::string& text) {
    // Leaves `width` out of step with the text, so this is done only once a line is complete.
    while (!text.empty() && text.back() == ' ') {
        text.pop_back();
    }
    text.push_back('\n');
}

} // namespace

std::string month_blocks(const std::vector<month_record>& months, int per_row,
                         const block_style& style) {
    std::string out;
    for (std::size_t start = 0; start < months.size(); start += static_cast<std::size_t>(per_row)) {
        const std::size_t end = std::min(months.size(), start + static_cast<std::size_t>(per_row));
        std::vector<month_block> blocks;
        std::string holidays;
        for (std::size_t i = start; i < end; ++i) {
            const month_record& days = months[i];
            for (const day_record& d : days) {
                if (d.holiday_name != nullptr) {
                    holidays += std::to_string(days.mm) + "月" + std::to_string(d.dd) + "日 " +
                                holiday_shown(d) + "\n";
                }
            }
            blocks.push_back(block(days, style));
        }
        // The footers of a row start on one line, under the tallest grid.
        std::size_t grid_height = 0;
        std::size_t footer_height = 0;
        for (const month_block& b : blocks) {
            grid_height = std::max(grid_height, b.grid.size());
            footer_height = std::max(footer_height, b.footer.size());
        }
        if (start > 0) {
            out += "\n";
        }
        for (std::size_t row = 0; row < grid_height + footer_height; ++row) {
            line joined;
            for (std::size_t b = 0; b < blocks.size(); ++b) {
                joined.pad_to(static_cast<int>(b) * (block_width + block_gap));
                const std::vector<line>& part =
                    row < grid_height ? blocks[b].grid : blocks[b].footer;
                const std::size_t at = row < grid_height ? row : row - grid_height;
                if (at < part.size()) {
                    joined.add(part[at].text, part[at].width);
                }
            }
            trim_and_end(joined.text);
            out += joined.text;
        }
        out += holidays;
    }
    return out;
}

} // namespace zarimek::cal
