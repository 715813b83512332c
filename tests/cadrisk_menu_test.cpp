// Cadrisk driven headless: the main menu's entries, the five sub-menus (their
// ranges, fractions and way back) and the goal screens, once per entry.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/test_support.h"

using pf::Op;
using ProgramRun = testing_support::Run;
using testing_support::run_program;
using testing_support::visible_joined;
using testing_support::count_substr;
using testing_support::menus_drawn;
using testing_support::full_clear;

namespace {

// Which section's line of items each prompt row shows: its second
// character (the line is plain text, one character per op from x 16).
std::string item_lines(const std::vector<Op>& ops) {
    std::string out;
    auto texts = testing_support::texts_of(ops);
    for (std::size_t k = 0; k + 1 < texts.size(); ++k) {
        if (texts[k].x == 16 && texts[k].y == 666 && texts[k + 1].x == 32 && texts[k + 1].y == 666) {
            const std::string& c = texts[k + 1].text;
            out += c == "小" ? "1" : c == "平" ? "2" : c == "課" ? "3" : c == "多" ? "4" : c == "１" ? "5" : "?";
        }
    }
    return out;
}

constexpr const char* kAims[] = {
    "対頂角、同位角、錯角の意味を理解しよう。",
    "平行線と同位角、錯角の関係を調べよう。",
    "平行線と角の性質をもとにして、三角形の角の性質を説明しよう。",
    "1 多角形の内角の和と外角の和を使って問題を解決しよう。",
};

// How many goal screens of each of sections 1 to 4 were drawn, as digits.
std::string aims_drawn(const std::vector<Op>& ops) {
    std::string text = visible_joined(ops), out;
    for (const char* aim : kAims) {
        // The half-width blank of section 4's aim draws nothing.
        std::string a = aim;
        if (a.rfind("1 ", 0) == 0) a.erase(1, 1);
        out += std::to_string(count_substr(text, a));
    }
    return out;
}

// ---------------------------------------------------------------------------
// Main menu

struct MenuEntry {
    const char* typed;
    // "end", "again" (the menu drawn afresh, no section), "back" (the
    // empty slot) or the section entered, "1" to "5".
    const char* outcome;
};

const MenuEntry kMenuEntries[] = {
    {"7", "end"},     {"14/2", "end"},   {"0", "again"},  {"8", "again"}, {"-3", "again"}, {"", "again"},
    {"-", "again"},   {"." , "again"},   {"2/0", "again"}, {"6", "back"},  {"1", "1"},      {"2", "2"},
    {"3", "3"},       {"4", "4"},        {"5", "5"},
    // The range on the value, the jump on the text's leading number.
    {"3/2", "3"},     {"10/2", "1"},     {"5/1", "5"},     {"8/4", "1"},
    // An entry in range whose leading number has no section goes on into
    // section 1.
    {"7/2", "1"},     {"9/3", "1"},      {"0.5/0.1", "1"},
    // The leading number of a decimal entry is rounded: 1.5 enters section 2.
    {"1.5", "2"},
};

class MainMenuEntry : public ::testing::TestWithParam<MenuEntry> {};

TEST_P(MainMenuEntry, DoesWhatTheNumberChooses) {
    const MenuEntry& e = GetParam();
    // The trailing key is left over only when the program ended by itself.
    ProgramRun r = run_program("cadrisk", std::string(e.typed) + "{Enter}x");
    ASSERT_EQ(r.status, 0);
    auto ops = r.all_ops();
    const std::string outcome = e.outcome;
    EXPECT_EQ(visible_joined(ops).find("エラー"), std::string::npos);
    if (outcome == "end") {
        EXPECT_EQ(r.platform->keys_left(), 1u);
        EXPECT_EQ(menus_drawn(ops), 1);
    } else if (outcome == "again" || outcome == "back") {
        EXPECT_EQ(menus_drawn(ops), 2);
        EXPECT_EQ(item_lines(ops), "");
        EXPECT_EQ(r.program->main_menu_entries(), outcome == "back" ? 2u : 1u);
    } else {
        EXPECT_EQ(menus_drawn(ops), 1);
        EXPECT_EQ(item_lines(ops), outcome);
        std::string aims = "0000";
        if (outcome != "5") aims[static_cast<std::size_t>(outcome[0] - '1')] = '1';
        EXPECT_EQ(aims_drawn(ops), aims);
    }
}

INSTANTIATE_TEST_SUITE_P(Entries, MainMenuEntry, ::testing::ValuesIn(kMenuEntries));

TEST(CadriskMainMenu, PanelTitleRowsAndPromptWrittenTwice) {
    ProgramRun r = run_program("cadrisk", "");
    auto ops = r.all_ops();
    auto row = [&](float y, int colour) { return testing_support::line_from(ops, 44, y, colour); };
    EXPECT_EQ(row(30, 15), "＜Cadrisk　メニュー＞");
    EXPECT_EQ(row(120, 13), "1　対頂角・同位角・錯角");
    EXPECT_EQ(row(180, 15), "2　平行線の性質");
    EXPECT_EQ(row(240, 13), "3　三角形の内角と外角");
    EXPECT_EQ(row(300, 15), "4　多角形、角度演習");
    EXPECT_EQ(row(360, 13), "5　P110基本の問題");
    EXPECT_EQ(row(420, 15), "6　");
    EXPECT_EQ(row(480, 13), "7　終了");
    int panels = 0, prompts = 0;
    for (const auto& op : ops) {
        panels += op.kind == Op::Kind::Box && op.x1 == 22 && op.y1 == 10 && op.x2 == 1342 && op.y2 == 610 &&
                  op.colour == 15 && op.fill == 10;
        prompts += op.kind == Op::Kind::Text && op.x1 == 816 && op.y1 == 648 && op.text.utf8() == "番";
    }
    EXPECT_EQ(panels, 1);
    EXPECT_EQ(prompts, 2);
}

// ---------------------------------------------------------------------------
// Sub-menus and goal screens

struct SubMenuCase {
    const char* name;
    const char* keys;
    const char* item_lines;  // the section of each line of items drawn
    int menus;
    const char* aims;  // goal screens of sections 1 to 4
};

// An item chosen is given the keys it waits for.
const SubMenuCase kSubMenuCases[] = {
    // Out of range: only the line of items again, over the goal screen.
    {"S1Range", "1{Enter}9{Enter}0{Enter}{Enter}-1{Enter}8.6{Enter}", "111111", 1, "1000"},
    {"S2Range", "2{Enter}8{Enter}0{Enter}7.6{Enter}", "2222", 1, "0100"},
    {"S3Range", "3{Enter}7{Enter}0{Enter}-2{Enter}13/2{Enter}", "33333", 1, "0010"},
    {"S4Range", "4{Enter}9{Enter}0{Enter}8.6{Enter}", "4444", 1, "0001"},
    {"S5Range", "5{Enter}4{Enter}0{Enter}3.6{Enter}", "5555", 1, "0000"},
    // The last number goes back to the main menu.
    {"S1Last", "1{Enter}8{Enter}", "1", 2, "1000"},
    {"S2Last", "2{Enter}7{Enter}", "2", 2, "0100"},
    {"S3Last", "3{Enter}6{Enter}", "3", 2, "0010"},
    {"S4Last", "4{Enter}8{Enter}", "4", 2, "0001"},
    {"S5Last", "5{Enter}3{Enter}", "5", 2, "0000"},
    // A fraction in range runs the nearest item: 15/2 is the last of
    // section 1, 11/2 the last of section 3, 3/2 an item of section 3.
    {"S1Fraction", "1{Enter}15/2{Enter}", "1", 2, "1000"},
    {"S3Fraction", "3{Enter}11/2{Enter}", "3", 2, "0010"},
    {"S3ItemByFraction", "3{Enter}3/2{Enter}xxxxxxxxxx6{Enter}", "33", 2, "0010"},
    {"S2ZeroDivisor", "2{Enter}3/0{Enter}", "22", 1, "0100"},
    // Every item of sections 3 to 5 comes back to its line of items.
    {"S3Items",
     "3{Enter}1{Enter}xxx2{Enter}xxxxxxxxxx3{Enter}xxxxxxxxxxxx4{Enter}xxxxxxxxxxx5{Enter}xxxxxxxx6{Enter}", "333333",
     2, "0010"},
    {"S4Items",
     "4{Enter}1{Enter}xxxxxxxx2{Enter}xxxxxxxx3{Enter}xxxx4{Enter}xxxx5{Enter}xx6{Enter}xxxx7{Enter}xxxxxx8{Enter}",
     "44444444", 2, "0001"},
    {"S5Items", "5{Enter}1{Enter}x2{Enter}x3{Enter}", "555", 2, "0000"},
    // The goal screen comes once per entry, not after an item.
    {"AimsOncePerEntry", "1{Enter}7{Enter}xxx7{Enter}xxx8{Enter}1{Enter}", "1111", 2, "2000"},
    {"AimsOfEachSection", "1{Enter}8{Enter}2{Enter}7{Enter}3{Enter}6{Enter}4{Enter}8{Enter}5{Enter}3{Enter}",
     "12345", 6, "1111"},
};

class SubMenu : public ::testing::TestWithParam<SubMenuCase> {};

TEST_P(SubMenu, RangeAndWayBack) {
    const SubMenuCase& c = GetParam();
    ProgramRun r = run_program("cadrisk", c.keys);
    auto ops = r.all_ops();
    EXPECT_EQ(item_lines(ops), c.item_lines);
    EXPECT_EQ(menus_drawn(ops), c.menus);
    EXPECT_EQ(aims_drawn(ops), c.aims);
    EXPECT_EQ(visible_joined(ops).find("エラー"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Cases, SubMenu, ::testing::ValuesIn(kSubMenuCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A refused number changes nothing but the prompt row.
TEST(CadriskSubMenu, OutOfRangeLeavesTheScreenAbove) {
    for (const char* keys : {"1{Enter}9{Enter}", "2{Enter}0{Enter}", "3{Enter}7{Enter}", "4{Enter}9{Enter}",
                             "5{Enter}4{Enter}"}) {
        ProgramRun r = run_program("cadrisk", keys);
        const auto& last = r.screens.back();
        EXPECT_EQ(item_lines(last).size(), 1u) << keys;
        for (const auto& op : last) {
            EXPECT_FALSE(full_clear(op)) << keys;
            if (op.kind == Op::Kind::Box) {
                EXPECT_GE(op.y1, 640) << keys;
            }
        }
    }
}

TEST(CadriskGoalScreens, AimsInPlace) {
    struct Case {
        const char* keys;
        std::vector<std::pair<float, int>> lines;  // y and colour of the lines at x 44
    };
    const Case cases[] = {
        {"1{Enter}", {{240, 3}, {305, 0}}},
        {"2{Enter}", {{240, 3}, {305, 0}}},
        {"3{Enter}", {{240, 3}, {305, 0}}},
        {"4{Enter}", {{240, 3}, {305, 0}, {370, 0}}},
    };
    for (const auto& c : cases) {
        ProgramRun r = run_program("cadrisk", c.keys);
        std::vector<std::pair<float, int>> starts;
        for (const auto& t : testing_support::texts_of(r.screens.back())) {
            if (t.x == 44 && t.y < 600) starts.push_back({t.y, t.colour});
        }
        EXPECT_EQ(starts, c.lines) << c.keys;
    }
    // Section 5 has none: its line of items stands alone on the cleared screen.
    ProgramRun r = run_program("cadrisk", "5{Enter}");
    EXPECT_EQ(item_lines(r.screens.back()), "5");
    for (const auto& t : testing_support::texts_of(r.screens.back())) EXPECT_GE(t.y, 640) << t.text;
}

// Each item of section 5 is an answer sheet: the header box, then two
// problems, each with its number box at the margin and its answers in
// colour 5, the second after one key; then the line of items over the sheet.
struct SheetCase {
    const char* item;
    const char* numbers[2];
    float number_y[2];
    std::vector<std::pair<float, std::string>> answers;  // a line's y and its answers, from x 82
};

const SheetCase kSheets[] = {
    {"1", {"1", "2"}, {90, 230}, {{90, "∠d∠f∠h"}, {150, "105°"}, {230, "60°"}, {290, "40°"}}},
    {"2", {"3", "4"}, {110, 310}, {{110, "49°"}, {230, "87°"}, {310, "n2,三角形"}, {370, "540°"}, {490, "36°"}}},
};

TEST(CadriskSection5, ItemsShowTheirAnswerSheets) {
    for (const auto& c : kSheets) {
        SCOPED_TRACE(c.item);
        ProgramRun r = run_program("cadrisk", "5{Enter}" + std::string(c.item) + "{Enter}x3{Enter}");
        EXPECT_EQ(r.status, 0);
        EXPECT_EQ(r.lesson_keys(), 1);
        ASSERT_EQ(r.screens.size(), 8u);
        const auto& first = r.screens[4];  // up to the key wait
        const auto& second = r.screens[5];  // up to the next number typed
        EXPECT_TRUE(std::any_of(first.begin(), first.end(), full_clear));
        EXPECT_EQ(testing_support::key_waits(first), 1);
        auto box_at = [](const std::vector<Op>& ops, float x1, float y1, float x2, float y2, int colour, int fill) {
            return testing_support::count_ops(ops, [&](const Op& op) {
                return op.kind == Op::Kind::Box && op.x1 == x1 && op.y1 == y1 && op.x2 == x2 && op.y2 == y2 &&
                       op.colour == colour && op.fill == fill;
            });
        };
        EXPECT_EQ(box_at(first, 38, 30, 398, 80, 3, 13), 1);
        EXPECT_EQ(testing_support::line_from(first, 38, 33, 0), "P110基本の問題");
        for (int k = 0; k < 2; ++k) {
            const float y = c.number_y[k];
            const auto& ops = k == 0 ? first : second;
            EXPECT_EQ(box_at(ops, 38, y, 82, y + 44, 4, 3), 1) << c.numbers[k];
            EXPECT_EQ(testing_support::line_from(ops, 38, y, 13), c.numbers[k]);
        }
        // The second problem waits for the key.
        EXPECT_EQ(testing_support::line_from(first, 38, c.number_y[1], 13), "");
        std::vector<Op> sheet = first;
        sheet.insert(sheet.end(), second.begin(), second.end());
        for (const auto& [y, answers] : c.answers) EXPECT_EQ(testing_support::line_from(sheet, 82, y, 5), answers) << y;
        // Back at the line of items, over the sheet.
        EXPECT_EQ(item_lines(second), "5");
        EXPECT_FALSE(std::any_of(second.begin(), second.end(), full_clear));
    }
}

}  // namespace
