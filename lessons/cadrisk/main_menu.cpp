#include "lessons/cadrisk/cadrisk.h"

namespace lessons {

Cadrisk::Cadrisk(pf::Platform& platform) : CadriskTriangles(platform, kTraits) {}

const MainMenu& Cadrisk::main_menu() {
    static const MainMenu menu = {
        .rows =
            {
                {"1　対頂角・同位角・錯角", ANGLE_PAIRS_SECTION},
                {"2　平行線の性質", PARALLEL_LINES_SECTION},
                {"3　三角形の内角と外角", TRIANGLE_ANGLES_SECTION},
                {"4　多角形、角度演習", POLYGON_ANGLES_SECTION},
                {"5　P110 基本の問題", BASIC_PROBLEMS_SECTION},
                {"6　", MenuRow::AGAIN},
                {"7　終了", MenuRow::END},
            },
        .prompt_written_twice = true,
    };
    return menu;
}

void Cadrisk::MAIN_MENU() { run_main_menu(main_menu()); }

// Items 3 and 4 are both drawn on the figure of item 2.
const Section Cadrisk::ANGLE_PAIRS_SECTION = {
    .aims = {"対頂角、同位角、錯角の意味を理解しよう。"},
    .items_line = "①小学校Q　②対頂角課題　③問1　④対頂角の性質　⑤問2　⑥同位角・錯角　⑦問3　⑧終了",
    .items = {&Cadrisk::TRIANGLE_ANGLE_SUM_QUESTION, &Cadrisk::VERTICAL_ANGLE_TASK, &Cadrisk::QUESTION1_ANSWER,
              &Cadrisk::VERTICAL_ANGLE_PROPERTY, &Cadrisk::QUESTION2_ANSWER, &Cadrisk::CORRESPONDING_ALTERNATE_ANGLES,
              &Cadrisk::QUESTION3_ANSWER},
};

const Section Cadrisk::PARALLEL_LINES_SECTION = {
    .aims = {"平行線と同位角、錯角の関係を調べよう。"},
    .items_line = "①平行線Q　②まとめ　③錯角　④性質定理　⑤問5　⑥問6　⑦終了",
    .items = {&Cadrisk::SET_SQUARE_QUESTION, &Cadrisk::PARALLEL_CORRESPONDING_ANGLES,
              &Cadrisk::PARALLEL_ALTERNATE_ANGLES, &Cadrisk::PARALLEL_PROPERTIES_LESSON, &Cadrisk::QUESTION5_ANSWER,
              &Cadrisk::QUESTION6_ANSWER},
};

const Section Cadrisk::TRIANGLE_ANGLES_SECTION = {
    .aims = {"平行線と角の性質をもとにして、三角形の角の性質を説明しよう。"},
    .items_line = "①課題１　②内角の和　③外角　④まとめ　⑤問8　⑥終了",
    .items = {&Cadrisk::TRIANGLE_TASK1, &Cadrisk::INTERIOR_ANGLE_SUM_PROOF, &Cadrisk::EXTERIOR_ANGLE_PROOF,
              &Cadrisk::TRIANGLE_ANGLES_SUMMARY, &Cadrisk::QUESTION8_ANSWER},
};

const Section Cadrisk::POLYGON_ANGLES_SECTION = {
    .aims = {"1 多角形の内角の和と外角の和を使って問題を解決しよう。", "2 補助線を使って問題を解決しよう。"},
    .items_line = "①多角形　②問10　③たまお　④みぬえ　⑤せりの　⑥こんじ　⑦矢じり　⑧終了",
    // Items 3 to 5 work on one figure.
    .items = {&Cadrisk::POLYGON_ANGLE_SUMS, &Cadrisk::QUESTION10_ANSWER, &Cadrisk::PARALLEL_THROUGH_P_METHOD,
              &Cadrisk::EXTEND_AP_METHOD, &Cadrisk::METHOD_VARIANT_PROBLEM, &Cadrisk::SUBTRACTED_ANGLE_METHOD,
              &Cadrisk::ARROWHEAD_PROBLEM},
};

// No goal screen: the line of items stands on the screen the main menu
// cleared.
const Section Cadrisk::BASIC_PROBLEMS_SECTION = {
    .items_line = "P110 基本の問題 ①1,2　②3,4　③終了",
    .items = {&Cadrisk::BASIC_PROBLEMS_1_2, &Cadrisk::BASIC_PROBLEMS_3_4},
};

}  // namespace lessons
