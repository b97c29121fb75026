// The pages' default names and the -o names whose extension names another
// form (cal/page_names.h).
#include "page_names.h"

#include <gtest/gtest.h>

namespace zarimek::cal {
namespace {

// The name depends on the form and on whether first equals last. One month gives its own year and
// month, the year padded to four digits: {987, 12} becomes 0987-12. A longer pdf span joins both
// its ends with an underscore, while svg and png keep %Y-%m unexpanded in the name, whichever
// months the span covers.
TEST(PageNames, DefaultsByFormAndSpan) {
    struct Case {
        output_form form;
        year_month first, last;
        const char* name;
    };
    const Case cases[] = {
        {output_form::pdf, {2027, 5}, {2027, 5}, "zarimek-2027-05.pdf"},
        {output_form::svg, {2027, 5}, {2027, 5}, "zarimek-2027-05.svg"},
        {output_form::png, {987, 12}, {987, 12}, "zarimek-0987-12.png"},
        {output_form::pdf, {2027, 1}, {2027, 12}, "zarimek-2027-01_2027-12.pdf"},
        {output_form::pdf, {2026, 11}, {2027, 2}, "zarimek-2026-11_2027-02.pdf"},
        {output_form::svg, {2027, 1}, {2027, 12}, "zarimek-%Y-%m.svg"},
        {output_form::png, {2026, 12}, {2027, 1}, "zarimek-%Y-%m.png"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(default_output(c.form, c.first, c.last), c.name);
    }
}

TEST(PageNames, AnExtensionOfAnotherFormClashes) {
    struct Case {
        output_form form;
        const char* output;
        const char* clash;
    };
    // The expected clash is the other form's extension in lower case, so Z.PDF gives "pdf"; an
    // empty string means no clash. Only the last path component counts: pages.pdf/x.svg is judged
    // by .svg. An extension of no form, such as .txt, passes.
    const Case cases[] = {
        {output_form::svg, "z.pdf", "pdf"},    {output_form::svg, "out/Z.PDF", "pdf"},
        {output_form::pdf, "z.png", "png"},    {output_form::png, "cal-%Y-%m.svg", "svg"},
        {output_form::pdf, "z.pdf", ""},       {output_form::svg, "z.svg", ""},
        {output_form::pdf, "calendar", ""},    {output_form::pdf, "z.txt", ""},
        {output_form::svg, "pages.pdf/", ""},  {output_form::svg, "pages.pdf/x.svg", ""},
        {output_form::png, ".png", ""},        {output_form::pdf, "-", ""},
        {output_form::pdf, "/dev/stdout", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(clashing_extension(c.form, c.output), c.clash) << c.output;
    }
}

} // namespace
} // namespace zarimek::cal
