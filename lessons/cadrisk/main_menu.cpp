#include <iterator>

#include "lessons/cadrisk/cadrisk.h"

namespace lessons {

namespace {

constexpr const char* kMenuRows[] = {
    "1　対頂角・同位角・錯角", "2　平行線の性質", "3　三角形の内角と外角", "4　多角形、角度演習",
    "5　P110 基本の問題",      "6　",              "7　終了",
};

// The last row ends the program.
constexpr float kMenuLast = static_cast<float>(std::size(kMenuRows));

}  // namespace

Cadrisk::Cadrisk(pf::Platform& platform) : LessonBase(platform, fw::Str("Cadrisk")) {}

void Cadrisk::MAIN_MENU() {
    for (;;) {
        draw_menu_panel(kMenuRows);
        CCC1 = 0;
        X = KAIX - 240;
        Y = KAIY;
        AA_S = "番号を入力して下さい。";
        SHOW_PLAIN_TEXT();
        ASK_NUMBER();
        CLEAR_ANSWER_ROW();
        if (AINP == kMenuLast) PF_END();
        if (AINP < 1 || AINP > kMenuLast) continue;
        clear_screen();
        // The range is tested on the value, but the jump goes by the number
        // the typed text begins with: 3/2 enters section 3, 7/2 section 1.
        switch (PF_TO_INT32(PF_VAL(AINP_S))) {
        case 2: PARALLEL_LINES_SECTION(); return;
        case 3: TRIANGLE_ANGLES_SECTION(); return;
        case 4: POLYGON_ANGLES_SECTION(); return;
        case 5: BASIC_PROBLEMS_SECTION(); return;
        case 6: BACK_TO_MAIN_MENU();
        default: ANGLE_PAIRS_SECTION(); return;
        }
    }
}

void Cadrisk::ANGLE_PAIRS_SECTION() {
    SHOW_ANGLE_PAIRS_AIMS();
    ANGLE_PAIRS_MENU();
}

void Cadrisk::PARALLEL_LINES_SECTION() {
    SHOW_PARALLEL_LINES_AIMS();
    PARALLEL_LINES_MENU();
}

void Cadrisk::TRIANGLE_ANGLES_SECTION() {
    SHOW_TRIANGLE_ANGLES_AIMS();
    TRIANGLE_ANGLES_MENU();
}

void Cadrisk::POLYGON_ANGLES_SECTION() {
    SHOW_POLYGON_ANGLES_AIMS();
    POLYGON_ANGLES_MENU();
}

// Each item leaves its last screen in view: the line of items is written
// over it without a clear.  An item not in yet returns at once.
void Cadrisk::run_sub_menu(const char* line, std::initializer_list<Item> items) {
    const float last = static_cast<float>(items.size()) + 1;
    for (;;) {
        AA_S = line;
        ASK_AT_STATUS_LINE();
        SENTAKU = AINP;
        CLEAR_STATUS_LINE();
        if (SENTAKU < 1 || SENTAKU > last) continue;
        const int k = PF_TO_INT32(SENTAKU);
        if (k >= static_cast<int>(last)) return;
        if (Item item = items.begin()[k - 1]) (this->*item)();
    }
}

void Cadrisk::ANGLE_PAIRS_MENU() {
    run_sub_menu("①小学校Q　②対頂角課題　③問1　④対頂角の性質　⑤問2　⑥同位角・錯角　⑦問3　⑧終了",
                 {&Cadrisk::TRIANGLE_ANGLE_SUM_QUESTION, &Cadrisk::VERTICAL_ANGLE_TASK, &Cadrisk::QUESTION1_ANSWER,
                  &Cadrisk::VERTICAL_ANGLE_PROPERTY, &Cadrisk::QUESTION2_ANSWER,
                  &Cadrisk::CORRESPONDING_ALTERNATE_ANGLES, &Cadrisk::QUESTION3_ANSWER});
}

void Cadrisk::PARALLEL_LINES_MENU() {
    run_sub_menu("①平行線Q　②まとめ　③錯角　④性質定理　⑤問5　⑥問6　⑦終了",
                 {&Cadrisk::SET_SQUARE_QUESTION, &Cadrisk::PARALLEL_CORRESPONDING_ANGLES,
                  &Cadrisk::PARALLEL_ALTERNATE_ANGLES, &Cadrisk::PARALLEL_PROPERTIES_LESSON,
                  &Cadrisk::QUESTION5_ANSWER, &Cadrisk::QUESTION6_ANSWER});
}

void Cadrisk::TRIANGLE_ANGLES_MENU() {
    run_sub_menu("①課題１　②内角の和　③外角　④まとめ　⑤問8　⑥終了", {nullptr, nullptr, nullptr, nullptr, nullptr});
}

void Cadrisk::POLYGON_ANGLES_MENU() {
    run_sub_menu("①多角形　②問10　③たまお　④みぬえ　⑤せりの　⑥こんじ　⑦矢じり　⑧終了",
                 {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr});
}

void Cadrisk::BASIC_PROBLEMS_SUBMENU() { run_sub_menu("P110 基本の問題 ①1,2　②3,4　③終了", {nullptr, nullptr}); }

// Section 5 has no goal screen: its line of items stands on the screen the
// main menu cleared.
void Cadrisk::BASIC_PROBLEMS_SECTION() { BASIC_PROBLEMS_SUBMENU(); }

void Cadrisk::show_aims(std::initializer_list<const char*> aims) {
    clear_screen();
    XI1 = 44;
    YI1 = 240;
    put_text(XI1, YI1, 3, "<めあて>");
    for (const char* aim : aims) text_on_new_line(65, 0, aim);
}

void Cadrisk::SHOW_ANGLE_PAIRS_AIMS() { show_aims({"対頂角、同位角、錯角の意味を理解しよう。"}); }

void Cadrisk::SHOW_PARALLEL_LINES_AIMS() { show_aims({"平行線と同位角、錯角の関係を調べよう。"}); }

void Cadrisk::SHOW_TRIANGLE_ANGLES_AIMS() {
    show_aims({"平行線と角の性質をもとにして、三角形の角の性質を説明しよう。"});
}

void Cadrisk::SHOW_POLYGON_ANGLES_AIMS() {
    show_aims({"1 多角形の内角の和と外角の和を使って問題を解決しよう。", "2 補助線を使って問題を解決しよう。"});
}

}  // namespace lessons
