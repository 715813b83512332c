#include <iterator>

#include "lessons/frandle/frandle.h"

namespace lessons {

namespace {

constexpr const char* kMenuRows[] = {"1　導入Q", "2　内角、外角の和", "3　", "4　終了"};

// The last row ends the program.
constexpr float kMenuLast = static_cast<float>(std::size(kMenuRows));

}  // namespace

Frandle::Frandle(pf::Platform& platform) : LessonBase(platform, fw::kFrandle) {}

void Frandle::MAIN_MENU() {
    for (;;) {
        draw_menu_panel(kMenuRows);
        CCC1 = 0;
        ASK_NUMBER();
        CLEAR_ANSWER_ROW();
        if (AINP == kMenuLast) PF_END();
        if (AINP < 1 || AINP > kMenuLast) continue;
        clear_screen();
        // The range is tested on the value, but the jump goes by the number
        // the typed text begins with: 2/2 enters section 2, 4/2 section 1.
        switch (PF_TO_INT32(PF_VAL(AINP_S))) {
        case 2:
            ANGLE_SUMS_SECTION();
            return;
        case 3:
            BACK_TO_MAIN_MENU();
        default:
            INTERIOR_SUM_SECTION();
            return;
        }
    }
}

void Frandle::INTERIOR_SUM_SECTION() {
    SHOW_INTERIOR_SUM_AIMS();
    INTERIOR_SUM_MENU();
}

void Frandle::ANGLE_SUMS_SECTION() {
    SHOW_ANGLE_SUMS_AIMS();
    ANGLE_SUMS_MENU();
}

namespace {
constexpr const char* kInteriorSumAim = "多角形の内角の和を求めよう。";
constexpr const char* kAngleSumsAim = "多角形の内角の和や外角の和の求め方を説明しよう。";
}  // namespace

void Frandle::SHOW_INTERIOR_SUM_AIMS() { show_aims(kInteriorSumAim); }

void Frandle::SHOW_ANGLE_SUMS_AIMS() { show_aims(kAngleSumsAim); }

void Frandle::show_aims(const char* aim) {
    clear_screen();
    XI1 = 44;
    YI1 = 240;
    put_text(XI1, YI1, 3, "<めあて>");
    text_on_new_line(65, 0, aim);
}

// Each item leaves its last screen in view: the line of items is written
// over it without a clear.
int Frandle::choose_item(const char* items, float last) {
    for (;;) {
        AA_S = items;
        ASK_AT_STATUS_LINE();
        SENTAKU = AINP;
        CLEAR_STATUS_LINE();
        if (SENTAKU >= 1 && SENTAKU <= last) return PF_TO_INT32(SENTAKU);
    }
}

void Frandle::INTERIOR_SUM_MENU() {
    for (;;) {
        switch (int item = choose_item("①導入Q　②頂点　③内部　④辺上　⑤+180°　⑥分割　⑦終了", 7)) {
        case 1: OPENING_QUESTION(); break;
        case 2:
        case 3:
        case 4: SPLIT_FROM_ONE_POINT(item); break;
        case 5:
        case 6: SUMS_OF_KNOWN_PARTS(item); break;
        default: return;
        }
    }
}

void Frandle::ANGLE_SUMS_MENU() {
    for (;;) {
        switch (choose_item("①内角外角　②P98Q　③和説明　④問2　⑤外角５角形説明　⑥4,6角形　⑦n角形　⑧終了", 8)) {
        case 1: INTERIOR_EXTERIOR_DEFINITIONS(); break;
        case 2: TRIANGLE_COUNT_TABLE(); break;
        case 3: INTERIOR_SUM_EXPLANATION(); break;
        case 4: INNER_POINT_EXPLANATION(); break;
        case 5: EXTERIOR_SUM_PENTAGON(); break;
        case 6: EXTERIOR_SUM_QUAD_HEXAGON(); break;
        case 7: EXTERIOR_SUM_N_GON(); break;
        default: return;
        }
    }
}

}  // namespace lessons
