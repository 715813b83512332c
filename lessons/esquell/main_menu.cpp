#include <vector>

#include "lessons/esquell/esquell.h"

namespace lessons {

Esquell::Esquell(pf::Platform& platform) : EsquellCongruence(platform, fw::Str("Esquell")) {}

void Esquell::MAIN_MENU() {
    static const MainMenu menu = {
        .rows =
            {
                {"1　導入Q", FIGURE_MOVES_SECTION},
                {"2　合同な図形の性質", CONGRUENCE_PROPERTIES_SECTION},
                {"3　三角形の合同条件", CONGRUENCE_CONDITIONS_SECTION},
                {"4　", MenuRow::AGAIN},
                {"5　終了", MenuRow::END},
            },
        .prompt_written_twice = true,
    };
    run_main_menu(menu);
}

const Section Esquell::FIGURE_MOVES_SECTION = {
    .aims = {"どのような移動をすれば重なるか考えよう。"},
    .items_line = "①平行移動　②回転移動　③対称移動　④導入Q回転(1で次へ)　⑤Q平行　⑥Q対称　⑦終了",
    .items = {&Esquell::not_included, &Esquell::not_included, &Esquell::LESSON_REFLECTION,
              &Esquell::TILING_ROTATION_QUESTION, &Esquell::TILING_TRANSLATION_QUESTION,
              &Esquell::TILING_REFLECTION_QUESTION},
    .ainp_to_10 = true,
};

const Section Esquell::CONGRUENCE_PROPERTIES_SECTION = {
    .aims = {"合同な図形の性質と表し方を知ろう。"},
    .items_line = "①合同　②問1　③性質説明　④終了",
    .items = {&Esquell::EXPLAIN_CONGRUENCE, &Esquell::SHOW_PROPERTIES_Q1_ANSWERS,
              &Esquell::EXPLAIN_CONGRUENT_PROPERTIES},
    .ainp_to_10 = true,
};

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
