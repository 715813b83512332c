// Sections 2 to 5: the goal screen of section 2 and the four sub-menus.
// Each section returns to the main menu from its last number.
#include "lessons/belmora/sections.h"

namespace lessons {

using S = BelmoraSections;

const Section BelmoraSections::GROUNDS_SECTION = {
    .aims = {"根拠を明らかにして証明しよう。"},
    .items_line = "①P118Q　②根拠　③P119Q　④みぬえ　⑤こんじ　⑥終了",
    .items = {&S::GROUNDS_Q1, &S::GROUNDS_PROOF_BOXES, &S::MIDPOINT_FIGURE_LESSON, &S::STUDENT_A_PROOF,
              &S::STUDENT_B_PROOF},
};

const Section BelmoraSections::ELEMENTARY_PROBLEMS_SECTION = {
    .items_line = "P121 基本の問題 ①1　②2　③終了",
    .items = {&S::ELEMENTARY_PROBLEM_1, &S::ELEMENTARY_PROBLEM_2},
};

const Section BelmoraSections::CHAPTER_PROBLEMS_A_SECTION = {
    .items_line = "P119 章の問題A ①1,2　②3　③4　④終了",
    .items = {&S::CHAPTER_A_PROBLEMS_1_2, &S::CHAPTER_A_PROBLEM_3, &S::CHAPTER_A_PROBLEM_4},
};

const Section BelmoraSections::CHAPTER_PROBLEMS_B_SECTION = {
    .items_line = "P123 章の問題B ①1　②2　③3　④終了",
    .items = {&S::PENTAGON_AND_BISECTOR_ANGLES, &S::FOLDED_RECTANGLE_ANGLES, &S::SECTOR_AREA_DIFFERENCE},
};

}  // namespace lessons
