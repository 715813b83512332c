// The real window: a maximised, resizable SDL2 window presenting the canvas,
// scaled uniformly and letterboxed.  Keys are translated into the programs'
// key codes; the close button ends the program at once from any state, and
// so does the window's destruction by another client.
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "platform/canvas/canvas_platform.h"
#include "platform/sdl/x11_watch.h"

struct SDL_Window;
struct SDL_Surface;
union SDL_Event;

namespace pf {

class TextCache;

class SdlPlatform : public CanvasPlatform {
public:
    explicit SdlPlatform(const std::string& title);
    ~SdlPlatform() override;

    void maximize_window() override;
    Sjis inkey() override;
    std::string time_text() override;
    void idle() override;
    [[noreturn]] void end() override;

    // Translation of one SDL event into the programs' key text (empty when
    // the event gives no key).  Public for the tests.
    static std::string translate(const SDL_Event& e);

protected:
    void drawn(const Op& op) override;

private:
    void pump();
    void present();
    void wait_for_event(int timeout_ms);
    // How long an idle poll may sleep: shorter while a slice of it went into
    // preparing text for the coming screens.
    int prepare_while_idle(int timeout_ms);
    void resize_canvas();
    bool canvas_fits(const SDL_Surface* s) const;
    void handle(const SDL_Event& e);

    X11Watch x11_;  // made before SDL_Init, ended after SDL_Quit
    SDL_Window* window_ = nullptr;
    std::unique_ptr<Canvas> canvas_;
    // The canvas draws straight into the window's surface when its pixels
    // are laid out as cairo's; this is the surface memory it draws into.
    void* canvas_pixels_ = nullptr;
    std::shared_ptr<TextCache> text_;  // kept over resizes
    std::deque<Sjis> keys_;
    bool dirty_ = true;
    // Something besides a cursor dot drawn again in place since the last
    // present: shown at once; a dot alone only every kDotPresentMs.
    bool substantial_ = true;
    std::uint32_t last_present_ = 0;
    bool closed_ = false;
    std::uint32_t last_pump_ = 0;
    std::vector<unsigned char> before_;  // a dot's region before it is drawn again
    bool full_upload_ = true;
    bool shown_ = false;          // a frame is out
    bool text_prepared_ = false;  // for the canvas's size
};

}  // namespace pf
