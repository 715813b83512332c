// Esquell driven headless: the main menu, the sub-menus of its first two
// sections, and the key waits of the congruent-figures items.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/test_support.h"

using pf::Op;
using ProgramRun = testing_support::Run;
using testing_support::run_program;
using testing_support::visible_joined;
using testing_support::count_char;
using testing_support::count_substr;
using testing_support::key_waits;
using testing_support::menus_drawn;
using testing_support::item_lines_drawn;
using testing_support::full_clear;

namespace {

constexpr const char* kAims1 = "どのような移動をすれば重なるか考えよう。";
constexpr const char* kAims2 = "合同な図形の性質と表し方を知ろう。";

// ---------------------------------------------------------------------------
// Main menu

TEST(EsquellMainMenu, PanelRowsAndPromptWrittenTwice) {
    ProgramRun r = run_program("esquell", "");
    auto ops = r.all_ops();
    auto row = [&](float y, int colour) { return testing_support::line_from(ops, 44, y, colour); };
    EXPECT_EQ(row(120, 13), "1　導入Q");
    EXPECT_EQ(row(180, 15), "2　合同な図形の性質");
    EXPECT_EQ(row(240, 13), "3　三角形の合同条件");
    EXPECT_EQ(row(300, 15), "4　");
    EXPECT_EQ(row(360, 13), "5　終了");
    EXPECT_EQ(visible_joined(r.all_ops()).find("＜Esquell　メニュー＞"), 0u);
    EXPECT_EQ(count_char(r.all_ops(), "番", 816, 648), 2);
}

using testing_support::MenuEntry;
using Outcome = testing_support::MenuOutcome;

const MenuEntry kMenuEntries[] = {
    {"5", Outcome::END},       {"10/2", Outcome::END},     {"0", Outcome::REDRAW},
    {"6", Outcome::REDRAW},    {"", Outcome::REDRAW},      {"-1", Outcome::REDRAW},
    // The empty row (row 3: tests/esquell_congruence_test.cpp).
    {"4", Outcome::BACK},
    {"1", Outcome::SECTION1},  {"2", Outcome::SECTION2},
    // Tested on the value, jumped on the leading number of the text; a
    // number without a row falls through into section 1.
    {"2/1", Outcome::SECTION2}, {"4/2", Outcome::BACK},    {"6/2", Outcome::SECTION1},
    {"9/3", Outcome::SECTION1},
    // A zero divisor gives 0, outside the range: the menu again, no error.
    {"2/0", Outcome::REDRAW},  {"/", Outcome::REDRAW},
    // The jump's whole number is rounded: 1.5 enters section 2.
    {"1.5", Outcome::SECTION2},
};

class MainMenuEntry : public ::testing::TestWithParam<MenuEntry> {};

TEST_P(MainMenuEntry, DoesWhatTheNumberChooses) {
    testing_support::expect_main_menu_entry("esquell", GetParam(), kAims1, kAims2);
}

INSTANTIATE_TEST_SUITE_P(Entries, MainMenuEntry, ::testing::ValuesIn(kMenuEntries));

// ---------------------------------------------------------------------------
// Sub-menus and goal screens

TEST(EsquellSubMenu, GoalScreensAndLinesOfItems) {
    ProgramRun r = run_program("esquell", "1{Enter}");
    auto texts = testing_support::texts_of(r.screens.back());
    std::string heading, aim, line;
    for (const auto& t : texts) {
        if (t.y == 240 && t.colour == 3) heading += t.text;
        if (t.y == 305 && t.colour == 0) aim += t.text;
        if (t.y > 650 && t.y < 680 && t.x < 900 && t.colour == 0) line += t.text;
    }
    EXPECT_EQ(heading, "<めあて>");
    EXPECT_EQ(aim, kAims1);
    // The line of items in the plain text's full-width forms.
    EXPECT_EQ(line, "①平行移動　②回転移動　③対称移動　④導入Ｑ回転（１で次へ）　⑤Ｑ平行　⑥Ｑ対称　⑦終了");
    ProgramRun r2 = run_program("esquell", "2{Enter}");
    line.clear();
    for (const auto& t : testing_support::texts_of(r2.screens.back())) {
        if (t.y > 650 && t.y < 680 && t.x < 900 && t.colour == 0) line += t.text;
    }
    EXPECT_EQ(line, "①合同　②問１　③性質説明　④終了");
    EXPECT_EQ(count_substr(visible_joined(r2.screens.back()), kAims2), 1);
}

using testing_support::SubMenuCase;

const SubMenuCase kSubMenuCases[] = {
    // Out of range: only the line of items again, over the goal screen.
    {"1{Enter}8{Enter}0{Enter}{Enter}-1{Enter}", 5, 1, 1, 0},
    {"2{Enter}5{Enter}0{Enter}9/2{Enter}", 4, 1, 0, 1},
    {"1{Enter}3/0{Enter}", 2, 1, 1, 0},
    // The last item goes back to the main menu, also as a fraction that
    // rounds to it.
    {"1{Enter}7{Enter}", 1, 2, 1, 0},
    {"2{Enter}4{Enter}", 1, 2, 0, 1},
    {"1{Enter}13/2{Enter}", 1, 2, 1, 0},
    {"2{Enter}7/2{Enter}", 1, 2, 0, 1},
    // Items 1 and 2, which are not included, come straight back.
    {"1{Enter}1{Enter}2{Enter}1.5{Enter}", 4, 1, 1, 0},
    // The goal screen comes once per entry, not after an item.
    {"2{Enter}1{Enter}xx1{Enter}xx4{Enter}2{Enter}", 4, 2, 0, 2},
    {"1{Enter}7{Enter}2{Enter}4{Enter}1{Enter}", 3, 3, 2, 1},
};

class SubMenu : public ::testing::TestWithParam<SubMenuCase> {};

TEST_P(SubMenu, RangeAndWayBack) {
    testing_support::expect_sub_menu_case("esquell", GetParam(), kAims1, kAims2);
}

INSTANTIATE_TEST_SUITE_P(Cases, SubMenu, ::testing::ValuesIn(kSubMenuCases));

TEST(EsquellSubMenu, ChoicesThatRunNothingLeaveTheScreen) {
    // Out of range, and the items that are not included: nothing but the
    // prompt row changes.
    for (const char* keys : {"1{Enter}8{Enter}", "1{Enter}1{Enter}", "1{Enter}2{Enter}", "2{Enter}5{Enter}"}) {
        ProgramRun r = run_program("esquell", keys);
        const auto& last = r.screens.back();
        for (const auto& op : last) {
            EXPECT_FALSE(full_clear(op)) << keys;
            if (op.kind == Op::Kind::Box) {
                EXPECT_GE(op.y1, 600) << keys;
            }
        }
        EXPECT_EQ(item_lines_drawn(last), 1) << keys;
        EXPECT_EQ(r.program->AINP, 10) << keys;
    }
}

// ---------------------------------------------------------------------------
// The congruent-figures items: their key waits, and back at the sub-menu
// with the item's last screen in view.

struct ItemCase {
    int item, waits;
    // The text the item draws after its last key.
    float x, y;
    int colour;
    const char* closing;
};

const ItemCase kItems[] = {
    {.item = 1, .waits = 2, .x = 40, .y = 590, .colour = 7, .closing = "教科書P112 問1　をしなさい。"},
    {.item = 2, .waits = 7, .x = 36, .y = 130, .colour = 5, .closing = "△ABC≡△MNO"},
    {.item = 3, .waits = 18, .x = 76, .y = 390, .colour = 0, .closing = "∠H"},
};

class Section2Item : public ::testing::TestWithParam<ItemCase> {};

TEST_P(Section2Item, KeyWaitsAndBackToItsSubMenu) {
    const ItemCase& c = GetParam();
    ProgramRun r = run_program("esquell", testing_support::item_keys(2, c.item, c.waits));
    auto ops = r.all_ops();
    EXPECT_EQ(r.lesson_keys(), c.waits);
    EXPECT_EQ(key_waits(ops), c.waits);
    EXPECT_TRUE(r.ended_at_menu);
    EXPECT_EQ(visible_joined(ops).find("エラー"), std::string::npos);
    const auto& last = r.screens.back();
    EXPECT_EQ(item_lines_drawn(last), 1);
    for (const auto& op : last) EXPECT_FALSE(full_clear(op));
    std::string closing;
    for (const auto& t : testing_support::texts_of(last)) {
        if (t.y == c.y && t.colour == c.colour && t.x >= c.x) closing += t.text;
    }
    // "=" is drawn as strokes, a half-width blank draws nothing.
    std::string expected;
    for (const char* p = c.closing; *p; ++p) {
        if (*p != '=' && *p != ' ') expected += *p;
    }
    EXPECT_EQ(closing, expected);
}

INSTANTIATE_TEST_SUITE_P(All, Section2Item, ::testing::ValuesIn(kItems),
                         [](const auto& info) { return "Item" + std::to_string(info.param.item); });

}  // namespace
