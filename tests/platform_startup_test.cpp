// The start-up's seed rule, the random generator's range, the error screen
// and FLUSH_KEYS, run through the real run loop on the headless platform.
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/framework.h"
#include "support/test_support.h"
#include "platform/headless/headless_platform.h"
#include "platform/text_ops.h"

namespace {

using pf::Op;
using pf::Sjis;

using testing_support::Probe;

struct SeedRun {
    float seed;
    std::vector<float> draws;
};

SeedRun run_with_clock(pf::HeadlessPlatform& platform) {
    SeedRun r{};
    Probe probe(platform, [&](Probe& p) {
        r.seed = p.A;
        for (int i = 0; i < 8; ++i) r.draws.push_back(p.PF_RND(1));
    });
    EXPECT_EQ(probe.run(), 0);
    return r;
}

SeedRun run_at(const std::string& time) {
    pf::HeadlessPlatform platform;
    platform.set_time(time);
    return run_with_clock(platform);
}

TEST(PlatformStartUp, SeedIsTheSumOfTheClockFields) {
    struct Case {
        const char* time;
        float seed;
    } cases[] = {{"00:00:00", 0}, {"23:59:59", 141}, {"01:02:03", 6}, {"09:08:07", 24}, {"12:00:00", 12}};
    for (const auto& c : cases) EXPECT_EQ(run_at(c.time).seed, c.seed) << c.time;
}

TEST(PlatformStartUp, EqualSumsDrawTheSameSequence) {
    SeedRun a = run_at("01:02:03"), b = run_at("03:02:01"), c = run_at("02:02:02");
    EXPECT_EQ(a.seed, 6);
    EXPECT_EQ(b.seed, 6);
    EXPECT_EQ(c.seed, 6);
    EXPECT_EQ(a.draws, b.draws);
    EXPECT_EQ(a.draws, c.draws);
    // ... and another sum another sequence.
    EXPECT_NE(a.draws, run_at("01:02:04").draws);
    // The sequence is the generator's own for that seed.
    pf::HeadlessPlatform fresh;
    fresh.randomize(6);
    for (float v : a.draws) EXPECT_EQ(fresh.rnd(), v);
}

// A clock that moves on between readings.
class TickingClock : public pf::HeadlessPlatform {
public:
    explicit TickingClock(std::vector<std::string> readings) : readings_(readings.begin(), readings.end()) {}
    std::string time_text() override {
        ++reads;
        std::string t = readings_.front();
        if (readings_.size() > 1) readings_.pop_front();
        return t;
    }
    int reads = 0;

private:
    std::deque<std::string> readings_;
};

TEST(PlatformStartUp, EachFieldComesFromItsOwnReading) {
    struct Case {
        std::vector<std::string> readings;
        float seed;
    } cases[] = {
        {{"10:59:59", "11:00:00"}, 10 + 0 + 0},
        {{"10:59:59", "10:59:59", "11:00:00"}, 10 + 59 + 0},
        {{"23:59:58", "23:59:59", "00:00:00"}, 23 + 59 + 0},
    };
    for (const auto& c : cases) {
        TickingClock clock(c.readings);
        EXPECT_EQ(run_with_clock(clock).seed, c.seed) << c.readings[0];
        EXPECT_EQ(clock.reads, 3);
    }
}

TEST(PlatformStartUp, ReseedRandomLeavesTheSeedInA) {
    TickingClock clock({"00:00:00", "00:00:00", "00:00:00", "01:01:01"});
    std::vector<float> after;
    Probe probe(clock, [&](Probe& p) {
        p.A = 99;
        p.RESEED_RANDOM();
        EXPECT_EQ(p.A, 3);
        after.push_back(p.PF_RND());
    });
    probe.run();
    pf::HeadlessPlatform fresh;
    fresh.randomize(3);
    EXPECT_EQ(after.at(0), fresh.rnd());
}

TEST(PlatformRandom, LargestValueKeepsEveryDrillRangeInBounds) {
    // INT(v*n + k) in single precision, as the drills compute it.
    volatile float v = pf::kRandomMax;
    for (int n = 1; n <= 10; ++n) {
        for (int k = 0; k <= 50; ++k) {
            float r = pf::PF_INT(v * static_cast<float>(n) + static_cast<float>(k));
            EXPECT_GE(r, k) << n << " " << k;
            EXPECT_LE(r, k + n - 1) << n << " " << k;
        }
    }
    EXPECT_LT(pf::kRandomMax, 1.0f);
    // Wider ranges hold too, up to k + n = 256.
    for (int n = 1; n <= 256; n += 5) {
        for (int k = 0; k + n <= 256; k += 7) {
            EXPECT_LT(pf::PF_INT(v * static_cast<float>(n) + static_cast<float>(k)), k + n) << n << " " << k;
        }
    }
}

TEST(PlatformRandom, GeneratorStaysInZeroToLargest) {
    pf::HeadlessPlatform p;
    float lo = 1, hi = 0;
    for (std::int32_t seed : {0, 1, 6, 141, -1}) {
        p.randomize(seed);
        for (int i = 0; i < 200000; ++i) {
            float v = p.rnd();
            ASSERT_GE(v, 0.0f);
            ASSERT_LE(v, pf::kRandomMax);
            lo = std::min(lo, v);
            hi = std::max(hi, v);
        }
    }
    // It does cover the range (the bound test above is not vacuous).
    EXPECT_LT(lo, 1e-4f);
    EXPECT_GT(hi, 0.9999f);
}

// The ops drawn since the start.
std::vector<Op> run_and_take(pf::HeadlessPlatform& platform, Probe::Body body, int* status = nullptr) {
    Probe probe(platform, std::move(body));
    int s = probe.run();
    if (status) *status = s;
    return platform.take_ops();
}

std::string error_line(int place, int code) {
    return pf::PF_STR(static_cast<float>(place)).utf8() + "," + pf::PF_STR(static_cast<float>(code)).utf8() +
           "エラーが発生しました。マウスで×をクリックして下さい。";
}

TEST(PlatformErrorScreen, BadIndexShowsPlaceAndCodeInTheFontInForce) {
    pf::HeadlessPlatform platform;
    int line = 0;
    int status = -1;
    auto ops = run_and_take(
        platform,
        [&](Probe& p) {
            p.PF_LINE(10, 10, 0, 500, 500, 0);
            p.PF_SET_FONT_SIZE(11);
            p.PF_SET_FONT_BOLD(-1);
            line = __LINE__; p.F_A(41) = 1;  // NOLINT: one line, so the place is known
        },
        &status);
    EXPECT_EQ(status, 0);
    ASSERT_GE(ops.size(), 2u);
    const Op& text = ops.back();
    EXPECT_EQ(ops[ops.size() - 2].kind, Op::Kind::Clear);
    ASSERT_EQ(text.kind, Op::Kind::Text);
    EXPECT_EQ(text.text.utf8(), error_line(line, 9));
    EXPECT_EQ(text.text.utf8().substr(0, 1), " ");
    EXPECT_EQ(text.x1, 288);
    EXPECT_EQ(text.y1, 432);
    EXPECT_EQ(text.colour, 13);
    EXPECT_EQ(text.fa, 1);
    EXPECT_EQ(text.fb, 1);
    EXPECT_EQ(text.font.size, 11);
    EXPECT_TRUE(text.font.bold);
    EXPECT_EQ(text.font.face.utf8(), "ｺﾞｼｯｸ");
    // Nothing of the interrupted screen is left.
    ASSERT_EQ(platform.scene().ops().size(), 2u);
    EXPECT_EQ(platform.scene().ops()[0].kind, Op::Kind::Clear);
}

TEST(PlatformErrorScreen, DivisionAndConversionFailuresGiveTheirCodes) {
    struct Case {
        std::function<void(Probe&, int&)> fail;
        int code;
    } cases[] = {
        {[](Probe& p, int& l) { l = __LINE__; p.A = pf::DIV(1, p.B); }, 11},
        {[](Probe& p, int& l) { l = __LINE__; pf::PF_TO_INT32(1e20f); }, 6},
        {[](Probe& p, int& l) { l = __LINE__; p.G_A(3, 0) = 1; }, 9},
        {[](Probe& p, int& l) { l = __LINE__; p.PF_LINE(0, 0, 0, 1, 1, 16); }, 5},
    };
    for (const auto& c : cases) {
        pf::HeadlessPlatform platform;
        int line = 0;
        auto ops = run_and_take(platform, [&](Probe& p) { c.fail(p, line); });
        ASSERT_FALSE(ops.empty());
        EXPECT_EQ(ops.back().text.utf8(), error_line(line, c.code));
    }
}

// Fails in the chosen operation once the program is running.
class BrokenPlatform : public pf::HeadlessPlatform {
public:
    bool break_clear = false, break_text = false, break_maximize = false;
    int clears = 0, idles = 0;
    void clear_screen() override {
        ++clears;
        if (break_clear) throw pf::Failure(1, pf::ErrorCode::IllegalFunctionCall, "clear");
        HeadlessPlatform::clear_screen();
    }
    void draw_text(float x, float y, const Sjis& t, int fa, int fb, int colour) override {
        if (break_text) throw pf::Failure(2, pf::ErrorCode::IllegalFunctionCall, "text");
        HeadlessPlatform::draw_text(x, y, t, fa, fb, colour);
    }
    void maximize_window() override {
        if (break_maximize) throw pf::Failure(3, pf::ErrorCode::Overflow, "maximize");
    }
    void idle() override {
        ++idles;
        HeadlessPlatform::idle();
    }
};

TEST(PlatformErrorScreen, FailureWhileDrawingItNeitherLoopsNorCrashes) {
    for (int which = 0; which < 2; ++which) {
        BrokenPlatform platform;
        (which == 0 ? platform.break_clear : platform.break_text) = true;
        int status = -1;
        run_and_take(platform, [](Probe& p) { p.A = pf::DIV(1, 0); }, &status);
        EXPECT_EQ(status, 0);
        EXPECT_EQ(platform.clears, 1) << which;  // entered once, not again and again
        EXPECT_EQ(platform.idles, 1) << which;   // and waits for the window to close
    }
}

TEST(PlatformErrorScreen, FailureInTheStartUpReachesIt) {
    BrokenPlatform platform;
    platform.break_maximize = true;
    bool menu = false;
    auto ops = run_and_take(platform, [&](Probe&) { menu = true; });
    EXPECT_FALSE(menu);
    ASSERT_FALSE(ops.empty());
    EXPECT_EQ(ops.back().text.utf8(), error_line(3, 6));
}

TEST(PlatformErrorScreen, OtherRuntimeErrorsReachIt) {
    pf::HeadlessPlatform platform;
    auto ops = run_and_take(platform, [](Probe&) { (void)std::string("ab").at(5); });
    ASSERT_FALSE(ops.empty());
    EXPECT_EQ(ops.back().text.utf8(), error_line(0, 5));
}

// Keys keep arriving on the error screen for a while, then the window closes.
class KeysOnErrorScreen : public pf::HeadlessPlatform {
public:
    int idles = 0, queries_after = 0;
    bool failed = false;
    void idle() override {
        failed = true;
        for (const char* k : {"1", "\r", "\x08"}) add_key(Sjis(k));
        if (++idles == 50) HeadlessPlatform::idle();
    }
    Sjis inkey() override {
        if (failed) ++queries_after;
        return HeadlessPlatform::inkey();
    }
};

TEST(PlatformErrorScreen, KeysChangeNothing) {
    KeysOnErrorScreen platform;
    platform.type("5");
    auto ops = run_and_take(platform, [](Probe& p) {
        p.I_S = p.PF_INKEY();
        p.I_S = p.PF_INKEY();
        p.G_A(0, 11) = 1;
    });
    EXPECT_EQ(platform.idles, 50);
    EXPECT_EQ(platform.queries_after, 0);
    ASSERT_FALSE(ops.empty());
    EXPECT_EQ(ops.back().kind, Op::Kind::Text);
    EXPECT_EQ(platform.scene().ops().size(), 2u);
}

// All typed keys are already waiting (as in a real window, typed ahead).
class TypedAhead : public pf::HeadlessPlatform {
public:
    std::deque<Sjis> waiting;
    int queries = 0;
    Sjis inkey() override {
        ++queries;
        if (waiting.empty()) return {};
        Sjis k = waiting.front();
        waiting.pop_front();
        return k;
    }
};

TEST(PlatformFlushKeys, TakesEveryWaitingKey) {
    for (std::size_t n : {0u, 1u, 4u}) {
        TypedAhead platform;
        for (std::size_t i = 0; i < n; ++i) platform.waiting.push_back(Sjis("7"));
        bool empty_after = false;
        run_and_take(platform, [&](Probe& p) {
            p.I_S = Sjis("x");
            p.FLUSH_KEYS();
            empty_after = p.I_S.empty();
        });
        EXPECT_TRUE(empty_after);
        EXPECT_TRUE(platform.waiting.empty());
        EXPECT_EQ(platform.queries, static_cast<int>(n) + 1);
    }
}

TEST(PlatformFlushKeys, HeadlessKeysAreTypedOnlyAfterAnEmptyPoll) {
    pf::HeadlessPlatform platform;
    platform.type("12");
    std::vector<std::string> seen;
    run_and_take(platform, [&](Probe& p) {
        p.FLUSH_KEYS();  // finds nothing waiting: the script's keys are still to come
        for (int i = 0; i < 4; ++i) seen.push_back(p.PF_INKEY().utf8());
    });
    EXPECT_EQ(seen, (std::vector<std::string>{"1", "", "2", ""}));
}

}  // namespace
