// The entries of sections 2 to 5, the aims screen of section 2 and the four
// sub-menus.  Each section returns to the main menu from its last item.
#include "lessons/belmora/sections.h"

namespace lessons {

using S = BelmoraSections;

void BelmoraSections::GROUNDS_SECTION() {
    SHOW_GROUNDS_AIMS();
    GROUNDS_MENU();
}

void BelmoraSections::ELEMENTARY_PROBLEMS_SECTION() { ELEMENTARY_PROBLEMS_MENU(); }
void BelmoraSections::CHAPTER_PROBLEMS_A_SECTION() { CHAPTER_PROBLEMS_A_MENU(); }
void BelmoraSections::CHAPTER_PROBLEMS_B_SECTION() { CHAPTER_PROBLEMS_B_MENU(); }

void BelmoraSections::SHOW_GROUNDS_AIMS() {
    clear_screen();
    XI1 = 44;
    YI1 = 240;
    put_text(XI1, YI1, 3, "<めあて>");
    put_text(XI1, YI1 + 65, 0, "根拠を明らかにして証明しよう。");
}

void BelmoraSections::GROUNDS_MENU() {
    run_sub_menu("①P118Q　②根拠　③P119Q　④みぬえ　⑤こんじ　⑥終了",
                 {&S::GROUNDS_Q1, &S::GROUNDS_PROOF_BOXES, &S::MIDPOINT_FIGURE_LESSON, &S::STUDENT_A_PROOF,
                  &S::STUDENT_B_PROOF});
}

void BelmoraSections::ELEMENTARY_PROBLEMS_MENU() {
    run_sub_menu("P121 基本の問題 ①1　②2　③終了", {&S::ELEMENTARY_PROBLEM_1, &S::ELEMENTARY_PROBLEM_2});
}

void BelmoraSections::CHAPTER_PROBLEMS_A_MENU() {
    run_sub_menu("P119 章の問題A ①1,2　②3　③4　④終了",
                 {&S::CHAPTER_A_PROBLEMS_1_2, &S::CHAPTER_A_PROBLEM_3, &S::CHAPTER_A_PROBLEM_4});
}

void BelmoraSections::CHAPTER_PROBLEMS_B_MENU() {
    run_sub_menu("P123 章の問題B ①1　②2　③3　④終了",
                 {&S::PENTAGON_AND_BISECTOR_ANGLES, &S::FOLDED_RECTANGLE_ANGLES, &S::SECTOR_AREA_DIFFERENCE});
}

}  // namespace lessons
