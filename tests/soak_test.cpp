// The soak's supervisor on programs of the test's own: one for each way a
// run fails, one that fails only in a later run, one that loses memory, and
// last one that never fails.  Each failure must leave a key script that
// replays it at the same key, the soak must go on past it, and the summary
// must name it.
#include <alloca.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "support/test_support.h"
#include "tools/soak/supervisor.h"

namespace {

using testing_support::Probe;

constexpr int kFailingKey = 50;  // the key whose handling fails
constexpr std::size_t kMaxOps = 40;
constexpr std::size_t kStackPerKey = 8192;
constexpr std::uint64_t kKeys = 40000;  // several runs of 2,000 to 20,000 keys
constexpr std::chrono::milliseconds kWatchdog{1000};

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
        {"steady", draw_and_clear},
    };
    return t;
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
    try {
        make_test_program(program, p)->run();
    } catch (const pf::RunawayProgram&) {
        return p.keys_delivered() == f.keys.size();
    }
    return false;
}

// A replay that may crash or hang, in a process of its own.
soak::ChildEnd replay_in_child(const std::string& program, const KeyScriptFile& f) {
    return soak::run_in_child([&] { replay(program, f); }, nullptr, kWatchdog);
}

class SoakSupervisor : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // A supervisor whose watchdog no longer bites ends the tests here
        // rather than hanging them; its children die with them.
        alarm(20);
        dir_ = (std::filesystem::temp_directory_path() / ("soak_test." + std::to_string(getpid()))).string();
        std::vector<soak::Menus> menus;
        for (const TestProgram& t : test_programs()) menus.push_back({t.name, 3, {3}});
        soak::Options o;
        o.keys = kKeys;
        o.max_ops = kMaxOps;
        o.watchdog = kWatchdog;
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

    static std::string dir_;
    static soak::Report report_;
    static std::string output_;
};

std::string SoakSupervisor::dir_;
soak::Report SoakSupervisor::report_;
std::string SoakSupervisor::output_;

TEST_F(SoakSupervisor, EachFailureLeavesTheKeysThatReplayIt) {
    constexpr std::size_t kAnyKeys = 0;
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
        {"loops-for-ever", soak::Kind::Hang, kFailingKey, "no key asked for in 1 s"},
        {"draws-for-ever", soak::Kind::Hang, kFailingKey, "drawing operations without asking for a key"},
        {"divides-by-zero", soak::Kind::ErrorScreen, kFailingKey, "7, 11エラーが発生しました"},
        {"keeps-drawing", soak::Kind::Growth, kMaxOps + 1, "the retained screen grew to 41 ops"},
        {"descends", soak::Kind::Growth, kAnyKeys, "the stack grew to"},
        {"fails-at-an-even-hour", soak::Kind::ErrorScreen, kAnyKeys, "7, 11エラーが発生しました"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.program);
        const soak::Failure* f = failure_of(c.program);
        ASSERT_NE(f, nullptr) << output_;
        EXPECT_STREQ(soak::kind_name(f->kind), soak::kind_name(c.kind));
        EXPECT_NE(f->reason.find(c.reason), std::string::npos) << f->reason;
        const KeyScriptFile script = read_key_script(f->keys_path);
        ASSERT_EQ(script.time.size(), 8u) << script.text;
        EXPECT_NE(script.text.find(std::string(": ") + soak::kind_name(c.kind) + ": "), std::string::npos);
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
        }
    }
    // The stack's growth is caught as it happens: at 8 KB a key it passes
    // 256 KB within 33 keys, long before the run's end.
    const soak::Failure* deeper = failure_of("descends");
    ASSERT_NE(deeper, nullptr);
    EXPECT_LE(read_key_script(deeper->keys_path).keys.size(), 256 * 1024 / kStackPerKey + 1);
    // A later run's failure: its script holds that run's clock and keys (the
    // error screen came on their Enter).
    const soak::Failure* later = failure_of("fails-at-an-even-hour");
    ASSERT_NE(later, nullptr);
    const KeyScriptFile script = read_key_script(later->keys_path);
    EXPECT_GE(script.run, 2);
    ASSERT_GT(script.keys.size(), static_cast<std::size_t>(kFailingKey));
    EXPECT_TRUE(is_enter(script.keys.back()));
}

TEST_F(SoakSupervisor, GoesOnPastEachFailureAndNamesThemAll) {
    ASSERT_EQ(report_.programs.size(), test_programs().size());
    EXPECT_EQ(report_.programs.back().program, "steady");
    EXPECT_EQ(report_.programs.back().keys, kKeys);
    EXPECT_EQ(failure_of("steady"), nullptr);
    EXPECT_EQ(report_.failures.size(), test_programs().size() - (kLeaksFound ? 1 : 2));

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

}  // namespace
