// Figure points from coordinates (perpendicular foot, intersections, points on
// arcs and lines), arrows, coordinate planes and graphs, and the whole-number
// helpers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/framework.h"
#include "support/test_support.h"
#include "lessons/belmora/belmora.h"
#include "platform/headless/headless_platform.h"

namespace {

using pf::Op;

class Fig : public fw::Framework {
public:
    explicit Fig(pf::HeadlessPlatform& p) : fw::Framework(p, lessons::Belmora::kTraits) {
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
    // Drawn on the screen: measured texts (at y 1800) and empty texts left out.
    std::vector<Op> shown(Op::Kind kind) {
        std::vector<Op> out;
        for (auto& op : platform.take_ops()) {
            if (op.kind != kind) continue;
            if (kind == Op::Kind::Text && (op.y1 >= 1700 || op.text.empty())) continue;
            out.push_back(op);
        }
        return out;
    }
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
    // AX2, AY2 start at (-1, -2): parallel lines leave them.
    const Case cases[] = {
        {"crossing", 0, 0, 100, 100, 0, 100, 100, 0, 50, 50},
        {"vertical with level", 200, 0, 200, 500, 0, 300, 100, 300, 200, 300},
        {"level with vertical", 0, 300, 100, 300, 200, 0, 200, 500, 200, 300},
        {"beyond both segments", 0, 0, 10, 10, 100, 0, 90, 10, 50, 50},
        {"A = B is level", 50, 80, 50, 80, 0, 0, 100, 200, 40, 80},
        {"two level", 0, 10, 100, 10, 0, 50, 100, 50, -1, -2},
        {"equal slopes", 0, 0, 100, 100, 0, 50, 100, 150, -1, -2},
        {"two vertical: x of the second", 10, 0, 10, 100, 60, 0, 60, 100, 60, -2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        f.AX2 = -1, f.AY2 = -2;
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
        ASSERT_EQ(f.P, static_cast<float>(c.xs.size()));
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
    EXPECT_EQ(f.P, 41);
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

// --- coordinate planes and graphs ---------------------------------------------------

TEST_F(PointsTest, AxesWorkedExample) {
    platform.set_draw_width(2);
    f.GGX = 0, f.GGY = 0, f.AA1 = -10, f.AA2 = 10, f.BB1 = -5, f.BB2 = 5, f.BAIX = 1, f.BAIY = 1;
    f.SIZE = 16, f.CCC2 = 15, f.NASI = 0;
    f.DRAW_AXES();
    EXPECT_EQ(f.GGX, 640);
    EXPECT_EQ(f.GGY, 180);
    EXPECT_EQ(f.GX0, 800);
    EXPECT_EQ(f.GY0, 260);
    EXPECT_EQ(f.GX2, 960);
    EXPECT_EQ(f.GY2, 340);
    EXPECT_EQ(f.SIZE1, 26);
    auto o = ops();
    std::vector<Op> lines, texts;
    for (auto& op : o) {
        if (op.kind == Op::Kind::Line) lines.push_back(op);
        if (op.kind == Op::Kind::Text && !op.text.empty()) texts.push_back(op);
    }
    ASSERT_EQ(lines.size(), 21u + 11u + 5u + 3u + 2u);
    EXPECT_EQ(lines[0].x1, 639.5f);
    EXPECT_EQ(lines[0].width, 1);
    EXPECT_EQ(lines[20].x1, 959.5f);
    EXPECT_EQ(lines[21].y1, 339.5f);
    EXPECT_EQ(lines[31].y1, 179.5f);
    EXPECT_EQ(lines[32].x1, 640);
    EXPECT_EQ(lines[32].width, 3);
    EXPECT_EQ(lines[32].colour, 1);
    EXPECT_EQ(lines[37].y1, 340);
    EXPECT_EQ(lines[40].width, 4);  // the axes over everything
    EXPECT_EQ(lines[40].x1, 800);
    EXPECT_EQ(lines[41].y1, 260);
    struct Want {
        const char* text;
        float x, y;
    };
    const Want want[] = {{"-10", 601, 260}, {"-5", 694, 260}, {"5", 867, 260}, {"10", 934, 260},
                         {"-5", 748, 323},  {"5", 774, 163},  {"x", 939.2f, 221}, {"0", 774, 260},
                         {"y", 800, 167}};
    ASSERT_EQ(texts.size(), std::size(want));
    for (size_t k = 0; k < texts.size(); ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(texts[k].text.utf8(), want[k].text);
        EXPECT_NEAR(texts[k].x1, want[k].x, 1e-3f);
        EXPECT_NEAR(texts[k].y1, want[k].y, 1e-3f);
    }
    EXPECT_TRUE(texts[6].font.italic);
    EXPECT_EQ(texts[6].font.face.utf8(), "Times New Roman");
    EXPECT_NEAR(texts[6].font.size, 20.8f, 1e-4f);
    EXPECT_FALSE(texts[8].font.italic);
    EXPECT_TRUE(texts[8].font.bold);
    EXPECT_EQ(f.II, 6);
    EXPECT_EQ(f.A_S.utf8(), "5");
    EXPECT_EQ(f.AA_S.utf8(), "y");
    EXPECT_EQ(f.CCC1, 0);
    EXPECT_EQ(platform.draw_width(), 2);
    EXPECT_EQ(platform.font().size, 16);
    EXPECT_FALSE(platform.font().bold);
}

TEST_F(PointsTest, AxesScalesCornersAndSwitches) {
    struct Case {
        const char* name;
        float baix, ggx, ggy, size, ccc2, nasi;
        float baix_after, aa1_after, gx1, size1;
        size_t lines;
        size_t numbers;  // non-empty texts besides x, 0 and y
    };
    // x range -10..10, y range -5..5.
    const Case cases[] = {
        {"scale 0 is 1", 0, 10, 10, 16, 15, 0, 1, -10, 10, 26, 42, 6},
        {"negative scale", -2, 10, 10, 16, 15, 0, 2, -5, 10, 26, 11 + 11 + 3 + 3 + 2, 4},
        {"one corner 0 is kept", 1, 0, 100, 40, 15, 0, 1, -10, 0, 30, 42, 6},
        {"no grid", 1, 10, 10, 39.5f, 0, -1, 1, -10, 10, 26, 2, 0},
        {"no numbers", 1, 10, 10, 16, 15, -1, 1, -10, 10, 26, 42, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        f.AA1 = -10, f.AA2 = 10, f.BB1 = -5, f.BB2 = 5, f.BAIX = c.baix, f.BAIY = 1, f.II = -99;
        f.GGX = c.ggx, f.GGY = c.ggy, f.SIZE = c.size, f.CCC2 = c.ccc2, f.NASI = c.nasi;
        f.DRAW_AXES();
        EXPECT_EQ(f.BAIX, c.baix_after);
        EXPECT_EQ(f.AA1, c.aa1_after);
        EXPECT_EQ(f.GX1, c.gx1);
        EXPECT_EQ(f.SIZE1, c.size1);
        EXPECT_EQ(f.NASI, 0);
        EXPECT_EQ(shown(Op::Kind::Line).size(), c.lines);
        if (c.ccc2 == 0) {
            EXPECT_EQ(f.II, -99);
        }
    }
    // shown() took the ops: count the numbers on a fresh call.
    f.AA1 = -10, f.AA2 = 10, f.BB1 = -5, f.BB2 = 5, f.BAIX = 1, f.GGX = 10, f.GGY = 10, f.CCC2 = 15, f.NASI = 0;
    f.DRAW_AXES();
    EXPECT_EQ(shown(Op::Kind::Text).size(), 6u + 3u);
}

TEST_F(PointsTest, AxisNumbers) {
    struct Want {
        const char* text;
        float x, y;
    };
    struct Case {
        const char* name;
        float aa1, aa2, baix, bb1, bb2;
        std::vector<Want> want;
    };
    const Case cases[] = {
        {"scale 1", -10, 10, 1, 0, 0, {{"-10", 161, 304}, {"-5", 274, 304}, {"5", 487, 304}, {"10", 574, 304}}},
        {"scale 0.5", 5, 10, 0.5f, 0, 0, {{"25", 474, 304}, {".", 494, 308}, {"5", 587, 304}}},
        {"scale 0.25 drops hundredths", 5, 5, 0.25f, 0, 0, {{"12", 474, 304}, {".", 494, 308}}},
        {"scale 2", 5, 5, 2, 0, 0, {{"10", 474, 304}}},
        {"first above last runs once", 5, 0, 1, 0, 0, {{"5", 487, 304}}},
        {"y axis", 0, 0, 1, -5, 10, {{"-5", 348, 387}, {"5", 374, 187}, {"10", 348, 87}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        f.GX0 = 400, f.GY0 = 300, f.SIZE = 20, f.SIZE1 = 26;
        f.AA1 = c.aa1, f.AA2 = c.aa2, f.BAIX = c.baix, f.BB1 = c.bb1, f.BB2 = c.bb2, f.BAIY = 1;
        f.NUMBER_AXES();
        auto texts = shown(Op::Kind::Text);
        ASSERT_EQ(texts.size(), c.want.size());
        for (size_t k = 0; k < texts.size(); ++k) {
            EXPECT_EQ(texts[k].text.utf8(), c.want[k].text);
            EXPECT_NEAR(texts[k].x1, c.want[k].x, 1e-3f);
            EXPECT_NEAR(texts[k].y1, c.want[k].y, 1e-3f);
            EXPECT_EQ(texts[k].font.size, 26);
        }
        EXPECT_EQ(platform.font().size, 16);
    }
}

TEST_F(PointsTest, PlottedPoints) {
    struct Case {
        float baix, baiy, kx;
        float gx, gy;
    };
    const Case cases[] = {{0, 0, 0, 460, 260}, {0.5f, 1, 0, 520, 260}, {1, -1, 5, 460, 340}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.baix);
        f.GX0 = 400, f.GY0 = 300, f.SIZE = 20, f.XG = 3, f.YG = 2, f.R = 4, f.CCC3 = 5, f.AAA_S = "P";
        f.BAIX = c.baix, f.BAIY = c.baiy, f.KASANARIX = c.kx;
        f.PLOT_POINT();
        auto discs = shown(Op::Kind::Circle);
        ASSERT_EQ(discs.size(), 1u);
        EXPECT_EQ(discs[0].x1, c.gx);
        EXPECT_EQ(discs[0].y1, c.gy);
        EXPECT_EQ(discs[0].r, 4);
        EXPECT_EQ(discs[0].colour, 5);
        EXPECT_EQ(f.GX, c.gx);
        EXPECT_EQ(f.Y, c.gy - 40);
        EXPECT_EQ(f.CCC1, 5);
        EXPECT_EQ(f.AAA_S.utf8(), "P");  // kept for the next point
        EXPECT_EQ(f.BAIX, 1);
        EXPECT_EQ(f.BAIY, 1);
        EXPECT_EQ(f.KASANARIX, 0);
    }
    // The label starts 20 left of the point; an empty one draws the disc only.
    f.AAA_S = "";
    f.PLOT_POINT();
    EXPECT_EQ(shown(Op::Kind::Text).size(), 0u);
    EXPECT_EQ(f.X, 440);
}

void axes_for_graphs(Fig& f) {
    f.GGX = 0, f.GGY = 0, f.AA1 = -5, f.AA2 = 5, f.BB1 = -2, f.BB2 = 6, f.BAIX = 1, f.BAIY = 1;
    f.SIZE = 40, f.CCC2 = 0, f.NASI = 0;
    f.DRAW_AXES();
}

TEST_F(PointsTest, EquationGraphs) {
    axes_for_graphs(f);
    EXPECT_EQ(f.GX0, 840);
    EXPECT_EQ(f.GY0, 420);
    EXPECT_EQ(f.GY1, 180);
    EXPECT_EQ(f.GY2, 500);
    ops();
    platform.set_draw_width(2);

    // A vertical line: 2x = 6.
    f.IROIRO = 4, f.AA = 2, f.BB = 0, f.CC = 6, f.BB1 = -2, f.BB2 = 6, f.CCC3 = 3, f.AAA_S = "";
    f.DRAW_EQUATION_GRAPH();
    auto lines = shown(Op::Kind::Line);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].x1, 960);
    EXPECT_EQ(lines[0].y1, 500);
    EXPECT_EQ(lines[0].y2, 180);
    EXPECT_EQ(lines[0].width, 5);
    EXPECT_EQ(f.X, 970);
    EXPECT_EQ(f.Y, 180);
    EXPECT_EQ(f.CC, 3);
    EXPECT_EQ(platform.draw_width(), 2);

    // y = x from x -5 to 5: only the dots inside the frame's height.
    f.IROIRO = 3, f.AA = 1, f.BB = 0, f.AA1 = -5, f.AA2 = 5, f.AAA_S = "y=x";
    f.DRAW_EQUATION_GRAPH();
    auto dots = shown(Op::Kind::Circle);
    ASSERT_GT(dots.size(), 3000u);
    EXPECT_NEAR(dots.front().x1, 760, 0.1f);
    EXPECT_NEAR(dots.front().y1, 500, 0.1f);
    EXPECT_NEAR(dots.back().x1, 1040, 0.1f);
    EXPECT_NEAR(dots.back().y1, 220, 0.1f);
    EXPECT_EQ(f.HABA, 5000);
    EXPECT_EQ(f.II, 5001);
    EXPECT_EQ(f.CCC1, 3);

    // ax + by = c with b not 0 becomes kind 3 and stays so.
    f.IROIRO = 4, f.AA = 2, f.BB = 4, f.CC = 8, f.AA1 = -1, f.AA2 = 1;
    f.DRAW_EQUATION_GRAPH();
    EXPECT_EQ(f.IROIRO, 3);
    EXPECT_EQ(f.AA, -0.5f);
    EXPECT_EQ(f.BB, 2);
    ops();

    // Kinds other than 3 step over x = 0.
    f.IROIRO = 1, f.AA = 1, f.AA1 = 0, f.AA2 = 1;
    f.DRAW_EQUATION_GRAPH();
    EXPECT_FLOAT_EQ(f.X1, 0.002f);
    ops();

    // Neither a nor b: no line at all, the error screen.
    f.IROIRO = 4, f.AA = 0, f.BB = 0, f.CC = 1;
    EXPECT_THROW(f.DRAW_EQUATION_GRAPH(), pf::Failure);
}

TEST_F(PointsTest, ScaledGraphsMultiplyByTheCellBeforeDividingByTheScale) {
    // A third of a cell is not exact in single precision: SIZE * v / scale
    // and SIZE * (v / scale) land on different numbers.
    const volatile float size = 40, one = 1, three = 3;
    const float third = (size * one) / three;
    ASSERT_NE(third, size * (one / three));
    struct Case {
        const char* name;
        float iroiro, baix, baiy;
        float x, y;  // where the dots or the line lie
    };
    const Case cases[] = {
        {"curve, x scale 3", 3, 3, 1, third, -40},
        {"curve, y scale 3", 3, 1, 3, 40, -third},
        {"vertical line, both scales 3", 4, 3, 3, third, -third},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        f.GX0 = 0, f.GY0 = 0, f.GY1 = -100, f.GY2 = 100, f.SIZE = 40, f.CCC3 = 3, f.AAA_S = "";
        f.BAIX = c.baix, f.BAIY = c.baiy, f.IROIRO = c.iroiro;
        // y = 1 at x = 1; or the line x = 1 from y -1 to 1.
        f.AA = c.iroiro == 4 ? 1 : 0, f.BB = c.iroiro == 4 ? 0 : 1, f.CC = 1;
        f.AA1 = 1, f.AA2 = 1, f.BB1 = -1, f.BB2 = 1;
        f.DRAW_EQUATION_GRAPH();
        if (c.iroiro == 4) {
            auto lines = shown(Op::Kind::Line);
            ASSERT_EQ(lines.size(), 1u);
            EXPECT_EQ(lines[0].x1, c.x);
            EXPECT_EQ(lines[0].y2, c.y);
            EXPECT_EQ(lines[0].y1, -c.y);
        } else {
            auto dots = shown(Op::Kind::Circle);
            ASSERT_EQ(dots.size(), 5001u);
            EXPECT_EQ(dots.back().x1, c.x);
            EXPECT_EQ(dots.back().y1, c.y);
        }
    }
    // The parabola squares x before scaling it by AA.
    const volatile float aa = 0.1f, x = 13;
    ASSERT_NE(aa * (x * x), (aa * x) * x);
    f.GX0 = 0, f.GY0 = 0, f.GY1 = -100, f.GY2 = 100, f.SIZE = 1, f.BAIX = 1, f.BAIY = 1, f.AAA_S = "";
    f.IROIRO = 2, f.AA = aa, f.AA1 = x, f.AA2 = x;
    f.DRAW_EQUATION_GRAPH();
    auto dots = shown(Op::Kind::Circle);
    ASSERT_FALSE(dots.empty());
    EXPECT_EQ(dots.back().y1, -(aa * (x * x)));
}

TEST_F(PointsTest, SlopeTriangle) {
    struct Case {
        const char* name;
        float gx3, gy3, gx4, gy4;
        const char* hyouji;
        std::string run, rise, labels;
        float ccc1_after;
    };
    const Case cases[] = {
        {"rising", 200, 400, 360, 280, "yy", "4", "3", "43", 3},
        {"given right to left", 360, 280, 200, 400, "yy", "4", "3", "43", 3},
        {"falling", 200, 280, 360, 400, "yy", "4", "-3", "43", 3},  // the minus is a stroke
        {"run only", 200, 400, 360, 280, "yn", "4", "3", "4", 7},
        {"no labels", 200, 400, 360, 280, "", "4", "3", "", 9},
        {"upper-case Y does not count", 200, 400, 360, 280, "Yy", "4", "3", "3", 3},
        {"half a cell", 200, 400, 220, 380, "", "0.5", "0.5", "", 9},
        {"half a cell down", 200, 380, 220, 400, "", "0.5", "-0.5", "", 9},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        f.GX3 = c.gx3, f.GY3 = c.gy3, f.GX4 = c.gx4, f.GY4 = c.gy4, f.SIZE = 40, f.HYOUJI_S = c.hyouji;
        f.CCC1 = 9;
        f.DRAW_SLOPE_TRIANGLE();
        EXPECT_EQ(f.X_S.utf8(), c.run);
        EXPECT_EQ(f.Y_S.utf8(), c.rise);
        EXPECT_LE(f.GX3, f.GX4);
        std::string labels;
        for (auto& t : shown(Op::Kind::Text)) labels += t.text.utf8();
        EXPECT_EQ(labels, c.labels);
        EXPECT_EQ(platform.draw_width(), 4);
        EXPECT_EQ(f.CCC2, 3);
        EXPECT_EQ(f.NAGASA, 16);
        EXPECT_EQ(f.MUKI, 0);
        EXPECT_EQ(f.CCC1, c.ccc1_after);
    }
    // The legs' arrows of the worked example.
    f.GX3 = 200, f.GY3 = 400, f.GX4 = 360, f.GY4 = 280, f.HYOUJI_S = "";
    f.DRAW_SLOPE_TRIANGLE();
    auto lines = shown(Op::Kind::Line);
    const float want[6][4] = {{200, 400, 360, 400}, {344, 408, 360, 400}, {344, 392, 360, 400},
                              {360, 400, 360, 280}, {368, 296, 360, 280}, {352, 296, 360, 280}};
    for (int k = 0; k < 6; ++k) {
        EXPECT_EQ(lines[k].x1, want[k][0]);
        EXPECT_EQ(lines[k].y1, want[k][1]);
        EXPECT_EQ(lines[k].x2, want[k][2]);
        EXPECT_EQ(lines[k].y2, want[k][3]);
    }
}

TEST_F(PointsTest, SlopeLabelsStartWhereTheyShould) {
    f.GX3 = 200, f.GY3 = 400, f.GX4 = 360, f.GY4 = 280, f.SIZE = 40, f.HYOUJI_S = "y";
    f.DRAW_SLOPE_TRIANGLE();
    EXPECT_EQ(f.Y, 356);
    EXPECT_EQ(f.CCC1, 7);
    f.GX3 = 200, f.GY3 = 400, f.GX4 = 360, f.GY4 = 280, f.HYOUJI_S = "ny";
    f.DRAW_SLOPE_TRIANGLE();
    EXPECT_EQ(f.Y, 324);
    EXPECT_EQ(f.CCC1, 3);
    f.GX3 = 200, f.GY3 = 280, f.GX4 = 360, f.GY4 = 400, f.HYOUJI_S = "y";
    f.DRAW_SLOPE_TRIANGLE();
    EXPECT_EQ(f.Y, 280);
}

// The graphs, the point and the slope triangle on a coordinate plane, read
// back from the screen's pixels.
TEST_F(PointsTest, GraphScreenShowsEachLineDotAndLabelInPlace) {
    axes_for_graphs(f);
    f.IROIRO = 3, f.AA = 1, f.BB = 0, f.AA1 = -5, f.AA2 = 5, f.CCC3 = 3, f.AAA_S = "y=x";
    f.DRAW_EQUATION_GRAPH();
    f.IROIRO = 4, f.AA = 2, f.BB = 0, f.CC = -6, f.BB1 = -2, f.BB2 = 6, f.CCC3 = 5, f.AAA_S = "x=-3";
    f.DRAW_EQUATION_GRAPH();
    f.XG = 3, f.YG = 4, f.R = 7, f.CCC3 = 7, f.AAA_S = "P";
    f.PLOT_POINT();
    f.GX3 = 880, f.GY3 = 380, f.GX4 = 1000, f.GY4 = 260, f.SIZE = 40, f.HYOUJI_S = "yy";
    f.DRAW_SLOPE_TRIANGLE();
    const testing_support::Picture pic = testing_support::screen_png(platform);
    ASSERT_EQ(pic.width, 1440);
    EXPECT_EQ(platform.missing_glyphs(), 0);

    // The origin is at (840, 420), 40 to a unit.
    const std::vector<testing_support::InkAt> strokes = {
        {"x axis", 0, 700, 420},
        {"y axis", 0, 840, 300},
        {"y=x at (1.5, 1.5)", 3, 900, 360},
        {"y=x at (-1, -1)", 3, 800, 460},
        {"x=-3", 5, 720, 300},
        {"point P (3, 4)", 7, 960, 260},
        {"run of the slope", 7, 940, 380},
        {"arrowhead of the run", 7, 992, 384},
        {"rise of the slope", 3, 1000, 320},
        {"arrowhead of the rise", 3, 1004, 268},
    };
    testing_support::expect_ink_at(pic, strokes);
    // Where each line, dot and label is drawn, two pixels around; a label's
    // box is clear of the lines of its colour.
    const std::vector<testing_support::InkBox> places = {
        {"x axis", 0, 636, 416, 1045, 425},
        {"y axis", 0, 836, 176, 844, 504},
        {"x of the axis", 0, 1012, 401, 1045, 429},
        {"y of the axis", 0, 842, 173, 867, 196},
        {"0", 0, 812, 421, 836, 447},
        {"y=x", 3, 756, 216, 1044, 504},
        {"y=x, the label", 3, 1041, 231, 1125, 268},
        {"rise of the slope", 3, 989, 256, 1011, 384},
        {"3 of the rise", 3, 1004, 300, 1030, 352},
        {"x=-3", 5, 716, 176, 724, 504},
        {"x=-3, the label", 5, 732, 182, 839, 222},
        {"point P", 7, 951, 251, 970, 270},
        {"P, its stem", 7, 941, 222, 951, 261},
        {"P, its bowl beside the point", 7, 951, 222, 963, 251},
        {"run of the slope", 7, 877, 369, 1003, 391},
        {"3 of the run", 7, 926, 338, 949, 378},
    };
    testing_support::expect_ink_only_in(pic, places, 40);
    // Nothing in the quadrants the lines do not cross, nor off the plane.
    EXPECT_EQ(testing_support::count_not_background(pic, 725, 225, 835, 415), 0) << "upper left";
    EXPECT_EQ(testing_support::count_not_background(pic, 845, 430, 1040, 500), 0) << "lower right";
    EXPECT_EQ(testing_support::count_not_background(pic, 0, 0, pic.width, pic.height),
              testing_support::count_not_background(pic, 630, 160, 1130, 510))
        << "ink off the plane";
}

// --- square roots ------------------------------------------------------------------

TEST_F(PointsTest, SimplifyRoot) {
    struct Case {
        float in;
        float r1a, r1b;
        const char *r1a_s, *r1a1_s, *rab, *rabm, *r1b_s;
    };
    const Case cases[] = {
        {12, 2, 3, "2", "! 3", "2!3ﾝ", "!12ﾝ=", "!3ﾝ"},
        {16, 4, 1, "4", "", "4ﾝ", "!16ﾝ=", "ﾝ"},
        {3, 1, 3, "", "! 3", "!3ﾝ", "", "!3ﾝ"},
        {1, 1, 1, "1", "", "1ﾝ", "", "ﾝ"},
        {72, 6, 2, "6", "! 2", "6!2ﾝ", "!72ﾝ=", "!2ﾝ"},
        {144, 12, 1, "12", "", "12ﾝ", "!144ﾝ=", "ﾝ"},
        {199 * 199, 199, 1, "199", "", "199ﾝ", "!39601ﾝ=", "ﾝ"},
        {211 * 211, 1, 211 * 211, "", "! 44521", "!44521ﾝ", "", "!44521ﾝ"},
        {9 * 211 * 211, 3, 211 * 211, "3", "! 44521", "3!44521ﾝ", "!400689ﾝ=", "!44521ﾝ"},
        {-12, 2, -3, "2", "!-3", "2!-3ﾝ", "!-12ﾝ=", "!-3ﾝ"},
        {-1, 1, -1, "", "!-1", "!-1ﾝ", "", "!-1ﾝ"},
        // Every square divides 0: left as it is instead of searching for ever.
        {0, 1, 0, "", "! 0", "!0ﾝ", "", "!0ﾝ"},
        {0.3f, 1, 0.3f, "", "! 0.3", "!0.3ﾝ", "", "!0.3ﾝ"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.in);
        f.R1B = c.in;
        f.SIMPLIFY_ROOT();
        EXPECT_EQ(f.R1A, c.r1a);
        EXPECT_EQ(f.R1B, c.r1b);
        EXPECT_EQ(f.R1B1, c.in);
        EXPECT_EQ(f.R1I, 201);
        EXPECT_EQ(f.R1A_S.utf8(), c.r1a_s);
        EXPECT_EQ(f.R1A1_S.utf8(), c.r1a1_s);
        EXPECT_EQ(f.RAB_S.utf8(), c.rab);
        EXPECT_EQ(f.RABM_S.utf8(), c.rabm);
        EXPECT_EQ(f.R1B_S.utf8(), c.r1b_s);
        EXPECT_EQ(f.A_S, f.R1B_S);
    }
    // A second call works on what stayed under the root.
    f.R1B = 12;
    f.SIMPLIFY_ROOT();
    f.SIMPLIFY_ROOT();
    EXPECT_EQ(f.R1A, 1);
    EXPECT_TRUE(f.RABM_S.empty());
}

}  // namespace
