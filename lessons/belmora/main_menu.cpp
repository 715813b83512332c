#include "lessons/belmora/belmora.h"

namespace lessons {

Belmora::Belmora(pf::Platform& platform) : BelmoraSections(platform, fw::kBelmora) {}

// Rows 1 to 7 on the menu panel; 7 ends the program, 6 is the empty slot.
void Belmora::MAIN_MENU() {
    static const char* const kRows[] = {
        "1　証明のすすめ方、仮定と結論", "2　根拠を明らかにした証明", "3　P121 基本の問題",
        "4　P122 章の問題A",              "5　P123 章の問題B",       "6　",
        "7　終了",
    };
    draw_menu_panel(kRows);
    ASK_NUMBER();
    CLEAR_ANSWER_ROW();
    if (AINP == 7) PF_END();
    // Out of range: the run loop draws the whole menu again.
    if (AINP < 1 || AINP > 7) return;
    clear_screen();
    // The range was decided by the value; the section is chosen by the typed
    // text's leading number, so 4/2 opens row 4 and 6/3 the empty slot.
    switch (pf::to_int_saturated(PF_VAL(AINP_S))) {
    case 2: GROUNDS_SECTION(); return;
    case 3: ELEMENTARY_PROBLEMS_SECTION(); return;
    case 4: CHAPTER_PROBLEMS_A_SECTION(); return;
    case 5: CHAPTER_PROBLEMS_B_SECTION(); return;
    case 6: BACK_TO_MAIN_MENU();
    default: PROOF_METHOD_SECTION(); return;  // 1, and any number without a row
    }
}

void Belmora::PROOF_METHOD_SECTION() {
    SHOW_PROOF_METHOD_AIMS();
    PROOF_METHOD_MENU();
}

// Every item comes back here; the screen it leaves stays under the prompt.
void Belmora::PROOF_METHOD_MENU() {
    for (;;) {
        AA_S = "①作図　②証明の筋道　③仮定と結論　④問1　⑤ドリル１　⑥ドリル２　⑦終了";
        ASK_AT_STATUS_LINE();
        SENTAKU = AINP;
        AINP = 10;
        CLEAR_STATUS_LINE();
        if (SENTAKU < 1 || SENTAKU > 7) continue;
        switch (pf::to_int_saturated(SENTAKU)) {
        case 1: BISECTOR_CONSTRUCTION(); break;
        case 2: PROOF_COURSE_LESSON(); break;
        case 3: HYPOTHESIS_CONCLUSION_LESSON(); break;
        case 4: TEXTBOOK_ANSWER_SCREEN(); break;
        case 5: CONDITION_DRILL(); break;
        case 6: PROPERTY_DRILL(); break;
        default: return;  // 7: back to the main menu
        }
    }
}

void Belmora::SHOW_PROOF_METHOD_AIMS() {
    clear_screen();
    XI1 = 44;
    YI1 = 240;
    put_text(XI1, YI1, 3, "<めあて>");
    text_on_new_line(65, 0, "1 角の二等分線の証明から証明のすじ道をつかもう。");
    text_on_new_line(65, 0, "2 仮定と結論がいえるようになろう。");
}

// --- helpers shared by the section's lessons --------------------------------

void Belmora::line_between(float m, float n, float colour) {
    M = m;
    N = n;
    PF_LINE(X_A(M), Y_A(M), 0, X_A(N), Y_A(N), colour);
}

// A grid without lines: only its frame (GX0, GY0 the bottom-left corner) and PI.
void Belmora::frame(float ggx, float ggy, float yoko, float tate, float size) {
    GGX = ggx;
    GGY = ggy;
    YOKO = yoko;
    TATE = tate;
    SIZE = size;
    CCC2 = 15;
    DRAW_GRID();
}

}  // namespace lessons
