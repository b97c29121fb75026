// The print library on its own: fixtures of printed months drawn onto an
// image surface and read back, and the writers' files.
#include "print/draw.h"
#include "print/file_set.h"
#include "print/print.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <cerrno>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zarimek::print {
namespace {

// --- the paper and the layout ---------------------------------------------------

TEST(Paper, SizesInPointsLandscapeUnlessPortrait) {
    // Sides are listed short first, in points of 1/72 inch: A4's 210 mm is 210 / 25.4 * 72 =
    // 595.276, and letter's 8.5 inches are 612. Landscape must give the long side as the width.
    struct row {
        paper size;
        double short_side; // points
        double long_side;
    };
    const row rows[] = {{paper::a4, 595.276, 841.890},
                        {paper::a3, 841.890, 1190.551},
                        {paper::letter, 612.0, 792.0}};
    for (const row& r : rows) {
        const page_size landscape = size_of(r.size, false);
        const page_size portrait = size_of(r.size, true);
        EXPECT_NEAR(landscape.width, r.long_side, 0.001);
        EXPECT_NEAR(landscape.height, r.short_side, 0.001);
        EXPECT_NEAR(portrait.width, r.short_side, 0.001);
        EXPECT_NEAR(portrait.height, r.long_side, 0.001);
    }
    // Starts as a3, which neither lookup below yields, so the comparisons show that paper_named
    // really wrote its result.
    paper size = paper::a3;
    EXPECT_TRUE(paper_named("letter", size));
    EXPECT_EQ(size, paper::letter);
    EXPECT_TRUE(paper_named("a4", size));
    EXPECT_EQ(size, paper::a4);
    // A name must match exactly: upper case, an unknown paper, an empty name and a trailing blank
    // are each refused.
    for (const char* bad : {"A4", "b5", "", "a4 "}) {
        EXPECT_FALSE(paper_named(bad, size)) << bad;
    }
}

// Every paper, both ways, 4 to 6 weeks: the type is at least A4's, the
// cells tile the grid, the bands stack inside the page without overlap, and
// a cell of a six-week month holds the day number and three lines of notes.
TEST(Layout, LegibleAndInsideThePageForEveryPaper) {
    for (const paper size : {paper::a4, paper::a3, paper::letter}) {
        for (const bool portrait : {false, true}) {
            for (int weeks = 4; weeks <= 6; ++weeks) {
                const page_layout l = layout_of({size, portrait, 150}, weeks);
                SCOPED_TRACE(std::to_string(static_cast<int>(size)) +
                             (portrait ? " portrait " : " landscape ") + std::to_string(weeks));
                EXPECT_GE(l.type.number, 24);
                EXPECT_GE(l.type.note, 9);
                EXPECT_GT(l.title.y, 0);
                // A band starts exactly where the one above it ends; the tolerance covers only the
                // rounding of the sums.
                EXPECT_NEAR(l.heads.y, l.title.y + l.title.height, 1e-9);
                EXPECT_NEAR(l.grid.y, l.heads.y + l.heads.height, 1e-9);
                EXPECT_NEAR(l.foot.y, l.grid.y + l.grid.height, 1e-9);
                EXPECT_LT(l.foot.y + l.foot.height, l.page.height);
                EXPECT_LT(l.grid.x + l.grid.width, l.page.width);
                // Rows and columns count from 0, so this is the bottom right cell. Its outer edges
                // meet the grid's only if the cell sizes divide the grid by this number of weeks.
                const box last = cell_box(l, weeks - 1, 6);
                EXPECT_NEAR(last.x + last.width, l.grid.x + l.grid.width, 1e-6);
                EXPECT_NEAR(last.y + last.height, l.grid.y + l.grid.height, 1e-6);
                // With the minimum sizes of 24 and 9 points this asks for 24 * 1.2 + 3 * 9 * 1.3 =
                // 63.9 points: one line for the number at 1.2 times its size, three for the notes
                // at 1.3.
                EXPECT_GE(l.cell_height, l.type.number * 1.2 + 3 * l.type.note * 1.3);
                // Room for about seven full-width characters, which are roughly as wide as the
                // type size: 63 points at a note size of 9.
                EXPECT_GE(l.cell_width, 7 * l.type.note);
            }
        }
    }
    // A3 grows the type by the ratio of the papers.
    EXPECT_NEAR(layout_of({paper::a3, false, 150}, 6).type.number, 24 * std::sqrt(2.0), 0.01);
    // Letter is wider than A4 but shorter (792 points against 841.890), so scaling by the height
    // would push the notes below 9. The size must stay at the minimum.
    EXPECT_EQ(layout_of({paper::letter, true, 150}, 6).type.note, 9);
}

// --- the drawing read back -------------------------------------------------------

struct image {
    // Owned by the image, whose destructor drops the one reference. Hand an image on by unique_ptr
    // or by reference; a copy would release the same surface again.
    cairo_surface_t* surface = nullptr;
    double scale = 1; // pixels per point
    ~image() { cairo_surface_destroy(surface); }
    // 0xRRGGBB at a pixel
    unsigned pixel(int x, int y) const {
        const unsigned char* data = cairo_image_surface_get_data(surface);
        // The stride is in bytes and may exceed four times the width, so the row's address is
        // worked out on the byte pointer before the cast to 32-bit pixels.
        const int stride = cairo_image_surface_get_stride(surface);
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + y * stride);
        // In CAIRO_FORMAT_RGB24 the top byte of a pixel is unused and may hold anything; the mask
        // keeps it out of comparisons with 0 or 0xFFFFFF.
        return row[x] & 0xFFFFFFu;
    }
};

// The month drawn as on paper at `dpi`.
std::unique_ptr<image> drawn(const printed_month& month, const page_setup& setup,
                             std::vector<text_run>* runs_out = nullptr) {
    auto out = std::make_unique<image>();
    const page_size page = size_of(setup.size, setup.portrait);
    // At 150 dpi this is 2.083 pixels per point. It stays in the image because inks_in needs it to
    // turn layout boxes into pixels.
    out->scale = setup.dpi / 72.0;
    // Cairo takes whole pixels, so the size is rounded: A4 landscape at 72 dpi becomes 842 by 595.
    out->surface = cairo_image_surface_create(
        CAIRO_FORMAT_RGB24, static_cast<int>(std::lround(page.width * out->scale)),
        static_cast<int>(std::lround(page.height * out->scale)));
    cairo_t* cr = cairo_create(out->surface);
    // From here on the drawing is in points, the unit of the layout, whatever the resolution.
    cairo_scale(cr, out->scale, out->scale);
    std::vector<text_run> runs;
    // The layout takes its number of rows from the month. A test that looks up cells afterwards
    // must call layout_of with the same setup and the same number of weeks, or its boxes miss the
    // drawn cells.
    draw_month(cr, layout_of(setup, static_cast<int>(month.weeks.size())), month, runs);
    cairo_destroy(cr);
    // Pending drawing has to be finished before the pixels are read straight from memory, as
    // image::pixel does.
    cairo_surface_flush(out->surface);
    if (runs_out != nullptr) {
        *runs_out = runs;
    }
    return out;
}

// What the saturated pixels of a box are: red, blue, and dark neutral ones.
struct inks {
    int red = 0;
    int blue = 0;
    int black = 0;
    int grey = 0;
};

// Counts the pixels of a box, given in points, by kind of ink. Pixels that fit no class, such as
// white paper and most blended edges, are left out, so the counts serve for comparing with a
// threshold and not as an area.
inks inks_in(const image& img, const box& b) {
    inks n;
    // The box is drawn in by two pixels on each side, which keeps lines along its border and the
    // neighbouring cell's edge out of the counts.
    const int x0 = static_cast<int>(b.x * img.scale) + 2;
    const int y0 = static_cast<int>(b.y * img.scale) + 2;
    const int x1 = static_cast<int>((b.x + b.width) * img.scale) - 2;
    const int y1 = static_cast<int>((b.y + b.height) * img.scale) - 2;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            const unsigned p = img.pixel(x, y);
            // Red needs no mask, as image::pixel has already cleared the byte above it.
            const int r = static_cast<int>(p >> 16), g = static_cast<int>((p >> 8) & 0xFF),
                      bl = static_cast<int>(p & 0xFF);
            // Only nearly pure colours count. Full red (255, 0, 0) does; the same red half blended
            // with white, about (255, 128, 128), falls into no class.
            if (r > 200 && g < 60 && bl < 60) {
                ++n.red;
            } else if (bl > 200 && r < 60 && g < 60) {
                ++n.blue;
            } else if (r < 60 && g < 60 && bl < 60) {
                ++n.black;
            } else if (std::abs(r - g) < 8 && std::abs(g - bl) < 8 && r > 130 && r < 170) {
                // Neutral and of middle brightness. The half-covered edge of a black glyph can
                // land here as well, so a grey count alone does not prove grey ink.
                ++n.grey;
            }
        }
    }
    return n;
}

// Gives the cell a rokuyo and an old date along with its number, so that a day has several texts
// in its colour. Both are the same for any day, as the tests compare texts and colours and not the
// calendar.
printed_cell day_cell(int day, ink colour) {
    printed_cell c;
    c.day = day;
    c.colour = colour;
    c.rokuyo = "大安";
    c.lunisolar = "旧11/8";
    return c;
}

// A week: Sunday red, a holiday (Monday) red with its name, three black
// weekdays, Friday grey (a neighbouring month's), Saturday blue.
printed_month fixture() {
    printed_month m;
    m.title = "2026年12月";
    m.subtitle = "令和8年 · 旧10月–11月";
    m.heads = {"日", "月", "火", "水", "木", "金", "土"};
    // A head takes the colour of its weekday alone: Monday's is black although the Monday below it
    // is a holiday in red.
    m.head_colours = {ink::red,   ink::black, ink::black, ink::black,
                      ink::black, ink::black, ink::blue};
    m.foot = "rules: current";
    std::array<printed_cell, 7> week = {day_cell(20, ink::red),   day_cell(21, ink::red),
                                        day_cell(22, ink::black), day_cell(23, ink::black),
                                        day_cell(24, ink::black), day_cell(1, ink::grey),
                                        day_cell(26, ink::blue)};
    // The index is the column, 0 being Sunday. The extras sit in different cells, so a test can
    // find a holiday, a note or a moon by its column.
    week[1].holiday = "振替休日";
    week[2].notes = {"冬至 09:50"};
    week[3].moon = moon_phase::full_moon;
    week[3].moon_text = "満月 10:28";
    // One filled week and four of default cells, five rows in all; the tests that use the fixture
    // unchanged pass 5 to layout_of for this reason.
    m.weeks = {week, {}, {}, {}, {}};
    return m;
}

TEST(Drawing, CellsCarryTheirColours) {
    for (const bool portrait : {false, true}) {
        const page_setup setup{paper::a4, portrait, 150};
        const printed_month m = fixture();
        const std::unique_ptr<image> img = drawn(m, setup);
        const page_layout l = layout_of(setup, 5);
        SCOPED_TRACE(portrait ? "portrait" : "landscape");
        for (int c = 0; c < 7; ++c) {
            const inks n = inks_in(*img, cell_box(l, 0, c));
            const ink want = m.weeks[0][static_cast<std::size_t>(c)].colour;
            SCOPED_TRACE(c);
            // Compared as two truth values, so the test fails both when the wanted ink is missing
            // and when a foreign one appears. Up to 20 stray pixels are tolerated.
            EXPECT_EQ(n.red > 20, want == ink::red);
            EXPECT_EQ(n.blue > 20, want == ink::blue);
            if (want == ink::grey) { // (anti-aliased black has grey edges too)
                EXPECT_GT(n.grey, 20);
            }
            // Black only where black is drawn: the weekdays' texts and the
            // notes; a coloured day has none.
            EXPECT_EQ(n.black > 20, want == ink::black);
        }
        // The empty weeks stay empty.
        for (int c = 0; c < 7; ++c) {
            // A new cairo image surface is zeroed, which reads as black, so this also requires
            // draw_month to paint the paper before anything else.
            const inks n = inks_in(*img, cell_box(l, 1, c));
            EXPECT_EQ(n.red + n.blue + n.black + n.grey, 0);
        }
        // The heads: Sunday red, Saturday blue.
        box sunday = l.heads;
        // The band of heads spans the whole grid; cut to one cell's width it is Sunday's head, and
        // six widths further right begins Saturday's.
        sunday.width = l.cell_width;
        box saturday = sunday;
        saturday.x += 6 * l.cell_width;
        // A lower threshold than for a day cell, as a head holds a single character in the
        // fixture.
        EXPECT_GT(inks_in(*img, sunday).red, 5);
        EXPECT_GT(inks_in(*img, saturday).blue, 5);
    }
}

TEST(Drawing, EveryTextIsDrawnAtTheSizeOfItsKind) {
    std::vector<text_run> runs;
    const page_setup setup{paper::a4, false, 72};
    // The image is dropped at once; this test reads the recorded runs, whose positions and sizes
    // are compared with the layout in points.
    drawn(fixture(), setup, &runs);
    const page_layout l = layout_of(setup, 5);
    // A set, because a text such as 大安 is drawn in seven cells and only its presence is asked for.
    std::set<std::string> texts;
    for (const text_run& r : runs) {
        texts.insert(r.text);
        // The foot's type is the smallest permitted, so no text of the page may fall below it.
        EXPECT_GE(r.size, l.type.foot) << r.text;
        EXPECT_GT(r.x, 0) << r.text;
        EXPECT_LT(r.x, l.page.width) << r.text;
        if (r.text == "20" || r.text == "26") {
            EXPECT_EQ(r.size, l.type.number);
            EXPECT_EQ(r.family, title_family);
        }
        if (r.text == "大安" || r.text == "振替休日" || r.text == "冬至 09:50") {
            EXPECT_GE(r.size, 9);
        }
        if (r.text == "振替休日") {
            EXPECT_EQ(r.fill, "#ff0000");
        }
        if (r.text == "26") {
            EXPECT_EQ(r.fill, "#0000ff");
        }
    }
    for (const char* want :
         {"2026年12月", "令和8年 · 旧10月–11月", "日", "土", "20", "21", "26", "1", "大安",
          "旧11/8", "振替休日", "冬至 09:50", "満月 10:28", "rules: current"}) {
        EXPECT_TRUE(texts.count(want)) << want;
    }
}

// More notes than a cell holds: they share the last line that fits, and
// nothing is drawn below the cell.
TEST(Drawing, NotesBeyondTheRoomShareTheLastLine) {
    printed_month m = fixture();
    // Six rows share the grid's height here, which leaves the busy cell the least room for its
    // notes. The added week is empty.
    m.weeks.resize(6);
    printed_cell& busy = m.weeks[0][2];
    busy.notes = {"一", "二", "三", "四", "五", "六"};
    busy.moon = moon_phase::new_moon;
    busy.moon_text = "新月 01:00";
    std::vector<text_run> runs;
    const page_setup setup{paper::a4, false, 72};
    drawn(m, setup, &runs);
    const page_layout l = layout_of(setup, 6);
    const box cell = cell_box(l, 0, 2);
    int lines = 0;
    bool shared = false;
    for (const text_run& r : runs) {
        // Picks the busy cell's runs by column and note size, which leaves out the day number.
        // There is no lower bound on purpose of the next check: the weeks below are empty, so a
        // note that spills out of the cell is still caught.
        if (r.x >= cell.x && r.x < cell.x + cell.width && r.y > cell.y && r.size == l.type.note) {
            EXPECT_LT(r.y, cell.y + cell.height) << r.text;
            ++lines;
            // At most three lines are left for six notes, so the fifth can show up only on a line
            // it shares with others. Finding it proves that notes beyond the room are joined and
            // not dropped.
            shared = shared || r.text.find("五") != std::string::npos;
        }
    }
    EXPECT_TRUE(shared);
    // rokuyo, the old date, the notes' lines that fit, the moon
    EXPECT_LE(lines, 2 + 3 + 1);
    // Rokuyo and old date make two, the moon's text one, and the notes take two or three lines:
    // five or six runs in total.
    EXPECT_GE(lines, 2 + 2 + 1);
}

// A note wider than the cell breaks at its spaces into lines that fit.
TEST(Drawing, AWideNoteBreaksAtItsSpaces) {
    printed_month m = fixture();
    m.weeks[0][3].notes = {"一粒万倍日 天赦日 甲子の日 不成就日"};
    // Switched off so that the moon's text does not end up among the runs joined below; moon_text
    // itself stays set.
    m.weeks[0][3].moon = moon_phase::none;
    std::vector<text_run> runs;
    const page_setup setup{paper::a4, true, 72}; // portrait: narrow cells
    drawn(m, setup, &runs);
    const page_layout l = layout_of(setup, 5);
    const box cell = cell_box(l, 0, 3);
    std::string joined;
    int lines = 0;
    for (const text_run& r : runs) {
        // Chosen by height this time: what lies within the number's height from the cell's top is
        // skipped, and the rokuyo and the old date have to be there for the joined text to match.
        if (r.x >= cell.x && r.x < cell.x + cell.width && r.y > cell.y + l.type.number) {
            // Joining with single blanks restores the note only if it was broken at its spaces, in
            // order and without losing a word.
            joined += (joined.empty() ? "" : " ") + r.text;
            ++lines;
        }
    }
    EXPECT_EQ(joined, "一粒万倍日 天赦日 甲子の日 不成就日");
    // The note has 16 full-width characters, about 144 points at size 9, while a seventh of the A4
    // portrait width is 85 points. One line cannot hold it.
    EXPECT_GE(lines, 2);
}

// The discs: sampled left and right of the centre and at it.
TEST(Drawing, MoonDiscs) {
    struct row {
        moon_phase phase;
        bool left_dark;
        bool right_dark;
    };
    // The quarters are drawn as seen from the northern hemisphere: the first is lit on the right,
    // the last on the left.
    const row rows[] = {{moon_phase::new_moon, true, true},
                        {moon_phase::first_quarter, true, false},
                        {moon_phase::full_moon, false, false},
                        {moon_phase::last_quarter, false, true}};
    for (const row& r : rows) {
        image img;
        img.surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 40, 40);
        cairo_t* cr = cairo_create(img.surface);
        // The fresh surface is black, so without this white ground the lit half and the corner
        // would read as dark.
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_paint(cr);
        draw_moon_disc(cr, 20, 20, 15, r.phase);
        cairo_destroy(cr);
        cairo_surface_flush(img.surface);
        // Exactly black; a blended edge pixel does not count as dark.
        const auto dark = [&img](int x, int y) { return img.pixel(x, y) == 0; };
        // The samples lie 8 pixels either side of the centre, well inside the radius of 15 and
        // clear of the line that divides a quarter moon.
        EXPECT_EQ(dark(12, 20), r.left_dark) << static_cast<int>(r.phase);
        EXPECT_EQ(dark(28, 20), r.right_dark) << static_cast<int>(r.phase);
        // The circle's top is at y = 20 - 15 = 5. The outline may cover that row only partly, so
        // either of the two rows may be the fully black one.
        EXPECT_TRUE(dark(20, 5) || dark(20, 6)) << "the outline"; // top of the circle
        EXPECT_EQ(img.pixel(1, 1), 0xFFFFFFu) << "outside the disc";
    }
}

// --- the SVG's texts --------------------------------------------------------------

TEST(SvgTexts, LayerBeforeTheEndEscaped) {
    // The values are the text, x, y, size, family and fill, in that order. The second text holds
    // the four characters that must be escaped in XML.
    const std::vector<text_run> runs = {{"大安", 10, 20.5, 9, "IPAMincho", "#ff0000"},
                                        {"a<b & \"c\">", 1, 2, 3, "IPAGothic", "#000000"}};
    // The layer goes in just before the closing tag and whatever follows that tag, here a newline,
    // is kept. Numbers are written with two decimals, so 20.5 becomes 20.50.
    const std::string svg = svg_with_texts("<svg><g>x</g></svg>\n", runs);
    EXPECT_EQ(svg, "<svg><g>x</g><g fill-opacity=\"0\">\n"
                   "<text x=\"10.00\" y=\"20.50\" font-family=\"IPAMincho\" font-size=\"9.00\" "
                   "fill=\"#ff0000\">大安</text>\n"
                   "<text x=\"1.00\" y=\"2.00\" font-family=\"IPAGothic\" font-size=\"3.00\" "
                   "fill=\"#000000\">a&lt;b &amp; &quot;c&quot;&gt;</text>\n"
                   "</g>\n</svg>\n");
    // Without a closing svg tag there is no place for the layer, and the input comes back
    // unchanged.
    EXPECT_EQ(svg_with_texts("not svg", runs), "not svg");
}

// --- the files ----------------------------------------------------------------------

struct folder {
    std::string path;
    folder() {
        // mkdtemp replaces the X's in place, so the name must be a writable array and not a
        // pointer to a literal.
        char name[] = "/tmp/test-print-XXXXXX";
        path = mkdtemp(name);
    }
    // Runs when a failed ASSERT leaves the test early too, so no folder is left in /tmp.
    ~folder() { std::filesystem::remove_all(path); }
    // The iterator skips only the entries for the folder itself and its parent. Hidden files are
    // listed, which is how the tests notice a temporary file left behind.
    std::set<std::string> names() const {
        std::set<std::string> out;
        for (const auto& entry : std::filesystem::directory_iterator(path)) {
            out.insert(entry.path().filename().string());
        }
        return out;
    }
};

// write_months of the months into the paths: its error, "" when done.
std::string write(page_format format, const std::vector<printed_month>& months,
                  const std::vector<std::string>& paths, const page_setup& setup) {
    print_job job;
    job.format = format;
    job.setup = setup;
    job.title = "t";
    job.creator = "c";
    // The months are fetched one by one through the callback, which gives out copies. It refers to
    // the caller's vector, which outlives this call.
    return write_months(
               job, months.size(), [&](std::size_t i) { return months[i]; }, paths)
        .error;
}

std::string head_of(const std::string& path, std::size_t n) {
    std::ifstream in(path, std::ios::binary);
    std::string bytes(n, '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(n));
    // Cut to what was really read: a shorter file gives fewer bytes and one that cannot be opened
    // gives an empty string.
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    return bytes;
}

TEST(Files, EachFormatWritesItsKindOfFile) {
    const folder dir;
    const std::vector<printed_month> months = {fixture(), fixture()};
    const page_setup setup{paper::a4, false, 50};
    // A PDF takes one path for both months, while PNG and SVG need a path per month.
    const std::vector<std::string> pdf = {dir.path + "/a.pdf"};
    EXPECT_EQ(write(page_format::pdf, months, pdf, setup), "");
    EXPECT_EQ(head_of(pdf[0], 5), "%PDF-");
    const std::vector<std::string> png = {dir.path + "/1.png", dir.path + "/2.png"};
    EXPECT_EQ(write(page_format::png, months, png, setup), "");
    EXPECT_EQ(head_of(png[1], 8), "\x89PNG\r\n\x1a\n");
    const std::vector<std::string> svg = {dir.path + "/1.svg", dir.path + "/2.svg"};
    EXPECT_EQ(write(page_format::svg, months, svg, setup), "");
    EXPECT_EQ(head_of(svg[0], 5), "<?xml");
    EXPECT_EQ(dir.names(), (std::set<std::string>{"a.pdf", "1.png", "2.png", "1.svg", "2.svg"}));
    // The mode of a new file, not mkstemp's 0600.
    struct stat st {};
    ASSERT_EQ(stat(pdf[0].c_str(), &st), 0);
    // The mask can be read only by setting it, so it is put back at once. With a mask of 022 the
    // expected mode is 0644.
    const mode_t mask = umask(0);
    umask(mask);
    EXPECT_EQ(st.st_mode & 0777, 0666 & ~mask);
}

// A failure at any file leaves none of them, and no temporary file.
TEST(Files, AFailureLeavesNothingBehind) {
    const folder dir;
    const std::vector<printed_month> months = {fixture(), fixture(), fixture()};
    const page_setup setup{paper::a4, false, 50};
    std::filesystem::create_directory(dir.path + "/taken.png"); // a folder in the way
    struct row {
        std::vector<std::string> paths;
        std::string named;
    };
    // The failing path is in turn the second, in a folder that does not exist, the third, which is
    // itself a folder, and the third again, ending in a slash and so naming no file. The paths
    // before it could be written, and must still vanish.
    const std::vector<row> rows = {
        {{dir.path + "/1.png", dir.path + "/none/2.png", dir.path + "/3.png"}, "/none/2.png"},
        {{dir.path + "/1.png", dir.path + "/2.png", dir.path + "/taken.png"}, "/taken.png"},
        {{dir.path + "/1.png", dir.path + "/2.png", dir.path + "/"}, "/"},
    };
    for (const row& r : rows) {
        const std::string error = write(page_format::png, months, r.paths, setup);
        EXPECT_NE(error.find("cannot write " + dir.path + r.named), std::string::npos) << error;
        // The message must stay on a single line.
        EXPECT_EQ(error.find('\n'), std::string::npos);
        EXPECT_EQ(dir.names(), std::set<std::string>{"taken.png"}) << error;
    }
    const std::vector<std::string> pdf = {dir.path + "/taken.png"};
    EXPECT_NE(write(page_format::pdf, months, pdf, setup), "");
    EXPECT_EQ(dir.names(), std::set<std::string>{"taken.png"});
    // Two names for one PDF, none for a PNG.
    EXPECT_NE(write(page_format::pdf, months, std::vector<std::string>{"a", "b"}, setup), "");
    EXPECT_NE(write(page_format::png, months, {}, setup), "");
    EXPECT_EQ(dir.names(), std::set<std::string>{"taken.png"});
}

TEST(Files, AStagedFileAppearsOnlyWhenCommitted) {
    const folder dir;
    {
        file_set f;
        ASSERT_TRUE(f.open(dir.path + "/x.bin")) << f.error();
        EXPECT_TRUE(f.write("abc", 3));
        EXPECT_TRUE(f.close());
        // Closing ends the writing but does not publish the file: the final name must not exist
        // before commit.
        EXPECT_EQ(dir.names().count("x.bin"), 0u);
        EXPECT_EQ(dir.names().size(), 1u); // the hidden temporary file
    }
    // The file_set went out of scope uncommitted, and its temporary file has to go with it.
    EXPECT_TRUE(dir.names().empty());
    {
        file_set f;
        EXPECT_TRUE(f.open(dir.path + "/x.bin"));
        EXPECT_TRUE(f.write("abc", 3));
        // Committed without a close before it, so commit itself must finish the open file.
        EXPECT_TRUE(f.commit());
    }
    EXPECT_EQ(dir.names(), std::set<std::string>{"x.bin"});
    // Ten bytes are asked for and three come back, so the file holds exactly what was written.
    EXPECT_EQ(head_of(dir.path + "/x.bin", 10), "abc");
}

// A write that fails half-way (the file size limit stands in for a full
// disk): the error names the file and its reason, and nothing is left.
TEST(Files, AWriteThatFailsHalfWayLeavesNothing) {
    const folder dir;
    const std::vector<printed_month> months = {fixture(), fixture()};
    const page_setup setup{paper::a4, false, 50};
    struct rlimit before {};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &before), 0);
    // Writing past the limit raises SIGXFSZ, which by default ends the process. Ignored, it lets
    // the write fail with EFBIG instead, so this must precede the lower limit and be undone after
    // the limit is restored.
    void (*const old_handler)(int) = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = before;
    // Only the soft limit is lowered; the hard one stays, so the old value can be set again
    // without privileges.
    small.rlim_cur = 4096; // well below a page of PDF or PNG
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    // Collected now and checked after the limit is restored, since it holds for the whole process
    // and would also hit test output sent to a file.
    std::vector<std::string> errors;
    for (const page_format format : {page_format::pdf, page_format::png, page_format::svg}) {
        const std::vector<std::string> paths =
            format == page_format::pdf ? std::vector<std::string>{dir.path + "/a"}
                                       : std::vector<std::string>{dir.path + "/a", dir.path + "/b"};
        errors.push_back(write(format, months, paths, setup));
    }
    setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, old_handler);
    for (const std::string& error : errors) {
        // The first file already exceeds the limit, so the three formats report the same path,
        // whether they were given one or two.
        EXPECT_EQ(error, "cannot write " + dir.path + "/a: " + std::strerror(EFBIG));
    }
    EXPECT_TRUE(dir.names().empty());
}

} // namespace
} // namespace zarimek::print
