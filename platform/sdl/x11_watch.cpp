#include "platform/sdl/x11_watch.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <poll.h>

#include <atomic>

namespace pf {
namespace {

// Xlib's error handler is one for the process and takes no context.
std::atomic<unsigned long> watched_window{0};
std::atomic<bool> window_gone{false};
XErrorHandler handler_before = nullptr;

// A request about our own window that finds it gone is the close it is: the
// window was destroyed by another client, or SDL's wakeup on its second
// connection was served after our own teardown destroyed the window (it is
// read only when SDL_Quit closes that connection).  Anything else goes to the
// handler found before, Xlib's own by default (a message and exit(1)).
// Never throws: the next pump turns the flag into the close.
int on_x_error(Display* display, XErrorEvent* e) {
    const unsigned long w = watched_window.load();
    if (w != 0 && e->resourceid == w && (e->error_code == BadWindow || e->error_code == BadDrawable)) {
        window_gone = true;
        return 0;
    }
    return handler_before ? handler_before(display, e) : 0;
}

}  // namespace

X11Watch::X11Watch() {
    window_gone = false;
    handler_before = XSetErrorHandler(on_x_error);
}

X11Watch::~X11Watch() {
    watched_window = 0;
    XSetErrorHandler(handler_before);
    handler_before = nullptr;
}

void X11Watch::watch(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
    display_ = info.info.x11.display;
    watched_window = info.info.x11.window;
    SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
}

bool X11Watch::window_lost() const { return window_gone.load(); }

void X11Watch::note(const SDL_Event& e) {
    if (e.type != SDL_SYSWMEVENT || !e.syswm.msg || e.syswm.msg->subsystem != SDL_SYSWM_X11) return;
    const XEvent& x = e.syswm.msg->msg.x11.event;
    if (x.type == DestroyNotify && x.xdestroywindow.window == watched_window.load()) window_gone = true;
}

// SDL_WaitEventTimeout would, on an event that comes while it waits, send the
// window a wakeup through a second X connection whose reply it never reads;
// a close racing with it fails there with BadWindow at quit.  This is SDL's
// own wait without the wakeup: nothing is sent.
bool X11Watch::wait(int timeout_ms) {
    auto* d = static_cast<Display*>(display_);
    if (!d) return false;
    // What a present's XSync has read already is no reason to sleep.
    if (XEventsQueued(d, QueuedAfterFlush) > 0) return true;
    pollfd p{ConnectionNumber(d), POLLIN, 0};
    poll(&p, 1, timeout_ms);
    return true;
}

}  // namespace pf
