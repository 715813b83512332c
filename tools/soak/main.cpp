// lesson-soak [--keys N] [--seed S] [--programs LIST] [--max-ops N] [--max-stack KB] [--watchdog S]
//             [--failures DIR]
//
// A careless pupil at the keyboard: runs every program on the headless
// platform (no PNG) with a stream of keys that knows each menu's range
// (choices, odd forms such as «4/2», «2.0», «02», numbers out of range,
// bursts of random keys, held keys, arrows, Escape, a two-byte character),
// from varied clocks.  It fails on the error screen, on a run that stops
// asking for keys (watchdog), on a retained screen or a stack that grows
// past its bound.  Built with sanitizers (cmake -DSANITIZE=ON) their reports
// fail it as well.  A failing run's keys are written as a key script that
// lesson-shots replays.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "lessons/programs.h"
#include "platform/headless/headless_platform.h"

namespace {

// What the key stream knows of a program's menus: the rows of its main menu
// (the last ends the program) and the items of each section's sub-menu (the
// last goes back to the main menu; 0 for a row without a sub-menu), as the
// programs' own menu tables in lessons/*/ have them.
struct Menus {
    const char* program;
    int main_rows;
    std::vector<int> sections;
};

const std::vector<Menus>& menu_table() {
    static const std::vector<Menus> t = {
        {"belmora", 7, {7, 6, 3, 4, 4, 0}},
        {"cadrisk", 7, {8, 7, 6, 8, 3, 0}},
        {"esquell", 5, {7, 4, 10, 0}},
        {"frandle", 4, {7, 8, 0}},
    };
    return t;
}

// splitmix64: the same seed gives the same keys.
class Rng {
public:
    explicit Rng(std::uint64_t seed) : s_(seed) {}
    std::uint64_t next() {
        std::uint64_t z = (s_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    int below(int n) { return n <= 0 ? 0 : static_cast<int>(next() % static_cast<std::uint64_t>(n)); }
    int between(int lo, int hi) { return lo + below(hi - lo + 1); }
    bool chance(int percent) { return below(100) < percent; }

private:
    std::uint64_t s_;
};

// Keys as a key script writes them (characters as typed, {Name} for the rest).
using Keys = std::vector<std::string>;
const std::string kEnter = "{Enter}";

void type(Keys& k, const std::string& text) {
    for (char c : text) k.push_back(std::string(1, c));
}

// A number typed at a prompt whose choices are 1..n: mostly a choice, some
// in odd forms, some out of range.
std::string entry(Rng& r, int n, int choice) {
    const std::string c = std::to_string(choice);
    switch (r.below(16)) {
        case 0: return "0" + c;                                     // 02
        case 1: return c + ".0";                                    // 2.0
        case 2: return std::to_string(choice * 2) + "/2";           // 4/2
        case 3: return std::to_string(r.between(1, 9)) + "/" + std::to_string(r.between(0, 4));
        case 4: return std::to_string(n + r.between(1, 3));         // just past the end
        case 5: return std::to_string(r.between(0, 1) ? 0 : 99999);
        case 6: return "-" + c;
        case 7: return c + "." + std::to_string(r.between(1, 9));  // 2.5
        case 8: return "";                                          // Enter alone
        case 9: return "1234567890" + c;                            // too long: cleared
        default: return c;
    }
}

// Random keys of every kind the window can give.
std::string random_key(Rng& r) {
    static const char* const named[] = {"{Enter}", "{Backspace}", "{Clear}", "{Left}", "{Right}", "{Up}", "{Down}"};
    switch (r.below(10)) {
        case 0: return named[r.below(7)];
        case 1: return "\x1b";  // Escape
        case 2: return "\t";
        case 3: return r.chance(50) ? "あ" : "ｱ";  // two-byte, half-width katakana
        case 4: return std::string(1, "-/.0123456789"[r.below(13)]);
        default: {
            // Printable, but not '#' (a script line starting with it is a comment).
            const char c = static_cast<char>(r.between(0x21, 0x7a));
            return std::string(1, c == '#' ? ' ' : c);
        }
    }
}

// One episode: a section chosen at the main menu, a few of its items, the
// lessons' key waits and prompts answered, now and then a held key or a burst.
void episode(Rng& r, const Menus& m, Keys& k) {
    const int rows = m.main_rows;
    int row = r.chance(3) ? rows : r.between(1, rows - 1);  // the last row ends, now and then
    type(k, entry(r, rows, row));
    k.push_back(kEnter);
    const int items = row - 1 < static_cast<int>(m.sections.size()) ? m.sections[static_cast<std::size_t>(row - 1)] : 0;
    const int visits = r.between(1, 6);
    for (int v = 0; v < visits; ++v) {
        if (items > 0) {
            const int item = r.chance(10) ? items : r.between(1, std::max(items - 1, 1));
            type(k, entry(r, items, item));
            k.push_back(kEnter);
        }
        // Through the lesson: key waits take any key, next-step prompts a
        // number (1 goes on), some keys are typed ahead.
        const int steps = r.between(2, 60);
        for (int s = 0; s < steps; ++s) {
            const int what = r.below(20);
            if (what < 9) {
                k.push_back(r.chance(50) ? "k" : kEnter);
            } else if (what < 13) {
                type(k, entry(r, 2, r.between(1, 2)));
                k.push_back(kEnter);
            } else if (what < 16) {
                k.push_back(random_key(r));
            } else if (what < 17) {
                // A held key: the window repeats it about 30 times a second.
                const std::string held = r.chance(70) ? kEnter : random_key(r);
                for (int i = r.between(30, 400); i > 0; --i) k.push_back(held);
            } else if (what < 18) {
                for (int i = r.between(5, 40); i > 0; --i) k.push_back(random_key(r));
            } else {
                type(k, entry(r, items > 0 ? items : rows, r.between(1, 9)));
                k.push_back(kEnter);
            }
        }
    }
    if (items > 0 && r.chance(60)) {
        type(k, std::to_string(items));  // back to the main menu
        k.push_back(kEnter);
    }
}

std::string script_of(const Keys& keys) {
    std::string s;
    std::size_t line = 0;
    for (const auto& k : keys) {
        s += k;
        if (k == kEnter || ++line % 60 == 0) {
            s += '\n';
            line = 0;
        }
    }
    return s + "\n";
}

// Guards the run in progress: what the watchdog prints when it bites.
struct Watch {
    std::atomic<std::uint64_t> queries{0};
    std::atomic<bool> running{false};
    std::mutex m;
    std::string what;  // program, clock, run
};

class SoakPlatform : public pf::HeadlessPlatform {
public:
    SoakPlatform(Watch& w, const char* base) : watch_(w), base_(base) {}
    pf::Sjis inkey() override {
        watch_.queries.fetch_add(1, std::memory_order_relaxed);
        const char* here = static_cast<const char*>(__builtin_frame_address(0));
        if (base_ > here) deepest_ = std::max(deepest_, static_cast<std::size_t>(base_ - here));
        // The deepest of the first keys: a stack that grows with the keys
        // goes well past it later.
        if (keys_delivered() < kWarmUpKeys) warm_deepest_ = deepest_;
        most_ops_ = std::max(most_ops_, scene().ops().size());
        return HeadlessPlatform::inkey();
    }
    void idle() override {
        // Only the error screen waits here.
        for (const auto& op : scene().ops()) {
            if (op.kind == pf::Op::Kind::Text) error_line_ += op.text.utf8();
        }
        error_screen_ = true;
        HeadlessPlatform::idle();
    }
    static constexpr std::size_t kWarmUpKeys = 2000;
    std::size_t deepest() const { return deepest_; }
    std::size_t warm_deepest() const { return warm_deepest_; }
    std::size_t most_ops() const { return most_ops_; }
    bool error_screen() const { return error_screen_; }
    const std::string& error_line() const { return error_line_; }

private:
    Watch& watch_;
    const char* base_;
    std::size_t deepest_ = 0;
    std::size_t warm_deepest_ = 0;
    std::size_t most_ops_ = 0;
    bool error_screen_ = false;
    std::string error_line_;
};

struct Options {
    std::uint64_t keys = 100000;  // per program: 20 s or so each in the sanitizer build
    std::uint64_t seed = 1;
    std::vector<std::string> programs = {"belmora", "cadrisk", "esquell", "frandle"};
    std::size_t max_ops = 6000;
    std::size_t max_stack_kb = 256;
    std::size_t stack_growth_kb = 32;
    int watchdog_s = 30;
    std::string failures = ".";
};

int usage() {
    std::cerr << "usage: lesson-soak [--keys N] [--seed S] [--programs a,b,...] [--max-ops N]\n"
                 "                   [--max-stack KB] [--watchdog SECONDS] [--failures DIR]\n"
                 "  --keys      keys sent to each program (default 100000)\n"
                 "  --seed      the key stream and clocks follow from it (default 1)\n"
                 "  --programs  belmora,cadrisk,esquell,frandle (default all four)\n"
                 "  --max-ops   the most ops the retained screen may hold (default 6000)\n"
                 "  --max-stack the deepest the stack may be at a key query, KB (default 256); it may\n"
                 "              also grow no more than 32 KB past its depth at a run's first 2000 keys\n"
                 "  --watchdog  seconds a run may go without asking for a key (default 30)\n"
                 "  --failures  where a failing run's keys are written as a key script\n";
    return 2;
}

struct Totals {
    std::uint64_t keys = 0, runs = 0;
    std::size_t most_ops = 0, deepest = 0;
};

// Runs one program on keys from one clock; false (with a message) on a fault.
bool soak_run(const Options& o, Watch& watch, const std::string& program, const std::string& clock,
              const Keys& keys, Totals& t, std::string& fault) {
    const char* base = static_cast<const char*>(__builtin_frame_address(0));
    SoakPlatform platform(watch, base);
    platform.keep_display_list(false);
    platform.set_time(clock);
    std::string script = script_of(keys);
    platform.type(script);
    auto app = lessons::make_program(program, platform);
    std::size_t delivered = 0;
    // Rerun from the start when the program ends itself (its last row).
    while (delivered < keys.size()) {
        const int status = app->run();
        delivered = platform.keys_delivered();
        if (status != 0) {
            fault = "ended with status " + std::to_string(status);
            break;
        }
        if (platform.error_screen()) {
            fault = "error screen: " + platform.error_line();
            break;
        }
        if (platform.keys_left() == 0) break;
        app = lessons::make_program(program, platform);
        ++t.runs;
    }
    ++t.runs;
    t.keys += delivered;
    t.most_ops = std::max(t.most_ops, platform.most_ops());
    t.deepest = std::max(t.deepest, platform.deepest());
    if (fault.empty() && platform.most_ops() > o.max_ops) {
        fault = "the retained screen grew to " + std::to_string(platform.most_ops()) + " ops";
    }
    if (fault.empty() && (platform.deepest() > o.max_stack_kb * 1024 ||
                          (delivered > 2 * SoakPlatform::kWarmUpKeys &&
                           platform.deepest() > platform.warm_deepest() + o.stack_growth_kb * 1024))) {
        fault = "the stack grew to " + std::to_string(platform.deepest() / 1024) + " KB (" +
                std::to_string(platform.warm_deepest() / 1024) + " KB at the first keys)";
    }
    if (!fault.empty()) {
        fault += " (after " + std::to_string(delivered) + " of " + std::to_string(keys.size()) + " keys)";
    }
    return fault.empty();
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (i + 1 >= argc) return usage();
        const std::string v = argv[++i];
        try {
            if (a == "--keys") o.keys = std::stoull(v);
            else if (a == "--seed") o.seed = std::stoull(v);
            else if (a == "--max-ops") o.max_ops = std::stoull(v);
            else if (a == "--max-stack") o.max_stack_kb = std::stoull(v);
            else if (a == "--watchdog") o.watchdog_s = std::stoi(v);
            else if (a == "--failures") o.failures = v;
            else if (a == "--programs") {
                o.programs.clear();
                for (std::size_t p = 0; p <= v.size();) {
                    std::size_t q = v.find(',', p);
                    if (q == std::string::npos) q = v.size();
                    o.programs.push_back(v.substr(p, q - p));
                    p = q + 1;
                }
            } else return usage();
        } catch (const std::exception&) {
            return usage();
        }
    }

    Watch watch;
    std::thread dog([&] {
        std::uint64_t last = 0;
        auto since = std::chrono::steady_clock::now();
        for (;;) {
            std::this_thread::sleep_for(std::chrono::milliseconds(250));
            const std::uint64_t q = watch.queries.load(std::memory_order_relaxed);
            const auto now = std::chrono::steady_clock::now();
            if (q != last || !watch.running.load()) {
                last = q;
                since = now;
                continue;
            }
            if (now - since > std::chrono::seconds(o.watchdog_s)) {
                std::lock_guard<std::mutex> lock(watch.m);
                std::fprintf(stderr, "lesson-soak: FAIL %s: no key asked for in %d s\n", watch.what.c_str(),
                             o.watchdog_s);
                std::_Exit(3);
            }
        }
    });
    dog.detach();

    const auto start = std::chrono::steady_clock::now();
    Rng rng(o.seed);
    int failures = 0;
    for (const std::string& program : o.programs) {
        const Menus* m = nullptr;
        for (const auto& e : menu_table()) {
            if (program == e.program) m = &e;
        }
        if (!m) return usage();
        Totals t;
        const auto p_start = std::chrono::steady_clock::now();
        std::uint64_t sent = 0;
        while (sent < o.keys) {
            // A clock of its own for each run: the drills draw other problems.
            char clock[16];
            std::snprintf(clock, sizeof clock, "%02d:%02d:%02d", rng.below(24), rng.below(60), rng.below(60));
            Keys keys;
            const std::uint64_t want = std::min<std::uint64_t>(o.keys - sent, 2000 + rng.below(18000));
            while (keys.size() < want) episode(rng, *m, keys);
            keys.resize(want);
            {
                std::lock_guard<std::mutex> lock(watch.m);
                watch.what = program + " at " + clock + " (seed " + std::to_string(o.seed) + ")";
            }
            watch.running = true;
            std::string fault;
            const bool ok = soak_run(o, watch, program, clock, keys, t, fault);
            watch.running = false;
            sent += want;
            if (!ok) {
                ++failures;
                std::filesystem::create_directories(o.failures);
                std::string stamp = clock;
                std::replace(stamp.begin(), stamp.end(), ':', '-');
                const std::string path = o.failures + "/soak-" + program + "-" + stamp + ".keys";
                std::ofstream(path, std::ios::binary) << "# time " << clock << "\n" << script_of(keys);
                std::fprintf(stderr, "lesson-soak: FAIL %s at %s: %s; keys in %s\n", program.c_str(), clock,
                             fault.c_str(), path.c_str());
            }
        }
        const double secs = std::chrono::duration<double>(std::chrono::steady_clock::now() - p_start).count();
        std::printf("%-8s %8llu keys %5llu runs  most ops retained %5zu  deepest stack %5zu KB  %6.1f s\n",
                    program.c_str(), static_cast<unsigned long long>(t.keys), static_cast<unsigned long long>(t.runs),
                    t.most_ops, t.deepest / 1024, secs);
        std::fflush(stdout);
    }
    const double secs = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("lesson-soak: %s in %.1f s (seed %llu)\n", failures ? "FAILED" : "passed", secs,
                static_cast<unsigned long long>(o.seed));
    return failures ? 1 : 0;
}
