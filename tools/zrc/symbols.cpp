// symbols.cpp -- the style and id names a script may use.
//
// Names that the layer's header declares take their values from it, so the
// two cannot drift apart; the others are the classic values of the era.
#include "symbols.h"

#include "platform/zwin.h"

#include <array>
#include <utility>

namespace zrc {
namespace {

struct named_constant {
    std::string_view name;
    std::int64_t value;
};

constexpr std::array kConstants{
    // window styles
    named_constant{"WS_OVERLAPPED", WS_OVERLAPPED},
    named_constant{"WS_POPUP", WS_POPUP},
    named_constant{"WS_CHILD", WS_CHILD},
    named_constant{"WS_MINIMIZE", 0x20000000},
    named_constant{"WS_VISIBLE", WS_VISIBLE},
    named_constant{"WS_DISABLED", WS_DISABLED},
    named_constant{"WS_CLIPSIBLINGS", 0x04000000},
    named_constant{"WS_CLIPCHILDREN", 0x02000000},
    named_constant{"WS_MAXIMIZE", 0x01000000},
    named_constant{"WS_CAPTION", WS_CAPTION},
    named_constant{"WS_BORDER", WS_BORDER},
    named_constant{"WS_DLGFRAME", WS_DLGFRAME},
    named_constant{"WS_VSCROLL", 0x00200000},
    named_constant{"WS_HSCROLL", 0x00100000},
    named_constant{"WS_SYSMENU", WS_SYSMENU},
    named_constant{"WS_THICKFRAME", WS_THICKFRAME},
    named_constant{"WS_GROUP", WS_GROUP},
    named_constant{"WS_TABSTOP", WS_TABSTOP},
    named_constant{"WS_MINIMIZEBOX", 0x00020000},
    named_constant{"WS_MAXIMIZEBOX", 0x00010000},
    // dialog styles
    named_constant{"DS_ABSALIGN", 0x0001},
    named_constant{"DS_SYSMODAL", 0x0002},
    named_constant{"DS_LOCALEDIT", 0x0020},
    named_constant{"DS_SETFONT", 0x0040},
    named_constant{"DS_MODALFRAME", 0x0080},
    named_constant{"DS_NOIDLEMSG", 0x0100},
    // static controls
    named_constant{"SS_LEFT", SS_LEFT},
    named_constant{"SS_CENTER", 0x0001},
    named_constant{"SS_RIGHT", 0x0002},
    named_constant{"SS_ICON", SS_ICON},
    named_constant{"SS_NOPREFIX", 0x0080},
    // edit controls
    named_constant{"ES_LEFT", ES_LEFT},
    named_constant{"ES_CENTER", 0x0001},
    named_constant{"ES_RIGHT", ES_RIGHT},
    named_constant{"ES_UPPERCASE", 0x0008},
    named_constant{"ES_LOWERCASE", 0x0010},
    named_constant{"ES_PASSWORD", 0x0020},
    named_constant{"ES_AUTOHSCROLL", 0x0080},
    named_constant{"ES_NOHIDESEL", 0x0100},
    named_constant{"ES_READONLY", 0x0800},
    // buttons
    named_constant{"BS_PUSHBUTTON", BS_PUSHBUTTON},
    named_constant{"BS_DEFPUSHBUTTON", BS_DEFPUSHBUTTON},
    // dialog command ids
    named_constant{"IDOK", IDOK},
    named_constant{"IDCANCEL", IDCANCEL},
};

} // namespace

std::optional<std::int64_t> builtin_constant(std::string_view name) {
    for (const named_constant& c : kConstants) {
        if (c.name == name) {
            return c.value;
        }
    }
    return std::nullopt;
}

} // namespace zrc
