// The renderer's rules are checked where PF_CHECKS is on (the debug and
// sanitizer builds): breaking one ends the program naming the rule, while the
// plain build does not even evaluate them.
#include <gtest/gtest.h>

#include <functional>

#include "platform/canvas/canvas.h"
#include "platform/check.h"
#include "platform/headless/headless_platform.h"

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif

TEST(PlatformChecks, OnInTheSanitizerBuildAndFreeElsewhere) {
    int evaluated = 0;
    PF_CHECK(++evaluated > 0, "counted");
#if PF_CHECKS
    EXPECT_EQ(evaluated, 1);
#else
    EXPECT_FALSE(kSanitized) << "the sanitizer build checks the rules";
    EXPECT_EQ(evaluated, 0);
#endif
}

// A platform whose drawn() draws again, as a window might that served its
// events from there and one of them drew.
class DrawingWhenDrawn : public pf::HeadlessPlatform {
protected:
    void drawn(const pf::Op&) override {
        if (nested_) return;
        nested_ = true;
        draw_line(0, 0, 10, 10, 0);
        nested_ = false;
    }

private:
    bool nested_ = false;
};

TEST(PlatformChecksDeathTest, BrokenRulesEndTheProgramNamingThem) {
#if !PF_CHECKS
    GTEST_SKIP() << "PF_CHECKS is off in this build";
#endif
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    struct Case {
        const char* what;
        std::function<void()> run;
        const char* message;
    };
    const Case cases[] = {
        {"drawn() adds to the scene while the op it was given is held",
         [] {
             DrawingWhenDrawn p;
             p.draw_box(10, 10, 100, 100, 0, pf::Platform::kNoFill);
         },
         "drawn\\(\\) adds nothing"},
        {"a canvas is given a second scene",
         [] {
             pf::Scene first, second;
             pf::Op line;
             line.kind = pf::Op::Kind::Line;
             line.x2 = line.y2 = 100;
             for (int i = 0; i < 3; ++i) first.add(line);
             second.add(line);
             pf::Canvas canvas(144, 90);
             canvas.render(first);
             canvas.render(second);
         },
         "a canvas draws one scene"},
    };
    for (const Case& c : cases) {
        EXPECT_DEATH(c.run(), c.message) << c.what;
    }
}

}  // namespace
