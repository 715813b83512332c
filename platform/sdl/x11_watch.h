// What the window needs of X11 beside SDL: to know when its window is gone,
// and to wait for events without SDL's wakeup.  Only the error handler is
// there whatever the video driver; the rest waits for an X11 window.
#pragma once

struct SDL_Window;
union SDL_Event;

namespace pf {

class X11Watch {
public:
    // Before SDL_Init: installs the error handler, which SDL then keeps as the
    // one it found (it chains to it) and puts back at quit.
    X11Watch();
    // After SDL_Quit: the handler found before.
    ~X11Watch();
    X11Watch(const X11Watch&) = delete;
    X11Watch& operator=(const X11Watch&) = delete;

    // Once the window exists: its X window and connection, and its
    // DestroyNotify as an SDL_SYSWMEVENT.
    void watch(SDL_Window* window);
    // The window is gone: destroyed by another client, or a request about it
    // failed because it was.  Set from the error handler, which must not throw.
    bool window_lost() const;
    // Notes the window's DestroyNotify among SDL's events.
    void note(const SDL_Event& e);
    // Sleeps until the X connection has something to read (or Xlib has events
    // read already) or timeout_ms pass.  False when there is no X connection:
    // the caller waits through SDL.
    bool wait(int timeout_ms);

private:
    void* display_ = nullptr;  // Display*
};

}  // namespace pf
