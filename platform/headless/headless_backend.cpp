// headless_backend.cpp -- no display: input from a script, screenshots as PNG.
#include "platform/backend.h"
#include "platform/headless/script.h"
#include "text/utf8.h"

#include <deque>

namespace zarimek::backend {
namespace {

// Commands are carried out one at a time, and only when pending_ has run empty. A shot therefore
// runs after the inputs of the earlier commands have been handed out.
class HeadlessBackend final : public Backend {
  public:
    HeadlessBackend(std::string script, std::string name)
        : parsed_(headless::parse_script(script, name)), name_(std::move(name)) {}

    std::optional<Input> next_input(const gfx::Surface& screen) override {
        // A bad line anywhere in the script stops it here, before the first command is carried
        // out.
        if (!parsed_.error.empty()) {
            throw InputError(parsed_.error);
        }
        // A loop, because a shot queues no input and the next command must then be tried. next_
        // moves on before the command runs, so one that throws is not repeated by a later call.
        while (pending_.empty()) {
            if (next_ >= parsed_.commands.size()) {
                return std::nullopt;
            }
            carry_out(parsed_.commands[next_++], screen);
        }
        Input in = pending_.front();
        pending_.pop_front();
        return in;
    }

  private:
    void carry_out(const headless::Command& c, const gfx::Surface& screen) {
        using Kind = headless::Command::Kind;
        auto fail = [&](const std::string& why) {
            throw InputError(name_ + ":" + std::to_string(c.line) + ": " + why);
        };
        Input in;
        switch (c.kind) {
        case Kind::key:
            in.key = c.combo.key;
            in.mods = c.combo.mods;
            in.type = Input::Type::key_down;
            // The queue stores a copy, so the same Input can be changed and pushed again as the
            // release.
            pending_.push_back(in);
            in.type = Input::Type::key_up;
            pending_.push_back(in);
            return;
        case Kind::text:
            in.type = Input::Type::text;
            in.text = c.text;
            pending_.push_back(in);
            return;
        case Kind::click:
            // Checked against the screen of this call, not at parsing, when the size is not known.
            if (c.x < 0 || c.y < 0 || c.x >= screen.width() || c.y >= screen.height()) {
                fail("click " + std::to_string(c.x) + " " + std::to_string(c.y) +
                     " lies outside the window (" + std::to_string(screen.width()) + " x " +
                     std::to_string(screen.height()) + ")");
            }
            in.x = c.x;
            in.y = c.y;
            in.type = Input::Type::mouse_down;
            pending_.push_back(in);
            in.type = Input::Type::mouse_up;
            pending_.push_back(in);
            return;
        case Kind::shot: {
            std::string error;
            if (!screen.write_png(c.text, &error)) {
                fail("cannot write " + text::printable(c.text, 80) + ": " + error);
            }
            return;
        }
        case Kind::repaint:
            in.type = Input::Type::repaint;
            pending_.push_back(in);
            return;
        }
    }

    // Must stay declared before name_: members are initialised in this order, and the constructor
    // parses with name before moving it away.
    headless::ParsedScript parsed_;
    std::string name_;
    std::size_t next_ = 0;
    std::deque<Input> pending_;
};

} // namespace

std::unique_ptr<Backend> make_headless_backend(std::string script, std::string name) {
    return std::make_unique<HeadlessBackend>(std::move(script), std::move(name));
}

} // namespace zarimek::backend
