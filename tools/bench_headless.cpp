// bench-headless retained PROGRAM KEYS N   ops the retained screen holds after
//                                          KEYS (a key script's text) typed N
//                                          times from start-up
// bench-headless runaway                   how long, and in how much memory, the
//                                          headless platform stops a lesson that
//                                          draws for ever without asking for a key
//
// Figures for the README's table (scripts/bench_headless.sh); no window.
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <string>

#include "framework/framework.h"
#include "lessons/registry.h"
#include "platform/headless/headless_platform.h"

namespace {

int usage() {
    std::fprintf(stderr, "usage: bench-headless retained PROGRAM KEYS N | bench-headless runaway\n");
    return 2;
}

int retained(const std::string& program, const std::string& keys, int n) {
    pf::HeadlessPlatform p;
    p.keep_display_list(false);
    for (int i = 0; i < n; ++i) p.type(keys);
    auto app = lessons::make_program(program, p);
    if (!app) return usage();
    app->run();
    std::printf("%s, \"%s\" %d times: %zu ops retained\n", program.c_str(), keys.c_str(), n, p.scene().ops().size());
    return 0;
}

// A lesson that takes one key, then draws a growing figure for ever, as an
// item whose loop lost its key query would.
class DrawsForEver : public fw::Framework {
public:
    explicit DrawsForEver(pf::Platform& p) : Framework(p, fw::ProgramTraits{.title = "Runaway"}) {}

protected:
    void MAIN_MENU() override {
        while (PF_INKEY().empty()) {
        }
        for (float y = 0;; y += 0.01f) PF_LINE(100, 100 + y, 0, 700, 100 + y, 0);
    }
};

int runaway() {
    pf::HeadlessPlatform p;
    p.set_run_name("runaway");
    p.type("x");
    DrawsForEver app(p);
    const auto start = std::chrono::steady_clock::now();
    std::string message = "not stopped";
    try {
        app.run();
    } catch (const pf::RunawayProgram& e) {
        message = e.message();
    }
    const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    std::printf("stopped after %.2f s, at most %ld MB resident: %s\n", s, u.ru_maxrss / 1024, message.c_str());
    return message == "not stopped" ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "retained" && argc == 5) return retained(argv[2], argv[3], std::stoi(argv[4]));
    if (mode == "runaway" && argc == 2) return runaway();
    return usage();
}
