// The menu loop on a program of the test's own: the forms of menu data that
// Belmora and Frandle do not use (a prompt written twice, a section without
// goal screen, an item told its number, AINP left at 10).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lessons/belmora/belmora.h"
#include "lessons/cadrisk/cadrisk.h"
#include "lessons/common/menus.h"
#include "lessons/esquell/esquell.h"
#include "lessons/frandle/frandle.h"
#include "support/test_support.h"

namespace {

class MenuProbe : public lessons::LessonBase {
public:
    MenuProbe(pf::Platform& p, const fw::ProgramTraits& traits) : LessonBase(p, traits) {}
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

struct Session : testing_support::Run {
    std::vector<pf::Op> ops;
    std::vector<std::string> ran;
    explicit Session(const std::string& keys, const fw::ProgramTraits& traits = {.title = "Probe"})
        : Run(testing_support::run_session(
              [&traits](pf::Platform& p) { return std::make_unique<MenuProbe>(p, traits); }, keys)),
          ops(all_ops()),
          ran(program_as<MenuProbe>().ran) {
        EXPECT_EQ(status, 0);
    }
    int count(const std::string& text) const { return testing_support::count_text(ops, text); }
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

// The header spells the program's name in the header's own face, size and
// colour, a one-byte character 27 on; the lesson text would have set the a
// in italics and the l as a script l.
TEST(MenuLoop, HeaderSpellsTheProgramsName) {
    for (const fw::ProgramTraits* traits : {&lessons::Belmora::kTraits, &lessons::Cadrisk::kTraits,
                                            &lessons::Esquell::kTraits, &lessons::Frandle::kTraits}) {
        const char* title = traits->title;
        Session s("4{Enter}", *traits);
        std::string header;
        std::vector<float> xs;
        for (const auto& op : s.ops) {
            if (op.kind != pf::Op::Kind::Text || op.y1 != 30) continue;
            header += op.text.utf8();
            xs.push_back(op.x1);
            EXPECT_EQ(op.font.face.utf8(), "ゴシック") << title << " " << op.text.utf8();
            EXPECT_FALSE(op.font.italic) << title << " " << op.text.utf8();
            EXPECT_TRUE(op.font.bold) << title;
            EXPECT_EQ(op.font.size, 16) << title;
            EXPECT_EQ(op.colour, 15) << title;
        }
        EXPECT_EQ(header, std::string("＜") + title + "　メニュー＞");
        ASSERT_EQ(xs.size(), 14u) << title;
        EXPECT_EQ(xs[0], 264) << title;
        for (std::size_t k = 1; k <= 7; ++k) EXPECT_EQ(xs[k], 298 + 27 * static_cast<float>(k - 1)) << title;
        for (std::size_t k = 9; k < 14; ++k) EXPECT_EQ(xs[k], xs[k - 1] + 34) << title;
    }
}

}  // namespace
