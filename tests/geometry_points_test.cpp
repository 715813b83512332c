// Figure points from coordinates (perpendicular foot, intersections, points on
// arcs and lines), arrows, and the whole-number helpers.
#include <gtest/gtest.h>

#include <vector>

#include "framework/framework.h"
#include "platform/headless/headless_platform.h"

namespace {

using pf::Op;

class Fig : public fw::Framework {
public:
    explicit Fig(pf::HeadlessPlatform& p) : fw::Framework(p, fw::Str("Belmora")) {
        START_UP();
        p.take_ops();
    }

protected:
    void MAIN_MENU() override {}
};

struct PointsTest : ::testing::Test {
    pf::HeadlessPlatform platform;
    Fig f{platform};
    std::vector<Op> ops() { return platform.take_ops(); }
};

constexpr float kTol = 1e-3f;

// --- foot of a perpendicular ---------------------------------------------------

TEST_F(PointsTest, PerpendicularFootInEveryCase) {
    struct Case {
        float ax, ay, bx, by, cx, cy, ex, ey;
    };
    const Case cases[] = {
        {0, 0, 100, 100, 100, 0, 50, 50},      // slanted
        {200, 0, 200, 500, 350, 120, 200, 120},  // vertical
        {0, 300, 100, 300, 350, 120, 350, 300},  // level
        {70, 40, 70, 40, 350, 120, 70, 120},    // A = B counts as vertical
        {0, 0, 100, 50, 40, 20, 40, 20},        // C on the line
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cx);
        f.AA1 = f.BB1 = f.AA2 = f.BB2 = -7;
        f.AX = c.ax, f.AY = c.ay, f.BX = c.bx, f.BY = c.by, f.CX = c.cx, f.CY = c.cy;
        f.MARK_PERPENDICULAR_FOOT();
        EXPECT_NEAR(f.EX, c.ex, kTol);
        EXPECT_NEAR(f.EY, c.ey, kTol);
        auto o = ops();
        ASSERT_EQ(o.size(), 1u);
        EXPECT_EQ(o[0].kind, Op::Kind::Circle);
        EXPECT_EQ(o[0].r, 2);
        EXPECT_EQ(o[0].colour, 15);
        EXPECT_TRUE(o[0].filled);
        EXPECT_NEAR(o[0].x1, c.ex, kTol);
        // Inputs stay; the slope work values only in the slanted case.
        EXPECT_EQ(f.CX, c.cx);
        bool slanted = c.ax != c.bx && c.ay != c.by;
        EXPECT_EQ(f.AA1 != -7, slanted);
    }
    f.AX = 0, f.AY = 0, f.BX = 100, f.BY = 100, f.CX = 100, f.CY = 0;
    f.MARK_PERPENDICULAR_FOOT();
    EXPECT_EQ(f.AA1, 1);
    EXPECT_EQ(f.BB1, 0);
    EXPECT_EQ(f.AA2, -1);
    EXPECT_EQ(f.BB2, 100);
}

// --- intersection of two lines -------------------------------------------------

TEST_F(PointsTest, IntersectionOfTwoLines) {
    struct Case {
        const char* name;
        float ax, ay, bx, by, cx, cy, dx, dy;
        float x, y;
    };
    const Case cases[] = {
        {"crossing", 0, 0, 100, 100, 0, 100, 100, 0, 50, 50},
        {"vertical with level", 200, 0, 200, 500, 0, 300, 100, 300, 200, 300},
        {"level with vertical", 0, 300, 100, 300, 200, 0, 200, 500, 200, 300},
        {"beyond both segments", 0, 0, 10, 10, 100, 0, 90, 10, 50, 50},
        {"A = B is level", 50, 80, 50, 80, 0, 0, 100, 200, 40, 80},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        f.AX = c.ax, f.AY = c.ay, f.BX = c.bx, f.BY = c.by, f.CX = c.cx, f.CY = c.cy, f.DX = c.dx, f.DY = c.dy;
        f.INTERSECT_LINES();
        EXPECT_NEAR(f.AX2, c.x, kTol);
        EXPECT_NEAR(f.AY2, c.y, kTol);
        EXPECT_EQ(f.DX, c.dx);
        EXPECT_EQ(f.DY, c.dy);
    }
    EXPECT_TRUE(ops().empty());
    f.AX = 0, f.AY = 0, f.BX = 100, f.BY = 100, f.CX = 0, f.CY = 100, f.DX = 100, f.DY = 0;
    f.INTERSECT_LINES();
    EXPECT_EQ(f.A1, 1);
    EXPECT_EQ(f.B1, 0);
    EXPECT_EQ(f.A2, -1);
    EXPECT_EQ(f.B2, 100);
}

TEST_F(PointsTest, ParallelLinesLeaveTheOldResult) {
    struct Case {
        const char* name;
        float ax, ay, bx, by, cx, cy, dx, dy;
        float x, y;
    };
    // AX2, AY2 start at (-1, -2).
    const Case cases[] = {
        {"two level", 0, 10, 100, 10, 0, 50, 100, 50, -1, -2},
        {"equal slopes", 0, 0, 100, 100, 0, 50, 100, 150, -1, -2},
        {"two vertical: x of the second", 10, 0, 10, 100, 60, 0, 60, 100, 60, -2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        f.AX2 = -1, f.AY2 = -2;
        f.AX = c.ax, f.AY = c.ay, f.BX = c.bx, f.BY = c.by, f.CX = c.cx, f.CY = c.cy, f.DX = c.dx, f.DY = c.dy;
        f.INTERSECT_LINES();
        EXPECT_EQ(f.AX2, c.x);
        EXPECT_EQ(f.AY2, c.y);
    }
}

// --- arrows ----------------------------------------------------------------------

struct ArrowCase {
    const char* name;
    float x0, y0, x, y, muki, ya;
    int lines;
    float tip_x, tip_y, arm1_x, arm1_y, arm2_x, arm2_y;  // the first head drawn
};

TEST_F(PointsTest, ArrowHeads) {
    const ArrowCase cases[] = {
        {"to the second end", 100, 200, 300, 200, 0, 0, 3, 300, 200, 284, 208, 284, 192},
        {"to the first end", 100, 200, 300, 200, -1, 0, 3, 100, 200, 116, 192, 116, 208},
        {"upward", 300, 400, 300, 200, 0, 0, 3, 300, 200, 308, 216, 292, 216},
        {"both ends", 100, 200, 300, 200, 0, 2, 6, 300, 200, 284, 208, 284, 192},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        f.ZX0 = c.x0, f.ZY0 = c.y0, f.ZX = c.x, f.ZY = c.y, f.MUKI = c.muki, f.YA = c.ya;
        f.NAGASA = 16, f.CCC2 = 7;
        f.DRAW_ARROW();
        auto o = ops();
        ASSERT_EQ(o.size(), static_cast<size_t>(c.lines));
        EXPECT_EQ(o[1].x1, c.arm1_x);
        EXPECT_EQ(o[1].y1, c.arm1_y);
        EXPECT_EQ(o[2].x1, c.arm2_x);
        EXPECT_EQ(o[2].y1, c.arm2_y);
        EXPECT_EQ(o[1].x2, c.tip_x);
        EXPECT_EQ(o[1].y2, c.tip_y);
        EXPECT_EQ(o[0].colour, 7);
        EXPECT_EQ(f.MUKI, 0);
        EXPECT_EQ(f.YA, 0);
    }
}

TEST_F(PointsTest, ArrowEndsComeBackExchangedAndTheSecondHeadMirrors) {
    f.ZX0 = 100, f.ZY0 = 200, f.ZX = 300, f.ZY = 200, f.MUKI = 0, f.YA = 0, f.NAGASA = 16;
    f.DRAW_ARROW();
    EXPECT_EQ(f.ZX0, 300);
    EXPECT_EQ(f.ZX, 100);
    ops();
    f.ZX0 = 100, f.ZY0 = 200, f.ZX = 300, f.ZY = 200, f.YA = 2;
    f.DRAW_ARROW();
    auto o = ops();
    ASSERT_EQ(o.size(), 6u);
    EXPECT_EQ(o[4].x2, 100);  // second head's tip at the first end
    EXPECT_EQ(o[4].x1, 116);
    EXPECT_EQ(f.ZX0, 100);
    f.ZX = f.ZX0, f.ZY = f.ZY0;
    EXPECT_THROW(f.DRAW_ARROW(), pf::Failure);  // no direction
}

// --- points on arcs and lines ----------------------------------------------------

TEST_F(PointsTest, PointOnArc) {
    struct Case {
        float x1, y1, deg, x, y;
    };
    const Case cases[] = {
        {300, 300, 0, 300, 300},    {300, 300, 45, 270.71f, 285.86f}, {300, 300, 90, 200, 280},
        {300, 300, 180, 100, 300},  {300, 300, 270, 200, 320},        {100, 100, 90, 80, 200},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.deg);
        f.ZX0 = 100, f.ZY0 = 300, f.ZX1 = c.x1, f.ZY1 = c.y1, f.TAKASA = 20, f.KAKUDO = c.deg;
        f.POINT_ON_ARC();
        EXPECT_NEAR(f.ZX, c.x, 0.01f);
        EXPECT_NEAR(f.ZY, c.y, 0.01f);
        EXPECT_EQ(f.ZX0, 100);  // P0 stays, P1 does not
        EXPECT_EQ(f.ZX1, f.ZX3);
        EXPECT_EQ(f.TAKASA, 20);
    }
    f.ZX1 = f.ZX0, f.ZY1 = f.ZY0;
    EXPECT_THROW(f.POINT_ON_ARC(), pf::Failure);
}

TEST_F(PointsTest, PointOnLine) {
    struct Case {
        float ax, ay, bx, by, cx, cy, x, y;
    };
    const Case cases[] = {
        {100, 100, 300, 200, -1, 150, 200, 150},
        {100, 100, 300, 200, 250, -1, 250, 175},
        {100, 100, 100, 300, 7, 150, 100, 150},
        {100, 100, 300, 100, 250, 7, 250, 100},
        {100, 100, 300, 200, 5, 5, -9, -9},  // no marker: the old point stays
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cx);
        f.X1 = -9, f.Y1 = -9;
        f.AX = c.ax, f.AY = c.ay, f.BX = c.bx, f.BY = c.by, f.CX = c.cx, f.CY = c.cy;
        f.POINT_ON_LINE();
        EXPECT_FLOAT_EQ(f.X1, c.x);
        EXPECT_FLOAT_EQ(f.Y1, c.y);
    }
    EXPECT_EQ(f.A, 0.5f);
    EXPECT_EQ(f.B, 50);
}

// --- whole numbers -----------------------------------------------------------------

TEST_F(PointsTest, PrimeFactors) {
    struct Case {
        float sosu;
        std::vector<float> primes, exps;
        float leftover, sosu_after;
    };
    const Case cases[] = {
        {360, {2, 3, 5}, {3, 2, 1}, 1, 360}, {-58, {2}, {1}, 29, 58}, {1, {}, {}, 1, 1},
        {29, {}, {}, 29, 29},                {529, {23}, {2}, 1, 529}, {841, {}, {}, 841, 841},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sosu);
        for (int i = 1; i <= 10; ++i) f.G_A(1, i) = f.G_A(2, i) = 99;
        f.SOSU = c.sosu;
        f.PRIME_FACTORS();
        ASSERT_EQ(f.Q, static_cast<float>(c.primes.size()));
        for (size_t k = 0; k < c.primes.size(); ++k) {
            EXPECT_EQ(f.G_A(1, k + 1), c.primes[k]);
            EXPECT_EQ(f.G_A(2, k + 1), c.exps[k]);
        }
        for (int k = static_cast<int>(c.primes.size()) + 1; k < 10; ++k) EXPECT_EQ(f.G_A(1, k), 0);
        EXPECT_EQ(f.G_A(1, 10), c.leftover);
        EXPECT_EQ(f.G_A(2, 10), 1);
        EXPECT_EQ(f.SOSU, c.sosu_after);
        EXPECT_EQ(f.R_A(10), 29);
    }
}

TEST_F(PointsTest, PrimeFactorsOfZeroReturnsAtOnce) {
    for (float v : {0.0f, 0.3f}) {
        f.SOSU = v;
        f.PRIME_FACTORS();  // would divide by every prime for ever
        EXPECT_EQ(f.Q, 0);
        EXPECT_EQ(f.G_A(1, 10), v);
    }
}

TEST_F(PointsTest, DivisorPairs) {
    struct Case {
        float dy;
        std::vector<float> xs, ys;
        float kosuu, dy_after;
    };
    const Case cases[] = {
        {12, {1, 2, 3, 4, 6, 12}, {12, 6, 4, 3, 2, 1}, 3, 12},
        {-12, {1, 2, 3, 4, 6, 12}, {12, 6, 4, 3, 2, 1}, 3, 12},
        {7, {1, 7}, {7, 1}, 1, 7},
        {0, {1}, {0}, 1, 0},
        {0.5f, {}, {}, 0, 0.5f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dy);
        f.DY = c.dy;
        f.DIVISOR_PAIRS();
        ASSERT_EQ(f.Globals::P, static_cast<float>(c.xs.size()));
        for (size_t k = 0; k < c.xs.size(); ++k) {
            EXPECT_EQ(f.X_A(k + 1), c.xs[k]);
            EXPECT_EQ(f.Y_A(k + 1), c.ys[k]);
        }
        EXPECT_EQ(f.KOSUU, c.kosuu);
        EXPECT_EQ(f.DY, c.dy_after);
    }
}

TEST_F(PointsTest, MoreThanFortyDivisorsEndInTheErrorScreen) {
    f.DY = 2520;  // 48 divisors; X() and Y() hold 40
    try {
        f.DIVISOR_PAIRS();
        FAIL() << "no failure";
    } catch (const pf::Failure& e) {
        EXPECT_EQ(e.code(), 9);
    }
    EXPECT_EQ(f.Globals::P, 41);
}

TEST_F(PointsTest, ParenthesizeNegative) {
    struct Case {
        const char* in;
        const char* out;
    };
    const Case cases[] = {{"-3", "(-3)"}, {"x-1", "(x-1)"}, {"3", "3"}, {"", ""}, {"－3", "－3"}};
    for (const auto& c : cases) {
        f.A_S = c.in;
        f.PARENTHESIZE_NEGATIVE();
        EXPECT_EQ(f.A_S.utf8(), c.out);
    }
}

}  // namespace
