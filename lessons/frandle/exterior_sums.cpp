// Section 2, items 5 to 7: the exterior-angle sum derived on the pentagon
// with answer boxes, on the quadrilateral and hexagon piece by piece, and on
// the n-gon.
#include "lessons/frandle/frandle.h"

namespace lessons {

namespace {

// Boxes 3 and 6 (and 5 and 7) share a label: they stand for the same sums.
constexpr Piece kPentagonDerivation[] = {
    block(36, 30, 3, "<多角形の外角の和の求め方　五角形で説明>"),
    line(60, 0, "どの頂点でも、内角と外角の和は"),
    box_same(10, 1, 108, "ア"),
    line(60, 0, "したがって、5つすべての内角と外角の和は、"),
    box_line(60, 2, 108, "イ", 10),
    same(10, 0, "*5="),
    box_same(10, 3, 108, "ウ"),
    line(60, 0, "五角形の内角の和は、"),
    line(60, 0, "180°*"),
    box_same(4, 4, 144, "エ"),
    same(4, 0, "="),
    box_same(10, 5, 108, "オ"),
    line(60, 0, "したがって、外角の和は、"),
    box_line(60, 6, 108, "ウ", 10),
    same(4, 0, "-"),
    box_same(10, 7, 108, "オ"),
    same(4, 0, "="),
    box_same(10, 8, 108, "カ").then_wait(),
};

constexpr Reveal kPentagonAnswers[] = {
    {1, 108, "180°"}, {2, 108, "180°"},  {3, 108, "900°"}, {4, 144, "(5-2)"},
    {5, 108, "540°"}, {6, 108, "900°"}, {7, 108, "540°"}, {8, 108, "360°"},
};

constexpr Piece kQuadHexagonDerivation[] = {
    block(36, 30, 3, "<四角形説明>"),
    line(60, 0, "どの頂点でも、"),
    line(50, 0, "内角と外角の和は180°").then_wait(),
    line(50, 0, "したがって、4つすべての"),
    line(50, 0, "内角と外角の和は、").then_wait(),
    line(50, 3, "180°*").then_wait(),
    same(0, 3, "4=").then_wait(),
    same(0, 3, "720°").then_wait(),
    line(60, 0, "四角形の内角の和は、").then_wait(),
    line(50, 3, "180°*").then_wait(),
    same(0, 3, "(4-2)=").then_wait(),
    same(0, 3, "360°").then_wait(),
    line(60, 0, "したがって、外角の和は、").then_wait(),
    line(50, 3, "720°-").then_wait(),
    same(0, 3, "360°=").then_wait(),
    same(0, 3, "360°").then_wait(),
    block(540, 30, 3, "<六角形説明>"),
    line(60, 0, "どの頂点でも、内角と外角の和は180°").then_wait(),
    line(50, 0, "したがって、6つすべての内角と外角の和は、").then_wait(),
    line(50, 3, "180°*").then_wait(),
    same(0, 3, "6=").then_wait(),
    same(0, 3, "1080°").then_wait(),
    line(50, 0, "六角形の内角の和は、").then_wait(),
    line(50, 3, "180°*").then_wait(),
    same(0, 3, "(6-2)=").then_wait(),
    same(0, 3, "720°").then_wait(),
    line(50, 0, "したがって、外角の和は、").then_wait(),
    line(60, 3, "1080°-").then_wait(),
    same(0, 3, "720°=").then_wait(),
    same(0, 3, "360°").then_wait(),
    line(60, 7, "<説明のもとにしていることがら>"),
    line(50, 5, "n角形の内角の和は、180°*(n-2)"),
    line(50, 5, "1つの頂点における内角と外角の和は180°").then_wait(),
};

constexpr Piece kNGonDerivation[] = {
    block(36, 30, 3, "<n角形説明>"),
    line(60, 0, "どの頂点でも、内角と外角の和は180°").then_wait(),
    line(60, 0, "したがって、n個すべての"),
    line(60, 0, "内角と外角の和は、").then_wait(),
    same(0, 3, "180°*").then_wait(),
    same(0, 3, "n").then_wait(),
    line(60, 0, "n角形の内角の和は、").then_wait(),
    line(60, 3, "180°*").then_wait(),
    same(0, 3, "(n-2)").then_wait(),
    line(60, 0, "したがって、外角の和は、").then_wait(),
    line(60, 3, " 180°*n-").then_wait(),
    same(0, 3, "180°*(n-2)").then_wait(),
    line(60, 0, "=180°*n").then_wait(),
    same(0, 0, "-180°*n").then_wait(),
    same(0, 0, "+360°").then_wait(),
    line(60, 3, "=360°").then_wait(),
    block(684, 30, 5, "<多角形の外角の和>"),
    line(60, 5, "多角形の外角の和は、360°である。").then_wait(),
    // The chain of facts comes with the last key, all at once.
    block(612, 240, 5, "<説明のもとにしていることがら>"),
    line(60, 3, "三角形の内角の和は180°"),
    arrow(114, 60, 5),
    line(60, 3, "n角形の内角の和は、180°*(n-2)"),
    arrow(114, 60, 5),
    line(60, 3, "多角形の外角の和は、360°"),
};

}  // namespace

// At vertex k: the interior angle from the side to the next vertex round to
// the side to the one before, then the side before extended and the exterior
// angle between that extension and the side to the next vertex.
void Frandle::mark_pentagon_vertex(int k) {
    II = static_cast<float>(k);
    A = II;
    B = k == 5 ? 1 : A + 1;
    C = k == 1 ? 5 : A - 1;
    BB = A + polygon_points::kBeyond;
    CC = B;
    angle_mark(A, B, C, 0, 50, 3, 0, 3, "");
    segment(A, BB);
    angle_mark(A, BB, CC, 0, 50, 3, 0, 5, "");
}

void Frandle::EXTERIOR_SUM_PENTAGON() {
    clear_screen();
    DRAW_EXTENDED_PENTAGON();
    for (int k = 1; k <= 5; ++k) mark_pentagon_vertex(k);
    put_pieces(kPentagonDerivation);
    reveal_answers(kPentagonAnswers, true);
    show_text_at(240, 590, 7, "四角形と六角形で説明しよう。");
}

void Frandle::EXTERIOR_SUM_QUAD_HEXAGON() {
    clear_screen();
    put_pieces(kQuadHexagonDerivation);
    show_text_at(40, 610, 7, "n角形でも説明しよう。");
}

void Frandle::EXTERIOR_SUM_N_GON() {
    clear_screen();
    put_pieces(kNGonDerivation);
}

}  // namespace lessons
