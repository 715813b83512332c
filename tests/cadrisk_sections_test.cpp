// Cadrisk's sections 1 and 2 driven headless: the key waits of every item,
// where each ends, the figure points, every angle mark (vertex, first ray,
// swept angle), the heads of parallel lines, and on pixels: text that leaves
// what is under it, and erasures that leave no trace.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "lessons/registry.h"
#include "support/test_support.h"

using pf::Op;
using ProgramRun = testing_support::Run;
using testing_support::item_keys;
using testing_support::run_program;
using testing_support::count_char;
using testing_support::key_waits;
using testing_support::full_clear;

namespace {

int item_lines_drawn(const std::vector<Op>& ops) {
    return count_char(ops, "①", 16, 666) + count_char(ops, "Ｐ", 16, 666);
}

// ---------------------------------------------------------------------------
// Every item: its key waits, counted from its steps, and back at its
// sub-menu with its last screen in view.

struct ItemCase {
    int section, item, waits;
    // The text the item closes with, after its last key: its line, colour
    // and glyphs as drawn (italic letters stand 22 above the line; "-" is a
    // stroke and a half-width blank draws nothing).
    float y;
    int colour;
    const char* closing;
};

const ItemCase kItems[] = {
    {.section = 1, .item = 1, .waits = 16, .y = 600, .colour = 7, .closing = "向かい合う角の大きさが等しい"},
    {.section = 1, .item = 2, .waits = 17, .y = 590, .colour = 7, .closing = "教科書P102問1　をしなさい。"},
    {.section = 1, .item = 3, .waits = 6, .y = 90, .colour = 5, .closing = "180°∠a"},
    {.section = 1, .item = 4, .waits = 4, .y = 590, .colour = 7, .closing = "教科書P102問2　をしなさい。"},
    {.section = 1, .item = 5, .waits = 11, .y = 230, .colour = 5, .closing = "∠d=105°"},
    {.section = 1, .item = 6, .waits = 8, .y = 590, .colour = 7, .closing = "教科書P103問3　をしなさい。"},
    {.section = 1, .item = 7, .waits = 3, .y = 150, .colour = 5, .closing = "∠u"},
    {.section = 2, .item = 1, .waits = 6, .y = 550, .colour = 5, .closing = "同位角は等しい"},
    {.section = 2, .item = 2, .waits = 6, .y = 290, .colour = 5, .closing = "∠b=65°"},
    {.section = 2, .item = 3, .waits = 10, .y = 470, .colour = 5, .closing = "同位角"},
    {.section = 2, .item = 4, .waits = 2, .y = 580, .colour = 7, .closing = "教科書P104問5,問6　をしなさい。"},
    {.section = 2, .item = 5, .waits = 4, .y = 270, .colour = 5, .closing = "∠y=∠z"},
    {.section = 2, .item = 6, .waits = 9, .y = 430, .colour = 5, .closing = "平行線の内側にできる角の和は180°"},
};

class Item : public ::testing::TestWithParam<ItemCase> {};

TEST_P(Item, KeyWaitsAndBackToItsSubMenu) {
    const ItemCase& c = GetParam();
    ProgramRun r = run_program("cadrisk", item_keys(c.section, c.item, c.waits));
    auto ops = r.all_ops();
    EXPECT_EQ(r.lesson_keys(), c.waits);
    EXPECT_EQ(key_waits(ops), c.waits);
    EXPECT_TRUE(r.ended_at_menu);
    EXPECT_EQ(testing_support::joined_text(ops).find("エラー"), std::string::npos);
    // After the last key: the rest of the item and the line of items, with
    // no wait and no clear in between.
    const auto& last = r.screens.back();
    EXPECT_EQ(item_lines_drawn(last), 1);
    EXPECT_EQ(key_waits(last), 0);
    for (const auto& op : last) EXPECT_FALSE(full_clear(op));
    std::string closing;
    for (const auto& t : testing_support::texts_of(last)) {
        if ((t.y == c.y || t.y == c.y - 22) && t.colour == c.colour) closing += t.text;
    }
    EXPECT_EQ(closing, c.closing);
    EXPECT_EQ(r.platform->draw_width(), 5);
}

INSTANTIATE_TEST_SUITE_P(All, Item, ::testing::ValuesIn(kItems), [](const auto& info) {
    return "S" + std::to_string(info.param.section) + "I" + std::to_string(info.param.item);
});

// One key fewer and the item has not ended: the last key is a key wait's.
TEST_P(Item, EndsOnlyAfterItsLastKey) {
    const ItemCase& c = GetParam();
    ProgramRun r = run_program("cadrisk", item_keys(c.section, c.item, c.waits - 1));
    EXPECT_EQ(item_lines_drawn(r.all_ops()), 1);
    EXPECT_FALSE(r.ended_at_menu);
}

// Each item clears the screen it starts on: 1600 or 1760 wide.
TEST(CadriskItems, FirstClearWidths) {
    const int narrow[][2] = {{1, 2}, {1, 5}, {2, 2}, {2, 3}, {2, 4}, {2, 6}};
    for (const auto& c : kItems) {
        ProgramRun r = run_program("cadrisk", item_keys(c.section, c.item, c.waits));
        const Op* first = nullptr;
        for (const auto& op : r.screens[4]) {
            if (op.kind == Op::Kind::Box && op.x1 == 0 && op.y1 == 0 && op.y2 == 1800) first = &op;
        }
        bool is_narrow = false;
        for (const auto& n : narrow) is_narrow |= n[0] == c.section && n[1] == c.item;
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(first->x2, is_narrow ? 1600 : 1760) << c.section << "-" << c.item;
    }
}

// ---------------------------------------------------------------------------
// Angle marks: every one an item draws, in order.  The first ray's
// direction comes from the points of the figure's table; the swept angle is
// counterclockwise on the screen, so a mark with its rays swapped sweeps the
// rest of the turn.

struct MarkCase {
    float vx, vy;    // vertex
    float rx, ry;    // a point on the first ray
    float swept;     // degrees
    float radius;    // of the sector, or of the arc (8 inside the mark's NAGASA)
    bool sector;
    int colour;      // the sector's fill, or the arc's colour
};

struct ItemMarks {
    const char* name;
    int section, item, waits;
    std::vector<MarkCase> marks;
};

// The points of the figures, as their tables give them.
constexpr float kO[] = {940, 250};
const MarkCase kCrossingMarks[] = {
    {kO[0], kO[1], 760, 130, 67.38f, 50, true, 5},
    {kO[0], kO[1], 760, 370, 112.62f, 50, true, 3},
    {kO[0], kO[1], 1120, 370, 67.38f, 50, true, 7},
    {kO[0], kO[1], 1120, 130, 112.62f, 50, true, 9},
};

std::vector<MarkCase> crossing_marks(std::vector<MarkCase> more = {}) {
    std::vector<MarkCase> v(std::begin(kCrossingMarks), std::end(kCrossingMarks));
    v.insert(v.end(), more.begin(), more.end());
    return v;
}

const ItemMarks kItemMarks[] = {
    {"AngleSum",
     1,
     1,
     16,
     {
         // The two triangles: A 60, B 50, C 70 degrees.
         {288.27f, 181.16f, 64.79f, 447.5f, 60, 50, true, 3},
         {64.79f, 447.5f, 385.21f, 447.5f, 50, 50, true, 5},
         {385.21f, 447.5f, 288.27f, 181.16f, 70, 50, true, 7},
         {968.27f, 141.16f, 744.79f, 407.5f, 60, 50, true, 3},
         {744.79f, 407.5f, 1065.21f, 407.5f, 50, 50, true, 5},
         {1065.21f, 407.5f, 968.27f, 141.16f, 70, 50, true, 7},
         // Corner A, then corner B gathered at C.
         {1065.21f, 407.5f, 1176.96f, 274.33f, 60, 50, true, 3},
         {1065.21f, 407.5f, 905, 407.5f, 50, 50, true, 5},
         // Point C: its own angle, then the three angles about it twice.
         {1065.21f, 327.5f, 968.27f, 61.16f, 70, 50, true, 7},
         {1065.21f, 327.5f, 1176.21f, 327.5f, 110, 62, false, 3},
         {1065.21f, 327.5f, 1103.18f, 431.81f, 70, 62, false, 5},
         {1065.21f, 327.5f, 744.79f, 327.5f, 110, 62, false, 7},
         {1065.21f, 327.5f, 1176.21f, 327.5f, 110, 62, false, 3},
         {1065.21f, 327.5f, 1103.18f, 431.81f, 70, 62, false, 5},
         {1065.21f, 327.5f, 744.79f, 327.5f, 110, 62, false, 7},
     }},
    {"VerticalAngleTask", 1, 2, 17, crossing_marks()},
    {"Question1", 1, 3, 6, crossing_marks()},
    // c painted as a, d as b.
    {"VerticalAngleProperty",
     1,
     4,
     4,
     crossing_marks({{kO[0], kO[1], 1120, 370, 67.38f, 50, true, 5}, {kO[0], kO[1], 1120, 130, 112.62f, 50, true, 3}})},
    {"Question2",
     1,
     5,
     11,
     {
         {1010, 300, 975.27f, 103.04f, 45, 42, false, 3},
         {1010, 300, 846.17f, 185.28f, 30, 72, false, 7},
         {1010, 300, 810.76f, 282.57f, 105, 42, false, 3},
         {1010, 300, 1044.73f, 496.96f, 45, 72, false, 7},
         {1010, 300, 1173.83f, 414.72f, 30, 42, false, 3},
         {1010, 300, 1209.24f, 317.43f, 105, 72, false, 7},
     }},
    // a, e, b, f, c, g, d, h at the crossings 5 and 3.
    {"CorrespondingAlternate",
     1,
     6,
     8,
     {
         {904.62f, 223.08f, 880, 100, 90, 42, false, 5},
         {936, 380, 904.62f, 223.08f, 78.69f, 42, false, 5},
         {904.62f, 223.08f, 720, 260, 90, 42, false, 3},
         {936, 380, 720, 380, 101.31f, 42, false, 3},
         {904.62f, 223.08f, 936, 380, 90, 42, false, 5},
         {936, 380, 960, 500, 78.69f, 42, false, 5},
         {904.62f, 223.08f, 1120, 180, 90, 42, false, 3},
         {936, 380, 1120, 380, 101.31f, 42, false, 3},
     }},
    // p, t, q, u, r, v, s, w at the crossings 6 and 4.
    {"Question3",
     1,
     7,
     3,
     {
         {566.67f, 316.67f, 610, 100, 112.62f, 42, false, 5},
         {730, 284, 730, 100, 101.31f, 42, false, 5},
         {566.67f, 316.67f, 450, 340, 67.38f, 42, false, 3},
         {730, 284, 566.67f, 316.67f, 78.69f, 42, false, 3},
         {566.67f, 316.67f, 530, 500, 112.62f, 42, false, 5},
         {730, 284, 730, 500, 101.31f, 42, false, 5},
         {566.67f, 316.67f, 730, 284, 67.38f, 42, false, 3},
         {730, 284, 850, 260, 78.69f, 42, false, 3},
     }},
    {"SetSquares",
     2,
     1,
     6,
     {
         {813.73f, 193.73f, 1096.57f, 193.73f, 135, 50, true, 5},
         {898.58f, 278.58f, 1181.42f, 278.58f, 135, 50, true, 5},
         {813.73f, 193.73f, 898.58f, 278.58f, 45, 50, true, 3},
         {898.58f, 278.58f, 1040, 420, 45, 50, true, 3},
     }},
    {"ParallelCorresponding",
     2,
     2,
     6,
     {
         {320, 310, 440, 310, 45, 50, true, 3},
         {200, 430, 440, 430, 45, 50, true, 3},
         {320, 310, 440, 310, 45, 42, false, 3},
         {200, 430, 440, 430, 45, 42, false, 3},
         {200, 430, 80, 430, 45, 42, false, 3},
     }},
    // n falling to the right, then rising for exercise 4.
    {"ParallelAlternate",
     2,
     3,
     10,
     {
         {200, 310, 380, 490, 45, 50, true, 3},
         {320, 430, 380, 490, 45, 50, true, 3},
         {320, 430, 200, 310, 45, 50, true, 7},
         {320, 310, 80, 310, 45, 50, true, 3},
         {200, 430, 440, 430, 45, 50, true, 3},
         {200, 430, 80, 430, 45, 50, true, 7},
     }},
    {"ParallelProperties",
     2,
     4,
     2,
     {
         {960, 120, 1140, 300, 45, 50, true, 5},
         {1080, 240, 1140, 300, 45, 50, true, 5},
         {1080, 240, 960, 120, 45, 50, true, 5},
         {960, 420, 1140, 600, 45, 50, true, 3},
         {1080, 540, 1140, 600, 45, 50, true, 3},
         {1080, 540, 960, 420, 45, 50, true, 3},
     }},
    // Not to scale: "57°" opens by 67.38, "70°" by 84.08.
    {"Question5",
     2,
     5,
     4,
     {
         {833.33f, 140, 570, 140, 67.38f, 42, false, 3},
         {759.63f, 316.89f, 970, 380, 84.08f, 42, false, 5},
         {715.19f, 423.56f, 970, 500, 84.08f, 42, false, 5},
         {666.67f, 540, 970, 540, 67.38f, 42, false, 3},
         {765, 140, 750, 100, 69.44f, 42, false, 5},
         {840.42f, 341.13f, 930, 580, 52.74f, 42, false, 3},
         {891.13f, 476.34f, 930, 580, 52.74f, 42, false, 3},
         {915, 540, 750, 100, 69.44f, 42, false, 5},
     }},
    // Not to scale: "50°" opens by 53.13.
    {"Question6",
     2,
     6,
     9,
     {
         {1055, 190, 800, 190, 53.13f, 42, false, 3},
         {1055, 190, 1160, 190, 53.13f, 42, false, 3},
         {965, 310, 1055, 190, 126.87f, 32, false, 3},
         {965, 310, 1160, 310, 53.13f, 32, false, 7},
     }},
};

class AngleMarks : public ::testing::TestWithParam<ItemMarks> {};

TEST_P(AngleMarks, VertexRaysAndSweep) {
    const ItemMarks& c = GetParam();
    ProgramRun r = run_program("cadrisk", item_keys(c.section, c.item, c.waits));
    std::vector<Op> marks;
    for (const auto& op : r.all_ops()) {
        if (op.kind == Op::Kind::Circle && op.start != op.end) marks.push_back(op);
    }
    ASSERT_EQ(marks.size(), c.marks.size());
    for (std::size_t k = 0; k < marks.size(); ++k) {
        const Op& op = marks[k];
        const MarkCase& m = c.marks[k];
        SCOPED_TRACE("mark " + std::to_string(k + 1));
        EXPECT_NEAR(op.x1, m.vx, 0.02f);
        EXPECT_NEAR(op.y1, m.vy, 0.02f);
        EXPECT_EQ(op.r, m.radius);
        EXPECT_EQ(op.filled, m.sector);
        EXPECT_EQ(m.sector ? op.fill : op.colour, m.colour);
        if (m.sector) {
            EXPECT_EQ(op.colour, 0);
        }
        // The platform's arc runs clockwise from `start` to `end`, fractions
        // of a turn: the first ray is at `end`.
        const double first = std::fmod((1.0 - op.end) * 360.0 + 360.0, 360.0);
        double want = std::atan2(-(m.ry - m.vy), m.rx - m.vx) * 180.0 / 3.14159265358979;
        if (want < 0) want += 360;
        double diff = std::fabs(first - want);
        EXPECT_LT(std::min(diff, 360 - diff), 0.05) << "first ray at " << first << ", expected " << want;
        const double swept = std::fmod((op.end - op.start) + 1.0, 1.0) * 360.0;
        EXPECT_NEAR(swept, m.swept, 0.02);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryItem, AngleMarks, ::testing::ValuesIn(kItemMarks),
                         [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------
// Figure points

struct Point {
    int index;
    float x, y;
};

void expect_points(const ProgramRun& r, const std::vector<Point>& points) {
    for (const auto& p : points) {
        EXPECT_NEAR(r.program->X_A(p.index), p.x, 0.01f) << "X(" << p.index << ")";
        EXPECT_NEAR(r.program->Y_A(p.index), p.y, 0.01f) << "Y(" << p.index << ")";
    }
}

TEST(CadriskFigures, AngleSumTriangles) {
    // Up to the last screen of the right figure, before the point-C figure.
    ProgramRun r = run_program("cadrisk", item_keys(1, 1, 6));
    expect_points(r, {{21, 288.27f, 181.16f}, {22, 64.79f, 447.50f}, {23, 385.21f, 447.50f},
                      {0, 905, 315},          {1, 968.27f, 141.16f}, {2, 744.79f, 407.50f},
                      {3, 1065.21f, 407.50f}, {4, 856.53f, 274.33f}, {5, 905, 407.50f},
                      {6, 1016.74f, 274.33f}, {7, 1176.96f, 274.33f}, {8, 953.47f, 540.67f}});
    EXPECT_EQ(r.program->GX1, 720);
    EXPECT_EQ(r.program->GY1, 130);
    EXPECT_EQ(r.program->GX2, 1090);
    EXPECT_EQ(r.program->GY2, 500);
    // The point-C figure takes points 0 to 5.
    ProgramRun c = run_program("cadrisk", item_keys(1, 1, 16));
    expect_points(c, {{0, 905, 235},
                      {1, 968.27f, 61.16f},
                      {2, 744.79f, 327.50f},
                      {3, 1065.21f, 327.50f},
                      {4, 1103.18f, 431.81f},
                      {5, 1176.21f, 327.50f},
                      {6, 1016.74f, 274.33f}});
}

TEST(CadriskFigures, CrossingLinesAndThreeLines) {
    for (int item : {2, 3, 4}) {
        ProgramRun r = run_program("cadrisk", item_keys(1, item, 3));
        expect_points(r, {{0, 940, 250}, {1, 760, 130}, {2, 760, 370}, {3, 1120, 370}, {4, 1120, 130}});
    }
    ProgramRun r = run_program("cadrisk", item_keys(1, 5, 11));
    std::vector<Point> points{{0, 1010, 300}};
    const float degrees[] = {100, 145, 175, 280, 325, 355};
    for (int i = 1; i <= 6; ++i) {
        const double t = degrees[i - 1] * 3.14159 / 180;
        points.push_back({i, static_cast<float>(1010 + 200 * std::cos(t)), static_cast<float>(300 - 200 * std::sin(t))});
    }
    expect_points(r, points);
}

TEST(CadriskFigures, Transversals) {
    ProgramRun a = run_program("cadrisk", item_keys(1, 6, 8));
    expect_points(a, {{1, 880, 100},
                      {7, 960, 500},
                      {2, 720, 260},
                      {4, 1120, 180},
                      {6, 720, 380},
                      {8, 1120, 380},
                      {5, 904.615f, 223.077f},
                      {3, 936, 380}});
    // m is upright: its crossing comes from the vertical-line case.
    ProgramRun b = run_program("cadrisk", item_keys(1, 7, 3));
    expect_points(b, {{1, 610, 100},
                      {3, 530, 500},
                      {5, 730, 100},
                      {7, 730, 500},
                      {2, 450, 340},
                      {8, 850, 260},
                      {6, 566.667f, 316.667f},
                      {4, 730, 284}});
    for (const auto* r : {&a, &b}) {
        const char* labels = r == &a ? "abcdefgh" : "pqrstuvw";
        for (int k = 1; k <= 8; ++k) EXPECT_EQ(r->program->T_SA(k).utf8(), std::string(1, labels[k - 1]));
    }
}

TEST(CadriskFigures, SetSquares) {
    ProgramRun r = run_program("cadrisk", item_keys(2, 1, 6));
    // The second drawing's points, and the first one's points 5 and 7 kept.
    expect_points(r, {{3, 1040, 420},
                      {1, 757.16f, 137.16f},
                      {2, 846.81f, 471.76f},
                      {5, 813.73f, 193.73f},
                      {6, 1096.57f, 193.73f},
                      {7, 898.58f, 278.58f},
                      {8, 1040, 420},
                      {9, 1181.42f, 278.58f},
                      {4, 881.32f, 342.97f},
                      {10, 1040, 325.72f},
                      {21, 240, 250},
                      {22, 240, 370}});
    // The first drawing: its two set squares and their holes.
    std::vector<Op> polys, holes;
    for (const auto& op : r.screens[4]) {
        if (op.kind == Op::Kind::Polyline && op.filled) polys.push_back(op);
        if (op.kind == Op::Kind::Circle && op.r == 16) holes.push_back(op);
    }
    ASSERT_EQ(polys.size(), 4u);
    ASSERT_EQ(holes.size(), 4u);
    ASSERT_EQ(polys[0].pts.size(), 4u);
    EXPECT_NEAR(polys[0].pts[0].x, 240, 0.01f);
    EXPECT_NEAR(polys[0].pts[0].y, 570 - 40 * (1 + 5 * std::sqrt(3.0f)), 0.01f);
    EXPECT_NEAR(polys[0].pts[1].x, 40, 0.01f);
    EXPECT_NEAR(polys[0].pts[1].y, 530, 0.01f);
    EXPECT_NEAR(holes[0].x1, 173.33f, 0.01f);
    EXPECT_NEAR(holes[0].y1, 414.53f, 0.01f);
    EXPECT_NEAR(holes[1].x1, 306.67f, 0.01f);
    EXPECT_NEAR(holes[1].y1, 436.67f, 0.01f);
    for (const auto& p : polys) EXPECT_EQ(p.fill, 13);
    for (const auto& h : holes) EXPECT_EQ(h.fill, 15);
    // The circles and triangles drawn on the first drawing, at its kept points.
    std::vector<std::pair<float, float>> marks;
    for (int s = 6; s <= 7; ++s) {
        for (const auto& t : testing_support::texts_of(r.screens[static_cast<std::size_t>(s)])) {
            if (t.text == "○" || t.text == "△") marks.push_back({t.x, t.y});
        }
    }
    const std::vector<std::pair<float, float>> want{{250, 202}, {250, 322}, {250, 260}, {250, 380}};
    EXPECT_EQ(marks, want);
}

TEST(CadriskFigures, ParallelLinesCutByN) {
    // Item 2's figure; item 3 ends on it after its own, n falling.
    const std::vector<Point> rising{{1, 380, 250}, {7, 140, 490}, {2, 80, 310}, {4, 440, 310},
                                    {6, 80, 430},  {8, 440, 430}, {5, 320, 310}, {3, 200, 430}};
    expect_points(run_program("cadrisk", item_keys(2, 2, 6)), rising);
    expect_points(run_program("cadrisk", item_keys(2, 3, 10)), rising);
    expect_points(run_program("cadrisk", item_keys(2, 3, 5)),
                  {{1, 140, 250}, {7, 380, 490}, {5, 200, 310}, {3, 320, 430}});
    // Item 4's lower copy lies 300 below the upper one.
    ProgramRun p = run_program("cadrisk", item_keys(2, 4, 2));
    expect_points(p, {{1, 900, 360}, {2, 840, 420}, {4, 1200, 420}, {6, 840, 540},
                      {7, 1140, 600}, {8, 1200, 540}, {5, 960, 420}, {3, 1080, 540}});
    ProgramRun q = run_program("cadrisk", item_keys(2, 6, 9));
    expect_points(q, {{1, 1100, 130}, {2, 800, 190}, {4, 1160, 190}, {6, 800, 310},
                      {7, 920, 370},  {8, 1160, 310}, {5, 1055, 190}, {3, 965, 310}});
}

TEST(CadriskFigures, FourLines) {
    ProgramRun r = run_program("cadrisk", item_keys(2, 5, 4));
    expect_points(r, {{1, 570, 140},       {2, 970, 140},       {3, 570, 260},      {4, 970, 380},
                      {5, 570, 380},       {6, 970, 500},       {7, 570, 540},      {8, 970, 540},
                      {9, 750, 100},       {10, 930, 580},      {11, 850, 100},     {12, 650, 580},
                      {13, 765, 140},      {14, 833.33f, 140},  {16, 840.42f, 341.13f},
                      {15, 759.63f, 316.89f}, {18, 891.13f, 476.34f}, {17, 715.19f, 423.56f},
                      {20, 915, 540},      {19, 666.67f, 540}});
    // Before the first key only the six lines and the letters a to d.
    int lines = 0, circles = 0;
    for (const auto& op : r.screens[4]) {
        lines += op.kind == Op::Kind::Line && op.width == 5 && op.colour == 0;
        circles += op.kind == Op::Kind::Circle && op.start != op.end;
    }
    EXPECT_EQ(lines, 6);
    EXPECT_EQ(circles, 0);
}

// ---------------------------------------------------------------------------
// The heads of parallel lines: A and B turn from point numbers into the
// ratio of the base point, so the head stands 16 beyond it, pointing right.

struct Head {
    float tip_x, tip_y;
    int colour;
};

std::vector<Head> heads(const std::vector<Op>& ops) {
    std::vector<Head> out;
    for (std::size_t k = 0; k + 1 < ops.size(); ++k) {
        const Op& a = ops[k];
        const Op& b = ops[k + 1];
        if (a.kind != Op::Kind::Line || b.kind != Op::Kind::Line) continue;
        if (a.x2 != b.x2 || a.y2 != b.y2 || a.x1 != b.x1 || a.x2 - a.x1 != 24) continue;
        if (std::fabs(a.y1 - a.y2) != 12 || a.y1 + b.y1 != 2 * a.y2) continue;
        out.push_back({a.x2, a.y2, a.colour});
        ++k;
    }
    return out;
}

TEST(CadriskFigures, ParallelHeads) {
    struct Case {
        int item, waits;
        std::vector<Head> want;
    };
    const Case cases[] = {
        // 1 : 5 on l and m, twice.
        {2, 6, {{156, 310, 3}, {156, 430, 3}, {156, 310, 3}, {156, 430, 3}}},
        // 1 : 7, in colour 3, and on the exercise figure in 5.
        {3, 10, {{141, 310, 3}, {141, 430, 3}, {141, 310, 5}, {141, 430, 5}}},
        {4, 2, {{916, 120, 3}, {916, 240, 3}, {916, 420, 5}, {916, 540, 5}}},
        {6, 9, {{861, 190, 3}, {861, 310, 3}}},
    };
    for (const auto& c : cases) {
        ProgramRun r = run_program("cadrisk", item_keys(2, c.item, c.waits));
        auto got = heads(r.all_ops());
        ASSERT_EQ(got.size(), c.want.size()) << "item " << c.item;
        for (std::size_t k = 0; k < got.size(); ++k) {
            EXPECT_EQ(got[k].tip_x, c.want[k].tip_x) << "item " << c.item << " head " << k;
            EXPECT_EQ(got[k].tip_y, c.want[k].tip_y) << "item " << c.item << " head " << k;
            EXPECT_EQ(got[k].colour, c.want[k].colour) << "item " << c.item << " head " << k;
        }
    }
}

// ---------------------------------------------------------------------------
// Answer boxes: the label's box is drawn again in place with the answer.

TEST(CadriskAnswers, RevealsCoverTheirBoxes) {
    struct Case {
        int section, item, waits;
        int boxes;  // answer boxes drawn, labels and answers
    };
    const Case cases[] = {{1, 1, 16, 6}, {1, 3, 6, 4}, {2, 3, 10, 6}};
    for (const auto& c : cases) {
        ProgramRun r = run_program("cadrisk", item_keys(c.section, c.item, c.waits));
        std::vector<Op> boxes;
        for (const auto& op : r.all_ops()) {
            if (op.kind == Op::Kind::Box && op.colour == 3 && op.fill == 13) boxes.push_back(op);
        }
        ASSERT_EQ(boxes.size(), static_cast<std::size_t>(c.boxes));
        const std::size_t n = boxes.size() / 2;
        for (std::size_t k = 0; k < n; ++k) {
            EXPECT_EQ(boxes[k].x1, boxes[n + k].x1);
            EXPECT_EQ(boxes[k].y1, boxes[n + k].y1);
            EXPECT_EQ(boxes[k].x2, boxes[n + k].x2);
            EXPECT_EQ(boxes[k].y2, boxes[n + k].y2);
            EXPECT_EQ(boxes[k].y2 - boxes[k].y1, 50);
        }
    }
    // The elementary-school question's boxes, 108 wide, at the end of their
    // lines; exercise 4's blanks 144, 72 and 144 wide.
    ProgramRun q = run_program("cadrisk", item_keys(2, 3, 10));
    std::vector<float> widths;
    for (const auto& op : q.all_ops()) {
        if (op.kind == Op::Kind::Box && op.colour == 3 && op.fill == 13) widths.push_back(op.x2 - op.x1);
    }
    EXPECT_EQ(widths, (std::vector<float>{144, 72, 144, 144, 72, 144}));
    EXPECT_EQ(q.program->T_A(1), 600);
    EXPECT_EQ(q.program->F_A(1), 350);
    EXPECT_EQ(q.program->T_A(3), 600);
    EXPECT_EQ(q.program->F_A(3), 470);
}

// ---------------------------------------------------------------------------
// Pixels

// The screen shown at the n-th key query of a run, as palette numbers.
testing_support::Picture screen_at(const std::string& keys, int n) {
    pf::HeadlessPlatform platform;
    platform.type(keys);
    auto program = lessons::make_program("cadrisk", platform);
    testing_support::Picture pic;
    int calls = 0;
    platform.on_key([&](const pf::Sjis&) {
        if (++calls == n) pic = testing_support::screen_png(platform);
    });
    program->run();
    platform.on_key(nullptr);
    EXPECT_GT(pic.width, 0) << "no key query " << n;
    return pic;
}

using testing_support::count_colour;
using testing_support::count_not_background;

// Text paints only its glyphs.  " ならば " begins with a blank right after
// the italic c of "② ∠a=∠c": the blank draws nothing and the c stays whole;
// the large script l of the name of line l reaches down onto the line,
// which stays whole under it.
TEST(CadriskPixels, TextLeavesWhatIsUnderIt) {
    ProgramRun r = run_program("cadrisk", "2{Enter}3{Enter}x");
    const auto& ops = r.screens[4];
    std::size_t c_at = 0;
    for (std::size_t k = 0; k + 1 < ops.size(); ++k) {
        if (ops[k].kind == Op::Kind::Text && ops[k].text.utf8() == "c" && ops[k].y1 == 108 && ops[k].colour == 3) {
            c_at = k;
        }
    }
    ASSERT_GT(c_at, 0u);
    ASSERT_EQ(ops[c_at + 1].kind, Op::Kind::Text);
    EXPECT_EQ(ops[c_at + 1].text.utf8(), "な");
    const int c_x = static_cast<int>(ops[c_at].x1);
    const int na_x = static_cast<int>(ops[c_at + 1].x1);

    testing_support::Picture pic = screen_at("2{Enter}3{Enter}x", 5);
    ASSERT_GT(pic.width, 0);
    // The c, in colour 3 from its left edge to the blank's end, and its
    // whole stroke.
    EXPECT_GT(count_colour(pic, c_x, 120, na_x, 175, 3), 100);
    // Line l from x 80 at y 310, 5 wide; its name at (84, 262) above it.
    EXPECT_EQ(count_colour(pic, 84, 309, 130, 312, 0), 46 * 3);
    EXPECT_GT(count_colour(pic, 84, 262, 130, 307, 0), 100);
}

// The enlarged "⇒" of the set-square question fits the 80 units before the
// conclusion that follows it.
TEST(CadriskPixels, ArrowFitsItsGap) {
    ProgramRun r = run_program("cadrisk", item_keys(2, 1, 6));
    std::vector<std::pair<float, float>> arrows;
    for (const auto& t : testing_support::texts_of(r.screens.back())) {
        if (t.text == "⇒") arrows.push_back({t.x, t.y});
    }
    ASSERT_EQ(arrows.size(), 2u);
    testing_support::Picture pic = screen_at(item_keys(2, 1, 6), 11);
    ASSERT_GT(pic.width, 0);
    for (const auto& [x, y] : arrows) {
        const int ax = static_cast<int>(x), ay = static_cast<int>(y);
        EXPECT_GT(count_colour(pic, ax, ay, ax + 80, ay + 50, 0), 200) << x;
        // Nothing of it under the conclusion's first glyph, nor left of it.
        EXPECT_EQ(count_colour(pic, ax + 76, ay - 10, ax + 96, ay + 60, 0), 0) << x;
        EXPECT_EQ(count_colour(pic, ax - 4, ay - 10, ax, ay + 60, 0), 0) << x;
    }
}

// The corners cut off: the part of side BC that turned into B's corner is
// drawn again in the background colour, and the boxes cleared around A and
// B, with no fringe left.
TEST(CadriskPixels, ErasedSideLeavesNoTrace) {
    testing_support::Picture before = screen_at(item_keys(1, 1, 5), 9);
    testing_support::Picture after = screen_at(item_keys(1, 1, 6), 10);
    ASSERT_GT(after.width, 0);
    EXPECT_GT(count_colour(before, 860, 400, 897, 415, 0), 100);
    EXPECT_EQ(count_not_background(after, 860, 400, 897, 415), 0);
    // Vertex B, its letter and its sector.
    EXPECT_EQ(count_not_background(after, 680, 380, 850, 430), 0);
    // Vertex A above the line through the midpoints of AB and CA.
    EXPECT_EQ(count_not_background(after, 690, 80, 1090, 270), 0);
}

// A figure cleared alone leaves none of its lines and marks.
TEST(CadriskPixels, FigureClearLeavesNoTrace) {
    // Item 2 of section 2: the filled sector a before, only the arc after.
    testing_support::Picture facts = screen_at(item_keys(2, 2, 0), 5);
    testing_support::Picture problem = screen_at(item_keys(2, 2, 1), 6);
    EXPECT_EQ(facts.at(347, 299), 3);
    EXPECT_EQ(problem.at(347, 299), 15);
    // Item 3: n fell to the right before; now it rises, crossing at (260, 370).
    testing_support::Picture alternate = screen_at(item_keys(2, 3, 5), 10);
    testing_support::Picture exercise = screen_at(item_keys(2, 3, 6), 11);
    EXPECT_GT(count_colour(alternate, 165, 275, 176, 286, 0), 20);
    EXPECT_EQ(count_not_background(exercise, 165, 275, 176, 286), 0);
    EXPECT_EQ(count_not_background(exercise, 345, 455, 356, 466), 0);
}

}  // namespace
