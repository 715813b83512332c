// The section's entry, aims and sub-menu, the three questions on when a
// triangle is fixed, and the summary of the congruence conditions.
#include <cmath>

#include "lessons/esquell/congruence.h"

namespace lessons {

using Step = EsquellCongruence::FigureStep;

using S = EsquellCongruence;

// Items 1 to 9; 10 goes back to the main menu.  The sub-menu draws only in
// the prompt row, so an item's last screen stays above it.
const Section EsquellCongruence::CONGRUENCE_CONDITIONS_SECTION = {
    .aims = {"1 2つの三角形が合同かどうか判断する方法を考えよう。", "2 三角形の合同条件を使って合同な三角形をさがそう。"},
    .items_line = "①Q2辺　②Q3辺　③Q1辺　④合同条件　⑤練習　⑥ランダム　⑦問1　⑧例　⑨問2　⑩終了",
    .items = {&S::QUESTION_TWO_SIDES_ONE_ANGLE, &S::QUESTION_THREE_SIDES, &S::QUESTION_ONE_SIDE_TWO_ANGLES,
              &S::SHOW_CONGRUENCE_CONDITIONS, &S::CONDITIONS_PRACTICE, &S::CONDITIONS_RANDOM_DRILL,
              &S::SHOW_CONDITIONS_Q1_ANSWERS, &S::CONDITIONS_EXAMPLE, &S::SHOW_CONDITIONS_Q2_ANSWERS},
    .ainp_to_10 = true,
};

// --- helpers ------------------------------------------------------------------

void EsquellCongruence::length_brace(float p, float q, float side, float colour, const fw::Str& text) {
    dotted_arc(p, q, side, 20, 8, colour, text);
}

void EsquellCongruence::marked_angle(float v, float p, float q, float count, const fw::Str& text) {
    angle_mark(v, p, q, count, 50, 3, 0, 3, text);
}

void EsquellCongruence::base_bc() {
    segment(2, 3);
    label(2, -30, -24, "B", 3);
    label(3, 8, -24, "C", 3);
    length_brace(2, 3, 1, 3, "6cm");
    WAIT_ANY_KEY();
}

void EsquellCongruence::figure_steps(std::span<const FigureStep> steps) {
    for (const FigureStep& s : steps) {
        switch (s.kind) {
        case Step::Side: segment(s.p, s.q); break;
        case Step::Name: label(s.p, s.dx, s.dy, s.text); break;
        case Step::Strokes: equal_strokes(s.p, s.q, s.n, 16, 8, 0, 3); break;
        case Step::Sector: angle_mark(s.v, s.p, s.q, 0, 50, 3, 0, s.n); break;
        }
    }
}

void EsquellCongruence::condition_box(float x, float y, const char* digit) {
    text_box(x, y, 40, 48, 0, 3, 13, digit);
    XI2 = X + 20;
}

// --- two sides and one angle ---------------------------------------------------

void EsquellCongruence::QUESTION_TWO_SIDES_ONE_ANGLE() {
    static constexpr Piece kQuestion[] = {
        block(38, 30, 7, "Q 2辺が4cm,6cmで,1つの角が30%の三角形をかこう。").then_wait(),
    };
    static constexpr Piece kConclusion[] = {
        block(38, 340, 0, "4通りの三角形がかける。").then_wait(),
        line(50, 3, "問 1通りにするには、"),
        line(50, 3, "　 30%の位置をどう決めたらよいだろう。").then_wait(),
        line(50, 7, "　 6cmと4cmの間の角が30%とすればよい。").then_wait(),
        line(50, 5, "1つの角の位置を「2辺の間」とする。"),
    };
    clear_screen();
    put_pieces(kQuestion);
    DRAW_TWO_SIDES_CASES();
    WAIT_ANY_KEY();
    put_pieces(kConclusion);
}

namespace {

// A triangle of the two-sides question: the base from grid (x0, 1), the
// 4 cm side at angle d from its left end, and the vertex marked 30°, with
// its two rays, as 0 apex, 1 base left, 2 base right.
struct TwoSidesCase {
    float ggx, ggy, tate, x0, slot, degrees;
    const char* letter;
    int vertex, ray1, ray2;
};

constexpr TwoSidesCase kTwoSidesCases[] = {
    {.ggx = 40, .ggy = 100, .tate = 4, .x0 = 1, .slot = 1, .degrees = 30,
     .letter = "A", .vertex = 1, .ray1 = 2, .ray2 = 0},
    {.ggx = 400, .ggy = 100, .tate = 5, .x0 = 3, .slot = 4, .degrees = 126,
     .letter = "D", .vertex = 0, .ray1 = 1, .ray2 = 2},
    {.ggx = 800, .ggy = 120, .tate = 5, .x0 = 3, .slot = 7, .degrees = 108,
     .letter = "G", .vertex = 2, .ray1 = 0, .ray2 = 1},
    {.ggx = 800, .ggy = 400, .tate = 3, .x0 = 0, .slot = 10, .degrees = 20,
     .letter = "J", .vertex = 2, .ray1 = 0, .ray2 = 1},
};

}  // namespace

void EsquellCongruence::DRAW_TWO_SIDES_CASES() {
    for (const TwoSidesCase& t : kTwoSidesCases) {
        grid_origin(t.ggx, t.ggy, 8, t.tate, 40);
        PF_SET_DRAW_WIDTH(5);
        const float apex = t.slot, left = t.slot + 1, right = t.slot + 2;
        grid_points({{left, t.x0, 1}, {right, t.x0 + 6, 1}});
        R1 = 4 * SIZE;
        DHR = t.degrees * PI / 180;
        move_point_rad(apex, left, R1, DHR);
        polygon({apex, left, right}, 7, 10, t.letter);
        length_brace(left, right, 1, 3, "6cm");
        length_brace(apex, left, 1, 3, "4cm");
        marked_angle(t.slot + static_cast<float>(t.vertex), t.slot + static_cast<float>(t.ray1),
                     t.slot + static_cast<float>(t.ray2), 1, "30°");
        if (t.slot < 10) WAIT_ANY_KEY();
    }
}

// --- three sides -----------------------------------------------------------------

void EsquellCongruence::QUESTION_THREE_SIDES() {
    clear_screen();
    XI1 = 38;
    YI1 = 30;
    put_text(XI1, YI1, 3, "Q ");
    text_on_same_line(0, 0, "3辺が4cm,5cm,6cmの三角形は1通りに決まりますか。");
    WAIT_ANY_KEY();
    DRAW_THREE_SIDES_CONSTRUCTION();
    WAIT_ANY_KEY();
    text_on_new_line(70, 5, "1通りに決まる。");
}

void EsquellCongruence::DRAW_THREE_SIDES_CONSTRUCTION() {
    grid_origin(60, 160, 8, 6, 60);
    PF_SET_DRAW_WIDTH(5);
    AA = 6;
    BB = 5;
    CC = 4;
    BCOS = (AA * AA + CC * CC - BB * BB) / (2 * AA * CC);
    BSIN = std::sqrt(1 - BCOS * BCOS);
    grid_points({{1, 1 + CC * BCOS, 1 + CC * BSIN}, {2, 1, 1}, {3, 7, 1}});

    base_bc();

    // A compass arc from each end of the base, 0.04 of a turn either side of
    // the direction towards A.
    auto compass_arc = [this](float centre, float other, float& radius) {
        dot(centre, 7, 7);
        radius = point_distance(1, centre);
        angle_rays(centre, 1, other, -1);
        PF_CIRCLE(X_A(centre), Y_A(centre), radius, 3, HH2 - 0.04f, HH2 + 0.04f);
    };
    compass_arc(2, 3, R1);
    WAIT_ANY_KEY();
    compass_arc(3, 2, R2);
    WAIT_ANY_KEY();

    segment(1, 2);
    label(1, -14, -50, "A", 3);
    length_brace(1, 2, 1, 3, "4cm");
    WAIT_ANY_KEY();
    segment(1, 3);
    length_brace(1, 3, -1, 3, "5cm");
}

// --- one side and two angles -------------------------------------------------------

void EsquellCongruence::QUESTION_ONE_SIDE_TWO_ANGLES() {
    clear_screen();
    XI0 = 40;
    XI1 = XI0 + 27;
    YI1 = 30;
    put_text(XI0, YI1, 3, "Q ");
    text_on_same_line(0, 0, "1辺が6cm で、2つの角が30%,45%の三角形は");
    text_on_new_line(50, 0, "1通りに決まりますか。");
    WAIT_ANY_KEY();
    DRAW_ONE_SIDE_CASES();
    WAIT_ANY_KEY();
    text_on_new_line(50, 5, "1通りにはきまらない。");
    put_text(XI0, YI1 + 50, 3, "問 1通りにするには、");
    WAIT_ANY_KEY();
    text_on_new_line(50, 5, "1辺の両端の角とすればよい。");
}

namespace {

// The two constructions: the ray from C and where the 45° angle is marked
// (vertex, first ray, second ray: 1 A, 2 B, 3 C).
struct OneSideCase {
    float ray_b, degrees_c, ray_c;  // ray lengths in cells, direction from C
    float vertex, ray1, ray2;
};

constexpr OneSideCase kOneSideCases[] = {
    {.ray_b = 5, .degrees_c = 135, .ray_c = 4, .vertex = 3, .ray1 = 1, .ray2 = 2},
    {.ray_b = 9, .degrees_c = 75, .ray_c = 6, .vertex = 1, .ray1 = 2, .ray2 = 3},
};

}  // namespace

void EsquellCongruence::DRAW_ONE_SIDE_CASES() {
    for (const OneSideCase& c : kOneSideCases) {
        const bool first = &c == &kOneSideCases[0];
        if (first) {
            grid_origin(XI1, 350, 8, 4, 60);
        } else {
            grid_origin(GX2, GY1, 8, 4, 60);
        }
        PF_SET_DRAW_WIDTH(5);
        grid_points({{2, 1, 1}, {3, 7, 1}});
        R_A(1) = 30 * PI / 180;
        R_A(2) = c.degrees_c * PI / 180;
        move_point_rad(4, 2, c.ray_b * SIZE, R_A(1));
        move_point_rad(5, 3, c.ray_c * SIZE, R_A(2));
        intersect(1, 2, 4, 3, 5);

        base_bc();

        segment(2, 4);
        marked_angle(2, 3, 1, 1, "30°");
        WAIT_ANY_KEY();
        segment(3, 5);
        marked_angle(c.vertex, c.ray1, c.ray2, 1, "45°");
        WAIT_ANY_KEY();
        label(1, -14, -50, "A", 3);
        if (first) WAIT_ANY_KEY();
    }
}

// --- the three conditions -------------------------------------------------------------

namespace {

// The text column: a box "1" to "3" or a text at (x, y); a text with x 0
// goes on where the last one ended.
struct SummaryRow {
    float y, x;
    const char* text;
    float colour;
    bool box = false;
};

constexpr SummaryRow kSummary[] = {
    {.y = 30, .x = 118, .text = "<三角形の合同条件>", .colour = 5},
    {.y = 80, .x = 40, .text = "2つの三角形はつぎのどれかが", .colour = 7},
    {.y = 130, .x = 40, .text = "成り立つとき合同である。", .colour = 7},
    {.y = 180, .x = 40, .text = "1", .colour = 0, .box = true},
    {.y = 180, .x = 0, .text = "3組の辺", .colour = 3},
    {.y = 180, .x = 0, .text = "がそれぞれ等しい。", .colour = 0},
    {.y = 240, .x = 80, .text = "AB=DE,BC=EF,CA=FD", .colour = 0},
    {.y = 310, .x = 40, .text = "2", .colour = 0, .box = true},
    {.y = 310, .x = 0, .text = "2組の辺とその間の角", .colour = 3},
    {.y = 360, .x = 80, .text = "がそれぞれ等しい。", .colour = 0},
    {.y = 420, .x = 80, .text = "AB=DE,BC=EF,∠B=∠E", .colour = 0},
    {.y = 490, .x = 40, .text = "3", .colour = 0, .box = true},
    {.y = 490, .x = 0, .text = "1組の辺とその両端の角", .colour = 3},
    {.y = 540, .x = 80, .text = "がそれぞれ等しい。", .colour = 0},
    {.y = 600, .x = 80, .text = "BC=EF,∠B=∠E,∠C=∠F", .colour = 0},
};

// Slots: bottom pair 1-6, middle 11-16, top 21-26 (A, B, C, D, E, F).
constexpr Step kTopTicks[] = {Step::strokes(21, 22, 1), Step::strokes(24, 25, 1), Step::strokes(22, 23, 2),
                          Step::strokes(25, 26, 2), Step::strokes(23, 21, 3), Step::strokes(26, 24, 3)};
constexpr Step kMiddleMarks[] = {Step::strokes(11, 12, 1),     Step::strokes(14, 15, 1),
                             Step::strokes(12, 13, 2),     Step::strokes(15, 16, 2),
                             Step::sector(12, 13, 11, 3), Step::sector(15, 16, 14, 3)};
constexpr Step kBottomMarks[] = {Step::strokes(2, 3, 1),   Step::strokes(5, 6, 1),   Step::sector(2, 3, 1, 3),
                             Step::sector(5, 6, 4, 3), Step::sector(3, 1, 2, 7), Step::sector(6, 4, 5, 7)};

// The pair ABC, DEF in grid units, drawn three times 5 cells apart.
constexpr GridPoint kConditionPair[] = {{1, 4, 4}, {2, 1, 1}, {3, 6, 1},
                                                    {4, 11, 4}, {5, 8, 1}, {6, 13, 1}};

}  // namespace

void EsquellCongruence::SHOW_CONGRUENCE_CONDITIONS() {
    clear_screen();
    DRAW_CONDITION_PAIRS();
    XI0 = 40;
    XI1 = XI0 + 40;
    YI1 = 30;
    for (const SummaryRow& r : kSummary) {
        if (r.box) {
            condition_box(r.x, r.y, r.text);
        } else {
            put_text(r.x == 0 ? XI2 : r.x, r.y, r.colour, r.text);
        }
    }
}

void EsquellCongruence::DRAW_CONDITION_PAIRS() {
    grid_origin(600, 30, 14, 15, 40);
    PF_SET_DRAW_WIDTH(5);
    for (float row = 0; row <= 2; ++row) {
        for (const GridPoint& p : kConditionPair) grid_points({{p.slot + 10 * row, p.gx, p.gy + 5 * row}});
    }

    auto pair = [this](float k) {
        polygon({k, k + 1, k + 2}, 5, 0, "A", 5);
        polygon({k + 3, k + 4, k + 5}, 5, 0, "D");
    };
    pair(1);
    condition_box(GX1, Y_A(21) - SIZE, "1");
    figure_steps(kTopTicks);
    pair(11);
    condition_box(GX1, Y_A(11) - SIZE, "2");
    figure_steps(kMiddleMarks);
    pair(21);
    condition_box(GX1, Y_A(1) + 12, "3");
    figure_steps(kBottomMarks);
}

}  // namespace lessons
