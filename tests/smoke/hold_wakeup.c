/* hold_wakeup.so, for LD_PRELOAD: the losing order of a close, every time.
 *
 * While SDL waits for an event it wakes itself by a ClientMessage
 * (_SDL_WAKEUP) sent to its window on a second X connection, whose reply it
 * never reads.  If the server serves the window's destruction on the main
 * connection first, that send fails with BadWindow, read only when SDL closes
 * the second connection at quit.  This holds every wakeup back until
 * XDestroyWindow of its window has been served (the real call, then XSync),
 * then sends it and flushes, so the send always comes too late.  With
 * HOLD_WAKEUP_VERBOSE set it says so on stderr each time.
 * Build: cc -shared -fPIC -o hold_wakeup.so hold_wakeup.c -ldl -lX11 */
#define _GNU_SOURCE
#include <X11/Xlib.h>
#include <dlfcn.h>
#include <stdio.h>
#include <stdlib.h>

enum { kSlots = 16 };
/* The last wakeup for each window (they are all alike). */
static struct {
    Display* display;
    Window window;
    XEvent event;
} held[kSlots];
static int held_count;

static Status real_send(Display* d, Window w, Bool propagate, long mask, XEvent* e) {
    static Status (*real)(Display*, Window, Bool, long, XEvent*);
    if (!real) real = (Status(*)(Display*, Window, Bool, long, XEvent*))dlsym(RTLD_NEXT, "XSendEvent");
    return real(d, w, propagate, mask, e);
}

static int is_wakeup(Display* d, const XEvent* e) {
    static Atom wakeup = None;
    if (e->type != ClientMessage) return 0;
    /* SDL interns the atom at start-up; atoms are the server's, the same on
     * every connection. */
    if (wakeup == None) wakeup = XInternAtom(d, "_SDL_WAKEUP", True);
    return wakeup != None && e->xclient.message_type == wakeup;
}

Status XSendEvent(Display* d, Window w, Bool propagate, long mask, XEvent* e) {
    if (!is_wakeup(d, e)) return real_send(d, w, propagate, mask, e);
    int i = 0;
    while (i < held_count && (held[i].display != d || held[i].window != w)) ++i;
    if (i == held_count) {
        if (held_count == kSlots) return real_send(d, w, propagate, mask, e);
        ++held_count;
    }
    held[i].display = d;
    held[i].window = w;
    held[i].event = *e;
    return 1;
}

int XDestroyWindow(Display* d, Window w) {
    static int (*real)(Display*, Window);
    if (!real) real = (int (*)(Display*, Window))dlsym(RTLD_NEXT, "XDestroyWindow");
    int r = real(d, w);
    XSync(d, False);  /* served: the window is gone */
    for (int i = 0; i < held_count; ++i) {
        if (held[i].window != w) continue;
        if (getenv("HOLD_WAKEUP_VERBOSE")) fprintf(stderr, "hold_wakeup: a wakeup sent after window 0x%lx was destroyed\n", w);
        real_send(held[i].display, w, False, NoEventMask, &held[i].event);
        XFlush(held[i].display);
        held[i] = held[--held_count];
        --i;
    }
    return r;
}
