#include <iterator>
#include <vector>

#include "lessons/esquell/esquell.h"

namespace lessons {

namespace {

constexpr const char* kMenuRows[] = {"1　導入Q", "2　合同な図形の性質", "3　三角形の合同条件", "4　", "5　終了"};

// The last row ends the program.
constexpr float kMenuLast = static_cast<float>(std::size(kMenuRows));

}  // namespace

Esquell::Esquell(pf::Platform& platform) : LessonBase(platform, fw::Str("Esquell")) {}

void Esquell::MAIN_MENU() {
    for (;;) {
        draw_menu_panel(kMenuRows);
        CCC1 = 0;
        ASK_NUMBER();
        CLEAR_ANSWER_ROW();
        if (AINP == kMenuLast) PF_END();
        if (AINP < 1 || AINP > kMenuLast) continue;
        clear_screen();
        // The range is tested on the value, the jump goes by the number the
        // typed text begins with.
        switch (PF_TO_INT32(PF_VAL(AINP_S))) {
        case 2:
            CONGRUENCE_PROPERTIES_SECTION();
            return;
        case 3:  // the congruence conditions: not in this program yet
        case 4:
            BACK_TO_MAIN_MENU();
        default:
            FIGURE_MOVES_SECTION();
            return;
        }
    }
}

void Esquell::FIGURE_MOVES_SECTION() {
    SHOW_FIGURE_MOVES_AIMS();
    FIGURE_MOVES_MENU();
}

void Esquell::CONGRUENCE_PROPERTIES_SECTION() {
    SHOW_CONGRUENCE_PROPERTIES_AIMS();
    CONGRUENCE_PROPERTIES_MENU();
}

namespace {
constexpr const char* kFigureMovesAim = "どのような移動をすれば重なるか考えよう。";
constexpr const char* kCongruencePropertiesAim = "合同な図形の性質と表し方を知ろう。";
}  // namespace

void Esquell::SHOW_FIGURE_MOVES_AIMS() { show_aims(kFigureMovesAim); }

void Esquell::SHOW_CONGRUENCE_PROPERTIES_AIMS() { show_aims(kCongruencePropertiesAim); }

void Esquell::show_aims(const char* aim) {
    clear_screen();
    XI1 = 44;
    YI1 = 240;
    put_text(XI1, YI1, 3, "<めあて>");
    text_on_new_line(65, 0, aim);
}

// Each item leaves its last screen in view: the line of items is written
// over it without a clear.
int Esquell::choose_item(const char* items, float last) {
    for (;;) {
        AA_S = items;
        ASK_AT_STATUS_LINE();
        SENTAKU = AINP;
        AINP = 10;
        CLEAR_STATUS_LINE();
        if (SENTAKU >= 1 && SENTAKU <= last) return PF_TO_INT32(SENTAKU);
    }
}

void Esquell::FIGURE_MOVES_MENU() {
    for (;;) {
        switch (choose_item("①平行移動　②回転移動　③対称移動　④導入Q回転(1で次へ)　⑤Q平行　⑥Q対称　⑦終了", 7)) {
        case 1:
        case 2: break;  // the translation and rotation lessons are not included
        case 3: LESSON_REFLECTION(); break;
        case 4: TILING_ROTATION_QUESTION(); break;
        case 5: TILING_TRANSLATION_QUESTION(); break;
        case 6: TILING_REFLECTION_QUESTION(); break;
        default: return;
        }
    }
}

void Esquell::CONGRUENCE_PROPERTIES_MENU() {
    for (;;) {
        switch (choose_item("①合同　②問1　③性質説明　④終了", 4)) {
        case 1: EXPLAIN_CONGRUENCE(); break;
        case 2: SHOW_PROPERTIES_Q1_ANSWERS(); break;
        case 3: EXPLAIN_CONGRUENT_PROPERTIES(); break;
        default: return;
        }
    }
}

// --- figure helpers shared by the sections -----------------------------------

void Esquell::frame(float ggx, float ggy, float yoko, float tate, float size) {
    GGX = ggx;
    GGY = ggy;
    YOKO = yoko;
    TATE = tate;
    SIZE = size;
    CCC2 = 15;
    DRAW_GRID();
}

void Esquell::to_screen(float first, float last) {
    for (II = first; II <= last; II = II + 1) {
        X_A(II) = GX0 + SIZE * X_A(II);
        Y_A(II) = GY0 - SIZE * Y_A(II);
    }
}

void Esquell::segment(float from, float to, float colour) {
    PF_LINE(X_A(from), Y_A(from), 0, X_A(to), Y_A(to), colour);
}

void Esquell::outline(std::initializer_list<float> points, float colour, float filled, float fill) {
    std::vector<pf::Point> pts;
    for (float p : points) pts.push_back({X_A(p), Y_A(p)});
    pts.push_back(pts.front());
    PF_CONNECT(pts, colour, filled, fill);
}

void Esquell::polygon_through(std::initializer_list<float> points, float pen, float edge, float label_colour,
                              const fw::Str& labels, float label_distance) {
    KAKU = 0;
    for (float p : points) {
        KAKU = KAKU + 1;
        G_A(1, KAKU) = X_A(p);
        G_A(2, KAKU) = Y_A(p);
    }
    SIZE1 = pen;
    CCC2 = edge;
    CCC1 = label_colour;
    NAGASA = label_distance;
    AAA_S = labels;
    DRAW_POLYGON();
}

void Esquell::sector_at(float vertex, float ray1, float ray2, float radius, float fill) {
    ZX0 = X_A(vertex);
    ZY0 = Y_A(vertex);
    ZX1 = X_A(ray1);
    ZY1 = Y_A(ray1);
    ZX2 = X_A(ray2);
    ZY2 = Y_A(ray2);
    HONSU = 0;
    NAGASA = radius;
    CCC2 = 0;
    CCC3 = fill;
    ITI = 1;
    AAA_S = fw::Str();
    DRAW_ANGLE_MARK();
}

// The framework's routine for ">" heads is DRAW_TICK_MARKS.
void Esquell::parallel_mark(float from, float to, float colour) {
    AX = X_A(from);
    AY = Y_A(from);
    BX = X_A(to);
    BY = Y_A(to);
    A = 1;
    B = 1;
    NAGASA = 20;
    HONSU = 1;
    CCC2 = colour;
    DRAW_TICK_MARKS();
}

}  // namespace lessons
