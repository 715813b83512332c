// A program that draws on without asking for a key is stopped by the headless
// platform, and the harness fails the test naming the program and the screen.
// Every loop here is bounded as well, so a broken limit fails these tests
// instead of hanging them.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "platform/headless/headless_platform.h"
#include "support/test_support.h"

namespace {

using testing_support::Probe;
using testing_support::RunOptions;

// Takes `keys` keys, then draws `ops` lines (or until `stop` says so) without
// asking for another.  `finished` tells whether the drawing ran to its end.
Probe::Body take_keys_then_draw(int keys, std::size_t ops, bool& finished,
                                const std::function<bool()>& stop = [] { return false; }) {
    return [=, &finished](Probe& p) {
        for (int taken = 0; taken < keys;) taken += p.PF_INKEY().empty() ? 0 : 1;
        for (std::size_t i = 0; i < ops && !stop(); ++i) p.PF_LINE(0, 0, 0, 100, 100, 0);
        finished = true;
    };
}

testing_support::Run run_probe(const std::string& keys, const RunOptions& options, Probe::Body body) {
    return testing_support::run_session([&](pf::Platform& p) { return std::make_unique<Probe>(p, body); }, keys,
                                        options);
}

TEST(RunawayHarness, ALessonThatNeverAsksForAKeyFailsTheTestNamingProgramAndScreen) {
    RunOptions options;
    options.limits.ops = 1000;
    bool finished = false;
    testing_support::Run r;
    EXPECT_NONFATAL_FAILURE(r = run_probe("ab", options, take_keys_then_draw(2, 100000, finished)),
                            "Probe, screen 003 (after 2 keys): more than 1000 drawing operations without asking "
                            "for a key; the run is stopped");
    EXPECT_FALSE(finished);
    // Not the error screen: the run did not end in the program's own way.
    EXPECT_EQ(r.status, -1);
    // The screen named is the one after the screens cut at each key.
    EXPECT_EQ(r.screens.size(), 2u);
    // The display list stopped at the limit.
    const auto ops = r.platform->take_ops();
    EXPECT_EQ(ops.size(), 1000u);
    EXPECT_FALSE(testing_support::shows(ops, "エラー"));
}

TEST(RunawayHarness, TheDefaultLimitStopsALoopLongBeforeItsGuard) {
    bool finished = false;
    testing_support::Run r;
    EXPECT_NONFATAL_FAILURE(r = run_probe("", {}, take_keys_then_draw(0, 2 * pf::RunawayLimits{}.ops, finished)),
                            "Probe, screen 001 (after 0 keys): more than");
    EXPECT_FALSE(finished);
    EXPECT_EQ(r.platform->take_ops().size(), pf::RunawayLimits{}.ops);
}

// Spends `cpu` of this thread's CPU time.
void burn(std::chrono::nanoseconds cpu) {
    const auto end = pf::thread_cpu_time() + cpu;
    while (pf::thread_cpu_time() < end) {
    }
}

TEST(RunawayHarness, DrawingTooLongWithoutAKeyQueryFails) {
    RunOptions options;
    options.limits.time = std::chrono::milliseconds(100);
    const auto start = pf::thread_cpu_time();
    // A line every millisecond of CPU time, for at most 5 s of it.
    auto slow = [start] {
        burn(std::chrono::milliseconds(1));
        return pf::thread_cpu_time() - start > std::chrono::seconds(5);
    };
    bool finished = false;
    EXPECT_NONFATAL_FAILURE(run_probe("x", options, take_keys_then_draw(1, 100000, finished, slow)),
                            "Probe, screen 002 (after 1 key): drawing for more than 100 ms without asking for a key");
    EXPECT_FALSE(finished);
}

// The limit is the program's own work: a screen held up by a loaded machine,
// a debugger or SIGSTOP is not a runaway.
TEST(RunawayHarness, TimeTheProgramDidNotRunDoesNotCount) {
    RunOptions options;
    options.limits.time = std::chrono::milliseconds(100);
    auto stalled = [](Probe& p) {
        while (p.PF_INKEY().empty()) {
        }
        for (int i = 0; i < 200; ++i) {
            p.PF_LINE(0, 0, 0, 100, 100, 0);
            if (i == 100) std::this_thread::sleep_for(std::chrono::milliseconds(400));
        }
        p.PF_LINE(0, 0, 0, 100, 100, 0);
    };
    const testing_support::Run r = run_probe("x", options, stalled);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.platform->keys_delivered(), 1u);
}

TEST(RunawayHarness, TheProgramsRunLoopDoesNotTakeItForAFailure) {
    pf::HeadlessPlatform platform;
    platform.set_limits({.ops = 10});
    bool finished = false;
    Probe probe(platform, take_keys_then_draw(0, 1000, finished));
    EXPECT_THROW(probe.run(), pf::RunawayProgram);
    EXPECT_FALSE(finished);
}

// Drawing `ops` lines straight on the platform.
void draw(pf::HeadlessPlatform& p, std::size_t ops) {
    for (std::size_t i = 0; i < ops; ++i) p.draw_line(0, 0, 1, 1, 0);
}

TEST(RunawayLimit, EveryKeyQueryStartsTheCountAgain) {
    // Stretches of drawing with a key query between them (the first query of
    // the headless platform finds no key, the second takes one).
    struct Case {
        const char* what;
        std::vector<std::size_t> stretches;
        int stopped_in;  // the stretch that passes the limit, -1 none
    } cases[] = {
        {"at the limit each time", {100, 100, 100, 100}, -1},
        {"one past it at once", {101}, 0},
        {"one past it after some queries", {100, 1, 100, 101, 5}, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        pf::HeadlessPlatform p(std::vector<pf::Sjis>(10, pf::Sjis("x")));
        p.set_limits({.ops = 100});
        int stopped = -1;
        for (std::size_t i = 0; i < c.stretches.size() && stopped < 0; ++i) {
            try {
                draw(p, c.stretches[i]);
                p.inkey();
            } catch (const pf::RunawayProgram&) {
                stopped = static_cast<int>(i);
            }
        }
        EXPECT_EQ(stopped, c.stopped_in);
    }
}

// Draws on `p` for `cpu` of this thread's CPU time, a line every 0.2 ms of it.
void draw_for(pf::HeadlessPlatform& p, std::chrono::microseconds cpu) {
    for (auto spent = std::chrono::microseconds(0); spent < cpu; spent += std::chrono::microseconds(200)) {
        burn(std::chrono::microseconds(200));
        p.draw_line(0, 0, 1, 1, 0);
    }
}

TEST(RunawayLimit, EveryKeyQueryStartsTheTimeAgain) {
    using ms = std::chrono::milliseconds;
    struct Case {
        const char* what;
        std::vector<ms> stretches;
        int stopped_in;  // the stretch that passes the limit, -1 none
    } cases[] = {
        {"under the limit each time, over it together", {ms(60), ms(60), ms(60), ms(60)}, -1},
        {"past it after some stretches", {ms(60), ms(60), ms(150), ms(60)}, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        pf::HeadlessPlatform p(std::vector<pf::Sjis>(10, pf::Sjis("x")));
        p.set_limits({.time = ms(100)});
        int stopped = -1;
        for (std::size_t i = 0; i < c.stretches.size() && stopped < 0; ++i) {
            try {
                draw_for(p, c.stretches[i]);
                p.inkey();
            } catch (const pf::RunawayProgram& e) {
                stopped = static_cast<int>(i);
                EXPECT_NE(e.message().find("drawing for more than 100 ms"), std::string::npos) << e.message();
            }
        }
        EXPECT_EQ(stopped, c.stopped_in);
    }
}

TEST(RunawayLimit, OnceStoppedEveryDrawAndKeyQueryStopsAgainAndNothingIsKept) {
    pf::HeadlessPlatform p(std::vector<pf::Sjis>(3, pf::Sjis("x")));
    p.set_run_name("frandle, key script k.keys");
    p.set_limits({.ops = 5});
    p.inkey();
    p.inkey();  // one key delivered
    std::string message;
    try {
        draw(p, 6);
    } catch (const pf::RunawayProgram& e) {
        message = e.message();
    }
    EXPECT_EQ(message,
              "frandle, key script k.keys, screen 002 (after 1 key): more than 5 drawing operations without asking "
              "for a key; the run is stopped");
    auto again = [&](const std::function<void()>& call) {
        try {
            call();
        } catch (const pf::RunawayProgram& e) {
            return e.message();
        }
        return std::string("no stop");
    };
    EXPECT_EQ(again([&] { p.clear_screen(); }), message);
    EXPECT_EQ(again([&] { p.draw_text(0, 0, pf::Sjis("a"), 1, 1, 0); }), message);
    EXPECT_EQ(again([&] { p.inkey(); }), message);
    EXPECT_EQ(p.keys_delivered(), 1u);
    EXPECT_EQ(p.take_ops().size(), 5u);
}

}  // namespace
