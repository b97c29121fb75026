// month_print.cpp -- the printed forms: the pages from month_page, the file
// names from -o, and the writing by the print library.
#include "month_print.h"

#include "month_page.h"

#include "month/day_record.h"
#include "print/file_set.h"
#include "print/print.h"
#include "text/messages.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <set>

namespace zarimek::cal {
namespace {

// The width comes from `digits` through the `*`: 7 at width 2 gives "07". A number wider than that
// is printed whole, never cut.
std::string padded(int n, int digits) {
    char text[16];
    std::snprintf(text, sizeof text, "%0*d", digits, n);
    return text;
}

std::string month_name(year_month ym) {
    return padded(ym.year, 4) + "-" + padded(ym.month, 2);
}

// A final "/" counts as a folder even when nothing is there yet; write_print makes it later.
// Otherwise stat follows symlinks, so a link to a folder counts too.
bool is_folder(const std::string& path) {
    struct stat st {};
    return path.ends_with("/") || (stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode));
}

// A folder given to -o by a symlink is followed only when the link is the
// user's or root's (as sshd trusts its files): someone else's link could
// send the pages anywhere the user may write.  "" or the error line.
std::string folder_link_error(const std::string& output) {
    std::string name = output;
    // With a final "/" lstat would resolve the link and describe the folder behind it, so the
    // slashes go first. The size test keeps "/" itself from becoming empty.
    while (name.size() > 1 && name.ends_with("/")) {
        name.pop_back();
    }
    struct stat link {};
    struct stat folder {};
    // A path that is missing, is no link, or links to something other than a folder also gives "",
    // so "" does not mean that the folder exists.
    if (lstat(name.c_str(), &link) != 0 || !S_ISLNK(link.st_mode) ||
        stat(name.c_str(), &folder) != 0 || !S_ISDIR(folder.st_mode) || link.st_uid == geteuid() ||
        link.st_uid == 0) {
        return "";
    }
    return "cannot write into " + output + ": it is a symlink of another user (uid " +
           std::to_string(link.st_uid) + "); name the folder it points to";
}

// The pattern with %Y, %m and %% replaced; false at any other "%".
bool expand(const std::string& pattern, year_month ym, std::string& name) {
    name.clear();
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] != '%') {
            name += pattern[i];
            continue;
        }
        // A "%" at the very end reads as '\0' here and is refused like an unknown letter.
        const char next = i + 1 < pattern.size() ? pattern[i + 1] : '\0';
        if (next == 'Y') {
            name += padded(ym.year, 4);
        } else if (next == 'm') {
            name += padded(ym.month, 2);
        } else if (next == '%') {
            name += '%';
        } else {
            return false;
        }
        // Steps over the character after the "%", so "%%Y" gives the text "%Y" and not a year.
        ++i;
    }
    return true;
}

} // namespace

// For images, one name a month in the order of `months`; write_print relies on that order. An
// empty result with `error` set means refusal.
std::vector<std::string> print_names(output_form form, const std::string& output,
                                     const std::vector<year_month>& months, std::string& error) {
    // One file takes all the months, so the name is used as given and a "%" in it stays as it is.
    if (form == output_form::pdf) {
        return {output};
    }
    const std::string extension = form == output_form::svg ? ".svg" : ".png";
    std::vector<std::string> names;
    const bool folder = is_folder(output);
    for (const year_month ym : months) {
        std::string name;
        if (folder) {
            // "out" and "out/" both give "out/zarimek-2026-12.png".
            name = output + (output.ends_with("/") ? "" : "/") + "zarimek-" + month_name(ym) +
                   extension;
        } else if (!expand(output, ym, name)) {
            error = text::fill(text::tr("-o \"{1}\": a name pattern knows only %Y, %m and %%"),
                               {output});
            return {};
        }
        names.push_back(name);
    }
    std::set<std::string> files;
    for (const std::string& name : names) {
        files.insert(print::file_key(name));
    }
    // Fewer keys than names means that two months share a file: "%m.png" for 2026-12 and 2027-12
    // gives "12.png" twice, one key for two names.
    if (files.size() != names.size()) {
        error = text::fill(text::tr("-o \"{1}\" gives several months one name: put %Y and %m in "
                                    "it, or name a folder"),
                           {output});
        return {};
    }
    return names;
}

view_result write_print(const view_context& run) {
    const request& req = run.req;
    const std::vector<year_month>& months = run.months;
    view_result result;
    // Messages gathered earlier stay in the result. Status 1 goes with trouble in the file system,
    // 2 with a request that cannot be met.
    const auto fail = [&result](int status, std::string line) {
        result.status = status;
        result.messages.push_back(std::move(line));
        return result;
    };
    // Dereferenced without a test: the caller must have set the output, and `months` must not be
    // empty, since front() and back() are taken below.
    const std::string& output = *req.print.output;
    if (std::string error = folder_link_error(output); !error.empty()) {
        return fail(1, std::move(error));
    }
    std::string error;
    const std::vector<std::string> names = print_names(req.form, output, months, error);
    if (names.empty()) {
        return fail(2, std::move(error));
    }
    // Every month is checked before the first write, so one month without a dated day stops the
    // whole run. A partly dated month is still printed and only sets `undated`.
    for (const year_month ym : months) {
        const month_record days = ym2days(run.rules, ym.year, ym.month, false);
        const auto dated = [](const day_record& d) { return d.dated; };
        if (std::none_of(days.begin(), days.end(), dated)) {
            return fail(2, "the " + std::string(run.rules.name) + " rules date no day of " +
                               month_name(ym) + "; nothing written");
        }
        result.undated = result.undated || !std::all_of(days.begin(), days.end(), dated);
    }
    const std::string range = months.size() == 1
                                  ? month_name(months.front())
                                  : month_name(months.front()) + " – " + month_name(months.back());
    page_request page;
    page.monday = req.monday;
    page.fill = req.print.fill;
    page.kinds = run.kinds;
    page.place = run.place;
    page.foot =
        "zarimek-cal " ZARIMEK_VERSION " · rules: " + std::string(run.rules.name) + " · " + range;
    print::print_job job;
    print::paper_named(req.print.paper, job.setup.size);
    job.setup.portrait = req.print.portrait;
    job.setup.dpi = req.print.dpi;
    job.format = req.form == output_form::pdf   ? print::page_format::pdf
                 : req.form == output_form::svg ? print::page_format::svg
                                                : print::page_format::png;
    job.title = "ザリメク " + range;
    job.creator = "zarimek-cal " ZARIMEK_VERSION;
    // The PDF's creation date: SOURCE_DATE_EPOCH's, as --ics takes its
    // DTSTAMP; "" for the time of the run.
    job.date = run.stamp.fixed ? iso_stamp_text(run.stamp) : "";
    job.force = req.print.force;
    job.allow_missing_fonts = req.print.allow_missing_fonts;
    // A folder named with a final "/" is made when it is missing, and goes
    // again when the files cannot be written.
    struct stat st {};
    // Remembered so that only a folder made by this run is removed on failure. It comes after the
    // checks above, so a request they refuse leaves no new folder.
    const bool make_folder = req.form != output_form::pdf && output.size() > 1 &&
                             output.ends_with("/") && lstat(output.c_str(), &st) != 0;
    // mkdir makes only the last part of the path; a missing parent ends here with its errno text.
    if (make_folder && mkdir(output.c_str(), 0777) != 0) {
        return fail(1, "cannot make the folder " + output + ": " + std::strerror(errno));
    }
    // Pages are built on request by index, so names[i] must belong to months[i].
    const print::write_result written = print::write_months(
        job, months.size(), [&](std::size_t i) { return month_page(run.rules, months[i], page); },
        names);
    // Taken before the error, so a run that both warns and fails reports both.
    if (!written.warning.empty()) {
        result.messages.push_back(written.warning);
    }
    if (!written.error.empty()) {
        if (make_folder) {
            // rmdir removes only an empty folder, so one that still holds files stays.
            rmdir(output.c_str());
        }
        return fail(1, written.error);
    }
    return result;
}

} // namespace zarimek::cal
