// write_months.cpp -- write_months: the months through draw_month onto a
// PDF, SVG or PNG surface of cairo, into the files of a file_set, which
// puts them in place once every one of them is complete.
//
//   pdf   one document, a page a month; cairo embeds the fonts as subsets
//         of the glyphs used; the title, creator and date in its information
//   svg   a document a month in points, with the texts' layer
//         (svg_with_texts)
//   png   an image a month of the page at setup.dpi (pixels = points x
//         dpi / 72, rounded), opaque, white under the drawing, written by
//         libpng for speed (png_file.cpp)
//
// A month is built just before it is drawn and dropped after, and its
// texts are kept only as long as the SVG layer needs them, so a run of
// thousands of pages takes the memory of one.
#include "print/draw.h"
#include "print/file_set.h"

#include <cairo-pdf.h>
#include <cairo-svg.h>

#include <cmath>
#include <memory>

namespace zarimek::print {
namespace {

struct surface_destroy {
    void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};
using surface_ptr = std::unique_ptr<cairo_surface_t, surface_destroy>;

std::string status_error(const std::string& path, cairo_status_t status) {
    return "cannot write " + path + ": " + cairo_status_to_string(status);
}

cairo_status_t to_file_set(void* closure, const unsigned char* data, unsigned int length) {
    return static_cast<file_set*>(closure)->write(data, length) ? CAIRO_STATUS_SUCCESS
                                                                : CAIRO_STATUS_WRITE_ERROR;
}

cairo_status_t append_to_string(void* closure, const unsigned char* data, unsigned int length) {
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}

// The pages drawn so far, and whether the fonts have been judged.
struct drawing {
    const print_job& job;
    write_result result;
    bool fonts_judged = false;

    // One page onto the surface: its status after; false in `go_on` when
    // the run must stop for want of fonts.
    cairo_status_t page(cairo_surface_t* surface, double scale, const printed_month& month,
                        std::vector<text_run>& runs, bool& go_on) {
        cairo_t* cr = cairo_create(surface);
        cairo_scale(cr, scale, scale);
        const int boxes =
            draw_month(cr, layout_of(job.setup, static_cast<int>(month.weeks.size())), month, runs);
        cairo_show_page(cr);
        const cairo_status_t status = cairo_status(cr);
        cairo_destroy(cr);
        go_on = true;
        if (boxes > 0 && !fonts_judged) {
            fonts_judged = true;
            const std::string line =
                "no installed font has the pages' Japanese texts (Debian: fonts-ipafont-gothic "
                "fonts-ipafont-mincho): they would be drawn as boxes";
            if (job.allow_missing_fonts) {
                result.warning = line + "; drawn so as --allow-missing-fonts asks";
            } else {
                result.error = line + "; --allow-missing-fonts writes them so";
                go_on = false;
            }
        }
        return status;
    }
};

void write_pdf(drawing& d, file_set& files, const std::string& path, std::size_t count,
               const month_source& month_of) {
    if (!files.open(path)) {
        return;
    }
    const page_size page = size_of(d.job.setup.size, d.job.setup.portrait);
    const surface_ptr surface(
        cairo_pdf_surface_create_for_stream(to_file_set, &files, page.width, page.height));
    cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_TITLE, d.job.title.c_str());
    cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_CREATOR,
                                   d.job.creator.c_str());
    if (!d.job.date.empty()) {
        cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_CREATE_DATE,
                                       d.job.date.c_str());
    }
    cairo_status_t drawn = CAIRO_STATUS_SUCCESS;
    std::vector<text_run> runs;
    bool go_on = true;
    for (std::size_t i = 0; i < count && go_on && drawn == CAIRO_STATUS_SUCCESS; ++i) {
        drawn = d.page(surface.get(), 1, month_of(i), runs, go_on);
        runs.clear();
    }
    if (!go_on) {
        return;
    }
    cairo_surface_finish(surface.get());
    const cairo_status_t status =
        drawn != CAIRO_STATUS_SUCCESS ? drawn : cairo_surface_status(surface.get());
    if (files.error().empty() && status != CAIRO_STATUS_SUCCESS) {
        d.result.error = status_error(path, status);
    }
}

// The SVG is made in memory first: its texts' layer goes before its end.
void write_svg(drawing& d, file_set& files, const std::string& path, const printed_month& month) {
    const page_size page = size_of(d.job.setup.size, d.job.setup.portrait);
    std::string svg;
    std::vector<text_run> runs;
    cairo_status_t drawn = CAIRO_STATUS_SUCCESS;
    bool go_on = true;
    {
        const surface_ptr surface(
            cairo_svg_surface_create_for_stream(append_to_string, &svg, page.width, page.height));
        cairo_svg_surface_set_document_unit(surface.get(), CAIRO_SVG_UNIT_PT);
        drawn = d.page(surface.get(), 1, month, runs, go_on);
        cairo_surface_finish(surface.get());
        if (drawn == CAIRO_STATUS_SUCCESS) {
            drawn = cairo_surface_status(surface.get());
        }
    }
    if (!go_on) {
        return;
    }
    if (drawn != CAIRO_STATUS_SUCCESS) {
        d.result.error = status_error(path, drawn);
        return;
    }
    const std::string document = svg_with_texts(svg, runs);
    if (files.open(path)) {
        files.write(document.data(), document.size());
    }
}

void write_png(drawing& d, file_set& files, const std::string& path, const printed_month& month) {
    const page_size page = size_of(d.job.setup.size, d.job.setup.portrait);
    const double scale = d.job.setup.dpi / 72.0;
    const surface_ptr surface(cairo_image_surface_create(
        CAIRO_FORMAT_RGB24, static_cast<int>(std::lround(page.width * scale)),
        static_cast<int>(std::lround(page.height * scale))));
    std::vector<text_run> runs;
    bool go_on = true;
    const cairo_status_t drawn = d.page(surface.get(), scale, month, runs, go_on);
    if (!go_on) {
        return;
    }
    if (drawn != CAIRO_STATUS_SUCCESS) {
        d.result.error = status_error(path, drawn);
        return;
    }
    if (!files.open(path)) {
        return;
    }
    if (!write_png_image(surface.get(), files) && files.error().empty()) {
        d.result.error = "cannot write " + path + ": the PNG could not be made";
    }
}

} // namespace

write_result write_months(const print_job& job, std::size_t count, const month_source& month_of,
                          std::span<const std::string> paths) {
    const std::size_t files_needed = job.format == page_format::pdf ? 1 : count;
    if (count == 0 || paths.size() != files_needed) {
        return {"nothing to write: " + std::to_string(count) + " months, " +
                    std::to_string(paths.size()) + " file names",
                ""};
    }
    file_set files(write_options{job.force});
    drawing d{job, {}};
    if (job.format == page_format::pdf) {
        write_pdf(d, files, paths[0], count, month_of);
    }
    for (std::size_t i = 0; job.format != page_format::pdf && i < count; ++i) {
        if (job.format == page_format::svg) {
            write_svg(d, files, paths[i], month_of(i));
        } else {
            write_png(d, files, paths[i], month_of(i));
        }
        if (!d.result.error.empty() || !files.error().empty()) {
            break;
        }
    }
    if (d.result.error.empty() && !files.commit()) {
        d.result.error = files.error();
    }
    return d.result;
}

} // namespace zarimek::print
