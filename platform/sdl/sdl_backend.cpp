// sdl_backend.cpp -- an SDL2 desktop window showing the screen, each pixel
// a whole number of pixels wide; keys, typed text and the mouse as input.
#include "platform/backend.h"
#include "platform/sdl/quiet_stderr.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <vector>

namespace zarimek::backend {
namespace {

int key_of(SDL_Keycode sym) {
    switch (sym) {
    case SDLK_TAB:
        return vk::tab;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        return vk::enter;
    case SDLK_ESCAPE:
        return vk::escape;
    case SDLK_SPACE:
        return vk::space;
    case SDLK_BACKSPACE:
        return vk::back;
    case SDLK_DELETE:
        return vk::del;
    case SDLK_LEFT:
        return vk::left;
    case SDLK_RIGHT:
        return vk::right;
    case SDLK_UP:
        return vk::up;
    case SDLK_DOWN:
        return vk::down;
    case SDLK_HOME:
        return vk::home;
    case SDLK_END:
        return vk::end;
    case SDLK_LALT:
    case SDLK_RALT:
        return vk::alt;
    case SDLK_LSHIFT:
    case SDLK_RSHIFT:
        return vk::shift;
    case SDLK_LCTRL:
    case SDLK_RCTRL:
        return vk::control;
    default:
        break;
    }
    if (sym >= SDLK_F1 && sym <= SDLK_F12) {
        return vk::f1 + (sym - SDLK_F1);
    }
    if (sym >= SDLK_a && sym <= SDLK_z) {
        return 'A' + (sym - SDLK_a);
    }
    if (sym >= SDLK_0 && sym <= SDLK_9) {
        return '0' + (sym - SDLK_0);
    }
    return 0;
}

unsigned mods_of(Uint16 mod) {
    unsigned m = 0;
    if (mod & KMOD_SHIFT) {
        m |= kShift;
    }
    if (mod & KMOD_CTRL) {
        m |= kCtrl;
    }
    if (mod & KMOD_ALT) {
        m |= kAlt;
    }
    return m;
}

class SdlBackend final : public Backend {
  public:
    explicit SdlBackend(int scale) : scale_(scale) {}
    ~SdlBackend() override {
        if (window_) {
            SDL_StopTextInput();
            SDL_DestroyWindow(window_);
        }
        SDL_Quit();
    }
    SdlBackend(const SdlBackend&) = delete;
    SdlBackend& operator=(const SdlBackend&) = delete;

    void set_title(const std::string& utf8) override {
        title_ = utf8;
        if (window_) {
            SDL_SetWindowTitle(window_, title_.c_str());
        }
    }

    std::optional<Input> next_input(const gfx::Surface& screen) override {
        if (closed_) {
            return std::nullopt;
        }
        present(screen, false);
        for (;;) {
            SDL_Event e;
            if (!SDL_WaitEvent(&e)) {
                closed_ = true;
                return std::nullopt;
            }
            if (auto in = translate(e)) {
                return in;
            }
            if (closed_) {
                return std::nullopt;
            }
            if (e.type == SDL_WINDOWEVENT && shows_anew(e.window.event)) {
                present(screen, true); // uncovered: show the same pixels again
            }
        }
    }

  private:
    int default_scale() const {
        float dpi = 0;
        int scale = 1;
        if (SDL_GetDisplayDPI(0, &dpi, nullptr, nullptr) == 0 && dpi > 0) {
            scale = std::max(1, static_cast<int>(std::lround(dpi / 96.0f)));
        }
        return scale;
    }

    // The window events after which its pixels must be put there again.
    static bool shows_anew(Uint8 event) {
        return event == SDL_WINDOWEVENT_SHOWN || event == SDL_WINDOWEVENT_EXPOSED ||
               event == SDL_WINDOWEVENT_RESTORED || event == SDL_WINDOWEVENT_SIZE_CHANGED;
    }

    // The screen goes straight into the window's own pixels (on X11 a shared
    // memory image), each pixel copied into a scale x scale block: no
    // renderer of ours (see make_sdl_backend for SDL's own).  A screen equal
    // to the one last shown is sent again only when `force`d (the core hands
    // one over after every input, a mouse move too).
    void present(const gfx::Surface& screen, bool force) {
        const int w = screen.width();
        const int h = screen.height();
        if (w <= 0 || h <= 0) {
            return;
        }
        if (!force && window_ && w == win_w_ && h == win_h_ && screen.pixels() == shown_pixels_) {
            return;
        }
        if (!window_) {
            if (scale_ <= 0) {
                scale_ = default_scale();
            }
            {
                const QuietStderr quiet;
                window_ =
                    SDL_CreateWindow(title_.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                     w * scale_, h * scale_, SDL_WINDOW_SHOWN);
            }
            if (!window_) {
                throw InputError(std::string("cannot open a window: ") + SDL_GetError());
            }
            SDL_StartTextInput();
            win_w_ = w;
            win_h_ = h;
        } else if (w != win_w_ || h != win_h_) {
            SDL_SetWindowSize(window_, w * scale_, h * scale_);
            win_w_ = w;
            win_h_ = h;
        }
        SDL_Surface* target = SDL_GetWindowSurface(window_);
        if (!target) {
            throw InputError(std::string("cannot draw in the window: ") + SDL_GetError());
        }
        scale_into(screen, *target);
        SDL_UpdateWindowSurface(window_);
        shown_pixels_ = screen.pixels();
        if (!shown_) {
            shown_ = true;
            mark_first_frame();
        }
    }

    // ZARIMEK_FIRST_FRAME=FILE (for scripts/bench-x11.sh): once the first
    // frame has reached the display, FILE gets the wall-clock time as
    // "SECONDS.NANOSECONDS".
    static void mark_first_frame() {
        const char* path = std::getenv("ZARIMEK_FIRST_FRAME");
        if (!path || !*path) {
            return;
        }
        timespec now{};
        clock_gettime(CLOCK_REALTIME, &now);
        if (std::FILE* f = std::fopen(path, "w")) {
            std::fprintf(f, "%lld.%09ld\n", static_cast<long long>(now.tv_sec), now.tv_nsec);
            std::fclose(f);
        }
    }

    // Nearest-neighbour whole-number enlargement of `screen` into the
    // window's surface, converted to its pixel format a row at a time.
    void scale_into(const gfx::Surface& screen, SDL_Surface& target) {
        const int w = std::min(screen.width(), target.w / scale_);
        const int h = std::min(screen.height(), target.h / scale_);
        if (w <= 0 || h <= 0) {
            return;
        }
        row_.resize(static_cast<std::size_t>(w) * static_cast<std::size_t>(scale_));
        const std::uint32_t* src = screen.pixels().data();
        const int pitch = static_cast<int>(row_.size() * sizeof(std::uint32_t));
        const bool locked = SDL_MUSTLOCK(&target) && SDL_LockSurface(&target) == 0;
        auto* out = static_cast<std::uint8_t*>(target.pixels);
        for (int y = 0; y < h; ++y) {
            const std::uint32_t* line = src + std::ptrdiff_t{y} * screen.width();
            for (int x = 0; x < w; ++x) {
                std::fill_n(row_.begin() + static_cast<std::ptrdiff_t>(x) * scale_, scale_,
                            line[x]);
            }
            std::uint8_t* first = out + static_cast<std::ptrdiff_t>(y) * scale_ * target.pitch;
            SDL_ConvertPixels(static_cast<int>(row_.size()), 1, SDL_PIXELFORMAT_RGB888, row_.data(),
                              pitch, target.format->format, first, target.pitch);
            const std::size_t bytes = row_.size() * target.format->BytesPerPixel;
            for (int k = 1; k < scale_; ++k) {
                std::memcpy(first + static_cast<std::ptrdiff_t>(k) * target.pitch, first, bytes);
            }
        }
        if (locked) {
            SDL_UnlockSurface(&target);
        }
    }

    std::optional<Input> translate(const SDL_Event& e) {
        Input in;
        switch (e.type) {
        case SDL_QUIT:
            closed_ = true;
            return std::nullopt;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            in.key = key_of(e.key.keysym.sym);
            if (in.key == 0) {
                return std::nullopt;
            }
            in.type = e.type == SDL_KEYDOWN ? Input::Type::key_down : Input::Type::key_up;
            in.mods = mods_of(e.key.keysym.mod);
            return in;
        case SDL_TEXTINPUT:
            // Alt+letter and Ctrl+letter are commands, not typing.
            if (SDL_GetModState() & (KMOD_ALT | KMOD_CTRL)) {
                return std::nullopt;
            }
            in.type = Input::Type::text;
            in.text = e.text.text;
            return in;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (e.button.button != SDL_BUTTON_LEFT) {
                return std::nullopt;
            }
            in.type =
                e.type == SDL_MOUSEBUTTONDOWN ? Input::Type::mouse_down : Input::Type::mouse_up;
            in.x = e.button.x / scale_;
            in.y = e.button.y / scale_;
            return in;
        case SDL_MOUSEMOTION:
            in.type = Input::Type::mouse_move;
            in.x = e.motion.x / scale_;
            in.y = e.motion.y / scale_;
            return in;
        default:
            return std::nullopt;
        }
    }

    int scale_;
    std::string title_ = "zarimek";
    SDL_Window* window_ = nullptr;
    int win_w_ = 0; // the screen size the window was made for
    int win_h_ = 0;
    std::vector<std::uint32_t> row_;          // one enlarged row of the screen
    std::vector<std::uint32_t> shown_pixels_; // the screen as last shown
    bool shown_ = false;
    bool closed_ = false;
};

} // namespace

std::unique_ptr<Backend> make_sdl_backend(int scale, std::string* error) {
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    if (!asked && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
        if (error) {
            *error = "neither DISPLAY nor WAYLAND_DISPLAY is set";
        }
        return nullptr;
    }
    // The video subsystem alone: no audio, joystick or sensors.  What SDL
    // and its libraries say on the way is theirs (ZARIMEK_DEBUG shows it);
    // a failure is told by the program, with SDL's reason.
    quiet_sdl_log();
    bool started = false;
    {
        const QuietStderr quiet;
        started = SDL_Init(SDL_INIT_VIDEO) == 0 && SDL_GetNumVideoDisplays() >= 1;
    }
    if (!started) {
        if (error) {
            *error = SDL_GetError();
        }
        SDL_Quit();
        return nullptr;
    }
    // Without a display SDL falls back to drivers that show nothing; only
    // someone who asks for one by name gets it.
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if ((driver == "offscreen" || driver == "dummy") && !(asked && driver == asked)) {
        if (error) {
            *error = "SDL found no display, only its " + driver + " driver";
        }
        SDL_Quit();
        return nullptr;
    }
    // On X11 the window's own surface is a shared-memory image drawn without
    // a renderer; SDL would otherwise put one, and with it a GL driver (Mesa's
    // holds some 70 MB resident), under the surface.  Other drivers keep
    // SDL's choice: some have no surface of their own.
    if (driver == "x11") {
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    }
    return std::make_unique<SdlBackend>(scale);
}

} // namespace zarimek::backend
