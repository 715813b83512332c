// Frandle driven headless: the main menu's entries, the sub-menus, how many
// key waits each lesson item has, the figure points and the revealed answers.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "support/test_support.h"

using pf::Op;
using ProgramRun = testing_support::Run;
using testing_support::item_keys;
using testing_support::run_program;
using testing_support::visible_texts;
using testing_support::visible_joined;
using testing_support::count_substr;
using testing_support::menus_drawn;
using testing_support::item_lines_drawn;
using testing_support::full_clear;
using testing_support::answer_boxes;
using testing_support::text_in_box;

namespace {

constexpr const char* kAims1 = "多角形の内角の和を求めよう。";
constexpr const char* kAims2 = "多角形の内角の和や外角の和の求め方を説明しよう。";

// ---------------------------------------------------------------------------
// Main menu

using testing_support::MenuEntry;
using Outcome = testing_support::MenuOutcome;

const MenuEntry kMenuEntries[] = {
    {"4", Outcome::END},       {"8/2", Outcome::END},       {"0", Outcome::REDRAW},
    {"5", Outcome::REDRAW},    {"", Outcome::REDRAW},       {"3", Outcome::BACK},
    {"1", Outcome::SECTION1},  {"2", Outcome::SECTION2},
    // Tested on the value, jumped on the leading number of the text.
    {"2/2", Outcome::SECTION2}, {"4/2", Outcome::SECTION1}, {"6/2", Outcome::SECTION1},
    // A zero divisor gives 0, outside the range: the menu again, no error.
    {"2/0", Outcome::REDRAW},
    // The whole number of the jump is rounded: 1.5 enters section 2.
    {"1.5", Outcome::SECTION2},
};

class MainMenuEntry : public ::testing::TestWithParam<MenuEntry> {};

TEST_P(MainMenuEntry, DoesWhatTheNumberChooses) {
    testing_support::expect_main_menu_entry("frandle", GetParam(), kAims1, kAims2);
}

INSTANTIATE_TEST_SUITE_P(Entries, MainMenuEntry, ::testing::ValuesIn(kMenuEntries));

TEST(FrandleMainMenu, PanelHeadingAndRows) {
    ProgramRun r = run_program("frandle", "");
    auto ops = r.all_ops();
    using testing_support::line_from;
    EXPECT_EQ(line_from(ops, 44, 120, 13), "1　導入Q");
    EXPECT_EQ(line_from(ops, 44, 180, 15), "2　内角、外角の和");
    EXPECT_EQ(line_from(ops, 44, 240, 13), "3　");
    EXPECT_EQ(line_from(ops, 44, 300, 15), "4　終了");
    bool panel = false;
    for (const auto& op : r.all_ops()) {
        panel |= op.kind == Op::Kind::Box && op.x1 == 22 && op.y1 == 10 && op.x2 == 1342 && op.y2 == 610 &&
                 op.colour == 15 && op.fill == 10;
    }
    EXPECT_TRUE(panel);
}

// ---------------------------------------------------------------------------
// Sub-menus and goal screens

using testing_support::SubMenuCase;

const SubMenuCase kSubMenuCases[] = {
    // Out of range: only the line of items again, over the goal screen.
    {"1{Enter}8{Enter}0{Enter}{Enter}", 4, 1, 1, 0},
    {"2{Enter}9{Enter}0{Enter}", 3, 1, 0, 1},
    // The last item goes back to the main menu.
    {"1{Enter}7{Enter}", 1, 2, 1, 0},
    {"2{Enter}8{Enter}", 1, 2, 0, 1},
    {"1{Enter}7.5{Enter}", 2, 1, 1, 0},
    {"1{Enter}3/0{Enter}", 2, 1, 1, 0},
    // A fraction in range runs the nearest item: 6.5 is the last one.
    {"1{Enter}6.5{Enter}", 1, 2, 1, 0},
    // The goal screen comes once per entry, not after an item.
    {"1{Enter}1{Enter}xxxxxx1{Enter}xxxxxx7{Enter}1{Enter}", 4, 2, 2, 0},
    {"1{Enter}7{Enter}2{Enter}8{Enter}1{Enter}", 3, 3, 2, 1},
};

class SubMenu : public ::testing::TestWithParam<SubMenuCase> {};

TEST_P(SubMenu, RangeAndWayBack) {
    testing_support::expect_sub_menu_case("frandle", GetParam(), kAims1, kAims2);
}

INSTANTIATE_TEST_SUITE_P(Cases, SubMenu, ::testing::ValuesIn(kSubMenuCases));

TEST(FrandleSubMenu, OutOfRangeLeavesTheGoalScreen) {
    ProgramRun r = run_program("frandle", "1{Enter}8{Enter}");
    // After the second entry nothing but the prompt row changes.
    const auto& last = r.screens.back();
    for (const auto& op : last) EXPECT_FALSE(full_clear(op));
    EXPECT_EQ(item_lines_drawn(last), 1);
    EXPECT_EQ(count_substr(visible_joined(last), kAims1), 0);
}

// ---------------------------------------------------------------------------
// Every item: its key waits, and back at its sub-menu with its last screen
// left in view.

struct ItemCase {
    int section, item, waits;
    // The text the item closes with, after its last key: where it starts, its
    // colour and its glyphs as drawn ("-", "+" are strokes, a half-width
    // space draws nothing).
    float x, y;
    int colour;
    const char* closing;
};

const ItemCase kItems[] = {
    {.section = 1, .item = 1, .waits = 6, .x = 38, .y = 80, .colour = 3, .closing = "求め方を説明しよう。"},
    {.section = 1, .item = 2, .waits = 14, .x = 38, .y = 130, .colour = 5, .closing = "三角形の角の和は180°"},
    {.section = 1, .item = 3, .waits = 14, .x = 38, .y = 130, .colour = 5, .closing = "三角形の角の和は180°"},
    {.section = 1, .item = 4, .waits = 14, .x = 38, .y = 130, .colour = 5, .closing = "三角形の角の和は180°"},
    {.section = 1, .item = 5, .waits = 7, .x = 38, .y = 30, .colour = 3, .closing = "180°ずつ増える"},
    {.section = 1, .item = 6, .waits = 7, .x = 38, .y = 30, .colour = 3, .closing = "わかった多角形に分ける"},
    {.section = 2, .item = 1, .waits = 5, .x = 38, .y = 270, .colour = 3, .closing = "∠BAP=∠EAQ"},
    {.section = 2, .item = 2, .waits = 23, .x = 76, .y = 380, .colour = 7, .closing = "理由を説明しよう。"},
    {.section = 2, .item = 3, .waits = 9, .x = 240, .y = 590, .colour = 7, .closing = "教科書P99問2　をしなさい。"},
    {.section = 2, .item = 4, .waits = 5, .x = 54, .y = 510, .colour = 5, .closing = "180°×(辺の数)360°"},
    {.section = 2, .item = 5, .waits = 9, .x = 240, .y = 590, .colour = 7, .closing = "四角形と六角形で説明しよう。"},
    {.section = 2, .item = 6, .waits = 27, .x = 40, .y = 610, .colour = 7, .closing = "n角形でも説明しよう。"},
    {.section = 2, .item = 7, .waits = 15, .x = 612, .y = 540, .colour = 3, .closing = "多角形の外角の和は、360°"},
};

class Item : public ::testing::TestWithParam<ItemCase> {};

TEST_P(Item, KeyWaitsAndBackToItsSubMenu) {
    const ItemCase& c = GetParam();
    ProgramRun r = run_program("frandle", item_keys(c.section, c.item, c.waits));
    auto ops = r.all_ops();
    // Every key after the two choices was the item's, and it has come back
    // to its sub-menu.
    EXPECT_EQ(r.lesson_keys(), c.waits);
    EXPECT_EQ(visible_joined(ops).find("エラー"), std::string::npos);
    // After the last key: the closing of the item and the line of items,
    // with no clear in between.
    const auto& last = r.screens.back();
    EXPECT_EQ(item_lines_drawn(last), 1);
    EXPECT_TRUE(r.ended_at_menu);
    for (const auto& op : last) EXPECT_FALSE(full_clear(op));
    EXPECT_EQ(menus_drawn(ops), 1);
    std::string closing;
    bool starts_there = false;
    for (const auto& t : visible_texts(last)) {
        if (t.y != c.y || t.colour != c.colour || t.x < c.x) continue;
        starts_there |= t.x == c.x;
        closing += t.text;
    }
    EXPECT_TRUE(starts_there);
    EXPECT_EQ(closing, c.closing);
}

INSTANTIATE_TEST_SUITE_P(All, Item, ::testing::ValuesIn(kItems), [](const auto& info) {
    return "S" + std::to_string(info.param.section) + "I" + std::to_string(info.param.item);
});

// ---------------------------------------------------------------------------
// Figure points

struct Point {
    int index;
    float x, y;
};

void expect_points(const ProgramRun& r, const std::vector<Point>& points) {
    for (const auto& p : points) {
        EXPECT_NEAR(r.program->X_A(p.index), p.x, 0.051f) << "X(" << p.index << ")";
        EXPECT_NEAR(r.program->Y_A(p.index), p.y, 0.051f) << "Y(" << p.index << ")";
    }
}

TEST(FrandleFigures, SamplePolygons) {
    ProgramRun r = run_program("frandle", "1{Enter}1{Enter}xxxxxx");
    expect_points(r, {
                         {1, 117.0f, 378.7f},  {2, 151.9f, 536.1f},  {3, 364.1f, 536.1f},  {4, 309.3f, 289.0f},
                         {6, 666.0f, 30.0f},   {7, 523.3f, 133.6f},  {8, 577.8f, 301.4f},  {9, 719.8f, 320.0f},
                         {10, 808.7f, 133.6f}, {12, 1046.0f, 30.0f}, {13, 916.1f, 105.0f}, {14, 916.1f, 255.0f},
                         {15, 1007.2f, 324.9f}, {16, 1175.9f, 255.0f}, {17, 1175.9f, 105.0f},
                         {21, 586.0f, 350.0f},  {22, 468.7f, 406.5f},  {23, 439.8f, 533.4f},
                         {24, 488.2f, 613.7f},  {25, 651.1f, 635.1f},  {26, 732.2f, 533.4f},
                         {27, 703.3f, 406.5f},  {31, 966.0f, 350.0f},  {32, 859.9f, 393.9f},
                         {33, 816.0f, 500.0f},  {34, 836.1f, 575.0f},  {35, 966.0f, 650.0f},
                         {36, 1072.1f, 606.1f}, {37, 1116.0f, 500.0f}, {38, 1072.1f, 393.9f},
                         {0, 966.0f, 500.0f},
                     });
    const float centres[][2] = {{258, 430}, {666, 180}, {1046, 180}, {586, 500}, {966, 500}};
    const float sides[][2] = {{258.0f, 536.1f}, {648.8f, 310.7f}, {961.6f, 289.9f}, {569.6f, 624.4f}, {901.0f, 612.5f}};
    for (int k = 1; k <= 5; ++k) {
        EXPECT_NEAR(r.program->T_A(k), centres[k - 1][0], 0.051f);
        EXPECT_NEAR(r.program->F_A(k), centres[k - 1][1], 0.051f);
        EXPECT_NEAR(r.program->T_A(10 + k), sides[k - 1][0], 0.051f);
        EXPECT_NEAR(r.program->F_A(10 + k), sides[k - 1][1], 0.051f);
    }
    EXPECT_EQ(r.program->A, 45);
    EXPECT_EQ(r.program->GX2, 1116);
    EXPECT_EQ(r.platform->draw_width(), 5);
}

// No grid line, only the edges: 4 + 5 + 6 + 7 + 8 segments.
TEST(FrandleFigures, SamplePolygonsDrawOnlyTheirEdges) {
    ProgramRun r = run_program("frandle", "1{Enter}1{Enter}");
    int lines = 0;
    for (const auto& op : r.screens.back()) lines += op.kind == Op::Kind::Line && op.width == 5;
    EXPECT_EQ(lines, 30);
}

TEST(FrandleFigures, ExtendedPentagon) {
    ProgramRun r = run_program("frandle", "2{Enter}1{Enter}xxxxx");
    expect_points(r, {
                         {0, 1010, 330},          {1, 1010, 130},          {2, 819.79f, 268.20f},
                         {3, 892.44f, 491.80f},   {4, 1127.56f, 491.80f},  {5, 1200.21f, 268.20f},
                         {6, 914.89f, 60.90f},    {7, 1105.11f, 60.90f},   {11, 946.60f, 83.93f},
                         {12, 756.39f, 314.26f},  {13, 916.66f, 566.34f},  {14, 1205.93f, 491.80f},
                         {15, 1224.43f, 193.66f},
                     });
    EXPECT_EQ(r.program->R1, 200);
    EXPECT_EQ(r.program->KAKU, 5);
}

TEST(FrandleFigures, Heptagon) {
    ProgramRun r = run_program("frandle", "2{Enter}3{Enter}xxxxxxxxx");
    expect_points(r, {
                         {0, 1010, 400},
                         {1, 1010, 200},
                         {2, 853.63f, 275.30f},
                         {3, 815.01f, 444.50f},
                         {4, 923.22f, 580.19f},
                         {5, 1096.78f, 580.19f},
                         {6, 1204.99f, 444.51f},
                         {7, 1166.37f, 275.30f},
                     });
    for (int k = 1; k <= 7; ++k) {
        EXPECT_EQ(r.program->G_A(1, k), r.program->X_A(k));
        EXPECT_EQ(r.program->G_A(2, k), r.program->Y_A(k));
    }
}

// The triangle-count table's anchors, and the cell of each answer.
TEST(FrandleFigures, TriangleCountTable) {
    ProgramRun r = run_program("frandle", "2{Enter}2{Enter}" + std::string(23, 'x'));
    EXPECT_EQ(r.program->X_A(11), 76);
    EXPECT_EQ(r.program->X_A(12), 266);
    EXPECT_EQ(r.program->Y_A(11), 140);
    EXPECT_EQ(r.program->Y_A(12), 190);
    EXPECT_EQ(r.program->Y_A(13), 240);
    // Screen 2 starts after the 12th key: the empty table (3 rows of 7 cells) at once.
    int cells = 0;
    for (const auto& op : r.screens[4 + 12]) cells += op.kind == Op::Kind::Box && op.colour == 3;
    EXPECT_EQ(cells, 21);
    // "n-2" goes into row 2 of the last column, in colour 5.
    bool n_minus_2 = false;
    for (const auto& op : r.screens[4 + 12 + 9]) {
        n_minus_2 |= op.kind == Op::Kind::Box && op.x1 == 1026 && op.y1 == 190 && op.x2 == 1178 && op.y2 == 240 &&
                     op.fill == 15;
    }
    EXPECT_TRUE(n_minus_2);
    EXPECT_EQ(visible_joined(r.screens.back()).substr(0, std::string("理由").size()), "理由");
}

// ---------------------------------------------------------------------------
// Revealed answers of the blank derivations

struct Answer {
    float width;
    const char* text;  // as shown: "*" as "×"; "-", "+" and "=" are strokes
    float y;           // the text line
    float x;           // the box's left edge where it is fixed, else -1
};

struct Derivation {
    const char* name;
    int item;
    int labels_screen;  // the screen that shows the labelled boxes
    std::vector<const char*> labels;
    std::vector<Answer> answers;
};

const Derivation kDerivations[] = {
    {"InteriorSum",
     3,
     5,
     {"ア", "イ", "ウ", "エ", "オ"},
     {{72, "2", 150, -1},
      {180, "内角の和", 270, -1},
      {108, "180°", 330, -1},
      {396, "180°×(辺の数2)", 450, 36},
      {288, "180°×(n2)", 510, -1}}},
    {"InnerPoint",
     4,
     5,
     {"ア", "イ", "ウ", "エ"},
     {{144, "辺の数", 150, 46}, {108, "360°", 270, 36}, {108, "180°", 390, -1}, {432, "180°×(辺の数)360°", 510, 36}}},
    {"ExteriorSumPentagon",
     5,
     4,
     {"ア", "イ", "ウ", "エ", "オ", "ウ", "オ", "カ"},
     {{108, "180°", 90, -1},
      {108, "180°", 210, 46},
      {108, "900°", 210, -1},
      {144, "(52)", 330, -1},
      {108, "540°", 330, -1},
      {108, "900°", 450, 46},
      {108, "540°", 450, -1},
      {108, "360°", 450, -1}}},
};

class BlankDerivation : public ::testing::TestWithParam<Derivation> {};

TEST_P(BlankDerivation, LabelsThenAnswersInBoxOrder) {
    const Derivation& d = GetParam();
    std::size_t n = d.answers.size();
    ProgramRun r = run_program("frandle", item_keys(2, d.item, d.labels_screen - 3 + static_cast<int>(n)));
    ASSERT_GE(r.screens.size(), static_cast<std::size_t>(d.labels_screen) + n + 1);
    auto labelled = answer_boxes(r.screens[static_cast<std::size_t>(d.labels_screen)]);
    ASSERT_EQ(labelled.size(), n);
    for (std::size_t i = 0; i < n; ++i) {
        const Answer& a = d.answers[i];
        SCOPED_TRACE("box " + std::to_string(i + 1));
        EXPECT_EQ(text_in_box(r.screens[static_cast<std::size_t>(d.labels_screen)], *labelled[i], 5), d.labels[i]);
        // Each key redraws exactly the next box at its place, with its answer.
        const auto& screen = r.screens[static_cast<std::size_t>(d.labels_screen) + 1 + i];
        auto boxes = answer_boxes(screen);
        ASSERT_EQ(boxes.size(), 1u);
        const Op& b = *boxes[0];
        EXPECT_EQ(b.x1, labelled[i]->x1);
        EXPECT_EQ(b.y1, a.y - 3);
        EXPECT_EQ(b.x2 - b.x1, a.width);
        if (a.x >= 0) {
            EXPECT_EQ(b.x1, a.x);
        }
        EXPECT_EQ(r.program->T_A(static_cast<float>(i + 1)), b.x1);
        EXPECT_EQ(r.program->F_A(static_cast<float>(i + 1)), a.y);
        EXPECT_EQ(text_in_box(screen, b, 5), a.text);
        // Nothing else is written in the answer colour.
        std::string others;
        for (const auto& t : visible_texts(screen)) {
            if (t.colour == 5 && !(t.y == a.y && t.x >= b.x1 && t.x < b.x2)) others += t.text;
        }
        EXPECT_EQ(others, "");
    }
}

INSTANTIATE_TEST_SUITE_P(All, BlankDerivation, ::testing::ValuesIn(kDerivations),
                         [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------
// The splits of section 1: the dot on the quadrilateral, then each polygon's
// lines on its own key, all from the splitting point.

struct SplitCase {
    int item;
    int dot_colour;
    float from_x, from_y;  // the quadrilateral's splitting point
    int lines[5];
};

const SplitCase kSplits[] = {
    {2, 3, 117.0f, 378.7f, {1, 3, 4, 5, 6}},
    {3, 7, 258.0f, 430.0f, {4, 5, 6, 7, 8}},
    {4, 3, 258.0f, 536.1f, {4, 5, 6, 7, 8}},
};

class Split : public ::testing::TestWithParam<SplitCase> {};

TEST_P(Split, DotAndLinesPerPolygon) {
    const SplitCase& c = GetParam();
    ProgramRun r = run_program("frandle", item_keys(1, c.item, 14));
    int dots = 0;
    for (const auto& op : r.screens[5]) {
        if (op.kind != Op::Kind::Circle) continue;
        ++dots;
        EXPECT_EQ(op.colour, c.dot_colour);
        EXPECT_NEAR(op.x1, c.from_x, 0.051f);
        EXPECT_NEAR(op.y1, c.from_y, 0.051f);
        EXPECT_EQ(op.r, 6);
    }
    EXPECT_EQ(dots, 1);
    for (int k = 0; k < 5; ++k) {
        int lines = 0;
        for (const auto& op : r.screens[static_cast<std::size_t>(6 + k)]) lines += op.kind == Op::Kind::Line;
        EXPECT_EQ(lines, c.lines[k]) << "polygon " << k + 1;
    }
    // The quadrilateral's lines start at its point.
    for (const auto& op : r.screens[6]) {
        if (op.kind != Op::Kind::Line) continue;
        EXPECT_NEAR(op.x1, c.from_x, 0.051f);
        EXPECT_NEAR(op.y1, c.from_y, 0.051f);
    }
}

INSTANTIATE_TEST_SUITE_P(Items, Split, ::testing::ValuesIn(kSplits),
                         [](const auto& info) { return "Item" + std::to_string(info.param.item); });

}  // namespace
