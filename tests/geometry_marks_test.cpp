// Segment marks, angle directions, the right-angle mark and the grid frame.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "framework/framework.h"
#include "lessons/cadrisk/cadrisk.h"
#include "platform/headless/headless_platform.h"

namespace {

using pf::Op;

class Fig : public fw::Framework {
public:
    explicit Fig(pf::HeadlessPlatform& p, const fw::ProgramTraits& program = lessons::Cadrisk::kTraits)
        : fw::Framework(p, program) {
        START_UP();
        p.take_ops();
    }

protected:
    void MAIN_MENU() override {}
};

struct FigTest : ::testing::Test {
    pf::HeadlessPlatform platform;
    Fig f{platform};
    std::vector<Op> ops() { return platform.take_ops(); }
};

std::vector<Op> lines_of(const std::vector<Op>& ops) {
    std::vector<Op> out;
    for (const auto& op : ops)
        if (op.kind == Op::Kind::Line) out.push_back(op);
    return out;
}

constexpr float kTol = 1e-3f;

// --- segment marks -----------------------------------------------------------

TEST_F(FigTest, ArrowheadsStartSixteenBeyondTheDividingPoint) {
    struct Case {
        float a, b, honsu;
        int heads;
        float honsu_after;
        float first_tip_x;
    };
    // Segment (100,200)-(260,200): the middle is x 180, one eighth is x 120.
    const Case cases[] = {
        {1, 1, 1, 1, 1, 196}, {1, 7, 1, 1, 1, 136}, {1, 1, 0, 1, 1, 196},  {1, 1, -2, 1, 1, 196},
        {1, 1, 7, 1, 1, 196}, {1, 1, 6, 6, 6, 196}, {1, 1, 2.5f, 2, 2.5f, 196},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.honsu);
        f.AX = 100, f.AY = 200, f.BX = 260, f.BY = 200;
        f.A = c.a, f.B = c.b, f.HONSU = c.honsu, f.NAGASA = 20, f.CCC2 = 3;
        f.DRAW_TICK_MARKS();
        auto ls = lines_of(ops());
        ASSERT_EQ(ls.size(), 2u * c.heads);
        EXPECT_EQ(f.HONSU, c.honsu_after);
        // Both arms of head 1 meet at its tip; each head 16 further on.
        EXPECT_NEAR(ls[0].x2, c.first_tip_x, kTol);
        EXPECT_NEAR(ls[1].x2, c.first_tip_x, kTol);
        EXPECT_NEAR(ls[0].x1, c.first_tip_x - 20, kTol);
        EXPECT_NEAR(ls[0].y1, 210, kTol);
        EXPECT_NEAR(ls[1].y1, 190, kTol);
        EXPECT_EQ(ls[0].colour, 3);
        for (int k = 1; k < c.heads; ++k) EXPECT_NEAR(ls[2 * k].x2, c.first_tip_x + 16 * k, kTol);
        EXPECT_EQ(f.II, c.heads + 1);
        EXPECT_NEAR(f.BX1, ls.back().x2, kTol);
    }
}

TEST_F(FigTest, ArrowheadsPointFromAToB) {
    f.AX = 300, f.AY = 100, f.BX = 100, f.BY = 100;  // drawn right to left
    f.A = 1, f.B = 1, f.HONSU = 1, f.NAGASA = 20;
    f.DRAW_TICK_MARKS();
    auto ls = lines_of(ops());
    ASSERT_EQ(ls.size(), 2u);
    EXPECT_NEAR(ls[0].x2, 184, kTol);  // tip left of the arms
    EXPECT_NEAR(ls[0].x1, 204, kTol);
    EXPECT_EQ(f.CX, -200);
    EXPECT_EQ(f.D, 200);
    EXPECT_EQ(f.DX, -1);
}

TEST_F(FigTest, StrokesLieAidaApartPastTheShiftedMiddle) {
    struct Case {
        float aida, honsu, iti;
        std::vector<float> xs;  // stroke x positions on (100,300)-(300,300)
        float aida_after, honsu_after;
    };
    const Case cases[] = {
        {8, 1, 0, {208}, 16, 1},
        {8, 2, 0, {208, 216}, 24, 2},
        {8, 0, 0, {208}, 16, 0},
        {8, -1, 0, {208}, 16, 1},
        {8, 7, 0, {208}, 16, 1},
        {30, 1, 0, {230}, 60, 1},
        {31, 1, 0, {208}, 16, 1},
        {0, 1, 0, {208}, 16, 1},
        {-8, 2, 0, {192, 184}, -24, 2},
        {12, 3, 10, {222, 234, 246}, 48, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.aida);
        f.AX = 100, f.AY = 300, f.BX = 300, f.BY = 300;
        f.AIDA = c.aida, f.HONSU = c.honsu, f.ITI = c.iti, f.NAGASA = 10, f.CCC2 = 0;
        f.DRAW_PARALLEL_MARKS();
        auto ls = lines_of(ops());
        ASSERT_EQ(ls.size(), c.xs.size());
        for (size_t k = 0; k < ls.size(); ++k) {
            EXPECT_NEAR(ls[k].x1, c.xs[k], kTol);
            EXPECT_NEAR(ls[k].x2, c.xs[k], kTol);
            EXPECT_NEAR(ls[k].y1, 290, kTol);  // NAGASA to each side
            EXPECT_NEAR(ls[k].y2, 310, kTol);
        }
        EXPECT_EQ(f.AIDA, c.aida_after);
        EXPECT_EQ(f.HONSU, c.honsu_after);
        EXPECT_NEAR(f.EX, 200 + c.iti, kTol);
    }
}

TEST_F(FigTest, StrokeSpacingGrowsAcrossCallsUntilItFallsBack) {
    // Set once: the single strokes fall 8, 16, then 8 again past the middle.
    f.AIDA = 8;
    const float expect_x[] = {208, 216, 208};
    const float expect_aida[] = {16, 32, 16};
    for (int k = 0; k < 3; ++k) {
        f.AX = 100, f.AY = 300, f.BX = 300, f.BY = 300, f.HONSU = 1, f.NAGASA = 10;
        f.DRAW_PARALLEL_MARKS();
        auto ls = lines_of(ops());
        ASSERT_EQ(ls.size(), 1u);
        EXPECT_NEAR(ls[0].x1, expect_x[k], kTol);
        EXPECT_EQ(f.AIDA, expect_aida[k]);
    }
}

TEST_F(FigTest, MarksOnAZeroLengthSegmentEndInTheErrorScreen) {
    f.AX = f.BX = 100, f.AY = f.BY = 100, f.A = 1, f.B = 1;
    EXPECT_THROW(f.DRAW_TICK_MARKS(), pf::Failure);
    EXPECT_THROW(f.DRAW_PARALLEL_MARKS(), pf::Failure);
    f.BX = 200, f.A = 0, f.B = 0;  // no dividing point
    EXPECT_THROW(f.DRAW_TICK_MARKS(), pf::Failure);
}

// --- directions ----------------------------------------------------------------

TEST_F(FigTest, AngleRaysAndTheirExchange) {
    const float pi = 3.14159f;
    f.ZX0 = 100, f.ZY0 = 100, f.ZX1 = 200, f.ZY1 = 100, f.ZX2 = 100, f.ZY2 = 0, f.ITI = 1;
    f.COMPUTE_ANGLE_RAYS();
    EXPECT_EQ(f.PI, pi);
    EXPECT_EQ(f.HH3, 0);
    EXPECT_EQ(f.HH1, 1);
    EXPECT_FLOAT_EQ(f.HH4, pi / 2);
    EXPECT_FLOAT_EQ(f.HH2, 0.75f);
    EXPECT_FLOAT_EQ(f.HH5, pi / 4);
    EXPECT_FLOAT_EQ(f.HHP, pi / 2);

    f.ITI = -1;
    f.COMPUTE_ANGLE_RAYS();
    EXPECT_FLOAT_EQ(f.HH3, pi / 2);
    EXPECT_FLOAT_EQ(f.HH1, 0.75f);
    EXPECT_EQ(f.HH4, 0);
    EXPECT_EQ(f.HH2, 1);
    EXPECT_FLOAT_EQ(f.HH5, pi / 4 + pi);
    EXPECT_FLOAT_EQ(f.HHP, pi / 2);  // ray 2's point, whatever ITI says
    EXPECT_EQ(f.ITI, -1);
}

TEST_F(FigTest, DirectionsOfTheFourWaysAndOfTheVertexItself) {
    struct Case {
        float x, y, dir, frac;
    };
    const float pi = 3.14159f;
    const Case cases[] = {
        {100, 200, 3 * pi / 2, 0.25f}, {100, 0, pi / 2, 0.75f}, {0, 100, pi, 0.5f},
        {200, 100, 0, 1},              {100, 100, pi, 0.5f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.x * 1000 + c.y);
        f.ZX0 = 100, f.ZY0 = 100, f.ZX1 = c.x, f.ZY1 = c.y, f.ZX2 = c.x, f.ZY2 = c.y, f.ITI = 0;
        f.COMPUTE_ANGLE_RAYS();
        EXPECT_FLOAT_EQ(f.HH3, c.dir);
        EXPECT_FLOAT_EQ(f.HH1, c.frac);
        f.DIRECTION_ANGLE();
        EXPECT_FLOAT_EQ(f.HHP, c.dir);
    }
}

TEST_F(FigTest, DirectionAngleInDegreesCarriesTheShortPi) {
    f.ZX0 = 0, f.ZY0 = 0, f.ZX1 = 1, f.ZY1 = -1;
    f.DIRECTION_ANGLE();
    EXPECT_FLOAT_EQ(f.HHP, 3.14159f / 2 - static_cast<float>(std::atan(1.0)));
    EXPECT_LT(f.HH, 45);
    EXPECT_NEAR(f.HH, 44.99996f, 1e-5f);
}

TEST_F(FigTest, ARayAHairBelowRightIsReturnedUnfolded) {
    f.ZX0 = 100, f.ZY0 = 100, f.ZX1 = 300, f.ZY1 = 100.0001f, f.ZX2 = 100, f.ZY2 = 0, f.ITI = 0;
    f.COMPUTE_ANGLE_RAYS();
    EXPECT_GT(f.HH3, 2 * f.PI);
    EXPECT_LT(f.HH1, 0);
    f.ZY1 = 99.9999f;  // a hair above
    f.COMPUTE_ANGLE_RAYS();
    EXPECT_LT(f.HH3, 0);
    EXPECT_GT(f.HH1, 1);
}

TEST_F(FigTest, RightAngleMarkIsTheFarSidesOfTheSquare) {
    f.ZX0 = 100, f.ZY0 = 100, f.ZX1 = 200, f.ZY1 = 100, f.ZX2 = 100, f.ZY2 = 0;
    f.ITI = 1, f.NAGASA = 20, f.CCC2 = 5;
    f.AAA_S = "x";
    f.DRAW_RIGHT_ANGLE_MARK();
    auto o = ops();
    ASSERT_EQ(o.size(), 1u);
    ASSERT_EQ(o[0].kind, Op::Kind::Polyline);
    ASSERT_EQ(o[0].pts.size(), 3u);
    EXPECT_EQ(o[0].colour, 5);
    EXPECT_FALSE(o[0].filled);
    const float want[3][2] = {{120, 100}, {120, 80}, {100, 80}};
    for (int k = 0; k < 3; ++k) {
        EXPECT_NEAR(o[0].pts[k].x, want[k][0], kTol);
        EXPECT_NEAR(o[0].pts[k].y, want[k][1], kTol);
    }
    // Nothing is reset.
    EXPECT_EQ(f.ITI, 1);
    EXPECT_EQ(f.NAGASA, 20);
    EXPECT_EQ(f.AAA_S, "x");
}

// --- grid ------------------------------------------------------------------------

TEST_F(FigTest, GridCornersAndHeavyLines) {
    platform.set_draw_width(7);
    f.GGX = 40, f.GGY = 200, f.YOKO = 29, f.TATE = 15, f.SIZE = 30, f.CCC2 = 0, f.CCC3 = 5;
    f.DRAW_GRID();
    EXPECT_EQ(f.GX1, 40);
    EXPECT_EQ(f.GY1, 200);
    EXPECT_EQ(f.GX2, 910);
    EXPECT_EQ(f.GY2, 650);
    EXPECT_EQ(f.GX0, 40);
    EXPECT_EQ(f.GY0, 650);
    EXPECT_EQ(f.CCC3, 14);
    EXPECT_EQ(f.II, 16);
    EXPECT_EQ(platform.draw_width(), 7);
    auto ls = lines_of(ops());
    ASSERT_EQ(ls.size(), 30u + 16u);
    std::vector<float> heavy_x, heavy_y;
    for (size_t k = 0; k < 30; ++k) {
        EXPECT_EQ(ls[k].x1, 40 + 30 * static_cast<float>(k));
        EXPECT_EQ(ls[k].y1, 200);
        EXPECT_EQ(ls[k].y2, 650);
        if (ls[k].width == 3) {
            EXPECT_EQ(ls[k].colour, 14);
            heavy_x.push_back(ls[k].x1);
        } else {
            EXPECT_EQ(ls[k].width, 1);
            EXPECT_EQ(ls[k].colour, 0);
        }
    }
    for (size_t k = 30; k < ls.size(); ++k) {
        EXPECT_EQ(ls[k].x1, 40);
        EXPECT_EQ(ls[k].x2, 910);
        if (ls[k].width == 3) heavy_y.push_back(ls[k].y1);
    }
    EXPECT_EQ(heavy_x, (std::vector<float>{40, 190, 340, 490, 640, 790}));
    EXPECT_EQ(heavy_y, (std::vector<float>{650, 500, 350, 200}));
}

TEST_F(FigTest, InvisibleGridOnlySetsTheFrame) {
    f.GGX = 40, f.GGY = 200, f.YOKO = 29, f.TATE = 15, f.SIZE = 30, f.CCC2 = 15, f.CCC3 = 5, f.II = 99;
    f.DRAW_GRID();
    EXPECT_TRUE(ops().empty());
    EXPECT_EQ(f.GX2, 910);
    EXPECT_EQ(f.GY0, 650);
    EXPECT_EQ(f.CCC3, 5);
    EXPECT_EQ(f.II, 99);
    EXPECT_EQ(f.PI, 3.14159f);
}

TEST_F(FigTest, GridOfNoColumnsDrawsTheLeftEdgeOnly) {
    f.GGX = 40, f.GGY = 200, f.YOKO = 0, f.TATE = 2, f.SIZE = 30, f.CCC2 = 0;
    f.DRAW_GRID();
    auto ls = lines_of(ops());
    ASSERT_EQ(ls.size(), 1u + 3u);
    EXPECT_EQ(ls[0].width, 3);
    EXPECT_EQ(ls[1].x1, ls[1].x2);  // horizontal lines of length 0
}

}  // namespace
