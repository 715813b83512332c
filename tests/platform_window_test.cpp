// The window's own surface, below X: SdlPlatform on SDL's dummy video driver,
// whose windows have surfaces too.  What a resize leaves in the surface is the
// screen drawn again from the scene, whatever memory the new surface got.
#include <SDL.h>
#include <gtest/gtest.h>
#include <malloc.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "platform/sdl/sdl_platform.h"

namespace {

SDL_Window* the_window() {
    for (Uint32 id = 1; id < 64; ++id) {
        if (SDL_Window* w = SDL_GetWindowFromID(id)) return w;
    }
    return nullptr;
}

std::vector<unsigned char> surface_pixels(SDL_Window* w) {
    SDL_Surface* s = SDL_GetWindowSurface(w);
    if (!s) return {};
    const auto* px = static_cast<const unsigned char*>(s->pixels);
    std::vector<unsigned char> out;
    for (int row = 0; row < s->h; ++row) {
        const unsigned char* r = px + static_cast<std::size_t>(row) * static_cast<std::size_t>(s->pitch);
        out.insert(out.end(), r, r + static_cast<std::size_t>(s->w) * 4);
    }
    return out;
}

std::size_t differing_pixels(const std::vector<unsigned char>& a, const std::vector<unsigned char>& b) {
    if (a.size() != b.size()) return std::max(a.size(), b.size()) / 4;
    std::size_t n = 0;
    for (std::size_t i = 0; i < a.size(); i += 4) n += std::memcmp(&a[i], &b[i], 4) != 0;
    return n;
}

struct Size {
    int w, h;
};

struct Burst {
    const char* name;  // a test name
    std::vector<Size> sizes;  // sent back to back; the last is the first size again
};

class WindowSurface : public ::testing::TestWithParam<Burst> {
protected:
    static void SetUpTestSuite() {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        // The X server's shared memory gives a window's new surface the old
        // one's address; a fixed threshold makes malloc map each surface
        // afresh, so the dummy driver's new surface lands there too.  (Under
        // the sanitizers it lands elsewhere; the rule holds either way.)
        mallopt(M_MMAP_THRESHOLD, 64 * 1024);
    }
};

TEST_P(WindowSurface, BurstOfResizesShowsTheScreenAgain) {
    pf::SdlPlatform p("Burst");
    SDL_Window* w = the_window();
    ASSERT_NE(w, nullptr);
    // Ink, fills and text in three colours, so a stale or empty surface shows.
    p.draw_box(100, 100, 700, 400, 0, 11);
    p.set_draw_width(5);
    p.draw_line(50, 800, 1400, 120, 3);
    p.draw_circle(1000, 600, 120, 5, 0, 0, true, 13);
    p.set_font_size(32);
    p.draw_text(150, 500, pf::Sjis::from_utf8("角の大きさ"), 1, 1, 7);
    ASSERT_TRUE(p.inkey().empty());
    int w0 = 0, h0 = 0;
    SDL_GetWindowSize(w, &w0, &h0);
    const std::vector<unsigned char> before = surface_pixels(w);
    ASSERT_FALSE(before.empty());

    const Burst& burst = GetParam();
    for (int round = 0; round < 3; ++round) {
        for (Size s : burst.sizes) SDL_SetWindowSize(w, s.w ? s.w : w0, s.h ? s.h : h0);
        ASSERT_TRUE(p.inkey().empty());  // takes the size events and presents
        EXPECT_EQ(differing_pixels(before, surface_pixels(w)), 0u) << burst.name << ", round " << round + 1;
    }
}

// {0, 0} is the window's first size.
INSTANTIATE_TEST_SUITE_P(
    Bursts, WindowSurface,
    ::testing::Values(Burst{"NarrowerWiderBack", {{900, 800}, {1500, 700}, {0, 0}}},
                      Burst{"SmallerBack", {{1000, 600}, {0, 0}}},
                      Burst{"FourSizesBack", {{800, 500}, {1600, 1000}, {1200, 900}, {700, 900}, {0, 0}}}),
    [](const ::testing::TestParamInfo<Burst>& info) { return std::string(info.param.name); });

}  // namespace
