// backend.h -- the narrow seam between the window layer (platform/core) and
// what shows its screen and feeds it input: an SDL2 desktop window
// (platform/sdl) or a script with no display at all (platform/headless).
//
// The core owns every window, every pixel and every rule; a backend only
// presents the composed screen and turns its own events into `Input`.  Both
// backends go through the same core code from there on.
#pragma once

#include "platform/gfx/gfx.h"

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

namespace zarimek::backend {

// Virtual-key codes, with the values Windows gives them; letters and digits
// are their upper-case ASCII codes.
namespace vk {
inline constexpr int back = 0x08, tab = 0x09, enter = 0x0D, shift = 0x10, control = 0x11,
                     alt = 0x12, escape = 0x1B, space = 0x20, end = 0x23, home = 0x24, left = 0x25,
                     up = 0x26, right = 0x27, down = 0x28, del = 0x2E, f1 = 0x70, f4 = 0x73,
                     f10 = 0x79, f12 = 0x7B;
} // namespace vk

// Modifier bits of an input.
inline constexpr unsigned kShift = 1;
inline constexpr unsigned kCtrl = 2;
inline constexpr unsigned kAlt = 4;

struct Input {
    enum class Type {
        key_down,   // `key`: a virtual-key code (VK_* values of the layer)
        key_up,     //
        text,       // `text`: typed characters, UTF-8
        mouse_down, // left button, at (x, y) of the screen
        mouse_up,   //
        mouse_move, //
        repaint,    // the screen was uncovered: every window is drawn again
    };
    Type type = Type::key_down;
    int key = 0;
    unsigned mods = 0;
    std::string text;
    int x = 0, y = 0;
};

// Raised by a backend whose input cannot be carried out (a bad script line);
// the layer ends the run with exit code 3 and this message.
class InputError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

class Backend {
  public:
    virtual ~Backend() = default;
    // Called whenever the core has nothing left to do: `screen` is everything
    // as drawn now.  Returns the next input, waiting for it if need be, or
    // nullopt when no more will come (the script ended, the desktop window
    // was closed): the layer then dismisses open dialogs and closes the main
    // window as through its system menu.
    virtual std::optional<Input> next_input(const gfx::Surface& screen) = 0;
    // The main window's title (UTF-8), for a desktop window to show.
    virtual void set_title(const std::string& /*utf8*/) {}
};

// The SDL2 desktop window, its pixels scaled by `scale` (0: from the display's
// density).  nullptr and *error when no display can be opened.
std::unique_ptr<Backend> make_sdl_backend(int scale, std::string* error);

// A script of commands (`key`, `text`, `click`, `shot`, `repaint`), one a
// line; `name` is what errors call it (the file name).
std::unique_ptr<Backend> make_headless_backend(std::string script, std::string name);

} // namespace zarimek::backend
