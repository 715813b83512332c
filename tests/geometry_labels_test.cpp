// Angle marks and their labels, labelled polygons and dotted arcs, and a
// whole figure screen read back from its PNG.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "framework/framework.h"
#include "support/test_support.h"
#include "lessons/belmora/belmora.h"
#include "lessons/cadrisk/cadrisk.h"
#include "lessons/esquell/esquell.h"
#include "lessons/frandle/frandle.h"
#include "platform/headless/headless_platform.h"

namespace {

using pf::Op;

class Fig : public fw::Framework {
public:
    Fig(pf::HeadlessPlatform& p, const fw::ProgramTraits& program) : fw::Framework(p, program) {
        START_UP();
        p.take_ops();
    }

protected:
    void MAIN_MENU() override {}
};

struct Fixture {
    explicit Fixture(const fw::ProgramTraits& program) : f(platform, program) {}
    pf::HeadlessPlatform platform;
    Fig f;

    // What was drawn on the screen (measuring draws below it, at y 1800).
    std::vector<Op> ops() {
        std::vector<Op> out;
        for (auto& op : platform.take_ops())
            if (!(op.kind == Op::Kind::Text && op.y1 >= 1700)) out.push_back(op);
        return out;
    }
    std::vector<Op> of_kind(Op::Kind k) {
        std::vector<Op> out;
        for (auto& op : ops())
            if (op.kind == k) out.push_back(op);
        return out;
    }
    // Where the first glyph of `text` lands when the text starts at (0, 0).
    pf::Point glyph_offset(const char* text) {
        f.X = 0, f.Y = 0, f.AA_S = text;
        f.SHOW_TEXT();
        for (auto& op : platform.take_ops())
            if (op.kind == Op::Kind::Text) return {op.x1, op.y1};
        return {0, 0};
    }
    float width(const char* text) {
        f.A_S = text;
        f.MEASURE_TEXT();
        platform.take_ops();
        return f.LLT;
    }
};

struct LabelTest : ::testing::Test, Fixture {
    LabelTest() : Fixture(lessons::Cadrisk::kTraits) {}
};

constexpr float kTol = 0.02f;

// --- angle marks ---------------------------------------------------------------------

void set_right_angle(Fig& f) { f.ZX0 = 100, f.ZY0 = 100, f.ZX1 = 200, f.ZY1 = 100, f.ZX2 = 100, f.ZY2 = 0; }

TEST_F(LabelTest, ArcCountsAndRadii) {
    struct Case {
        float honsu;
        int arcs;  // 0: the sector
        float honsu_after;
    };
    const Case cases[] = {{7, 1, 1}, {6, 6, 6}, {0.5f, 1, 0.5f}, {2.9f, 2, 2.9f}, {0, 0, 0}, {-3, 0, -3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.honsu);
        set_right_angle(f);
        f.ITI = 1, f.HONSU = c.honsu, f.NAGASA = 60, f.CCC2 = 0, f.CCC3 = 5;
        f.DRAW_ANGLE_MARK();
        auto circles = of_kind(Op::Kind::Circle);
        if (c.arcs == 0) {
            ASSERT_EQ(circles.size(), 1u);
            EXPECT_TRUE(circles[0].filled);
            EXPECT_EQ(circles[0].r, 60);
            EXPECT_EQ(circles[0].colour, 0);
            EXPECT_EQ(circles[0].fill, 5);
        } else {
            ASSERT_EQ(circles.size(), static_cast<size_t>(c.arcs));
            for (int k = 0; k < c.arcs; ++k) {
                EXPECT_EQ(circles[k].r, 60 - 8 * (k + 1));
                EXPECT_FALSE(circles[k].filled);
                EXPECT_EQ(circles[k].colour, 5);
            }
            EXPECT_EQ(f.NAGASA1, 60 - 8 * c.arcs);
        }
        EXPECT_EQ(f.HONSU, c.honsu_after);
        EXPECT_EQ(f.NAGASA, 0);
        EXPECT_EQ(f.ITI, 0);
    }
}

TEST_F(LabelTest, SectorAndLabelOfEitherAngle) {
    const float w = width("x");
    const pf::Point off = glyph_offset("x");
    struct Case {
        float iti, start, end, x, y;
    };
    // The sector runs from ray 2's fraction clockwise to ray 1's.
    const Case cases[] = {
        {1, 0.75f, 1, 135.36f - 0.146f * w, 27.09f},
        {-1, 0, 0.75f, 64.64f - 0.854f * w, 128.91f},  // 1 is drawn as 0
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.iti);
        set_right_angle(f);
        f.ITI = c.iti, f.HONSU = 0, f.NAGASA = 50, f.CCC2 = 0, f.CCC3 = 3, f.CCC1 = 0;
        f.AAA_S = "x";
        f.DRAW_ANGLE_MARK();
        auto o = ops();
        ASSERT_EQ(o.size(), 2u);
        EXPECT_NEAR(o[0].start, c.start, 1e-5f);
        EXPECT_NEAR(o[0].end, c.end, 1e-5f);
        ASSERT_EQ(o[1].kind, Op::Kind::Text);
        EXPECT_NEAR(o[1].x1 - off.x, c.x, kTol);
        EXPECT_NEAR(o[1].y1 - off.y, c.y, kTol);
        EXPECT_TRUE(f.AAA_S.empty());
    }
}

TEST_F(LabelTest, LabelOffsetsAndFractionHeightAreOneShot) {
    set_right_angle(f);
    f.ITI = 1, f.NAGASA = 50, f.AAA_S = "x", f.AAAX = 10, f.AAAY = -20;
    f.PLACE_ANGLE_LABEL();
    EXPECT_EQ(f.DY, 22);
    EXPECT_NEAR(f.Y, 27.09f - 20, kTol);
    EXPECT_NEAR(f.X - f.LLT, 135.36f - 0.146f * f.LLT + 10, kTol);
    ops();

    // MU_DO 1: bold, for this label only.
    set_right_angle(f);
    f.ITI = 1, f.NAGASA = 50, f.AAA_S = "x", f.AAAX = 10, f.AAAY = -20, f.MU_DO = 1;
    f.PLACE_ANGLE_LABEL();
    auto bold = of_kind(Op::Kind::Text);
    ASSERT_EQ(bold.size(), 1u);
    EXPECT_TRUE(bold[0].font.bold);
    EXPECT_NEAR(f.Y, 27.09f - 20, kTol);
    for (float v : {f.ITI, f.NAGASA, f.AAAX, f.AAAY, f.MU_DO}) EXPECT_EQ(v, 0);
    EXPECT_TRUE(f.AAA_S.empty());

    set_right_angle(f);
    f.ITI = 1, f.NAGASA = 50, f.AAA_S = "ﾀ1/2ﾀ";
    f.PLACE_ANGLE_LABEL();
    EXPECT_EQ(f.DY, 40);
    EXPECT_NE(f.N1, 0);
    EXPECT_NEAR(f.Y, 64.64f - 40 * (1 + std::sin(3.14159f / 4)), 0.05f);
    ops();

    // Nothing written, parameters reset all the same.
    set_right_angle(f);
    f.NAGASA = 50, f.ITI = -1;
    f.DRAW_ANGLE_MARK();
    EXPECT_TRUE(of_kind(Op::Kind::Text).empty());
    EXPECT_EQ(f.NAGASA, 0);
    EXPECT_EQ(f.ITI, 0);
}

TEST_F(LabelTest, MeasuringALabelKeepsALargeParenthesisOpen) {
    set_right_angle(f);
    f.KAKKO = 1, f.NAGASA = 50, f.AAA_S = "ab";
    f.PLACE_ANGLE_LABEL();
    EXPECT_EQ(f.KAKKO, 1);
}

TEST(AngleMarkFold, EsquellFoldsArcLimitsTheOthersDoNot) {
    struct Case {
        fw::ProgramTraits program;
        float end;
    };
    // Ray 1 a hair below the rightward level: its fraction is a hair below 0.
    const Case cases[] = {{lessons::Esquell::kTraits, 1},
                          {lessons::Belmora::kTraits, 0},
                          {lessons::Cadrisk::kTraits, 0},
                          {lessons::Frandle::kTraits, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.program.title);
        Fixture x(c.program);
        x.f.ZX0 = 100, x.f.ZY0 = 100, x.f.ZX1 = 300, x.f.ZY1 = 100.0001f, x.f.ZX2 = 100, x.f.ZY2 = 0;
        x.f.ITI = 0, x.f.HONSU = 1, x.f.NAGASA = 50;
        x.f.DRAW_ANGLE_MARK();
        auto arcs = x.of_kind(Op::Kind::Circle);
        ASSERT_EQ(arcs.size(), 1u);
        EXPECT_NEAR(arcs[0].end, c.end, 1e-5f);
        EXPECT_NEAR(arcs[0].start, 0.75f, 1e-6f);
        EXPECT_LT(x.f.HH1, 0);  // the label's own computation, unfolded
    }
}

TEST_F(LabelTest, AngleSizeText) {
    struct Case {
        float iti;
        float hh;
        const char* text;
    };
    const Case cases[] = {{1, 90, "90"}, {-1, 270, "270"}};
    for (const auto& c : cases) {
        set_right_angle(f);
        f.ITI = c.iti;
        f.ANGLE_SIZE_TEXT();
        EXPECT_NEAR(f.HH, c.hh, 1e-3f);
        EXPECT_EQ(f.KAKUDO_S.utf8(), c.text);
        EXPECT_EQ(f.A_S, f.KAKUDO_S);
    }
    // One decimal at most.
    f.ZX0 = 0, f.ZY0 = 0, f.ZX1 = 100, f.ZY1 = 0, f.ZX2 = 100, f.ZY2 = -50, f.ITI = 0;
    f.ANGLE_SIZE_TEXT();
    EXPECT_EQ(f.KAKUDO_S.utf8(), "26.6");
}

// --- polygons ------------------------------------------------------------------------

void set_triangle(Fig& f, std::vector<pf::Point> v) {
    f.KAKU = static_cast<float>(v.size());
    for (size_t i = 0; i < v.size(); ++i) {
        f.G_A(1, i + 1) = v[i].x;
        f.G_A(2, i + 1) = v[i].y;
    }
}

TEST_F(LabelTest, TriangleLabelsFallOutsideCounterclockwiseAndInsideClockwise) {
    struct Case {
        const char* name;
        std::vector<pf::Point> v;
        bool outside;
    };
    const Case cases[] = {
        {"counterclockwise", {{100, 300}, {300, 300}, {200, 100}}, true},
        {"clockwise", {{100, 300}, {200, 100}, {300, 300}}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        platform.set_draw_width(2);
        set_triangle(f, c.v);
        f.AAA_S = "A", f.NAGASA = 30, f.SIZE1 = 5, f.CCC2 = 0, f.CCC1 = 0;
        f.DRAW_POLYGON();
        auto o = ops();
        std::vector<Op> edges, texts;
        for (auto& op : o) (op.kind == Op::Kind::Line ? edges : texts).push_back(op);
        ASSERT_EQ(edges.size(), 3u);
        for (int k = 0; k < 3; ++k) {
            EXPECT_EQ(edges[k].width, 5);
            EXPECT_EQ(edges[k].x1, c.v[k].x);
            EXPECT_EQ(edges[k].x2, c.v[(k + 1) % 3].x);
        }
        ASSERT_EQ(texts.size(), 3u);
        EXPECT_EQ(texts[0].text.utf8() + texts[1].text.utf8() + texts[2].text.utf8(), "ABC");
        // The centre of each label against the triangle's centroid (200, 233).
        for (int k = 0; k < 3; ++k) {
            float cx = texts[k].x1 + 13, cy = texts[k].y1 + 11;
            float dv = std::hypot(c.v[k].x - 200, c.v[k].y - 233.3f);
            float dl = std::hypot(cx - 200, cy - 233.3f);
            EXPECT_EQ(dl > dv, c.outside) << k;
        }
        EXPECT_EQ(platform.draw_width(), 2);
        EXPECT_TRUE(f.AAA_S.empty());
        EXPECT_EQ(f.NAGASA, 0);
        EXPECT_EQ(f.II, 4);
    }
}

TEST_F(LabelTest, PolygonLabelAnchorsAndBisectors) {
    const float w = width("A");
    const pf::Point off = glyph_offset("A");
    set_triangle(f, {{100, 300}, {300, 300}, {200, 100}});
    f.AAA_S = "A", f.NAGASA = 10, f.SIZE1 = 5, f.CCC2 = 0;
    f.DRAW_POLYGON();
    auto texts = of_kind(Op::Kind::Text);
    ASSERT_EQ(texts.size(), 3u);
    // Vertex 1: bisector about 211.7 degrees, anchor about (91.5, 305.3).
    const float h = 3.6952f;
    EXPECT_NEAR(texts[0].x1 - off.x, 91.49f + w * (std::cos(h) - 1) / 2, 0.05f);
    EXPECT_NEAR(texts[0].y1 - off.y, 305.26f - 22 * (1 + std::sin(h)), 0.05f);
    // Vertex 3 points straight up: centred, lifted 2*22.
    EXPECT_NEAR(texts[2].x1 - off.x, 200 - w / 2, 0.05f);
    EXPECT_NEAR(texts[2].y1 - off.y, 90 - 44, 0.05f);
    EXPECT_NEAR(f.HH5, 7.8540f, 1e-3f);
    EXPECT_EQ(f.ZX0, 200);  // the last label's angle stays
    EXPECT_EQ(f.ZX1, 100);
    EXPECT_EQ(f.ZX2, 300);
}

TEST_F(LabelTest, PolygonLabelModes) {
    set_triangle(f, {{100, 300}, {300, 300}, {200, 100}});
    f.X_SA(1) = "P", f.X_SA(2) = "", f.X_SA(3) = "R";
    struct Case {
        const char* mode;
        float aaax;
        const char* shown;
    };
    const Case cases[] = {{"D", 0, "DEF"}, {"1", 0, "PR"}, {"", 0, ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        f.AAA_S = c.mode, f.NAGASA = 20;
        f.DRAW_POLYGON();
        std::string shown;
        for (auto& t : of_kind(Op::Kind::Text)) shown += t.text.utf8();
        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ(f.NAGASA, *c.mode ? 0 : 20);  // no labels: NAGASA kept
    }
    // The caller's offset moves the first label only.
    std::vector<float> plain, moved;
    for (float dx : {0.0f, -10.0f}) {
        f.AAA_S = "A", f.NAGASA = 20, f.AAAX = dx;
        f.DRAW_POLYGON();
        auto& dst = dx == 0 ? plain : moved;
        for (auto& t : of_kind(Op::Kind::Text)) dst.push_back(t.x1);
    }
    ASSERT_EQ(plain.size(), 3u);
    ASSERT_EQ(moved.size(), 3u);
    EXPECT_FLOAT_EQ(moved[0], plain[0] - 10);
    EXPECT_FLOAT_EQ(moved[1], plain[1]);
    EXPECT_FLOAT_EQ(moved[2], plain[2]);
}

TEST_F(LabelTest, SquareLabelUsesTheDiagonal) {
    const float w = width("A");
    const pf::Point off = glyph_offset("A");
    set_triangle(f, {{100, 300}, {300, 300}, {300, 100}, {100, 100}});
    f.AAA_S = "A", f.NAGASA = 20;
    f.DRAW_POLYGON();
    auto texts = of_kind(Op::Kind::Text);
    ASSERT_EQ(texts.size(), 4u);
    // Between the edge to vertex 2 and the diagonal to vertex 3: about 202.5
    // degrees, not the diagonal's continuation at 225.
    const float h = 202.5f * 3.14159f / 180;
    EXPECT_NEAR(texts[0].x1 - off.x, 100 + 20 * std::cos(h) + w * (std::cos(h) - 1) / 2, 0.05f);
    EXPECT_NEAR(texts[0].y1 - off.y, 300 - 20 * std::sin(h) - 22 * (1 + std::sin(h)), 0.05f);
}

// --- dotted arcs ------------------------------------------------------------------------

struct ArcCase {
    const char* name;
    float x1, y1, takasa, houkou, haba, naka;
    int dots;
    pf::Point first, last, middle;
};

void run_arc(Fixture& x, const ArcCase& c) {
    x.f.ZX0 = 100, x.f.ZY0 = 300, x.f.ZX1 = c.x1, x.f.ZY1 = c.y1;
    x.f.TAKASA = c.takasa, x.f.HOUKOU = c.houkou, x.f.HABA = c.haba, x.f.NAKA = c.naka, x.f.CCC2 = 0;
    x.f.DRAW_DOTTED_ARC();
}

TEST_F(LabelTest, DottedArcDotsAndMiddle) {
    const ArcCase cases[] = {
        {"right, step 8", 300, 300, 20, 1, 8, 0, 23, {100, 300}, {299.76f, 301.40f}, {200, 320}},
        {"left, step 8", 300, 300, 20, -1, 8, 0, 23, {300, 300}, {100.24f, 298.60f}, {200, 280}},
        {"right, step 5", 300, 300, 20, 1, 5, 0, 37, {100, 300}, {300, 300}, {200, 320}},
        {"side 0 is the left", 300, 300, 20, 0, 8, 0, 23, {300, 300}, {100.24f, 298.60f}, {200, 280}},
        {"upward segment", 100, 100, 20, 1, 5, 0, 37, {100, 300}, {100, 100}, {120, 200}},
        {"height 3 counts 48", 300, 300, 3, 1, 5, 0, 37, {100, 300}, {300, 300}, {200, 348}},
        {"height -3 counts 3", 300, 300, -3, 1, 5, 0, 37, {100, 300}, {300, 300}, {200, 303}},
        {"flat", 300, 300, 0, 1, 5, 0, 37, {100, 300}, {300, 300}, {200, 300}},
        {"no partial arcs here", 300, 300, 20, 1, 5, 90, 37, {100, 300}, {300, 300}, {200, 320}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        f.AAA_S = "6cm";
        run_arc(*this, c);
        auto dots = of_kind(Op::Kind::Circle);
        ASSERT_EQ(dots.size(), static_cast<size_t>(c.dots));
        EXPECT_EQ(dots[0].r, 0.5f);
        EXPECT_TRUE(dots[0].filled);
        EXPECT_NEAR(dots.front().x1, c.first.x, kTol);
        EXPECT_NEAR(dots.front().y1, c.first.y, kTol);
        EXPECT_NEAR(dots.back().x1, c.last.x, kTol);
        EXPECT_NEAR(dots.back().y1, c.last.y, kTol);
        EXPECT_NEAR(f.ZX0, c.middle.x, kTol);
        EXPECT_NEAR(f.ZY0, c.middle.y, kTol);
        EXPECT_EQ(f.ZX1, 100);
        EXPECT_EQ(f.ZY1, 300);
        EXPECT_EQ(f.ZX2, c.x1);
        EXPECT_EQ(f.ZY2, c.y1);
        EXPECT_TRUE(f.AAA_S.empty());
        EXPECT_EQ(f.NAGASA, 0);
        EXPECT_EQ(f.ITI, 0);
    }
    EXPECT_EQ(f.NAKA, 90);  // Cadrisk has no partial arcs and keeps NAKA
}

TEST_F(LabelTest, DottedArcLabelStandsOutsideOrInside) {
    const float w = width("6cm");
    const pf::Point off = glyph_offset("6cm");
    struct Case {
        float houkou, x, y;
    };
    // Level segment: centred under the lowest point, or 44 above the highest;
    // side 0 puts the label between the arc and the segment.
    const Case cases[] = {{1, 200 - w / 2, 320}, {-1, 200 - w / 2, 236}, {0, 200 - w / 2, 280}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.houkou);
        f.AAA_S = "6cm", f.CCC1 = 0;
        run_arc(*this, {"", 300, 300, 20, c.houkou, 8, 0, 0, {}, {}, {}});
        auto texts = of_kind(Op::Kind::Text);
        ASSERT_FALSE(texts.empty());
        EXPECT_NEAR(texts[0].x1 - off.x, c.x, 0.05f);
        EXPECT_NEAR(texts[0].y1 - off.y, c.y, 0.05f);
    }
    f.AAA_S = "6cm";
    run_arc(*this, {"", 100, 100, 20, 1, 8, 0, 0, {}, {}, {}});
    auto texts = of_kind(Op::Kind::Text);
    EXPECT_NEAR(texts[0].y1 - off.y, 178, 0.05f);
    EXPECT_NEAR(texts[0].x1 - off.x, 120, 0.05f);
}

TEST_F(LabelTest, DottedArcHeightCarriesOver) {
    f.AAA_S = "";
    run_arc(*this, {"", 300, 300, -3, 1, 5, 0, 0, {}, {}, {}});
    EXPECT_EQ(f.TAKASA, 3);
    f.ZX0 = 100, f.ZY0 = 300, f.ZX1 = 300, f.ZY1 = 300;
    f.DRAW_DOTTED_ARC();  // the 3 left behind now counts as 48
    EXPECT_EQ(f.TAKASA, 48);
    EXPECT_NEAR(f.ZY0, 348, kTol);
}

TEST_F(LabelTest, DottedArcStepOfZeroOrLessDrawsOneDot) {
    // 1e-6 is too small to move an angle of 180 on in single precision.
    for (float haba : {0.0f, -5.0f, 1e-6f}) {
        SCOPED_TRACE(haba);
        f.AAA_S = "";
        run_arc(*this, {"", 300, 300, 20, 1, haba, 0, 0, {}, {}, {}});
        auto dots = of_kind(Op::Kind::Circle);
        ASSERT_EQ(dots.size(), 1u);
        EXPECT_NEAR(dots[0].x1, 100, kTol);
        EXPECT_NEAR(f.ZY0, 320, kTol);  // middle and label as usual
    }
}

TEST_F(LabelTest, DottedArcOverAPointEndsInTheErrorScreen) {
    run_arc(*this, {"", 300, 300, 20, 1, 5, 0, 0, {}, {}, {}});
    ops();
    f.ZX0 = 100, f.ZY0 = 300, f.ZX1 = 100, f.ZY1 = 300;
    EXPECT_THROW(f.DRAW_DOTTED_ARC(), pf::Failure);
}

TEST(DottedArcSweep, BelmoraAndEsquellDrawNakaDegrees) {
    for (const fw::ProgramTraits& program : {lessons::Belmora::kTraits, lessons::Esquell::kTraits}) {
        SCOPED_TRACE(program.title);
        Fixture x(program);
        struct Case {
            float houkou, naka;
            int dots;
            pf::Point last, middle;
        };
        const Case cases[] = {
            {1, 90, 19, {200, 320}, {129.29f, 314.14f}},
            {-1, 90, 19, {200, 280}, {270.71f, 285.86f}},
            {1, 180, 37, {300, 300}, {200, 320}},
            {1, 270, 55, {200, 280}, {270.71f, 314.14f}},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(c.naka * c.houkou);
            x.f.AAA_S = "";
            run_arc(x, {"", 300, 300, 20, c.houkou, 5, c.naka, 0, {}, {}, {}});
            auto dots = x.of_kind(Op::Kind::Circle);
            ASSERT_EQ(dots.size(), static_cast<size_t>(c.dots));
            EXPECT_NEAR(dots.back().x1, c.last.x, kTol);
            EXPECT_NEAR(dots.back().y1, c.last.y, kTol);
            EXPECT_NEAR(x.f.ZX0, c.middle.x, kTol);
            EXPECT_NEAR(x.f.ZY0, c.middle.y, kTol);
            EXPECT_EQ(x.f.NAKA, 0);
        }
    }
}

// --- a whole figure ------------------------------------------------------------------------

// Every line, mark and label of a figure lands on the pixels where it
// belongs.  The labels are drawn in a colour nothing else has, so that a
// label drawn elsewhere shows as ink out of place.
TEST_F(LabelTest, FigureScreenShowsEachLineMarkAndLabelInPlace) {
    f.CCC1 = 2;
    // A visible grid with a triangle on it.
    f.GGX = 40, f.GGY = 80, f.YOKO = 22, f.TATE = 15, f.SIZE = 30, f.CCC2 = 0;
    f.DRAW_GRID();
    const pf::Point a{f.GX0 + 3 * f.SIZE, f.GY0 - 2 * f.SIZE}, b{f.GX0 + 17 * f.SIZE, f.GY0 - 2 * f.SIZE},
        c{f.GX0 + 8 * f.SIZE, f.GY0 - 12 * f.SIZE};
    set_triangle(f, {a, b, c});
    f.AAA_S = "A", f.NAGASA = 20, f.SIZE1 = 5, f.CCC2 = 0;
    f.DRAW_POLYGON();
    platform.set_draw_width(3);
    // A sector at A, two arcs at B, one arc at C with a label.
    f.ZX0 = a.x, f.ZY0 = a.y, f.ZX1 = b.x, f.ZY1 = b.y, f.ZX2 = c.x, f.ZY2 = c.y;
    f.ITI = 1, f.HONSU = 0, f.NAGASA = 50, f.CCC2 = 0, f.CCC3 = 7, f.AAA_S = "x";
    f.DRAW_ANGLE_MARK();
    f.ZX0 = b.x, f.ZY0 = b.y, f.ZX1 = c.x, f.ZY1 = c.y, f.ZX2 = a.x, f.ZY2 = a.y;
    f.ITI = 1, f.HONSU = 2, f.NAGASA = 60, f.CCC3 = 3, f.AAA_S = "30%";
    f.DRAW_ANGLE_MARK();
    f.ZX0 = c.x, f.ZY0 = c.y, f.ZX1 = a.x, f.ZY1 = a.y, f.ZX2 = b.x, f.ZY2 = b.y;
    f.ITI = 1, f.HONSU = 1, f.NAGASA = 50, f.CCC3 = 5, f.AAA_S = "a";
    f.DRAW_ANGLE_MARK();
    // Strokes on AC, arrowheads on AB.
    f.CCC2 = 0;
    f.AX = a.x, f.AY = a.y, f.BX = c.x, f.BY = c.y, f.HONSU = 2, f.NAGASA = 10, f.AIDA = 8, f.ITI = 0;
    f.DRAW_PARALLEL_MARKS();
    f.AX = a.x, f.AY = a.y, f.BX = b.x, f.BY = b.y, f.HONSU = 2, f.NAGASA = 20, f.A = 3, f.B = 2;
    f.DRAW_TICK_MARKS();
    // A dotted bracket under AB.
    f.ZX0 = a.x, f.ZY0 = a.y, f.ZX1 = b.x, f.ZY1 = b.y, f.TAKASA = 40, f.HOUKOU = 1, f.HABA = 5;
    f.AAA_S = "6cm";
    f.DRAW_DOTTED_ARC();
    // The altitude from C meets AB at a right angle, at the crossing of the lines.
    f.AX = a.x, f.AY = a.y, f.BX = b.x, f.BY = b.y, f.CX = c.x, f.CY = c.y, f.DX = c.x, f.DY = a.y + 100;
    f.INTERSECT_LINES();
    const pf::Point h{f.AX2, f.AY2};
    platform.draw_line(c.x, c.y, h.x, h.y, 0);
    f.ZX0 = h.x, f.ZY0 = h.y, f.ZX1 = b.x, f.ZY1 = b.y, f.ZX2 = c.x, f.ZY2 = c.y, f.ITI = 1, f.NAGASA = 20, f.CCC2 = 5;
    f.DRAW_RIGHT_ANGLE_MARK();
    f.ZX0 = h.x, f.ZY0 = h.y, f.ZX1 = c.x, f.ZY1 = c.y, f.ZX2 = a.x, f.ZY2 = a.y, f.ITI = 1, f.NAGASA = 10;
    f.AAA_S = "H";
    f.PLACE_ANGLE_LABEL();
    EXPECT_EQ(h.x, c.x);
    EXPECT_EQ(h.y, a.y);

    const testing_support::Picture pic = testing_support::screen_png(platform);
    ASSERT_EQ(pic.width, 1440);
    EXPECT_EQ(platform.missing_glyphs(), 0);

    // Points of the lines, arcs, marks and dots, off the grid lines (of
    // colours 0 and 14) wherever they could stand in for them.
    const std::vector<testing_support::InkAt> strokes = {
        {"side AB, below the grid line", 0, 200, 467},
        {"side BC", 0, 456, 365},
        {"side CA", 0, 168, 395},
        {"altitude CH, beside the grid line", 0, 278, 300},
        {"sector at A", 7, 151, 457},
        {"outer arc at B", 3, 502, 448},
        {"inner arc at B", 3, 510, 452},
        {"arc at C", 5, 285, 211},
        {"right angle at H", 5, 290, 450},
        {"stroke on CA, beside it", 0, 202, 309},
        {"arrowhead on AB", 0, 386, 476},
        {"dot of the bracket under AB", 0, 340, 510},
    };
    testing_support::expect_ink_at(pic, strokes);
    // Each label where the routines place it: the box of its glyphs and two
    // pixels around.
    const std::vector<testing_support::InkBox> labels = {
        {"A", 2, 87, 472, 112, 511},  {"B", 2, 568, 467, 590, 506},   {"C", 2, 262, 109, 285, 149},
        {"x", 2, 173, 421, 197, 451}, {"30°", 2, 432, 414, 501, 457}, {"a", 2, 280, 230, 301, 260},
        {"6cm", 2, 300, 512, 376, 552}, {"H", 2, 251, 428, 272, 467},
    };
    testing_support::expect_ink_only_in(pic, labels, 100);
}

}  // namespace
