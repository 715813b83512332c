#include "platform/sdl/sdl_platform.h"

#include <SDL.h>
#include <fontconfig/fontconfig.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <stdexcept>
#include <thread>

#include "platform/canvas/canvas.h"
#include "platform/failure.h"

namespace pf {
namespace {

// With GEOMETRY_LESSONS_TRACE set, every key taken from the window, every
// new size and every frame presented is logged to stderr with its wall-clock
// time in microseconds, for measuring the time from a key press (or a
// resize) to its frame.
bool tracing() {
    static const bool on = std::getenv("GEOMETRY_LESSONS_TRACE") != nullptr;
    return on;
}

void trace(const char* what) {
    if (!tracing()) return;
    timespec ts{};
    clock_gettime(CLOCK_REALTIME, &ts);
    std::fprintf(stderr, "%s %lld\n", what,
                 static_cast<long long>(ts.tv_sec) * 1000000LL + static_cast<long long>(ts.tv_nsec / 1000));
}

// A new window surface is fresh shared memory: its pages are mapped in one
// call rather than one fault at a time while the first frame is drawn.
// Harmless where the kernel cannot.
void populate(void* pixels, std::size_t size) {
#ifdef MADV_POPULATE_WRITE
    const std::size_t page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    auto start = reinterpret_cast<std::uintptr_t>(pixels) / page * page;
    auto end = reinterpret_cast<std::uintptr_t>(pixels) + size;
    madvise(reinterpret_cast<void*>(start), end - start, MADV_POPULATE_WRITE);
#endif
}

}  // namespace

SdlPlatform::SdlPlatform(const std::string& title) {
    // Fontconfig reads its configuration and font caches (some milliseconds
    // before the first text can be shaped) while SDL opens the window.
    std::jthread fonts([] { FcInit(); });
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // The window's own surface through the display's shared memory, not a
    // texture of a GPU renderer (a software GPU costs a core when it draws).
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        throw std::runtime_error(std::string("SDL_Init: ") + SDL_GetError());
    }
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1440, 900,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) throw std::runtime_error(std::string("SDL_CreateWindow: ") + SDL_GetError());
    x11_.watch(window_);
    // The canvas goes straight into the window's own surface: only the rows
    // that changed are sent to the display, with no GPU (or GPU emulation)
    // in between, which keeps an idle prompt's blinking cursor cheap.
    if (!SDL_GetWindowSurface(window_)) throw std::runtime_error(std::string("SDL_GetWindowSurface: ") + SDL_GetError());
    SDL_StartTextInput();
    keep_display_list(false);  // nobody takes it here; it would only grow
    fonts.join();
    resize_canvas();
}

SdlPlatform::~SdlPlatform() {
    if (window_) SDL_DestroyWindow(window_);
    SDL_Quit();
}

void SdlPlatform::maximize_window() {
    SDL_MaximizeWindow(window_);
    pump();
}

// SDL frees the window's surface on every change of size and makes a fresh,
// zero-filled one, often at the very addresses of the old (the allocator and
// the shared memory hand them out again), so after a burst of resizes that
// ends at the old size neither size nor address tells the new surface from
// the one drawn.  A new surface's userdata is always null: the surface the
// canvas was made for carries this platform there.
bool SdlPlatform::canvas_fits(const SDL_Surface* s) const {
    return canvas_ && s && s->userdata == this && canvas_->width() == s->w && canvas_->height() == s->h;
}

void SdlPlatform::resize_canvas() {
    // A resized window has a new surface; every frame after it is whole.
    SDL_Surface* s = SDL_GetWindowSurface(window_);
    dirty_ = true;
    substantial_ = true;
    full_upload_ = true;
    if (!s || s->w <= 0 || s->h <= 0) return;
    if (canvas_fits(s)) return;
    // Drawn again from the scene at the new size: sharp, not a stretched bitmap.
    trace("resize");
    if (!text_) text_ = make_text_cache();
    canvas_.reset();
    text_prepared_ = false;
    // X11 windows have 32-bit pixels in cairo's order: drawn in place, with
    // no copy or conversion of what is shown.
    std::uint32_t f = s->format->format;
    if ((f == SDL_PIXELFORMAT_RGB888 || f == SDL_PIXELFORMAT_ARGB8888) && !SDL_MUSTLOCK(s) &&
        s->pitch >= s->w * 4 && s->pitch % 4 == 0) {
        canvas_pixels_ = s->pixels;
        populate(s->pixels, static_cast<std::size_t>(s->pitch) * static_cast<std::size_t>(s->h));
        canvas_ = std::make_unique<Canvas>(s->w, s->h, static_cast<unsigned char*>(s->pixels), s->pitch, text_);
    } else {
        canvas_pixels_ = nullptr;
        canvas_ = std::make_unique<Canvas>(s->w, s->h, text_);
    }
    s->userdata = this;
}

std::string SdlPlatform::translate(const SDL_Event& e) {
    if (e.type == SDL_TEXTINPUT) {
        std::string sj;
        if (!utf8_to_sjis(e.text.text, sj) || sj.empty()) return {};
        // One key: the first character.
        std::size_t n = is_lead_byte(static_cast<unsigned char>(sj[0])) && sj.size() >= 2 ? 2 : 1;
        return sj.substr(0, n);
    }
    if (e.type != SDL_KEYDOWN) return {};
    const SDL_Keysym& k = e.key.keysym;
    bool numlock = (k.mod & KMOD_NUM) != 0;
    switch (k.sym) {
        case SDLK_RETURN:
        case SDLK_RETURN2:
        case SDLK_KP_ENTER:
            return std::string(1, key::kEnter);
        case SDLK_BACKSPACE:
        case SDLK_KP_BACKSPACE:
            return std::string(1, key::kBackspace);
        case SDLK_DELETE:
        case SDLK_CLEAR:
        case SDLK_KP_CLEAR:
            return std::string(1, key::kClear);
        case SDLK_RIGHT:
            return std::string(1, key::kRight);
        case SDLK_LEFT:
            return std::string(1, key::kLeft);
        case SDLK_UP:
            return std::string(1, key::kUp);
        case SDLK_DOWN:
            return std::string(1, key::kDown);
        case SDLK_ESCAPE:
            return std::string(1, '\x1b');
        case SDLK_TAB:
            return std::string(1, '\t');
        default:
            break;
    }
    if (!numlock) {
        // The keypad without Num Lock: its arrows, and 5 as Clear.
        switch (k.sym) {
            case SDLK_KP_6: return std::string(1, key::kRight);
            case SDLK_KP_4: return std::string(1, key::kLeft);
            case SDLK_KP_8: return std::string(1, key::kUp);
            case SDLK_KP_2: return std::string(1, key::kDown);
            case SDLK_KP_5: return std::string(1, key::kClear);
            case SDLK_KP_PERIOD: return std::string(1, key::kClear);
            default: break;
        }
    }
    // Ctrl+L is the classic form-feed, code 12.
    if (k.sym == SDLK_l && (k.mod & KMOD_CTRL)) return std::string(1, key::kClear);
    return {};
}

void SdlPlatform::handle(const SDL_Event& e) {
    switch (e.type) {
        case SDL_QUIT:
            closed_ = true;
            break;
        case SDL_SYSWMEVENT:
            x11_.note(e);
            break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_EXPOSED) full_upload_ = true;
            if (e.window.event == SDL_WINDOWEVENT_CLOSE) closed_ = true;
            if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || e.window.event == SDL_WINDOWEVENT_RESIZED ||
                e.window.event == SDL_WINDOWEVENT_DISPLAY_CHANGED) {
                resize_canvas();
            }
            if (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SHOWN) {
                dirty_ = true;
                substantial_ = true;
            }
            break;
        default: {
            std::string k = translate(e);
            if (!k.empty()) {
                trace("key");
                keys_.push_back(Sjis::from_bytes(k));
            }
            break;
        }
    }
}

void SdlPlatform::pump() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) handle(e);
    last_pump_ = SDL_GetTicks();
    // The window gone (destroyed by another client) ends the program as a
    // close does.
    if (x11_.window_lost()) closed_ = true;
    if (closed_) throw ProgramEnd{};
}

void SdlPlatform::drawn(const Op& op) {
    dirty_ = true;
    if (!op.replaces) substantial_ = true;
    // Serve the window between statements, also while a long screen draws.
    if (SDL_GetTicks() - last_pump_ >= 20) pump();
}

void SdlPlatform::present() {
    if (!dirty_ || !canvas_) return;
    // The typed-number field redraws its cursor dot on every poll; drawing
    // and comparing that on every poll was most of an idle prompt's CPU.
    constexpr std::uint32_t kDotPresentMs = 250;
    if (!substantial_ && SDL_GetTicks() - last_present_ < kDotPresentMs) return;
    // Only the dot was drawn again: it may come out as shown.
    const bool only_dot = !substantial_;
    dirty_ = false;
    substantial_ = false;
    last_present_ = SDL_GetTicks();
    SDL_Surface* surface = SDL_GetWindowSurface(window_);
    if (!canvas_fits(surface)) {
        resize_canvas();  // the size (or the surface) changed before its event came
        surface = SDL_GetWindowSurface(window_);
        if (!canvas_fits(surface)) return;
    }
    const int stride = canvas_->stride();
    auto row_at = [&](const unsigned char* base, int row, int x) {
        return base + static_cast<std::size_t>(row) * static_cast<std::size_t>(stride) + static_cast<std::size_t>(x) * 4;
    };
    Canvas::DirtyRect d = canvas_->pending_dirty(scene_);
    const bool compare = only_dot && !full_upload_ && d.w > 0;
    if (compare) {
        // The pixels the dot covers, to see whether drawing changes them.
        before_.resize(static_cast<std::size_t>(d.w) * static_cast<std::size_t>(d.h) * 4);
        const unsigned char* px = canvas_->pixels();
        for (int row = 0; row < d.h; ++row) {
            std::memcpy(before_.data() + static_cast<std::size_t>(row) * d.w * 4, row_at(px, d.y + row, d.x),
                        static_cast<std::size_t>(d.w) * 4);
        }
    }
    canvas_->render(scene_);
    d = canvas_->take_dirty();
    const unsigned char* px = canvas_->pixels();
    if (full_upload_) {
        d = {0, 0, canvas_->width(), canvas_->height()};
        full_upload_ = false;
    } else {
        if (d.w == 0) return;
        if (compare) {
            bool same = true;
            for (int row = 0; row < d.h && same; ++row) {
                same = std::memcmp(before_.data() + static_cast<std::size_t>(row) * d.w * 4, row_at(px, d.y + row, d.x),
                                   static_cast<std::size_t>(d.w) * 4) == 0;
            }
            if (same) return;  // nothing to present
        }
    }
    if (!canvas_pixels_) {
        if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return;
        auto* dst = static_cast<unsigned char*>(surface->pixels) + static_cast<std::size_t>(d.y) * surface->pitch +
                    static_cast<std::size_t>(d.x) * surface->format->BytesPerPixel;
        SDL_ConvertPixels(d.w, d.h, SDL_PIXELFORMAT_ARGB8888, row_at(px, d.y, d.x), stride, surface->format->format,
                          dst, surface->pitch);
        if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
    }
    SDL_Rect r{d.x, d.y, d.w, d.h};
    SDL_UpdateWindowSurfaceRects(window_, &r, 1);
    shown_ = true;
    trace("present");
}

int SdlPlatform::prepare_while_idle(int timeout_ms) {
    // Only once the first frame is out (start-up stays as it was), with
    // nothing to show now and no key waiting.
    if (text_prepared_ || !shown_ || !canvas_ || substantial_ || !keys_.empty()) return timeout_ms;
    // A slice small beside a key's frame; the first screen with new text
    // then finds its fonts loaded and its characters shaped.
    constexpr double kSliceMs = 2.0;
    text_prepared_ = canvas_->prepare_text(kSliceMs);
    return text_prepared_ ? timeout_ms : 1;
}

void SdlPlatform::wait_for_event(int timeout_ms) {
    // On X11 by X11Watch::wait, not SDL's (its wakeup races a close);
    // events SDL has queued already are no reason to sleep.
    if (!SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT) && !x11_.wait(timeout_ms)) {
        SDL_Event e;
        if (SDL_WaitEventTimeout(&e, timeout_ms)) handle(e);
    }
    pump();
}

Sjis SdlPlatform::inkey() {
    pump();
    if (keys_.empty()) {
        present();
        // Nothing waiting: sleep until an event or 30 ms, so a
        // program idling at a prompt uses next to no CPU.
        wait_for_event(prepare_while_idle(30));
        if (keys_.empty()) return {};
    }
    Sjis k = keys_.front();
    keys_.pop_front();
    return k;
}

std::string SdlPlatform::time_text() {
    std::time_t t = std::time(nullptr);
    std::tm tm{};
    localtime_r(&t, &tm);
    char buf[16];
    std::strftime(buf, sizeof buf, "%H:%M:%S", &tm);
    return buf;
}

void SdlPlatform::idle() {
    pump();
    present();
    keys_.clear();  // keys change nothing here
    wait_for_event(prepare_while_idle(50));
}

void SdlPlatform::end() { throw ProgramEnd{}; }

}  // namespace pf
