// The soak's supervisor.  Each program's runs (each one clock and a few
// thousand keys) go on in a child process, so that nothing a program does (a
// sanitizer's report, a crash, an endless loop) ends the soak: the supervisor
// keeps the failing run's keys as a key script for lesson-shots, goes on with
// the other programs and names every failure at the end.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/framework.h"
#include "platform/headless/headless_platform.h"
#include "tools/soak/menu_table.h"

namespace soak {

// How a child process ended: exited with `status`, killed by `signal`, or
// killed by the watchdog (`hung`; `asleep` when its bound for a sleeping
// child bit).  `report` is the child's own line on what went wrong, from what
// it wrote to stderr, if it wrote one: a sanitizer's, a failed PF_CHECK's, or
// the runtime's on an exception nothing caught.
struct ChildEnd {
    bool hung = false;
    bool asleep = false;
    int signal = 0;
    int status = 0;
    std::string report;
};

// When a child that does not move its heartbeat is taken for hung.  Asleep
// for `asleep`: nothing written to stderr, and no work, its own or its child
// processes' (under a twentieth of a core, and no task that stays runnable
// without blocking for a quarter of `asleep`).  Busy (drawing, a sanitizer
// writing its report or walking the heap) for `busy` since the last
// heartbeat.  A loaded machine makes a busy child slower, never asleep.
struct Watchdog {
    std::chrono::milliseconds asleep{30000};
    std::chrono::milliseconds busy{30000};
};

// Runs `body` in a child process and waits for it, passing on what it writes
// to stderr.  `heartbeat` is a counter in memory the child shares (nullptr for
// none).  The caller must not have started threads: only the forking one goes
// on in the child.
ChildEnd run_in_child(const std::function<void()>& body, const std::atomic<std::uint64_t>* heartbeat,
                      const Watchdog& watchdog);

using MakeProgram = std::function<std::unique_ptr<fw::Framework>(const std::string& program, pf::Platform&)>;

struct Options {
    std::uint64_t keys = 100000;  // per program: 20 s or so each in the sanitizer build
    std::uint64_t seed = 1;       // the key stream and clocks follow from it
    std::size_t max_ops = 6000;   // the most ops the retained screen may hold
    // The deepest the stack may be at a key query, and how far it may grow
    // past its depth at a run's first keys.
    std::size_t max_stack_kb = 256;
    std::size_t stack_growth_kb = 32;
    // The longest a run may go without a key query while it sleeps, and at
    // all (busy): see Watchdog.
    std::chrono::milliseconds watchdog{30000};
    std::chrono::milliseconds busy_watchdog{30000};
    // How far a run may draw without a key query: the headless platform's.
    pf::RunawayLimits limits;
    std::string failures = ".";  // where failing runs' key scripts go
};

// A failure's kind; NoKeys: the program ended, at a start, before taking a key.
enum class Kind { Crash, Hang, ErrorScreen, Growth, NoKeys };
const char* kind_name(Kind k);

struct Failure {
    std::string program;
    Kind kind;
    std::string keys_path;  // the key script that replays it
    std::string reason;
};

struct ProgramTotals {
    std::string program;
    std::uint64_t keys = 0;    // keys delivered to the program
    std::uint64_t runs = 0;    // its runs, as a key script's runN counts them
    std::uint64_t starts = 0;  // times it was started (it ends itself at its last row)
    std::uint64_t most_ops = 0, deepest = 0;
    double seconds = 0;
};

struct Report {
    std::vector<ProgramTotals> programs;
    std::vector<Failure> failures;
};

// Soaks each program in turn with `options.keys` keys, made by `make`.  Writes
// a line per program, one per failure as it is found, and a summary naming
// every failure to `out`.  A program's first failure ends its soak.
Report run_soak(const std::vector<Menus>& programs, const MakeProgram& make, const Options& options, std::FILE* out);

}  // namespace soak
