// The soak's supervisor on programs of the test's own: one for each way a
// run fails, one that fails only in a later run, one that loses memory, two
// that fail only once started again after ending themselves, and last two
// that never fail (one of them slow).  Each failure must leave a key script
// that replays it at the same key, the soak must go on past it, and the
// summary must name it.  Then the watchdog alone: what it takes for asleep,
// for busy and for hung.
#include <alloca.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "platform/check.h"
#include "support/test_support.h"
#include "tools/soak/supervisor.h"

namespace {

using namespace std::chrono_literals;
using testing_support::Probe;

constexpr int kFailingKey = 50;  // the key whose handling fails
constexpr std::size_t kMaxOps = 40;
constexpr std::size_t kMaxStackKb = 256;
constexpr std::size_t kStackPerKey = 8192;
constexpr std::uint64_t kKeys = 40000;  // several runs of 2,000 to 20,000 keys
// The bound for a run that sleeps without asking for a key.  A busy one (a
// sanitizer's report, a leak check, drawing) is given the supervisor's own
// long bound, so however slow the machine, it is not taken for a hang.
constexpr std::chrono::milliseconds kWatchdog{1000};
// Drawing on without a key query is stopped after this many operations.
constexpr std::size_t kRunawayOps = 4000;

pf::Sjis take_key(Probe& p) {
    for (;;) {
        if (pf::Sjis k = p.PF_INKEY(); !k.empty()) return k;
    }
}

bool is_enter(const pf::Sjis& k) { return k.bytes() == std::string(1, pf::key::kEnter); }

Probe::Body at_failing_key(void (*fault)(Probe&)) {
    return [fault](Probe& p) {
        for (int k = 1;; ++k) {
            take_key(p);
            if (k == kFailingKey) fault(p);
        }
    };
}

void write_past_a_block(Probe&) {
#if defined(__SANITIZE_ADDRESS__)
    char* block = new char[8];
    volatile std::size_t past_the_end = 8;
    block[past_the_end] = 1;  // AddressSanitizer's report ends the run here
    delete[] block;
#endif
    std::abort();  // the stand-in for the report without the sanitizer
}

void loop_for_ever(Probe&) {
    for (;;) std::this_thread::sleep_for(std::chrono::milliseconds(5));
}

// A rule of our own code broken: PF_CHECK's line, then abort (where checks
// are compiled out, the same line and abort stand in for it).
void break_a_rule(Probe&) {
    volatile bool holds = false;
    PF_CHECK(holds, "the test's rule");
    std::fprintf(stderr, "%s:%d: check failed: the test's rule (holds)\n", __FILE__, __LINE__);
    std::abort();
}

[[noreturn]] void throw_runtime_error() { throw std::runtime_error("the test's own exception"); }

// An exception leaving a function that may throw none: the runtime ends the
// program with its line on what was thrown.
void throw_through_noexcept(Probe&) noexcept { throw_runtime_error(); }

// Drawing on without asking for a key: the headless platform's limits stop it.
void draw_for_ever(Probe& p) {
    for (;;) p.PF_LINE(100, 100, 0, 300, 300, 0);
}

void divide_by_zero(Probe&) { throw pf::Failure(7, pf::ErrorCode::DivisionByZero, "the test's failure"); }

// Every key a line more on the screen, never cleared.
void keep_drawing(Probe& p) {
    for (float y = 100;; ++y) {
        take_key(p);
        p.PF_LINE(100, y, 0, 300, y, 0);
    }
}

// Every key deeper on the stack.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winfinite-recursion"
void descend(Probe& p) {
    auto* pad = static_cast<volatile char*>(alloca(kStackPerKey));
    pad[0] = 1;
    take_key(p);
    descend(p);
    pad[1] = pad[0];  // the frame stays in use past the call
}
#pragma GCC diagnostic pop

// The error screen at the first Enter after the failing key, but only at
// an even hour: a failure of a later run, which only that run's clock and keys
// replay.
void fail_at_an_even_hour(Probe& p) {
    const bool even = std::stoi(p.platform().time_text().substr(0, 2)) % 2 == 0;
    for (int k = 1;; ++k) {
        if (is_enter(take_key(p)) && even && k > kFailingKey) divide_by_zero(p);
    }
}

void draw_and_clear(Probe& p) {
    for (;;) {
        take_key(p);
        p.PF_CLS();
        p.PF_LINE(100, 100, 0, 300, 300, 0);
    }
}

// As steady as the one above, but the first keys it takes in a process take
// 10 ms each: twice the watchdog in all, asleep all the while but for its key
// queries.
constexpr int kNappingKeys = 200;
Probe::Body nap_at_first_keys() {
    return [keys = std::make_shared<int>(0)](Probe& p) {
        for (;;) {
            take_key(p);
            if (++*keys <= kNappingKeys) std::this_thread::sleep_for(std::chrono::milliseconds(10));
            p.PF_CLS();
        }
    };
}

// Ends itself at its kFailingKey-th key, as a lesson program does at its last
// menu row, and only when started again in the same process (as state left
// from its first start would make it) fails: with `fault` at that start's
// kFailingKey-th key, or, without one, by ending before taking a key.
Probe::Body when_restarted(void (*fault)(Probe&)) {
    return [fault, starts = std::make_shared<int>(0)](Probe& p) {
        const bool again = ++*starts > 1;
        if (again && fault == nullptr) return;
        for (int k = 1; k <= kFailingKey; ++k) take_key(p);
        if (again) fault(p);
    };
}

// A stack that grows slowly: 1.5 KB every 200 keys stays under the absolute
// bound for the longest run (20,000 keys), but goes 32 KB past the depth of a
// run's first 2,000 keys after some 6,300.
constexpr std::size_t kCreepBytes = 1536;
constexpr int kKeysPerCreep = 200;
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winfinite-recursion"
void creep(Probe& p) {
    auto* pad = static_cast<volatile char*>(alloca(kCreepBytes));
    pad[0] = 1;
    for (int k = 0; k < kKeysPerCreep; ++k) take_key(p);
    creep(p);
    pad[1] = pad[0];
}
#pragma GCC diagnostic pop

// Blocks that nothing points to any more, at the failing key; else as steady
// as the one above.  Only LeakSanitizer fails it.
void lose_memory(Probe& p) {
    for (int k = 1;; ++k) {
        take_key(p);
        for (int i = 0; k == kFailingKey && i < 100; ++i) static_cast<volatile char*>(new char[64])[0] = 1;
    }
}
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kLeaksFound = true;
#else
constexpr bool kLeaksFound = false;
#endif

struct TestProgram {
    const char* name;
    Probe::Body body;
};

const std::vector<TestProgram>& test_programs() {
    static const std::vector<TestProgram> t = {
        {"writes-past-a-block", at_failing_key(write_past_a_block)},
        {"loops-for-ever", at_failing_key(loop_for_ever)},
        {"divides-by-zero", at_failing_key(divide_by_zero)},
        {"keeps-drawing", keep_drawing},
        {"descends", descend},
        {"fails-at-an-even-hour", fail_at_an_even_hour},
        {"loses-memory", lose_memory},
        {"draws-for-ever", at_failing_key(draw_for_ever)},
        {"breaks-a-rule", at_failing_key(break_a_rule)},
        {"throws-through-noexcept", at_failing_key(throw_through_noexcept)},
        {"ends-at-once", [](Probe&) {}},
        {"fails-when-restarted", when_restarted(divide_by_zero)},
        {"ends-at-once-when-restarted", when_restarted(nullptr)},
        {"creeps", creep},
        {"naps-at-first-keys", nap_at_first_keys()},
        {"steady", draw_and_clear},
    };
    return t;
}

// The programs that pass their soak.
bool passes(const std::string& program) {
    return program == "steady" || program == "naps-at-first-keys" || (program == "loses-memory" && !kLeaksFound);
}

std::unique_ptr<fw::Framework> make_test_program(const std::string& name, pf::Platform& p) {
    for (const TestProgram& t : test_programs()) {
        if (name == t.name) return std::make_unique<Probe>(p, t.body);
    }
    return nullptr;
}

struct KeyScriptFile {
    std::string text, time;
    int run = 0;  // of the program's runs, from the header "# lesson-soak seed S, run N: ..."
    std::vector<pf::Sjis> keys;
};

KeyScriptFile read_key_script(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    KeyScriptFile f;
    f.text = s.str();
    if (const std::size_t at = f.text.find("\n# time "); at != std::string::npos) f.time = f.text.substr(at + 8, 8);
    const std::string header = "# lesson-soak seed 1, run ";
    if (f.text.rfind(header, 0) == 0) f.run = std::atoi(f.text.c_str() + header.size());
    std::string error;
    EXPECT_TRUE(pf::parse_key_script(f.text, f.keys, error)) << error;
    return f;
}

testing_support::Run replay(const std::string& program, const KeyScriptFile& f) {
    testing_support::RunOptions options;
    options.time = f.time;
    return testing_support::run_session([&](pf::Platform& p) { return make_test_program(program, p); }, f.text,
                                        options);
}

// A replay that the headless platform stops for drawing on without a key
// query once it has taken every key of the script.
bool replay_is_stopped(const std::string& program, const KeyScriptFile& f) {
    pf::HeadlessPlatform p(f.keys);
    p.set_time(f.time);
    p.set_limits({.ops = kRunawayOps});
    try {
        make_test_program(program, p)->run();
    } catch (const pf::RunawayProgram&) {
        return p.keys_delivered() == f.keys.size();
    }
    return false;
}

// A replay that may crash or hang, in a process of its own.
soak::ChildEnd replay_in_child(const std::string& program, const KeyScriptFile& f) {
    return soak::run_in_child([&] { replay(program, f); }, nullptr, {.asleep = kWatchdog});
}

class SoakSupervisor : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // A supervisor whose watchdog no longer bites ends the tests here
        // rather than hanging them; its children die with them.  Far above
        // the soak's time even on a machine with four busy processes a core,
        // below CTest's timeout.
        alarm(240);
        dir_ = (std::filesystem::temp_directory_path() / ("soak_test." + std::to_string(getpid()))).string();
        std::vector<soak::Menus> menus;
        for (const TestProgram& t : test_programs()) menus.push_back({t.name, 3, {3}});
        soak::Options o;
        o.keys = kKeys;
        o.max_ops = kMaxOps;
        o.max_stack_kb = kMaxStackKb;
        o.watchdog = kWatchdog;
        o.limits.ops = kRunawayOps;
        o.failures = dir_;
        char* text = nullptr;
        std::size_t size = 0;
        std::FILE* out = open_memstream(&text, &size);
        report_ = soak::run_soak(menus, make_test_program, o, out);
        std::fclose(out);
        output_.assign(text, size);
        std::free(text);
    }
    static void TearDownTestSuite() {
        alarm(0);
        std::filesystem::remove_all(dir_);
    }

    static const soak::Failure* failure_of(const std::string& program) {
        for (const soak::Failure& f : report_.failures) {
            if (f.program == program) return &f;
        }
        return nullptr;
    }
    // The failure of `program`, which must be of `kind` and name `reason`;
    // nullptr (and the test failed) for none.
    static const soak::Failure* expect_failure(const std::string& program, soak::Kind kind,
                                               const std::string& reason) {
        const soak::Failure* f = failure_of(program);
        EXPECT_NE(f, nullptr) << output_;
        if (f == nullptr) return nullptr;
        EXPECT_STREQ(soak::kind_name(f->kind), soak::kind_name(kind));
        EXPECT_NE(f->reason.find(reason), std::string::npos) << f->reason;
        return f;
    }
    static const soak::ProgramTotals* totals_of(const std::string& program) {
        for (const soak::ProgramTotals& t : report_.programs) {
            if (t.program == program) return &t;
        }
        return nullptr;
    }

    static std::string dir_;
    static soak::Report report_;
    static std::string output_;
};

std::string SoakSupervisor::dir_;
soak::Report SoakSupervisor::report_;
std::string SoakSupervisor::output_;

TEST_F(SoakSupervisor, EachFailureLeavesTheKeysThatReplayIt) {
    constexpr std::size_t kAnyKeys = SIZE_MAX;
    const struct {
        const char* program;
        soak::Kind kind;
        std::size_t keys;  // in the key script: the failing key is the last
        const char* reason;
    } cases[] = {
        {"writes-past-a-block", soak::Kind::Crash, kFailingKey,
#if defined(__SANITIZE_ADDRESS__)
         "exit status 1: "},  // and the sanitizer's line on it
#else
         "signal 6"},
#endif
        {"loops-for-ever", soak::Kind::Hang, kFailingKey, "asleep for 1 s without asking for a key"},
        {"draws-for-ever", soak::Kind::Hang, kFailingKey, "more than 4000 drawing operations without asking for a key"},
        {"breaks-a-rule", soak::Kind::Crash, kFailingKey,
         "killed by signal 6 (Aborted): " __FILE__ ":"},  // and "NN: check failed: the test's rule (holds)"
        {"throws-through-noexcept", soak::Kind::Crash, kFailingKey,
         "killed by signal 6 (Aborted): terminate called after throwing an instance of 'std::runtime_error'; "
         "what():  the test's own exception"},
        {"ends-at-once", soak::Kind::NoKeys, 0, "the program ended before taking a key, at its start 1 in the run"},
        {"divides-by-zero", soak::Kind::ErrorScreen, kFailingKey, "7, 11エラーが発生しました"},
        {"keeps-drawing", soak::Kind::Growth, kMaxOps + 1, "the retained screen grew to 41 ops"},
        {"descends", soak::Kind::Growth, kAnyKeys, "the stack grew to"},
        {"fails-at-an-even-hour", soak::Kind::ErrorScreen, kAnyKeys, "7, 11エラーが発生しました"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.program);
        const soak::Failure* f = expect_failure(c.program, c.kind, c.reason);
        if (f == nullptr) continue;
        const KeyScriptFile script = read_key_script(f->keys_path);
        ASSERT_EQ(script.time.size(), 8u) << script.text;
        EXPECT_NE(script.text.find(std::string(": ") + soak::kind_name(c.kind) + ": "), std::string::npos);
        // lesson-shots takes the clock from the script's "# time" line.
        EXPECT_NE(script.text.find("\n# replay: lesson-shots " + std::string(c.program) + " " + f->keys_path + " OUT\n"),
                  std::string::npos)
            << script.text.substr(0, 400);
        if (c.keys != kAnyKeys) {
            EXPECT_EQ(script.keys.size(), c.keys);
            EXPECT_EQ(script.run, 1);
        }

        switch (c.kind) {
            case soak::Kind::Crash: {
                const soak::ChildEnd end = replay_in_child(c.program, script);
                EXPECT_FALSE(end.hung);
                EXPECT_TRUE(end.signal != 0 || end.status != 0);
                break;
            }
            case soak::Kind::Hang:
                if (f->reason.find("drawing") != std::string::npos) {
                    EXPECT_TRUE(replay_is_stopped(c.program, script));
                } else {
                    EXPECT_TRUE(replay_in_child(c.program, script).hung);
                }
                break;
            case soak::Kind::ErrorScreen:
                EXPECT_TRUE(testing_support::shows(replay(c.program, script).all_ops(), "エラーが発生しました"));
                break;
            case soak::Kind::Growth:
                if (c.keys != kAnyKeys) {
                    EXPECT_GT(replay(c.program, script).platform->scene().ops().size(), kMaxOps);
                }
                break;
            case soak::Kind::NoKeys:
                EXPECT_EQ(replay(c.program, script).status, 0);
                break;
        }
    }
    const soak::Failure* broken = failure_of("breaks-a-rule");
    ASSERT_NE(broken, nullptr);
    EXPECT_NE(broken->reason.find(": check failed: the test's rule (holds)"), std::string::npos) << broken->reason;
    // The stack's growth is caught as it happens: at 8 KB a key it passes
    // 256 KB within 33 keys, long before the run's end.
    const soak::Failure* deeper = failure_of("descends");
    ASSERT_NE(deeper, nullptr);
    EXPECT_LE(read_key_script(deeper->keys_path).keys.size(), kMaxStackKb * 1024 / kStackPerKey + 1);
    // A stack that grows slowly is caught by its growth past the depth of the
    // run's first keys, still under the absolute bound.
    const soak::Failure* creeping = failure_of("creeps");
    ASSERT_NE(creeping, nullptr) << output_;
    EXPECT_EQ(creeping->kind, soak::Kind::Growth);
    const std::size_t past = creeping->reason.find(" KB, past ");
    ASSERT_NE(past, std::string::npos) << creeping->reason;
    EXPECT_LT(std::stoul(creeping->reason.substr(past + 10)), kMaxStackKb) << creeping->reason;
    EXPECT_GT(read_key_script(creeping->keys_path).keys.size(), 4000u);
    // A later run's failure: its script holds that run's clock and keys (the
    // error screen came on their Enter).
    const soak::Failure* later = failure_of("fails-at-an-even-hour");
    ASSERT_NE(later, nullptr);
    const KeyScriptFile script = read_key_script(later->keys_path);
    EXPECT_GE(script.run, 2);
    ASSERT_GT(script.keys.size(), static_cast<std::size_t>(kFailingKey));
    EXPECT_TRUE(is_enter(script.keys.back()));
}

// A program that ended itself and was started again: its failure's script
// holds the keys of that start alone, replays it as the program's second
// start, and its reason counts the key in the run.
TEST_F(SoakSupervisor, ARestartedProgramsFailureKeepsTheKeysOfItsLastStart) {
    const struct {
        const char* program;
        soak::Kind kind;
        std::size_t keys;
        const char* reason;
    } cases[] = {
        {"fails-when-restarted", soak::Kind::ErrorScreen, kFailingKey, "key 100 of the run's "},
        {"ends-at-once-when-restarted", soak::Kind::NoKeys, 0, "at its start 2 in the run (clock "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.program);
        const soak::Failure* f = expect_failure(c.program, c.kind, c.reason);
        if (f == nullptr) continue;
        const KeyScriptFile script = read_key_script(f->keys_path);
        EXPECT_EQ(script.run, 1);
        EXPECT_EQ(script.keys.size(), c.keys);
    }
    const soak::Failure* f = failure_of("fails-when-restarted");
    ASSERT_NE(f, nullptr);
    replay(f->program, {});  // its first start, ended at once by the empty script
    const testing_support::Run again = replay(f->program, read_key_script(f->keys_path));
    EXPECT_TRUE(testing_support::shows(again.all_ops(), "エラーが発生しました"));
    EXPECT_EQ(again.platform->keys_delivered(), static_cast<std::size_t>(kFailingKey));
}

// The totals: the keys the program took, its runs as the key scripts' runN
// counts them and its starts, in the report and on its line of the output.
TEST_F(SoakSupervisor, TotalsCountTheKeysTakenAndTheRuns) {
    const struct {
        const char* program;
        std::uint64_t keys, runs, starts;  // runs 0: more than one, each one start
    } cases[] = {
        {"writes-past-a-block", kFailingKey, 1, 1},
        {"ends-at-once", 0, 1, 1},
        {"fails-when-restarted", 2 * kFailingKey, 1, 2},
        {"ends-at-once-when-restarted", kFailingKey, 1, 2},
        {"steady", kKeys, 0, 0},
    };
    std::string squeezed;  // the output, its runs of blanks made one
    for (char ch : output_) {
        if (ch != ' ' || squeezed.empty() || squeezed.back() != ' ') squeezed += ch;
    }
    for (const auto& c : cases) {
        SCOPED_TRACE(c.program);
        const soak::ProgramTotals* t = totals_of(c.program);
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->keys, c.keys);
        if (c.runs != 0) {
            EXPECT_EQ(t->runs, c.runs);
            EXPECT_EQ(t->starts, c.starts);
        } else {
            EXPECT_GE(t->runs, 2u);  // 40,000 keys in runs of at most 20,000
            EXPECT_EQ(t->starts, t->runs);
        }
        const std::string line = std::string(c.program) + " " + std::to_string(t->keys) + " keys " +
                                 std::to_string(t->runs) + " runs (" + std::to_string(t->starts) + " starts)";
        EXPECT_NE(squeezed.find("\n" + line + " most ops retained"), std::string::npos) << line << "\n" << output_;
    }
    const soak::Failure* later = failure_of("fails-at-an-even-hour");
    ASSERT_NE(later, nullptr);
    EXPECT_EQ(totals_of(later->program)->runs, static_cast<std::uint64_t>(read_key_script(later->keys_path).run));
}

TEST_F(SoakSupervisor, GoesOnPastEachFailureAndNamesThemAll) {
    ASSERT_EQ(report_.programs.size(), test_programs().size());
    EXPECT_EQ(report_.programs.back().program, "steady");
    std::size_t passing = 0;
    for (const TestProgram& t : test_programs()) {
        SCOPED_TRACE(t.name);
        if (!passes(t.name)) continue;
        ++passing;
        EXPECT_EQ(failure_of(t.name), nullptr) << failure_of(t.name)->reason;
        EXPECT_EQ(totals_of(t.name)->keys, kKeys);
    }
    EXPECT_EQ(report_.failures.size(), test_programs().size() - passing);
    // Asking for keys all the while is no hang, however long the program
    // takes in all: its first keys alone took twice the watchdog.
    EXPECT_GT(totals_of("naps-at-first-keys")->seconds, 2 * std::chrono::duration<double>(kWatchdog).count());

    // The summary: a line for each failure with its program, kind and key
    // script, and the verdict.
    const std::size_t summary =
        output_.find("lesson-soak: " + std::to_string(report_.failures.size()) + " failure(s):\n");
    ASSERT_NE(summary, std::string::npos) << output_;
    std::istringstream lines(output_.substr(summary));
    std::string line;
    std::getline(lines, line);
    for (const soak::Failure& f : report_.failures) {
        ASSERT_TRUE(std::getline(lines, line));
        std::istringstream words(line);
        std::string program, kind, path;
        words >> program >> kind >> path;
        EXPECT_EQ(program, f.program);
        EXPECT_EQ(kind, soak::kind_name(f.kind));
        EXPECT_EQ(path, f.keys_path);
        EXPECT_TRUE(std::filesystem::exists(path));
    }
    ASSERT_TRUE(std::getline(lines, line));
    EXPECT_EQ(line.rfind("lesson-soak: FAILED in ", 0), 0u) << line;
}

// Memory lost is looked for once a program: it names the program, and its
// script is the keys of the program's last start.
TEST_F(SoakSupervisor, MemoryLostFailsItsProgram) {
    if (!kLeaksFound) GTEST_SKIP() << "LeakSanitizer is in the sanitizer build";
    const soak::Failure* f = failure_of("loses-memory");
    ASSERT_NE(f, nullptr) << output_;
    EXPECT_STREQ(soak::kind_name(f->kind), "crash");
    EXPECT_NE(f->reason.find("memory lost"), std::string::npos) << f->reason;
    EXPECT_NE(f->reason.find("byte(s) leaked in"), std::string::npos) << f->reason;
    EXPECT_TRUE(std::filesystem::exists(f->keys_path));
}

// The watchdog alone, on children of the test's own with no heartbeat: a
// child busy for longer than the bound for a sleeping one (computing, also in
// bursts or with next to no CPU, in a process of its own as LeakSanitizer
// walks the heap, or writing) is let be; one that sleeps is stopped at that
// bound, one that computes for ever at the long one.
TEST(SoakWatchdog, TellsABusyChildFromASleepingOne) {
    constexpr soak::Watchdog kBounds{.asleep = 500ms, .busy = 2500ms};
    constexpr auto kBusyFor = 1200ms;  // past `asleep`, well short of `busy`
    const auto spin = [](std::chrono::steady_clock::duration d) {
        for (const auto until = std::chrono::steady_clock::now() + d; std::chrono::steady_clock::now() < until;) {
        }
    };
    const struct {
        const char* what;
        std::function<void()> body;
        bool hung, asleep;
    } cases[] = {
        {"computes, then ends", [&] { spin(kBusyFor); }, false, false},
        {"computes in bursts of 50 ms, blocking between",
         [&] {
             for (const auto until = std::chrono::steady_clock::now() + kBusyFor;
                  std::chrono::steady_clock::now() < until;) {
                 spin(50ms);
                 std::this_thread::sleep_for(1ms);
             }
         },
         false, false},
        {"waits for a process of its own that computes",
         [&] {
             const pid_t pid = fork();
             if (pid == 0) {
                 spin(kBusyFor);
                 std::_Exit(0);
             }
             waitpid(pid, nullptr, 0);
         },
         false, false},
        {"writes a little every 100 ms, asleep between",
         [] {
             for (int i = 0; i < 12; ++i) {
                 std::fputc('.', stderr);
                 std::this_thread::sleep_for(100ms);
             }
             std::fputc('\n', stderr);
         },
         false, false},
        {"sleeps for ever", [] { for (;;) std::this_thread::sleep_for(5ms); }, true, true},
        {"computes for ever", [&] { for (;;) spin(1s); }, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const soak::ChildEnd end = soak::run_in_child(c.body, nullptr, kBounds);
        EXPECT_EQ(end.hung, c.hung);
        EXPECT_EQ(end.asleep, c.asleep);
        if (!c.hung) {
            EXPECT_EQ(end.status, 0);
        }
    }

    // A child that computes with next to no CPU, as on a machine loaded far
    // beyond its cores: at the lowest priority (nice 19, under a fiftieth of
    // the core), on one core with a process that spins there at the normal one.
    cpu_set_t allowed;
    ASSERT_EQ(sched_getaffinity(0, sizeof allowed, &allowed), 0);
    cpu_set_t one;
    CPU_ZERO(&one);
    for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu) {
        if (CPU_ISSET(cpu, &allowed)) {
            CPU_SET(cpu, &one);
            break;
        }
    }
    const pid_t spinner = fork();
    ASSERT_GE(spinner, 0);
    if (spinner == 0) {
        sched_setaffinity(0, sizeof one, &one);
        for (;;) spin(1s);
    }
    const soak::ChildEnd starved = soak::run_in_child(
        [&] {
            if (sched_setaffinity(0, sizeof one, &one) != 0 || setpriority(PRIO_PROCESS, 0, 19) != 0) std::_Exit(3);
            spin(kBusyFor);
        },
        nullptr, {.asleep = kBounds.asleep});  // its slices come seconds apart: it ends late
    kill(spinner, SIGKILL);
    waitpid(spinner, nullptr, 0);
    EXPECT_FALSE(starved.hung) << (starved.asleep ? "taken for asleep" : "stopped as busy");
    EXPECT_EQ(starved.status, 0);
}

}  // namespace
