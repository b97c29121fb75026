// write_months.cpp -- write_months: the months through draw_month onto a
// PDF, SVG or PNG surface of cairo, into staged files (staged_file.h) that
// are put in place only once every one of them is complete.
//
//   pdf   one document, a page a month; cairo embeds the fonts as subsets
//         of the glyphs used; the title, creator and date in its information
//   svg   a document a month in points, with the texts' layer
//         (svg_with_texts)
//   png   an image a month of the page at setup.dpi (pixels = points x
//         dpi / 72, rounded), opaque, white under the drawing
#include "print/draw.h"
#include "print/staged_file.h"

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

// One page onto the surface; its status after.
cairo_status_t draw_page(cairo_surface_t* surface, double scale, const printed_month& month,
                         const page_setup& setup, std::vector<text_run>& runs) {
    cairo_t* cr = cairo_create(surface);
    cairo_scale(cr, scale, scale);
    draw_month(cr, layout_of(setup, static_cast<int>(month.weeks.size())), month, runs);
    cairo_show_page(cr);
    const cairo_status_t status = cairo_status(cr);
    cairo_destroy(cr);
    return status;
}

cairo_status_t append_to_string(void* closure, const unsigned char* data, unsigned int length) {
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}

// The error of a surface written to a staged file, "" when it went well.
std::string finish(cairo_surface_t* surface, staged_file& file, cairo_status_t drawn) {
    cairo_surface_finish(surface);
    const cairo_status_t status =
        drawn != CAIRO_STATUS_SUCCESS ? drawn : cairo_surface_status(surface);
    if (!file.error().empty()) {
        return file.error();
    }
    return status == CAIRO_STATUS_SUCCESS ? "" : status_error(file.path(), status);
}

std::string write_pdf(staged_file& file, std::span<const printed_month> months,
                      const page_setup& setup, const std::string& title, const std::string& creator,
                      const std::string& date) {
    const page_size page = size_of(setup.size, setup.portrait);
    const surface_ptr surface(
        cairo_pdf_surface_create_for_stream(staged_write, &file, page.width, page.height));
    cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_TITLE, title.c_str());
    cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_CREATOR, creator.c_str());
    if (!date.empty()) {
        cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_CREATE_DATE, date.c_str());
    }
    cairo_status_t drawn = CAIRO_STATUS_SUCCESS;
    std::vector<text_run> runs;
    for (const printed_month& month : months) {
        if (drawn == CAIRO_STATUS_SUCCESS) {
            drawn = draw_page(surface.get(), 1, month, setup, runs);
        }
    }
    return finish(surface.get(), file, drawn);
}

std::string write_svg(staged_file& file, const printed_month& month, const page_setup& setup) {
    const page_size page = size_of(setup.size, setup.portrait);
    std::string svg;
    std::vector<text_run> runs;
    cairo_status_t drawn = CAIRO_STATUS_SUCCESS;
    {
        const surface_ptr surface(
            cairo_svg_surface_create_for_stream(append_to_string, &svg, page.width, page.height));
        cairo_svg_surface_set_document_unit(surface.get(), CAIRO_SVG_UNIT_PT);
        drawn = draw_page(surface.get(), 1, month, setup, runs);
        cairo_surface_finish(surface.get());
        if (drawn == CAIRO_STATUS_SUCCESS) {
            drawn = cairo_surface_status(surface.get());
        }
    }
    if (drawn != CAIRO_STATUS_SUCCESS) {
        return status_error(file.path(), drawn);
    }
    const std::string document = svg_with_texts(svg, runs);
    file.write(document.data(), document.size());
    return file.error();
}

std::string write_png(staged_file& file, const printed_month& month, const page_setup& setup) {
    const page_size page = size_of(setup.size, setup.portrait);
    const double scale = setup.dpi / 72.0;
    const surface_ptr surface(cairo_image_surface_create(
        CAIRO_FORMAT_RGB24, static_cast<int>(std::lround(page.width * scale)),
        static_cast<int>(std::lround(page.height * scale))));
    std::vector<text_run> runs;
    const cairo_status_t drawn = draw_page(surface.get(), scale, month, setup, runs);
    if (drawn != CAIRO_STATUS_SUCCESS) {
        return status_error(file.path(), drawn);
    }
    const cairo_status_t status =
        cairo_surface_write_to_png_stream(surface.get(), staged_write, &file);
    if (!file.error().empty()) {
        return file.error();
    }
    return status == CAIRO_STATUS_SUCCESS ? "" : status_error(file.path(), status);
}

} // namespace

std::string write_months(page_format format, std::span<const printed_month> months,
                         std::span<const std::string> paths, const page_setup& setup,
                         const std::string& title, const std::string& creator,
                         const std::string& date) {
    const std::size_t files_needed = format == page_format::pdf ? 1 : months.size();
    if (months.empty() || paths.size() != files_needed) {
        return "nothing to write: " + std::to_string(months.size()) + " months, " +
               std::to_string(paths.size()) + " file names";
    }
    std::vector<std::unique_ptr<staged_file>> files;
    for (const std::string& path : paths) {
        files.push_back(std::make_unique<staged_file>(path));
        if (!files.back()->error().empty()) {
            return files.back()->error();
        }
    }
    for (std::size_t i = 0; i < files.size(); ++i) {
        std::string error;
        switch (format) {
        case page_format::pdf:
            error = write_pdf(*files[i], months, setup, title, creator, date);
            break;
        case page_format::svg:
            error = write_svg(*files[i], months[i], setup);
            break;
        case page_format::png:
            error = write_png(*files[i], months[i], setup);
            break;
        }
        if (error.empty() && !files[i]->close()) {
            error = files[i]->error();
        }
        if (!error.empty()) {
            return error; // the staged files go with `files`
        }
    }
    for (const std::unique_ptr<staged_file>& file : files) {
        if (!file->can_commit()) {
            return file->error();
        }
    }
    for (std::size_t i = 0; i < files.size(); ++i) {
        if (!files[i]->commit()) {
            // Rare once every name was checked: take back the new ones.
            for (std::size_t j = 0; j < i; ++j) {
                files[j]->withdraw();
            }
            return files[i]->error();
        }
    }
    return "";
}

} // namespace zarimek::print
