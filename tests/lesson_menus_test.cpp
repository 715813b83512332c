// The menu loop on a program of the test's own: the forms of menu data that
// Belmora and Frandle do not use (a prompt written twice, a section without
// goal screen, an item told its number, AINP left at 10).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lessons/common/menus.h"
#include "platform/headless/headless_platform.h"
#include "support/test_support.h"

namespace {

class MenuProbe : public lessons::LessonBase {
public:
    explicit MenuProbe(pf::Platform& p) : LessonBase(p, fw::Str("Probe")) {}
    std::vector<std::string> ran;  // each item run, with AINP as it found it

protected:
    void MAIN_MENU() override {
        static const lessons::MainMenu menu = {
            .rows = {{"1　一", FIRST}, {"2　二", SECOND}, {"3　", lessons::MenuRow::AGAIN}, {"4　終了", lessons::MenuRow::END}},
            .prompt_written_twice = true,
        };
        run_main_menu(menu);
    }
    void plain() { ran.push_back("plain " + std::to_string(static_cast<int>(AINP))); }
    void numbered(int k) { ran.push_back("item " + std::to_string(k) + " " + std::to_string(static_cast<int>(AINP))); }

    static const lessons::Section FIRST, SECOND;
};

const lessons::Section MenuProbe::FIRST = {
    .aims = {"一つめ"},
    .items_line = "①一　②終了",
    .items = {&MenuProbe::plain},
};
const lessons::Section MenuProbe::SECOND = {
    .aims = {},
    .items_line = "①一　②二　③終了",
    .items = {&MenuProbe::plain, &MenuProbe::numbered},
    .ainp_to_10 = true,
};

struct Session {
    pf::HeadlessPlatform platform;
    std::vector<pf::Op> ops;
    std::vector<std::string> ran;
    explicit Session(const std::string& keys) {
        platform.type(keys);
        platform.keep_display_list(true);
        MenuProbe program(platform);
        EXPECT_EQ(program.run(), 0);
        ops = platform.take_ops();
        ran = program.ran;
    }
    int count(const std::string& text) const {
        const std::string all = testing_support::joined_text(ops);
        int n = 0;
        for (auto at = all.find(text); at != std::string::npos; at = all.find(text, at + 1)) ++n;
        return n;
    }
};

TEST(MenuLoop, PromptWrittenTwiceBeforeTheField) {
    Session s("4{Enter}");
    EXPECT_EQ(s.count("番号を入力して下さい。"), 2);
    EXPECT_TRUE(s.ran.empty());
}

TEST(MenuLoop, SectionWithoutGoalScreenLeavesAinpAt10AndTellsItsNumber) {
    // 3/2 is 1.5 in range and rounds to item 2; 3 goes back; 4 ends.
    Session s("2{Enter}1{Enter}3/2{Enter}2{Enter}3{Enter}4{Enter}");
    EXPECT_EQ(s.count("<めあて>"), 0);
    EXPECT_EQ(s.ran, (std::vector<std::string>{"plain 10", "item 2 10", "item 2 10"}));
    EXPECT_EQ(s.count("＜"), 2);  // the main menu drawn again after 3
}

TEST(MenuLoop, EndRowsLeadingNumberFallsThroughToRowOne) {
    // 8/4 is 2 by value but begins with 8, and 4/2 begins with the end row's
    // number: both enter the section of row 1 with its goal screen.
    Session s("8/4{Enter}1{Enter}2{Enter}4/2{Enter}2{Enter}4{Enter}");
    EXPECT_EQ(s.count("<めあて>"), 2);
    EXPECT_EQ(s.ran, (std::vector<std::string>{"plain 1"}));
}

}  // namespace
