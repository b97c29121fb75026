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

struct Constant {
    std::string_view name;
    std::int64_t value;
};

constexpr std::array kConstants{
    // window styles
    Constant{"WS_OVERLAPPED", WS_OVERLAPPED},
    Constant{"WS_POPUP", WS_POPUP},
    Constant{"WS_CHILD", WS_CHILD},
    Constant{"WS_MINIMIZE", 0x20000000},
    Constant{"WS_VISIBLE", WS_VISIBLE},
    Constant{"WS_DISABLED", WS_DISABLED},
    Constant{"WS_CLIPSIBLINGS", 0x04000000},
    Constant{"WS_CLIPCHILDREN", 0x02000000},
    Constant{"WS_MAXIMIZE", 0x01000000},
    Constant{"WS_CAPTION", WS_CAPTION},
    Constant{"WS_BORDER", WS_BORDER},
    Constant{"WS_DLGFRAME", WS_DLGFRAME},
    Constant{"WS_VSCROLL", 0x00200000},
    Constant{"WS_HSCROLL", 0x00100000},
    Constant{"WS_SYSMENU", WS_SYSMENU},
    Constant{"WS_THICKFRAME", WS_THICKFRAME},
    Constant{"WS_GROUP", WS_GROUP},
    Constant{"WS_TABSTOP", WS_TABSTOP},
    Constant{"WS_MINIMIZEBOX", 0x00020000},
    Constant{"WS_MAXIMIZEBOX", 0x00010000},
    // dialog styles
    Constant{"DS_ABSALIGN", 0x0001},
    Constant{"DS_SYSMODAL", 0x0002},
    Constant{"DS_LOCALEDIT", 0x0020},
    Constant{"DS_SETFONT", 0x0040},
    Constant{"DS_MODALFRAME", 0x0080},
    Constant{"DS_NOIDLEMSG", 0x0100},
    // static controls
    Constant{"SS_LEFT", SS_LEFT},
    Constant{"SS_CENTER", 0x0001},
    Constant{"SS_RIGHT", 0x0002},
    Constant{"SS_ICON", SS_ICON},
    Constant{"SS_NOPREFIX", 0x0080},
    // edit controls
    Constant{"ES_LEFT", ES_LEFT},
    Constant{"ES_CENTER", 0x0001},
    Constant{"ES_RIGHT", ES_RIGHT},
    Constant{"ES_UPPERCASE", 0x0008},
    Constant{"ES_LOWERCASE", 0x0010},
    Constant{"ES_PASSWORD", 0x0020},
    Constant{"ES_AUTOHSCROLL", 0x0080},
    Constant{"ES_NOHIDESEL", 0x0100},
    Constant{"ES_READONLY", 0x0800},
    // buttons
    Constant{"BS_PUSHBUTTON", BS_PUSHBUTTON},
    Constant{"BS_DEFPUSHBUTTON", BS_DEFPUSHBUTTON},
    // dialog command ids
    Constant{"IDOK", IDOK},
    Constant{"IDCANCEL", IDCANCEL},
};

} // namespace

std::optional<std::int64_t> builtin_constant(std::string_view name) {
    for (const Constant& c : kConstants) {
        if (c.name == name) {
            return c.value;
        }
    }
    return std::nullopt;
}

} // namespace zrc
