// Section 2, items 3 and 4: the model explanation of the interior sum on a
// heptagon split from a vertex, and the same from an inner point.
#include "lessons/frandle/frandle.h"

namespace lessons {

using namespace polygon_points;

namespace {

constexpr Piece kVertexExplanation[] = {
    line(60, 0, "多角形は、1つの頂点から出る対角線で、"),
    line(60, 0, "(辺の数-"),
    box_same(10, 1, 72, "ア"),
    same(10, 0, ")個の三角形に分けられる。"),
    line(60, 0, "これらの三角形のすべての内角の和は、"),
    line(60, 0, "多角形の"),
    box_same(10, 2, 180, "イ"),
    same(10, 0, "に等しい。"),
    line(60, 0, "1つの三角形の内角の和は"),
    box_same(10, 3, 108, "ウ"),
    same(10, 0, "だから、"),
    line(60, 0, "多角形の内角の和を表す式は、"),
    box_line(60, 4, 396, "エ"),
    same(4, 0, "となる。"),
    line(60, 0, "n角形の内角の和は、"),
    box_same(10, 5, 288, "オ"),
    same(4, 0, "となる。").then_wait(),
};

constexpr Reveal kVertexAnswers[] = {
    {1, 72, "2"}, {2, 180, "内角の和"}, {3, 108, "180°"}, {4, 396, "180°*(辺の数-2)"}, {5, 288, "180°*(n-2)"},
};

// Two lines begin with an empty piece, which leaves the line's end at the
// margin for the box after it.
constexpr Piece kInnerPointExplanation[] = {
    line(60, 0, "多角形は、内部の点から頂点にひいた線分で、"),
    line(60, 0, ""),
    box_same(10, 1, 144, "ア"),
    same(10, 0, "と同じ個数の三角形に分けられる。"),
    line(60, 0, "これらの三角形のすべての内角の和から、"),
    line(60, 0, ""),
    box_same(0, 2, 108, "イ"),
    same(10, 0, "をひいたものが、"),
    line(60, 0, "多角形の内角の和に等しい。"),
    line(60, 0, "1つの三角形の内角の和は"),
    box_same(10, 3, 108, "ウ"),
    same(10, 0, "だから、"),
    line(60, 0, "多角形の内角の和を表す式は、"),
    box_line(60, 4, 432, "エ"),
    same(4, 0, "となる。").then_wait(),
};

constexpr Reveal kInnerPointAnswers[] = {
    {1, 144, "辺の数"}, {2, 108, "360°"}, {3, 108, "180°"}, {4, 432, "180°*(辺の数)-360°"},
};

}  // namespace

void Frandle::DRAW_HEPTAGON_FIGURE() {
    place_regular_polygon(7, 51.42857f, 200);
    draw_lettered_polygon({1, 2, 3, 4, 5, 6, 7}, 3);
}

void Frandle::INTERIOR_SUM_EXPLANATION() {
    clear_screen();
    DRAW_HEPTAGON_FIGURE();
    for (float j = 3; j <= 6; ++j) segment(kA, j);  // the diagonals from A
    XI1 = 36;
    YI1 = 30;
    put_text(XI1, YI1, 3, "<多角形の内角の和の求め方　説明>");
    U_A(1) = X;
    V_A(1) = Y;
    WAIT_ANY_KEY();
    put_pieces(kVertexExplanation);
    reveal_answers(kVertexAnswers, true);
    show_text_at(U_A(1), V_A(1), 7, "この説明でもとにしていることがらは?");
    WAIT_ANY_KEY();
    show_text_at(U_A(1) + 72, V_A(1) + 50, 5, "三角形の内角の和は180°");
    WAIT_ANY_KEY();
    show_text_at(240, 590, 7, "教科書P99 問2　をしなさい。");
}

void Frandle::INNER_POINT_EXPLANATION() {
    clear_screen();
    DRAW_HEPTAGON_FIGURE();
    for (float j = 1; j <= 7; ++j) segment(kO, j);  // from the centre O
    XI1 = 36;
    YI1 = 30;
    put_text(XI1, YI1, 3, "<問2　解答>");
    WAIT_ANY_KEY();
    put_pieces(kInnerPointExplanation);
    reveal_answers(kInnerPointAnswers, false);
}

}  // namespace lessons
