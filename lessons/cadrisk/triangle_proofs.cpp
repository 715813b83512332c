// Section 3, items 2 and 3: the proofs of the interior angle sum and of the
// exterior angle property, each on the auxiliary parallel through C, with
// answer boxes revealed one per key.
#include "lessons/cadrisk/triangles.h"

namespace lessons {

using namespace triangle_points;

namespace {

constexpr Piece kAngleSumExplanation[] = {
    // The first line holds nothing before box 1.
    line(60, 0, ""),
    box_same(10, 1, 108, "①"),
    same(4, 0, "は等しいから　∠a＝"),
    box_same(10, 2, 108, "②"),
    line(60, 0, "同様に　∠b="),
    box_same(10, 3, 108, "③"),
    same(40, 0, "よって"),
    line(60, 3, " ∠a+∠b+∠c"),
    line(60, 3, "="),
    box_same(10, 4, 288, "④"),
    same(0, 5, "=180%").then_wait(),
};

constexpr Reveal kAngleSumAnswers[] = {
    {1, 108, "錯角"},
    {2, 108, "∠d"},
    {3, 108, "∠e"},
    {4, 288, "∠d+∠e+∠c"},
};

constexpr Piece kExteriorAngleProof[] = {
    box_line(60, 2, 108, "①"),
    same(4, 0, "は等しいから　∠a＝"),
    box_same(0, 3, 108, "②"),
    box_line(60, 4, 108, "③"),
    same(4, 0, "は等しいから　∠b＝"),
    box_same(0, 5, 108, "④"),
    line(50, 0, "よって、"),
    line(60, 0, "∠ACE="),
    box_same(0, 6, 180, "⑤"),
    same(0, 0, "=∠a+∠b").then_wait(),
};

constexpr Reveal kExteriorAngleAnswers[] = {
    {2, 108, "錯角"},
    {3, 108, "∠d"},
    {4, 108, "同位角"},
    {5, 108, "∠e"},
    {6, 180, "∠d+∠e"},
};

}  // namespace

// At C: d from the ray to D to the ray to the midpoint of CA, e between
// the rays to e1 and e2, first as arcs, then one per key as sectors in the
// colours of b and a, the angles they equal.
void CadriskTriangles::angles_d_and_e_at_c(float e1, float e2) {
    angle_mark(kC, kD, kMidCA, 1, 50, 3, 0, 3, "d");
    angle_mark(kC, e1, e2, 1, 50, 3, 0, 3, "e");
    WAIT_ANY_KEY();
    angle_mark(kC, e1, e2, 0, 50, 3, 0, 5, "e");
    WAIT_ANY_KEY();
    angle_mark(kC, kD, kMidCA, 0, 50, 3, 0, 3, "d");
    WAIT_ANY_KEY();
}

// The figure of task 1, 80 further right and its angles named.
void CadriskTriangles::DRAW_ANGLE_SUM_PROOF_FIGURE() { draw_turned_triangle(680, "a", "b", "c"); }

void CadriskTriangles::INTERIOR_ANGLE_SUM_PROOF() {
    clear_screen(1600);
    DRAW_ANGLE_SUM_PROOF_FIGURE();
    heading("問　三角形の内角の和は180%であることを説明しなさい。");
    text_on_new_line(50, 3, "<説明>");
    T_A(5) = XI2;
    F_A(5) = YI1;
    WAIT_ANY_KEY();

    text_on_new_line(50, 0, "辺ABに平行な直線DEをひき、");
    segment(kMidAB, kD, 0);
    segment(kD, kC, 0);
    letter_d_above();
    segment(kMidAB, kE, 0);
    segment(kE, kC, 0);
    letter_e_below();
    parallel_heads(kA, kB, 6, 4, 1, 24, 3);
    parallel_heads(kD, kE, 9, 3, 1, 24, 3);
    WAIT_ANY_KEY();

    text_on_new_line(50, 0, "できる角を∠d,∠eとする。");
    angles_d_and_e_at_c(kMidBC, kE);

    put_pieces(kAngleSumExplanation);
    reveal_answers(kAngleSumAnswers, true);

    text_on_new_line(60, 3, "<ポイント>");
    text_on_new_line(50, 5, "証明");
    text_on_same_line(0, 0, "…正しいとわかっている性質を根拠に説明すること");
    show_text_at(T_A(5), F_A(5), 5, "<証明>");
    text_on_new_line(50, 5, "補助線");
    text_on_same_line(0, 0, "…ひいた直線DE");
}

void CadriskTriangles::DRAW_EXTERIOR_ANGLE_PROOF_FIGURE() {
    draw_extended_triangle(640, 180);
    triangle_letters();
    label(kE, 0, 4, "E");
    triangle_sectors("a", "b", "c");
}

void CadriskTriangles::EXTERIOR_ANGLE_PROOF() {
    clear_screen(1600);
    DRAW_EXTERIOR_ANGLE_PROOF_FIGURE();
    heading("問　△ABCの辺BCを延長した直線上の点をEとすると、");
    text_on_new_line(50, 3, "∠ACE=∠a+∠bであることを証明しなさい。");
    text_on_new_line(50, 3, "<証明>");
    WAIT_ANY_KEY();

    letter_d_above();
    segment(kD, kC, 0);
    parallel_heads(kA, kB, 6, 4, 1, 24, 3);
    parallel_heads(kD, kC, 1, 1, 1, 24, 3);
    text_on_new_line(60, 0, "辺ABに");
    put_piece(box_same(10, 1, 252, ""));
    text_on_same_line(4, 0, "をひき、");
    WAIT_ANY_KEY();
    reveal_answer(1, 252, "平行な直線DC");
    WAIT_ANY_KEY();

    text_on_new_line(60, 0, "できる角を∠d,∠eとする。");
    angles_d_and_e_at_c(kE, kD);

    put_pieces(kExteriorAngleProof);
    reveal_answers(kExteriorAngleAnswers, true);

    text_on_new_line(50, 5, "<ポイント>");
    text_on_new_line(50, 3, "三角形の外角は、それととなり合わない2つの内角の和に等しい。");
}

}  // namespace lessons
