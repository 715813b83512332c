#include "lessons/belmora/belmora.h"

namespace lessons {

Belmora::Belmora(pf::Platform& platform) : BelmoraSections(platform, kTraits) {}

const MainMenu& Belmora::main_menu() {
    static const MainMenu menu = {.rows = {
        {"1　証明のすすめ方、仮定と結論", PROOF_METHOD_SECTION},
        {"2　根拠を明らかにした証明", GROUNDS_SECTION},
        {"3　P121 基本の問題", ELEMENTARY_PROBLEMS_SECTION},
        {"4　P122 章の問題A", CHAPTER_PROBLEMS_A_SECTION},
        {"5　P123 章の問題B", CHAPTER_PROBLEMS_B_SECTION},
        {"6　", MenuRow::AGAIN},
        {"7　終了", MenuRow::END},
    }};
    return menu;
}

void Belmora::MAIN_MENU() { run_main_menu(main_menu()); }

// Every item comes back here; the screen it leaves stays under the prompt.
const Section Belmora::PROOF_METHOD_SECTION = {
    .aims = {"1 角の二等分線の証明から証明のすじ道をつかもう。", "2 仮定と結論がいえるようになろう。"},
    .items_line = "①作図　②証明の筋道　③仮定と結論　④問1　⑤ドリル１　⑥ドリル２　⑦終了",
    .items = {&Belmora::BISECTOR_CONSTRUCTION, &Belmora::PROOF_COURSE_LESSON, &Belmora::HYPOTHESIS_CONCLUSION_LESSON,
              &Belmora::TEXTBOOK_ANSWER_SCREEN, &Belmora::CONDITION_DRILL, &Belmora::PROPERTY_DRILL},
    .ainp_to_10 = true,
};

}  // namespace lessons
