// lesson-soak [--keys N] [--seed S] [--programs LIST] [--max-ops N] [--max-stack KB] [--watchdog S]
//             [--busy-watchdog S] [--failures DIR]
//
// A careless pupil at the keyboard: runs every program on the headless
// platform (no PNG) with a stream of keys that knows each menu's range, from
// varied clocks.  It fails on the error screen, on a run that stops asking
// for keys (watchdog), on a program that ends before taking a key, on a
// retained screen or a stack that grows past its bound, and on a crash or any
// other abnormal end: built with sanitizers (cmake -DSANITIZE=ON), their
// reports.  Each failure leaves its keys as a key
// script that lesson-shots replays; the soak goes on with the other programs
// and names every failure at the end.
#include <iostream>
#include <string>
#include <vector>

#include "lessons/registry.h"
#include "tools/soak/supervisor.h"

namespace {

int usage() {
    std::cerr << "usage: lesson-soak [--keys N] [--seed S] [--programs a,b,...] [--max-ops N]\n"
                 "                   [--max-stack KB] [--watchdog SECONDS] [--busy-watchdog SECONDS]\n"
                 "                   [--failures DIR]\n"
                 "  --keys      keys sent to each program (default 100000)\n"
                 "  --seed      the key stream and clocks follow from it (default 1)\n"
                 "  --programs  belmora,cadrisk,esquell,frandle (default all four)\n"
                 "  --max-ops   the most ops the retained screen may hold (default 6000)\n"
                 "  --max-stack the deepest the stack may be at a key query, KB (default 256); it may\n"
                 "              also grow no more than 32 KB past its depth at a run's first 2000 keys\n"
                 "  --watchdog  seconds a run may sleep without asking for a key: no CPU time used,\n"
                 "              nothing written (default 30)\n"
                 "  --busy-watchdog  seconds a run may go without asking for a key at all (default 30)\n"
                 "  --failures  where each failing run's keys are written as a key script\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    soak::Options o;
    std::vector<soak::Menus> programs = soak::menu_table();
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (i + 1 >= argc) return usage();
        const std::string v = argv[++i];
        try {
            if (a == "--keys") o.keys = std::stoull(v);
            else if (a == "--seed") o.seed = std::stoull(v);
            else if (a == "--max-ops") o.max_ops = std::stoull(v);
            else if (a == "--max-stack") o.max_stack_kb = std::stoull(v);
            else if (a == "--watchdog") o.watchdog = std::chrono::seconds(std::stoi(v));
            else if (a == "--busy-watchdog") o.busy_watchdog = std::chrono::seconds(std::stoi(v));
            else if (a == "--failures") o.failures = v;
            else if (a == "--programs") {
                programs.clear();
                for (std::size_t p = 0; p <= v.size();) {
                    std::size_t q = v.find(',', p);
                    if (q == std::string::npos) q = v.size();
                    const soak::Menus* m = soak::menus_of(v.substr(p, q - p));
                    if (!m) return usage();
                    programs.push_back(*m);
                    p = q + 1;
                }
            } else return usage();
        } catch (const std::exception&) {
            return usage();
        }
    }
    return soak::run_soak(programs, lessons::make_program, o, stdout).failures.empty() ? 0 : 1;
}
