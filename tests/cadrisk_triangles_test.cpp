// Cadrisk, sections 3 to 5, driven headless: every item's key waits and its
// closing text, the figure points, the angle marks, the revealed boxes of the
// two proofs and the answer sheets.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "lessons/cadrisk/triangles.h"
#include "support/test_support.h"

using pf::Op;
using testing_support::DrawnText;
using testing_support::line_from;
using testing_support::visible_texts;
using testing_support::visible_joined;
using testing_support::count_char;
using testing_support::key_waits;
using testing_support::full_clear;
using testing_support::answer_boxes;
using testing_support::text_in_box;

namespace {

// A run of one item from the real menus: the section from the main menu,
// the item from its sub-menu, then `keys` key presses.  screens[0] is what
// the item drew up to its first key wait, screens.back() what was drawn
// after the last key: the item's end and the line of items under it.
struct ItemRun {
    testing_support::Run run;
    std::vector<std::vector<Op>> screens;
    const lessons::CadriskTriangles* program = nullptr;
};

ItemRun run_item(int section, int item, int keys) {
    ItemRun r;
    r.run = testing_support::run_program("cadrisk",
                                         testing_support::item_keys(section, item, keys));
    r.screens.assign(r.run.screens.begin() + 4, r.run.screens.end());
    r.program = dynamic_cast<const lessons::CadriskTriangles*>(r.run.program.get());
    return r;
}

std::vector<Op> all_ops(const ItemRun& r) {
    std::vector<Op> out;
    for (const auto& s : r.screens) out.insert(out.end(), s.begin(), s.end());
    return out;
}

// The first character of the sub-menu's line of items.
int item_lines_drawn(const std::vector<Op>& ops, int section) {
    return count_char(ops, section == 5 ? "Ｐ" : "①", 16, 666);
}

// ---------------------------------------------------------------------------
// Every item: its key waits, its full clear and its width, and the text it
// closes with after its last key, with no clear before the line of items.

struct ItemCase {
    int section, item, waits;
    float clear_width;
    float x, y;
    int colour;
    const char* closing;  // as drawn: "-" and "+" are strokes, a blank draws nothing
};

const ItemCase kItems[] = {
    {.section = 3, .item = 1, .waits = 3, .clear_width = 1760, .x = 38, .y = 300, .colour = 5,
     .closing = "AB∥DE"},
    {.section = 3, .item = 2, .waits = 10, .clear_width = 1600, .x = 38, .y = 580, .colour = 0,
     .closing = "…ひいた直線DE"},
    {.section = 3, .item = 3, .waits = 12, .clear_width = 1600, .x = 38, .y = 580, .colour = 3,
     .closing = "三角形の外角は、それととなり合わない2つの内角の和に等しい。"},
    {.section = 3, .item = 4, .waits = 11, .clear_width = 1600, .x = 38, .y = 530, .colour = 7,
     .closing = "教科書P106問8　をしなさい。"},
    {.section = 3, .item = 5, .waits = 8, .clear_width = 1600, .x = 38, .y = 430, .colour = 3,
     .closing = "=∠∠d∠e=180°"},
    {.section = 4, .item = 1, .waits = 8, .clear_width = 1600, .x = 94, .y = 540, .colour = 7,
     .closing = "教科書P106問10　をしなさい。"},
    {.section = 4, .item = 2, .waits = 8, .clear_width = 1600, .x = 121, .y = 510, .colour = 5,
     .closing = "110°"},
    {.section = 4, .item = 3, .waits = 4, .clear_width = 1600, .x = 38, .y = 430, .colour = 3,
     .closing = "110°"},
    {.section = 4, .item = 4, .waits = 4, .clear_width = 1600, .x = 38, .y = 280, .colour = 3,
     .closing = "60°50°=110°"},
    {.section = 4, .item = 5, .waits = 2, .clear_width = 1600, .x = 38, .y = 130, .colour = 5,
     .closing = "90°"},
    {.section = 4, .item = 6, .waits = 4, .clear_width = 1600, .x = 38, .y = 380, .colour = 3,
     .closing = "40°"},
    {.section = 4, .item = 7, .waits = 6, .clear_width = 1600, .x = 38, .y = 540, .colour = 0,
     .closing = "教科書P110基本の問題をしなさい。"},
    {.section = 5, .item = 1, .waits = 1, .clear_width = 1760, .x = 82, .y = 290, .colour = 5,
     .closing = "40°"},
    {.section = 5, .item = 2, .waits = 1, .clear_width = 1760, .x = 82, .y = 490, .colour = 5,
     .closing = "36°"},
};

class Item : public ::testing::TestWithParam<ItemCase> {};

TEST_P(Item, KeyWaitsAndClosingText) {
    const ItemCase& c = GetParam();
    ItemRun r = run_item(c.section, c.item, c.waits);
    ASSERT_EQ(r.run.status, 0);
    ASSERT_EQ(r.screens.size(), static_cast<std::size_t>(c.waits) + 1);
    auto ops = all_ops(r);
    EXPECT_EQ(key_waits(ops), c.waits);
    // Every key after the choice went to the item, and then its sub-menu asks.
    EXPECT_EQ(r.run.lesson_keys(), c.waits);
    EXPECT_TRUE(r.run.ended_at_menu);
    EXPECT_EQ(visible_joined(ops).find("エラー"), std::string::npos);
    // One full clear, as the item starts.
    int clears = 0;
    for (const auto& op : ops) {
        if (!full_clear(op)) continue;
        ++clears;
        EXPECT_EQ(op.x2, c.clear_width);
    }
    EXPECT_EQ(clears, 1);
    int first_clears = 0;
    for (const auto& op : r.screens[0]) first_clears += full_clear(op);
    EXPECT_EQ(first_clears, 1);
    const auto& last = r.screens.back();
    EXPECT_EQ(key_waits(last), 0);
    EXPECT_EQ(item_lines_drawn(last, c.section), 1);
    for (const auto& op : last) EXPECT_FALSE(full_clear(op));
    EXPECT_EQ(line_from(last, c.x, c.y, c.colour), c.closing);
}

INSTANTIATE_TEST_SUITE_P(All, Item, ::testing::ValuesIn(kItems), [](const auto& info) {
    return "S" + std::to_string(info.param.section) + "I" + std::to_string(info.param.item);
});

// Chosen again, an item draws the same screens from its full clear: nothing
// carries over from its first run.
TEST_P(Item, SameScreensWhenChosenAgain) {
    const ItemCase& c = GetParam();
    const std::string waits(static_cast<std::size_t>(c.waits), 'x');
    testing_support::Run r = testing_support::run_program(
        "cadrisk", testing_support::item_keys(c.section, c.item) + waits + std::to_string(c.item) + "{Enter}" + waits);
    const std::size_t n = static_cast<std::size_t>(c.waits) + 1;
    // The menu keys, the item, its number and Enter, the item again.
    ASSERT_EQ(r.screens.size(), 4 + n + 1 + n);
    auto lines = [&](std::size_t from) {
        std::vector<std::string> out;
        for (std::size_t k = 0; k < n; ++k) {
            for (const auto& op : r.screens[from + k]) out.push_back(op.display_line());
        }
        return out;
    };
    auto first = lines(4), second = lines(4 + n + 1);
    // What comes after the clear (the clear itself records the pen width
    // the screen before left: 3 after the menus, 5 after the item).
    auto from_clear = [](std::vector<std::string> v) {
        for (std::size_t k = 0; k < v.size(); ++k) {
            if (v[k].rfind("box 0 0 ", 0) == 0) return std::vector<std::string>(v.begin() + k + 1, v.end());
        }
        return std::vector<std::string>();
    };
    ASSERT_FALSE(from_clear(first).empty());
    EXPECT_EQ(from_clear(first), from_clear(second));
}

// ---------------------------------------------------------------------------
// Figure points

struct Point {
    int index;
    float x, y;
};

void expect_points(const lessons::CadriskTriangles& p, const std::vector<Point>& points) {
    for (const auto& pt : points) {
        EXPECT_NEAR(p.X_A(pt.index), pt.x, 0.011f) << "X(" << pt.index << ")";
        EXPECT_NEAR(p.Y_A(pt.index), pt.y, 0.011f) << "Y(" << pt.index << ")";
    }
}

struct FigureCase {
    const char* name;
    int section, item;
    int keys;  // the run ends at this key wait
    std::vector<Point> points;
};

const FigureCase kFigures[] = {
    {"TriangleTask", 3, 1, 0,
     {{0, 800.00f, 320.00f}, {1, 868.40f, 132.06f}, {2, 626.79f, 420.00f}, {3, 973.20f, 420.00f},
      {4, 747.60f, 276.03f}, {5, 800.00f, 420.00f}, {6, 920.80f, 276.03f}, {7, 1094.01f, 276.03f},
      {8, 852.40f, 563.97f}}},
    {"AngleSumProof", 3, 2, 0,
     {{0, 880.00f, 320.00f}, {1, 948.40f, 132.06f}, {2, 706.79f, 420.00f}, {3, 1053.20f, 420.00f},
      {4, 827.60f, 276.03f}, {5, 880.00f, 420.00f}, {6, 1000.80f, 276.03f}, {7, 1174.01f, 276.03f},
      {8, 932.40f, 563.97f}}},
    {"ExteriorAngleProof", 3, 3, 0,
     {{0, 815.00f, 355.00f}, {1, 874.85f, 190.55f}, {2, 663.45f, 442.50f}, {3, 966.55f, 442.50f},
      {4, 769.15f, 316.53f}, {5, 815.00f, 442.50f}, {6, 920.70f, 316.53f}, {7, 1072.26f, 316.53f},
      {8, 1106.55f, 442.50f}}},
    {"Question7", 3, 4, 0,
     {{0, 895.00f, 205.00f}, {1, 954.85f, 40.55f}, {2, 743.45f, 292.50f}, {3, 1046.55f, 292.50f},
      {4, 849.15f, 166.53f}, {5, 895.00f, 292.50f}, {6, 1000.70f, 166.53f}, {7, 1152.26f, 166.53f},
      {8, 1186.55f, 292.50f}}},
    {"Question8", 3, 5, 0,
     {{0, 840.00f, 320.00f}, {1, 908.40f, 132.06f}, {2, 666.79f, 420.00f}, {3, 1013.20f, 420.00f},
      {7, 666.79f, 132.06f}, {8, 1013.20f, 132.06f}}},
    // The first polygon stands alone until the third key.
    {"Question10Quadrilateral", 4, 2, 1,
     {{0, 760, 250}, {2, 1000, 250}, {3, 972.22f, 92.43f}, {4, 852.29f, 88.24f}, {1, 751.21f, 250},
      {5, 1006.95f, 289.39f}, {6, 965.27f, 53.04f}, {7, 812.31f, 86.85f}, {8, 711.21f, 250}}},
    {"Question10Pentagon", 4, 2, 8,
     {{0, 760, 560}, {2, 960, 560}, {3, 1007.88f, 428.44f}, {4, 852.00f, 338.44f}, {5, 749.15f, 461.01f},
      {11, 790.19f, 573.77f}, {1, 785.18f, 560}, {6, 1000, 560}, {7, 1021.56f, 390.86f},
      {8, 817.36f, 318.44f}, {9, 723.44f, 491.65f}, {10, 798.86f, 597.59f}}},
    {"PointBetweenParallels", 4, 3, 0,
     {{1, 840, 480}, {2, 1080, 480}, {5, 760, 160}, {6, 1160, 160}, {7, 760, 480}, {8, 1160, 480},
      {3, 1024.75f, 160}, {4, 937.83f, 310.56f}, {9, 760, 310.56f}, {10, 1160, 310.56f}}},
    {"SubtractedAngle", 4, 6, 0,
     {{1, 840, 480}, {5, 760, 160}, {6, 1160, 160}, {9, 760, 320}, {10, 1160, 320}, {7, 760, 480},
      {8, 1160, 480}, {3, 956.47f, 160}, {2, 1117.13f, 320}}},
    {"Arrowhead", 4, 7, 0,
     {{8, 760, 480}, {6, 760, 420}, {7, 1240, 420}, {2, 1000, 420}, {3, 1180, 420},
      {9, 1173.66f, 132.89f}, {1, 831.51f, 420}, {5, 1158.33f, 145.76f}, {4, 1073.37f, 292.92f}}},
};

class Figure : public ::testing::TestWithParam<FigureCase> {};

TEST_P(Figure, Points) {
    const FigureCase& c = GetParam();
    ItemRun r = run_item(c.section, c.item, c.keys);
    expect_points(*r.program, c.points);
}

INSTANTIATE_TEST_SUITE_P(All, Figure, ::testing::ValuesIn(kFigures),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CadriskFigures, Frames) {
    ItemRun r = run_item(3, 1, 0);
    EXPECT_EQ(r.program->GX1, 600);
    EXPECT_EQ(r.program->GY1, 120);
    EXPECT_EQ(r.program->GX2, 1000);
    EXPECT_EQ(r.program->GY2, 520);
    EXPECT_EQ(r.program->R1, 200);
    ItemRun q = run_item(4, 2, 8);
    EXPECT_EQ(q.program->GY1, 360);
    EXPECT_EQ(q.program->R1, 3.5f);
    EXPECT_EQ(q.program->R2, 4.5f);
    EXPECT_EQ(q.program->R3, 4);
}

// The frames are invisible: a figure draws its segments and marks only.
TEST(CadriskFigures, NoGridLines) {
    for (auto [section, item] : {std::pair{3, 1}, {3, 2}, {3, 3}, {3, 4}, {3, 5}, {4, 3}, {4, 6}, {4, 7}}) {
        ItemRun r = run_item(section, item, 0);
        for (const auto& op : r.screens[0]) {
            if (op.kind == Op::Kind::Line) {
                EXPECT_EQ(op.width, 5) << section << "." << item;
                EXPECT_NE(op.colour, 14);
            }
        }
    }
}

// ---------------------------------------------------------------------------
// Angle marks: every mark an item draws, as the circle it is drawn with,
// and the label written after it.  A sector is the radius NAGASA filled, an
// arc lies 8 inside it; the mark starts at the first ray's direction and
// sweeps counterclockwise.

struct Mark {
    float x, y;      // vertex
    float r;         // as drawn
    float from;      // direction of the first ray, degrees counterclockwise
    float swept;     // degrees
    bool filled;
    int colour;      // fill of a sector, colour of an arc
};

// The label a mark writes right after it, as drawn ("%" a degree sign, a
// leading blank not drawn), and its colour.
struct Label {
    const char* text;
    int colour;
};

struct MarkCase {
    const char* name;
    int section, item, keys;
    std::vector<Mark> marks;    // in drawing order
    std::vector<Label> labels;  // one a mark
};

float norm360(float d) {
    d = std::fmod(d, 360.0f);
    return d < 0 ? d + 360 : d;
}

const MarkCase kMarks[] = {
    {"TriangleTask", 3, 1, 3,
     {{868.40f, 132.06f, 50, 230, 60, true, 3}, {626.79f, 420, 50, 0, 50, true, 5},
      {973.20f, 420, 50, 110, 70, true, 7}, {868.40f, 132.06f, 50, 230, 60, true, 3},
      {973.20f, 420, 50, 50, 60, true, 3}, {626.79f, 420, 50, 0, 50, true, 5},
      {973.20f, 420, 50, 180, 50, true, 5}},
     {{"", 0}, {"", 0}, {"", 0}, {"", 0}, {"", 0}, {"", 0}, {"", 0}}},
    {"AngleSumProof", 3, 2, 10,
     {{948.40f, 132.06f, 50, 230, 60, true, 3}, {706.79f, 420, 50, 0, 50, true, 5},
      {1053.20f, 420, 50, 110, 70, true, 7}, {1053.20f, 420, 42, 50, 60, false, 3},
      {1053.20f, 420, 42, 180, 50, false, 3}, {1053.20f, 420, 50, 180, 50, true, 5},
      {1053.20f, 420, 50, 50, 60, true, 3}},
     {{"a", 3}, {"b", 3}, {"c", 3}, {"d", 3}, {"e", 3}, {"e", 3}, {"d", 3}}},
    {"ExteriorAngleProof", 3, 3, 12,
     {{874.85f, 190.55f, 50, 230, 60, true, 3}, {663.45f, 442.5f, 50, 0, 50, true, 5},
      {966.55f, 442.5f, 50, 110, 70, true, 7}, {966.55f, 442.5f, 42, 50, 60, false, 3},
      {966.55f, 442.5f, 42, 0, 50, false, 3}, {966.55f, 442.5f, 50, 0, 50, true, 5},
      {966.55f, 442.5f, 50, 50, 60, true, 3}},
     {{"a", 3}, {"b", 3}, {"c", 3}, {"d", 3}, {"e", 3}, {"e", 3}, {"d", 3}}},
    {"Question7", 3, 4, 11,
     {{954.85f, 40.55f, 50, 230, 60, true, 3}, {743.45f, 292.5f, 50, 0, 50, true, 5},
      {1046.55f, 292.5f, 50, 50, 60, true, 3}, {1046.55f, 292.5f, 50, 0, 50, true, 5}},
     {{"", 0}, {"", 0}, {"", 0}, {"", 0}}},
    {"Question8", 3, 5, 8,
     {{908.40f, 132.06f, 50, 230, 60, true, 3}, {666.79f, 420, 50, 0, 50, true, 5},
      {1013.20f, 420, 50, 110, 70, true, 7}, {908.40f, 132.06f, 42, 180, 50, false, 3},
      {908.40f, 132.06f, 42, 290, 70, false, 3}, {908.40f, 132.06f, 50, 180, 50, true, 5},
      {908.40f, 132.06f, 50, 290, 70, true, 7}},
     {{"a", 3}, {"b", 3}, {"c", 3}, {"d", 3}, {"e", 3}, {"d", 3}, {"e", 3}}},
    {"Question10", 4, 2, 8,
     {{972.22f, 92.43f, 32, 100, 78, false, 3}, {852.29f, 88.24f, 32, 178, 60, false, 3},
      {751.21f, 250, 32, 58, 122, false, 3}, {1000, 250, 32, 180, 100, false, 5},
      {785.18f, 560, 32, 290, 70, false, 3}, {1007.88f, 428.44f, 32, 70, 80, false, 3},
      {852.00f, 338.44f, 32, 150, 80, false, 3}, {749.15f, 461.01f, 32, 230, 60, false, 3},
      {960, 560, 32, 70, 110, false, 5}, {960, 560, 40, 0, 70, true, 3}, {960, 560, 40, 0, 70, true, 3}},
     {{"78°", 3}, {"60°", 3}, {"122°", 3}, {"x", 5}, {"70°", 3}, {"80°", 3}, {"80°", 3}, {"60°", 3}, {"x", 5},
      {"", 0}, {"70°", 3}}},
    {"ParallelThroughP", 4, 3, 4,
     {{937.83f, 310.56f, 30, 310, 110, true, 3}, {1024.75f, 160, 42, 180, 60, false, 3},
      {1080, 480, 42, 130, 50, false, 3}, {937.83f, 310.56f, 62, 0, 60, false, 3},
      {937.83f, 310.56f, 62, 310, 50, false, 0}, {937.83f, 310.56f, 62, 0, 60, false, 3},
      {937.83f, 310.56f, 62, 310, 50, false, 0}},
     {{"x", 3}, {"60°", 3}, {"50°", 3}, {"a", 3}, {"b", 0}, {"=60°", 3}, {"=50°", 0}}},
    {"ExtendAP", 4, 4, 4,
     {{937.83f, 310.56f, 30, 310, 110, true, 3}, {1024.75f, 160, 42, 180, 60, false, 3},
      {1080, 480, 42, 130, 50, false, 3}, {840, 480, 42, 0, 60, false, 3}},
     {{"x", 3}, {"60°", 3}, {"50°", 3}, {"60°", 3}}},
    {"MethodVariant", 4, 5, 2,
     {{937.83f, 310.56f, 30, 310, 110, true, 3}, {1024.75f, 160, 42, 180, 60, false, 3},
      {1080, 480, 42, 130, 50, false, 3}},
     {{"x", 3}, {"50°", 3}, {"40°", 3}}},
    {"SubtractedAngle", 4, 6, 4,
     {{956.47f, 160, 42, 180, 70, false, 3}, {1117.13f, 320, 42, 180, 30, false, 3},
      {840, 480, 50, 30, 40, true, 3}, {840, 480, 92, 0, 70, false, 3}, {840, 480, 42, 0, 30, false, 0},
      {840, 480, 92, 0, 70, false, 3}, {840, 480, 42, 0, 30, false, 0}},
     {{"70°", 3}, {"30°", 3}, {"x", 3}, {"a", 3}, {"b", 0}, {"=70°", 3}, {"=30°", 0}}},
    {"Arrowhead", 4, 7, 6,
     {{1158.33f, 145.76f, 72, 220, 20, false, 3}, {831.51f, 420, 42, 0, 40, false, 3},
      {1180, 420, 42, 130, 50, false, 3}, {1073.37f, 292.92f, 30, 310, 110, true, 3},
      {1000, 420, 62, 0, 60, false, 7}, {1000, 420, 62, 0, 60, false, 7}},
     {{"20°", 3}, {"40°", 3}, {"50°", 3}, {"x", 3}, {"y", 7}, {"=60°", 7}}},
};

class AngleMarks : public ::testing::TestWithParam<MarkCase> {};

TEST_P(AngleMarks, VertexRaysAndSweep) {
    const MarkCase& c = GetParam();
    ItemRun r = run_item(c.section, c.item, c.keys);
    std::vector<const Op*> drawn;
    std::vector<DrawnText> labels;  // the visible texts right after each mark, joined
    auto ops = all_ops(r);
    for (std::size_t k = 0; k < ops.size(); ++k) {
        const Op& op = ops[k];
        // Dots of the dotted lines and of the cursor are small.
        if (op.kind != Op::Kind::Circle || op.r <= 5 || op.y1 >= 657) continue;
        drawn.push_back(&op);
        // The label is measured off the screen first, then drawn in as many
        // texts.
        DrawnText label{0, 0, -1, ""};
        std::size_t j = k + 1, measured = 0;
        for (; j < ops.size() && ops[j].kind == Op::Kind::Text && ops[j].y1 >= 900; ++j) ++measured;
        for (; measured > 0 && j < ops.size() && ops[j].kind == Op::Kind::Text; ++j, --measured) {
            if (label.colour < 0) label.colour = ops[j].colour;
            label.text += ops[j].text.utf8();
        }
        labels.push_back(label);
    }
    ASSERT_EQ(drawn.size(), c.marks.size());
    ASSERT_EQ(c.labels.size(), c.marks.size());
    for (std::size_t i = 0; i < c.marks.size(); ++i) {
        const Mark& m = c.marks[i];
        const Op& op = *drawn[i];
        SCOPED_TRACE("mark " + std::to_string(i + 1));
        EXPECT_NEAR(op.x1, m.x, 0.011f);
        EXPECT_NEAR(op.y1, m.y, 0.011f);
        EXPECT_EQ(op.r, m.r);
        // The start fraction belongs to the second ray, the end to the first.
        EXPECT_NEAR(norm360((1 - op.end) * 360 - m.from + 180) - 180, 0, 0.05f);
        EXPECT_NEAR(norm360((op.end - op.start) * 360), m.swept, 0.05f);
        EXPECT_EQ(op.filled, m.filled);
        if (m.filled) {
            EXPECT_EQ(op.fill, m.colour);
            EXPECT_EQ(op.colour, 0);
        } else {
            EXPECT_EQ(op.colour, m.colour);
        }
        EXPECT_EQ(labels[i].text, c.labels[i].text);
        if (*c.labels[i].text) {
            EXPECT_EQ(labels[i].colour, c.labels[i].colour);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(All, AngleMarks, ::testing::ValuesIn(kMarks),
                         [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------
// The proofs' answer boxes: drawn with their labels, then one per key at the
// place kept in T(i), F(i), as wide as before, the answer in colour 5.

struct Box {
    int index;
    float x;  // the box's left edge where the lesson fixes it, else -1
    float y;  // its text line
    float width;
    const char* label;   // as drawn
    const char* answer;  // as drawn: "+" is strokes, an italic letter stands lower
};

struct ProofCase {
    const char* name;
    int item;
    int labels_screen;  // the screen that shows the boxes with their labels
    std::vector<Box> boxes;
};

const ProofCase kProofs[] = {
    {"InteriorAngleSum", 2, 5,
     {{1, 48, 240, 108, "①", "錯角"},
      {2, -1, 240, 108, "②", "∠d"},
      {3, -1, 300, 108, "③", "∠e"},
      {4, -1, 420, 288, "④", "∠d∠e∠"}}},
    {"ExteriorAngleBlank", 3, 1, {{1, -1, 190, 252, "", "平行な直線DC"}}},
    {"ExteriorAngle", 3, 6,
     {{2, 38, 310, 108, "①", "錯角"},
      {3, -1, 310, 108, "②", "∠d"},
      {4, 38, 370, 108, "③", "同位角"},
      {5, -1, 370, 108, "④", "∠e"},
      {6, -1, 480, 180, "⑤", "∠d∠e"}}},
};

class Proof : public ::testing::TestWithParam<ProofCase> {};

TEST_P(Proof, BoxesRevealedInOrder) {
    const ProofCase& c = GetParam();
    const std::size_t n = c.boxes.size();
    const std::size_t at = static_cast<std::size_t>(c.labels_screen);
    ItemRun r = run_item(3, c.item, c.labels_screen + static_cast<int>(n) + 1);
    ASSERT_GT(r.screens.size(), at + n);
    auto labelled = answer_boxes(r.screens[at]);
    ASSERT_EQ(labelled.size(), n);
    for (std::size_t i = 0; i < n; ++i) {
        const Box& b = c.boxes[i];
        SCOPED_TRACE("box " + std::to_string(b.index));
        const Op& first = *labelled[i];
        EXPECT_EQ(first.y1, b.y - 3);
        EXPECT_EQ(first.x2 - first.x1, b.width);
        if (b.x >= 0) {
            EXPECT_EQ(first.x1, b.x);
        }
        EXPECT_EQ(text_in_box(r.screens[at], first, 5), b.label);
        EXPECT_EQ(r.program->T_A(static_cast<float>(b.index)), first.x1);
        EXPECT_EQ(r.program->F_A(static_cast<float>(b.index)), b.y);
        // The next key draws this box again, and only this one.
        const auto& screen = r.screens[at + 1 + i];
        auto again = answer_boxes(screen);
        ASSERT_EQ(again.size(), 1u);
        EXPECT_EQ(again[0]->x1, first.x1);
        EXPECT_EQ(again[0]->y1, first.y1);
        EXPECT_EQ(again[0]->x2, first.x2);
        EXPECT_EQ(again[0]->y2, first.y2);
        EXPECT_EQ(text_in_box(screen, *again[0], 5), b.answer);
        std::string others;
        for (const auto& t : visible_texts(screen)) {
            if (t.colour == 5 && !(t.x >= first.x1 && t.x < first.x2 && t.y >= first.y1 - 30 && t.y < first.y2)) {
                others += t.text;
            }
        }
        EXPECT_EQ(others, "");
    }
}

INSTANTIATE_TEST_SUITE_P(All, Proof, ::testing::ValuesIn(kProofs),
                         [](const auto& info) { return std::string(info.param.name); });

// The texts after a box start at its right edge or a fixed gap after it.
TEST(CadriskProofs, TextsAfterTheBoxes) {
    ItemRun sum = run_item(3, 2, 10);
    auto boxes = answer_boxes(sum.screens[5]);
    ASSERT_EQ(boxes.size(), 4u);
    auto first_at = [](const std::vector<Op>& ops, float y, int colour, float from) {
        float x = 1e9f;
        for (const auto& t : visible_texts(ops)) {
            if (t.y == y && t.colour == colour && t.x >= from) x = std::min(x, t.x);
        }
        return x;
    };
    EXPECT_EQ(first_at(sum.screens[5], 240, 0, boxes[0]->x2), boxes[0]->x2 + 4);
    EXPECT_EQ(first_at(sum.screens[5], 300, 0, boxes[2]->x2), boxes[2]->x2 + 40);
    // "=180%" starts at box 4's right edge; its "=" is drawn 4 inside its place.
    EXPECT_EQ(first_at(sum.screens[5], 420, 5, boxes[3]->x2), boxes[3]->x2 + 4);
    // "<証明>" comes last, right after the heading "<説明>".
    EXPECT_EQ(sum.program->F_A(5), 80);
    EXPECT_EQ(first_at(sum.screens.back(), 80, 5, 0), sum.program->T_A(5));
    EXPECT_EQ(line_from(sum.screens.back(), 0, 80, 5), "<証明>");

    ItemRun ext = run_item(3, 3, 12);
    auto eboxes = answer_boxes(ext.screens[6]);
    ASSERT_EQ(eboxes.size(), 5u);
    EXPECT_EQ(first_at(ext.screens[6], 310, 0, eboxes[0]->x2), eboxes[0]->x2 + 4);
    // "=∠a+∠b" at box 6's right edge.
    EXPECT_EQ(first_at(ext.screens[6], 480, 0, eboxes[4]->x2), eboxes[4]->x2 + 4);
}

// ---------------------------------------------------------------------------
// Section 5: no goal screen, and the sheets' boxes take the pen width the
// screen before them left.

TEST(CadriskSection5, EntersWithoutAGoalScreen) {
    testing_support::Run r = testing_support::run_program("cadrisk", "5{Enter}");
    ASSERT_EQ(r.screens.size(), 3u);
    const auto& entry = r.screens.back();
    EXPECT_EQ(visible_joined(entry).find("めあて"), std::string::npos);
    EXPECT_EQ(item_lines_drawn(entry, 5), 1);
    // Only the prompt row: the main menu has cleared the screen before.
    for (const auto& op : entry) {
        // (The typed-number field stands at y 648.)
        if (op.kind != Op::Kind::Text || op.y1 >= 900 || op.y1 == 648) continue;
        EXPECT_EQ(op.y1, 666) << op.display_line();
    }
}

struct SheetWidthCase {
    const char* name;
    const char* before;  // keys that lead to section 5 and its first sheet
    int width;
};

const SheetWidthCase kSheetWidths[] = {
    {"AfterStartUp", "5{Enter}1{Enter}", 3},
    {"AfterASection4Item", "4{Enter}5{Enter}xx8{Enter}5{Enter}1{Enter}", 5},
    {"AfterASection3Item", "3{Enter}1{Enter}xxx6{Enter}5{Enter}2{Enter}", 5},
};

class SheetWidth : public ::testing::TestWithParam<SheetWidthCase> {};

TEST_P(SheetWidth, BordersTakeTheWidthLeftBefore) {
    const SheetWidthCase& c = GetParam();
    testing_support::Run r = testing_support::run_program("cadrisk", std::string(c.before) + "x");
    const auto& sheet = r.screens[r.screens.size() - 2];
    int boxes = 0;
    for (const auto& op : sheet) {
        // Not the clear, the key wait's box or the typed-number field.
        if (op.kind != Op::Kind::Box || op.y1 >= 640 || (op.x1 == 0 && op.y1 == 0)) continue;
        ++boxes;
        EXPECT_EQ(op.width, c.width) << op.display_line();
        EXPECT_EQ(op.x1, 38);
    }
    EXPECT_EQ(boxes, 2);  // the header and the first problem's number
    EXPECT_EQ(r.platform->draw_width(), c.width);
}

INSTANTIATE_TEST_SUITE_P(All, SheetWidth, ::testing::ValuesIn(kSheetWidths),
                         [](const auto& info) { return std::string(info.param.name); });

// The header box and the number boxes, and the text going on right of them.
TEST(CadriskSection5, SheetLayout) {
    ItemRun r = run_item(5, 2, 1);
    std::vector<const Op*> boxes;
    for (const auto& s : r.screens) {
        for (const auto& op : s) {
            if (op.kind == Op::Kind::Box && op.y1 < 640 && !(op.x1 == 0 && op.y1 == 0)) boxes.push_back(&op);
        }
    }
    ASSERT_EQ(boxes.size(), 3u);
    EXPECT_EQ(boxes[0]->x1, 38);
    EXPECT_EQ(boxes[0]->y1, 30);
    EXPECT_EQ(boxes[0]->x2, 398);
    EXPECT_EQ(boxes[0]->y2, 80);
    EXPECT_EQ(boxes[0]->colour, 3);
    EXPECT_EQ(boxes[0]->fill, 13);
    const float number_y[] = {110, 310};
    for (int k = 0; k < 2; ++k) {
        const Op& b = *boxes[static_cast<std::size_t>(k + 1)];
        EXPECT_EQ(b.x1, 38);
        EXPECT_EQ(b.y1, number_y[k]);
        EXPECT_EQ(b.x2, 82);
        EXPECT_EQ(b.y2, number_y[k] + 44);
        EXPECT_EQ(b.colour, 4);
        EXPECT_EQ(b.fill, 3);
    }
    EXPECT_EQ(line_from(r.screens[0], 0, 110, 13), "3");
    EXPECT_EQ(line_from(r.screens.back(), 0, 310, 13), "4");
    EXPECT_EQ(line_from(r.screens[0], 82, 170, 0), "(2)三角形の外角はそれととなりあわない2つの内角の和に等しいから");
    EXPECT_EQ(line_from(r.screens.back(), 82, 310, 5), "n2,三角形");
    // The second problem comes with the key only.
    EXPECT_EQ(line_from(r.screens[0], 0, 310, 13), "");
}

// ---------------------------------------------------------------------------
// Task 1: the cuts and the parallel marks that reuse the point numbers A, B.

bool has_box(const std::vector<Op>& ops, float x1, float y1, float x2, float y2) {
    for (const auto& op : ops) {
        if (op.kind == Op::Kind::Box && op.colour == 15 && std::fabs(op.x1 - x1) < 0.011f &&
            std::fabs(op.y1 - y1) < 0.011f && std::fabs(op.x2 - x2) < 0.011f && std::fabs(op.y2 - y2) < 0.011f) {
            return true;
        }
    }
    return false;
}

// The strokes of a ">" drawn on a screen: its tip (the common end).
std::vector<std::pair<float, float>> arrow_tips(const std::vector<Op>& ops, int colour) {
    std::vector<std::pair<float, float>> tips;
    const Op* previous = nullptr;
    for (const auto& op : ops) {
        if (op.kind != Op::Kind::Line || op.colour != colour) {
            previous = nullptr;
            continue;
        }
        if (previous && previous->x2 == op.x2 && previous->y2 == op.y2) tips.push_back({op.x2, op.y2});
        previous = &op;
    }
    return tips;
}

TEST(CadriskTask1, CutsAndParallelMarks) {
    ItemRun r = run_item(3, 1, 3);
    EXPECT_TRUE(has_box(r.screens[1], 550, 70, 1000, 276.03f));
    EXPECT_TRUE(has_box(r.screens[2], 550, 276.03f, 747.60f, 520));
    // The left half of BC is drawn over in the background colour.
    bool erased = false;
    for (const auto& op : r.screens[2]) {
        erased |= op.kind == Op::Kind::Line && op.colour == 15 && std::fabs(op.x1 - 626.79f) < 0.011f &&
                  std::fabs(op.x2 - 800) < 0.011f && std::fabs(op.y1 - 420) < 0.011f &&
                  std::fabs(op.y2 - 420) < 0.011f && op.width == 5;
    }
    EXPECT_TRUE(erased);
    // Dotted cut edges: 37 dots each, two per corner.
    int dots1 = 0, dots2 = 0;
    for (const auto& op : r.screens[1]) dots1 += op.kind == Op::Kind::Circle && op.r == 0.5f;
    for (const auto& op : r.screens[2]) dots2 += op.kind == Op::Kind::Circle && op.r == 0.5f;
    EXPECT_EQ(dots1, 74);
    EXPECT_EQ(dots2, 74);
    // On AB 6 : 4 from A, on DE 8 : 4 from D, each tip 16 further on.
    auto tips = arrow_tips(r.screens.back(), 5);
    ASSERT_EQ(tips.size(), 2u);
    auto expect_tip = [](std::pair<float, float> tip, float ax, float ay, float bx, float by, float ra, float rb) {
        float d = std::hypot(bx - ax, by - ay);
        float x = ax + (bx - ax) * ra / (ra + rb) + 16 * (bx - ax) / d;
        float y = ay + (by - ay) * ra / (ra + rb) + 16 * (by - ay) / d;
        EXPECT_NEAR(tip.first, x, 0.02f);
        EXPECT_NEAR(tip.second, y, 0.02f);
    };
    expect_tip(tips[0], 868.40f, 132.06f, 626.79f, 420.00f, 6, 4);
    expect_tip(tips[1], 1094.01f, 276.03f, 852.40f, 563.97f, 8, 4);
    EXPECT_EQ(r.program->A, 8);
    EXPECT_EQ(r.program->B, 4);
}

// The ">" on l, m and n of the pupils' figure: tip 16 beyond the point 1 : 7.
TEST(CadriskPupils, ParallelMarksOnLMN) {
    ItemRun r = run_item(4, 3, 4);
    auto first = arrow_tips(r.screens[0], 3);
    ASSERT_EQ(first.size(), 2u);
    EXPECT_NEAR(first[0].first, 826, 0.011f);
    EXPECT_NEAR(first[0].second, 160, 0.011f);
    EXPECT_NEAR(first[1].first, 826, 0.011f);
    EXPECT_NEAR(first[1].second, 480, 0.011f);
    auto n = arrow_tips(r.screens[1], 3);
    ASSERT_EQ(n.size(), 1u);
    EXPECT_NEAR(n[0].first, 826, 0.011f);
    EXPECT_NEAR(n[0].second, 310.56f, 0.011f);
}

// The arrowhead's y and its " =60%" stand 16 left of and 30 above where the
// label rule puts them: on the bisector at 30 degrees, 70 out, the text's
// top 44 * (1 + sin 30) / 2 above that point.
TEST(CadriskArrowhead, LabelOfYShifted) {
    ItemRun r = run_item(4, 7, 6);
    const float top = 420 - 70 * 0.5f - 44 * 1.5f / 2 - 30;
    const float left = 1000 + 70 * std::cos(30 * 3.14159f / 180) - 16;
    for (auto [screen, first] : {std::pair{1, "y"}, {3, "="}}) {
        std::vector<DrawnText> found;
        for (const auto& t : visible_texts(r.screens[static_cast<std::size_t>(screen)])) {
            if (t.colour == 7 && t.text == first) found.push_back(t);
        }
        ASSERT_EQ(found.size(), 1u) << first;
        EXPECT_NEAR(found[0].y, top, 0.01f);
        // The text moves left by its width times (1 - cos 30) / 2, under 8
        // units for these; the "=" follows a blank 27 wide.
        const float start = found[0].x - (screen == 3 ? 27 : 0);
        EXPECT_LE(start, left);
        EXPECT_GT(start, left - 8);
    }
}

// A label beginning with a blank is written over the letter drawn there
// before, and the letter stays: text is drawn transparently.
TEST(CadriskPupils, BlankLabelKeepsTheLetter) {
    ItemRun r = run_item(4, 3, 4);
    std::vector<DrawnText> letters;
    for (const auto& t : visible_texts(r.screens[1])) {
        if (t.text == "a" && t.colour == 3 && t.x > 900) letters.push_back(t);
    }
    ASSERT_EQ(letters.size(), 1u);
    const DrawnText& a = letters[0];
    // The finished screen: " =60%" has been written from about the same place.
    const testing_support::Picture pic = testing_support::screen_png(*r.run.platform);
    // Under the blank, left of the "=": only the letter paints colour 3 here.
    const int x = static_cast<int>(a.x), y = static_cast<int>(a.y);
    EXPECT_GT(testing_support::count_colour(pic, x, y, x + 18, y + 44, 3), 30);
}

}  // namespace
