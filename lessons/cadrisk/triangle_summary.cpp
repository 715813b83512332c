// Section 3, items 4 and 5: the two properties of a triangle's angles with
// the answers of exercise 7, and the answer of exercise 8 on the parallel
// to BC through A.
#include "lessons/cadrisk/triangles.h"

namespace lessons {

using namespace triangle_points;

namespace {

// Each answer comes a term per key.
constexpr Piece kSummary[] = {
    block(38, 30, 3, "<三角形の内角・外角の性質>"),
    line(50, 5, "① 三角形の内角の和は180%である。"),
    line(50, 5, "② 三角形の外角は、それととなり合わない"),
    line(50, 5, " 2つの内角の和に等しい。").then_wait(),
    line(100, 7, "教科書P106 問7　をしなさい。").then_wait(),
    line(50, 0, "(1)∠x=180%-").then_wait(),
    same(0, 0, "90%-63%=").then_wait(),
    same(0, 5, "27%").then_wait(),
    line(50, 0, "(2)∠x=").then_wait(),
    same(0, 0, "52%+78%=").then_wait(),
    same(0, 5, "130%").then_wait(),
    line(50, 0, "(3)∠x=").then_wait(),
    same(0, 0, "128%-34%=").then_wait(),
    same(0, 5, "94%").then_wait(),
    line(100, 7, "教科書P106 問8　をしなさい。"),
};

}  // namespace

// No letters and no segment CD: the sectors at C are bounded by its direction.
void CadriskTriangles::DRAW_QUESTION7_FIGURES() {
    draw_extended_triangle(720, 30);
    triangle_sector(kA, kB, kC, 3, "");
    triangle_sector(kB, kC, kA, 5, "");
    triangle_sector(kC, kD, kMidCA, 3, "");
    triangle_sector(kC, kE, kD, 5, "");
}

void CadriskTriangles::TRIANGLE_ANGLES_SUMMARY() {
    clear_screen(1600);
    DRAW_QUESTION7_FIGURES();
    text_margin();
    put_pieces(kSummary);
}

void CadriskTriangles::DRAW_QUESTION8_FIGURE() {
    place_triangle(640, 120, 10, 40);
    // D above B and E above C, level with A: DE is parallel to BC.
    X_A(kD) = X_A(kB);
    Y_A(kD) = Y_A(kA);
    X_A(kE) = X_A(kC);
    Y_A(kE) = Y_A(kA);
    segment(kA, kB, 0);
    segment(kC, kA, 0);
    segment(kB, kC, 0);
    triangle_letters();
    triangle_sectors("a", "b", "c");
}

void CadriskTriangles::QUESTION8_ANSWER() {
    clear_screen(1600);
    DRAW_QUESTION8_FIGURE();
    heading("教科書P106 問8　解答");
    WAIT_ANY_KEY();

    text_on_new_line(50, 0, "辺BCに平行な直線DEをひき、");
    segment(kD, kE, 0);
    label(kD, 0, -50, "D");
    label(kE, 0, -50, "E");
    parallel_heads(kB, kC, 1, 1, 1, 24, 3);
    parallel_heads(kD, kE, 1, 1, 1, 24, 3);
    WAIT_ANY_KEY();

    text_on_new_line(50, 0, "できる角を∠d,∠eとする。");
    angle_mark(kA, kD, kB, 1, 50, 3, 0, 3, "d");
    angle_mark(kA, kC, kE, 1, 50, 3, 0, 3, "e");
    WAIT_ANY_KEY();
    // d and e take the colours of b and c.
    angle_mark(kA, kD, kB, 0, 50, 3, 0, 5, "d");
    WAIT_ANY_KEY();
    angle_mark(kA, kC, kE, 0, 50, 3, 0, 7, "e");
    WAIT_ANY_KEY();

    text_on_new_line(60, 0, "錯角は等しいから ∠b=∠d");
    WAIT_ANY_KEY();
    text_on_new_line(60, 0, "同様に　∠c=∠e");
    text_on_new_line(60, 0, "したがって、");
    WAIT_ANY_KEY();
    text_on_new_line(60, 3, " ∠a+∠b+∠c");
    WAIT_ANY_KEY();
    text_on_new_line(60, 3, "=∠a+∠d+∠e=180%");
}

}  // namespace lessons
