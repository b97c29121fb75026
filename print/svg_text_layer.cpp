// svg_text_layer.cpp -- svg_with_texts: cairo's SVG draws every glyph as
// an outline, so that the page looks the same everywhere but holds no text.
// Each text drawn is added back as an SVG <text> at the same baseline, in
// the same family and size, with fill-opacity 0: a viewer can search it, a
// screen reader read it, and it changes nothing that is seen.
//
//   svg    the document cairo wrote (it ends with "</svg>")
//   runs   the texts, as draw_month gave them
// Returns the document with the layer inserted before its last "</svg>";
// the texts are escaped for XML.
#include "print/draw.h"

#include <cstdio>

namespace zarimek::print {
namespace {

std::string escaped(const std::string& text) {
    std::string out;
    for (const char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        default:
            out += c;
        }
    }
    return out;
}

std::string number(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", value);
    return text;
}

} // namespace

std::string svg_with_texts(const std::string& svg, const std::vector<text_run>& runs) {
    const std::size_t end = svg.rfind("</svg>");
    if (end == std::string::npos) {
        return svg;
    }
    std::string layer = "<g fill-opacity=\"0\">\n";
    for (const text_run& run : runs) {
        layer += "<text x=\"" + number(run.x) + "\" y=\"" + number(run.y) + "\" font-family=\"" +
                 escaped(run.family) + "\" font-size=\"" + number(run.size) + "\" fill=\"" +
                 run.fill + "\">" + escaped(run.text) + "</text>\n";
    }
    layer += "</g>\n";
    return svg.substr(0, end) + layer + svg.substr(end);
}

} // namespace zarimek::print
