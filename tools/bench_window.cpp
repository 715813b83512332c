// bench-window: a real window for measuring the platform (scripts/bench_*.sh).
//
// Idles like the typed-number field, redrawing its cursor dot on every empty
// key query, and answers every key with the fullest kind of screen: the work
// area cleared and filled with text drawn one character at a time, as the
// text routines draw it.  Run with GEOMETRY_LESSONS_TRACE set to log key and
// present times.
#include <cstdio>
#include <exception>

#include "framework/framework.h"
#include "platform/sdl/sdl_platform.h"

namespace {

class Bench : public fw::Framework {
public:
    explicit Bench(pf::Platform& p) : Framework(p, fw::ProgramTraits{.title = "Bench"}) {}

protected:
    void MAIN_MENU() override {
        PF_LINE(0, 0, 1, 1760, 1800, 15, 2, 15, 7);
        PF_SYMBOL(560, 400, TITLE_S, 3, 3, 0);
        const fw::Str chars[] = {fw::Str("あ"), fw::Str("1"), fw::Str("角"), fw::Str("x"), fw::Str("°")};
        for (;;) {
            I_S = PF_INKEY();
            if (I_S.empty()) {
                // The field's cursor dot, blinking on every 16th poll.
                N = N + 1;
                PF_CIRCLE(KAIX + 8, KAIY + 24, 3, pf::PF_INT(N / 16) == 2 * pf::PF_INT(N / 32) ? 5 : 15, 0, 0, 1, 0, 1);
                continue;
            }
            II = II + 1;
            PF_LINE(0, 54, 0, 1440, 900, 15, 2, 15, 7);
            for (int row = 0; row < 24; ++row) {
                for (int col = 0; col < 52; ++col) {
                    const fw::Str& c = chars[(row + col + static_cast<int>(II)) % 5];
                    PF_SYMBOL(static_cast<float>(col * 27 + 4), static_cast<float>(60 + row * 34), c, 2, 2,
                              static_cast<float>((row % 3) * 2 + 3));
                }
            }
        }
    }
};

}  // namespace

int main() {
    try {
        pf::SdlPlatform platform("Bench");
        Bench bench(platform);
        return bench.run();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "bench-window: %s\n", e.what());
        return 1;
    }
}
