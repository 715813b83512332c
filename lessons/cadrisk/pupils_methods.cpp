// Section 4, items 3 to 7: the pupils' ways to the angle x at a point P
// between two parallels, the fourth pupil's figure with P below both, and
// the arrowhead with line l moved.
#include "lessons/cadrisk/triangles.h"

namespace lessons {

namespace {

// Slot 0 holds the far end of a ray from a point, for the meeting points.
constexpr float kRayEnd = 0;

// P between l and m: the feet of the segments from P on m and on l (named
// B and A by the second pupil), the point of m where AP extended meets it
// (C), the ends of l, m and of the parallel n through P.
namespace between {
constexpr float kC = 1, kOnM = 2, kOnL = 3, kP = 4, kLLeft = 5, kLRight = 6, kMLeft = 7, kMRight = 8;
constexpr float kNLeft = 9, kNRight = 10;
}  // namespace between

// P below l and m: the segments from P up to l (70 degrees) and to m (30).
namespace below {
constexpr float kP = 1, kOnM = 2, kOnL = 3, kLLeft = 5, kLRight = 6, kNLeft = 7, kNRight = 8;
constexpr float kMLeft = 9, kMRight = 10;
}  // namespace below

// The arrowhead: where l meets m, the foot on m of the auxiliary line and
// of the 50-degree segment, the tip, the foot on l, the ends of m and of l.
namespace arrowhead {
constexpr float kLMeetsM = 1, kFootOnM = 2, kFoot50 = 3, kTip = 4, kFootOnL = 5, kMLeft = 6, kMRight = 7;
constexpr float kLLow = 8, kLHigh = 9;
}  // namespace arrowhead

}  // namespace

// The line n through P parallel to l, drawn from point `n_from` to `n_to`,
// and the alternate angles a and b at P that it makes with l and with m.
struct CadriskTriangles::ParallelThroughP {
    float n_from, n_to;
    float p, a_ray1, a_ray2, a_radius;
    float b_ray1, b_ray2, b_radius;
    const char* a_value;
    const char* a_label;
    const char* b_value;
    const char* b_label;
    const char* x_is;       // how x is made of a and b
    const char* x_formula;  // and its numbers
    const char* x_value;
};

namespace {

using ParallelThroughP = CadriskTriangles::ParallelThroughP;

// a from n (right of P) to the segment towards l, b from the segment towards
// m to n; below both lines b runs from n to the segment towards m.
constexpr ParallelThroughP kTamaoMethod = {
    .n_from = between::kNLeft, .n_to = between::kNRight,
    .p = between::kP, .a_ray1 = between::kNRight, .a_ray2 = between::kOnL, .a_radius = 70,
    .b_ray1 = between::kOnM, .b_ray2 = between::kNRight, .b_radius = 70,
    .a_value = "60%", .a_label = " =60%", .b_value = "50%", .b_label = " =50%",
    .x_is = "∠x=∠a+∠b だから", .x_formula = "∠x=60%+50%=", .x_value = "110%",
};
constexpr ParallelThroughP kKonjiMethod = {
    .n_from = below::kNLeft, .n_to = below::kNRight,
    .p = below::kP, .a_ray1 = below::kNRight, .a_ray2 = below::kOnL, .a_radius = 100,
    .b_ray1 = below::kNRight, .b_ray2 = below::kOnM, .b_radius = 50,
    .a_value = "70%", .a_label = " =70%", .b_value = "30%", .b_label = " =30%",
    .x_is = "∠x=∠a-∠b だから", .x_formula = "∠x=70%-30%=", .x_value = "40%",
};

}  // namespace

void CadriskTriangles::through_p_parallel_to_l(const ParallelThroughP& m) {
    text_on_new_line(50, 0, "点Pを通り直線lに平行な直線nをひき、");
    text_on_new_line(50, 0, "できる角を∠a,∠bとする。");
    segment(m.n_from, m.n_to, 7);
    show_text_at(X_A(m.n_from), Y_A(m.n_from) - 48, 7, "n");
    parallel_heads(m.n_from, m.n_to, 1, 7, 1, 24, 3);
    angle_mark(m.p, m.a_ray1, m.a_ray2, 1, m.a_radius, 3, 0, 3, "a");
    angle_mark(m.p, m.b_ray1, m.b_ray2, 1, m.b_radius, 0, 0, 0, "b");
    WAIT_ANY_KEY();

    text_on_new_line(50, 0, "l∥n で錯角は等しいから　∠a=");
    text_on_same_line(0, 3, m.a_value);
    angle_mark(m.p, m.a_ray1, m.a_ray2, 1, m.a_radius, 3, 0, 3, m.a_label);
    WAIT_ANY_KEY();

    text_on_new_line(50, 0, "l∥n,l∥m だから m∥n");
    text_on_new_line(50, 0, "錯角は等しいから　∠b=");
    text_on_same_line(0, 3, m.b_value);
    angle_mark(m.p, m.b_ray1, m.b_ray2, 1, m.b_radius, 0, 0, 0, m.b_label);
    WAIT_ANY_KEY();

    text_on_new_line(50, 0, m.x_is);
    text_on_new_line(50, 0, m.x_formula);
    text_on_same_line(0, 3, m.x_value);
}

void CadriskTriangles::DRAW_POINT_BETWEEN_PARALLELS_FIGURE() {
    using namespace between;
    grid_origin(760, 120, 10, 10, 40);
    grid_points({{kC, 2, 1}, {kOnM, 8, 1}, {kLLeft, 0, 9}, {kLRight, 10, 9}, {kMLeft, 0, 1}, {kMRight, 10, 1}});
    move_point(kRayEnd, kC, 5 * SIZE, 60);
    intersect(kOnL, kC, kRayEnd, kLLeft, kLRight);
    move_point(kRayEnd, kOnM, 5 * SIZE, 130);
    intersect(kP, kC, kOnL, kOnM, kRayEnd);
    X_A(kNLeft) = X_A(kLLeft);
    Y_A(kNLeft) = Y_A(kP);
    X_A(kNRight) = X_A(kLRight);
    Y_A(kNRight) = Y_A(kP);
    PF_SET_DRAW_WIDTH(5);
    segment(kLLeft, kLRight, 0);
    segment(kMLeft, kMRight, 0);
    segment(kOnL, kP, 0);
    segment(kOnM, kP, 0);
    label(kLLeft, 0, -48, "l");
    label(kMLeft, 0, -48, "m");
    label(kP, -30, -48, "P");
    angle_mark(kP, kOnM, kOnL, 0, 30, 3, 0, 3, "x");
    parallel_heads(kLLeft, kLRight, 1, 7, 1, 24, 3);
    parallel_heads(kMLeft, kMRight, 1, 7, 1, 24, 3);
}

// The given angles: at l between l and the segment down to P, at m between
// the segment up to P and m.
void CadriskTriangles::point_between_parallels(const char* at_l, const char* at_m) {
    using namespace between;
    angle_mark(kOnL, kLLeft, kP, 1, 50, 3, 0, 3, at_l);
    angle_mark(kOnM, kP, kC, 1, 50, 3, 0, 3, at_m);
}

void CadriskTriangles::PARALLEL_THROUGH_P_METHOD() {
    clear_screen(1600);
    DRAW_POINT_BETWEEN_PARALLELS_FIGURE();
    point_between_parallels("60%", "50%");
    heading("教科書P107 Q　をやってみよう。");
    WAIT_ANY_KEY();

    text_on_new_line(50, 3, "<たまおさんの求め方>");
    through_p_parallel_to_l(kTamaoMethod);
}

void CadriskTriangles::EXTEND_AP_METHOD() {
    clear_screen(1600);
    DRAW_POINT_BETWEEN_PARALLELS_FIGURE();
    point_between_parallels("60%", "50%");
    using namespace between;
    heading("<みぬえさんの求め方>");
    label(kOnL, -14, -48, "A");
    label(kOnM, -14, 4, "B");
    WAIT_ANY_KEY();

    text_on_new_line(50, 0, "APを延長し、mとの交点をCとする。");
    segment(kC, kP, 0);
    label(kC, -14, 4, "C");
    WAIT_ANY_KEY();

    text_on_new_line(50, 0, "l∥m で錯角は等しいから　∠ACB=");
    text_on_same_line(0, 3, "60%");
    angle_mark(kC, kOnM, kP, 1, 50, 3, 0, 3, "60%");
    WAIT_ANY_KEY();

    text_on_new_line(50, 0, "△PCBで、外角はそれととなりあわない");
    text_on_new_line(50, 0, "2つの内角の和に等しいから");
    text_on_new_line(50, 0, "∠x=");
    WAIT_ANY_KEY();
    text_on_same_line(0, 3, "60%+50%=110%");
}

// The drawing keeps its 60 and 50 degrees; only the labels change.
void CadriskTriangles::METHOD_VARIANT_PROBLEM() {
    clear_screen(1600);
    text_margin();
    DRAW_POINT_BETWEEN_PARALLELS_FIGURE();
    point_between_parallels("50%", "40%");
    put_text(XI1, YI1, 3, "<せりのさんの問題>");
    WAIT_ANY_KEY();
    text_on_new_line(50, 0, "たまおさんの求め方で");
    WAIT_ANY_KEY();
    text_on_new_line(50, 0, "∠x=50%+40%=");
    text_on_same_line(0, 5, "90%");
}

void CadriskTriangles::DRAW_SUBTRACTED_ANGLE_FIGURE() {
    using namespace below;
    grid_origin(760, 120, 10, 10, 40);
    grid_points({{kP, 2, 1}, {kLLeft, 0, 9}, {kLRight, 10, 9}, {kNLeft, 0, 1}, {kNRight, 10, 1}, {kMLeft, 0, 5},
                 {kMRight, 10, 5}});
    move_point(kRayEnd, kP, 5 * SIZE, 70);
    intersect(kOnL, kP, kRayEnd, kLLeft, kLRight);
    move_point(kRayEnd, kP, 5 * SIZE, 30);
    intersect(kOnM, kMLeft, kMRight, kP, kRayEnd);
    PF_SET_DRAW_WIDTH(5);
    segment(kLLeft, kLRight, 0);
    segment(kMLeft, kMRight, 0);
    segment(kP, kOnL, 0);
    segment(kP, kOnM, 0);
    label(kLLeft, 0, -48, "l");
    label(kMLeft, 0, -48, "m");
    angle_mark(kOnL, kLLeft, kP, 1, 50, 3, 0, 3, "70%");
    angle_mark(kOnM, kMLeft, kP, 1, 50, 3, 0, 3, "30%");
    label(kP, -14, 4, "P");
    angle_mark(kP, kOnM, kOnL, 0, 50, 3, 0, 3, "x");
    parallel_heads(kLLeft, kLRight, 1, 7, 1, 24, 3);
    parallel_heads(kMLeft, kMRight, 1, 7, 1, 24, 3);
}

void CadriskTriangles::SUBTRACTED_ANGLE_METHOD() {
    clear_screen(1600);
    DRAW_SUBTRACTED_ANGLE_FIGURE();
    heading("<こんじさんの問題>");
    WAIT_ANY_KEY();

    through_p_parallel_to_l(kKonjiMethod);
}

void CadriskTriangles::DRAW_ARROWHEAD_FIGURE() {
    using namespace arrowhead;
    grid_origin(760, 120, 8, 6, 60);
    grid_points({{kFootOnM, 4, 1}, {kFoot50, 7, 1}, {kMLeft, 0, 1}, {kMRight, 8, 1}, {kLLow, 0, 0}});
    move_point_rad(kLHigh, kLLow, 9 * SIZE, 40 * PI / 180);
    intersect(kLMeetsM, kLLow, kLHigh, kMLeft, kMRight);
    move_point(kRayEnd, kFootOnM, 5 * SIZE, 60);
    intersect(kFootOnL, kLLow, kLHigh, kFootOnM, kRayEnd);
    move_point(kRayEnd, kFoot50, 5 * SIZE, 130);
    intersect(kTip, kFootOnM, kFootOnL, kFoot50, kRayEnd);
    PF_SET_DRAW_WIDTH(5);
    segment(kLLow, kLHigh, 0);
    segment(kMLeft, kMRight, 0);
    segment(kFoot50, kTip, 0);
    segment(kTip, kFootOnL, 0);
    label(kLLow, 0, 4, "l");
    label(kMLeft, 0, -48, "m");
    angle_mark(kFootOnL, kLMeetsM, kFootOnM, 1, 80, 3, 0, 3, "20%");
    angle_mark(kLMeetsM, kMRight, kLHigh, 1, 50, 3, 0, 3, "40%");
    angle_mark(kFoot50, kTip, kFootOnM, 1, 50, 3, 0, 3, "50%");
    angle_mark(kTip, kFoot50, kFootOnL, 0, 30, 3, 0, 3, "x");
}

void CadriskTriangles::ARROWHEAD_PROBLEM() {
    clear_screen(1600);
    DRAW_ARROWHEAD_FIGURE();
    using namespace arrowhead;
    heading("<直線lの位置を変えた問題>");
    WAIT_ANY_KEY();

    text_on_new_line(50, 0, "図のような補助線をひき、できる角を∠yとする。");
    segment(kFootOnM, kTip, 7);
    // The arc of y in the colour of the auxiliary line; it uses no outline.
    angle_mark(kFootOnM, kFoot50, kTip, 1, 70, 7, CCC2, 7, "y", -16, -30);
    WAIT_ANY_KEY();

    text_on_new_line(60, 0, "三角形の外角はそれととなりあわない");
    text_on_new_line(50, 0, "2つの内角の和に等しいから");
    text_on_new_line(70, 0, "∠y=");
    WAIT_ANY_KEY();
    text_on_same_line(0, 3, "40%+20%=60%");
    angle_mark(kFootOnM, kFoot50, kTip, 1, 70, 7, CCC2, 7, " =60%", -16, -30);
    WAIT_ANY_KEY();
    text_on_new_line(70, 0, "∠x=");
    WAIT_ANY_KEY();
    text_on_same_line(0, 3, "60%+50%=");
    text_on_same_line(0, 5, "110%");
    WAIT_ANY_KEY();
    put_text(XI1, 540, 0, "教科書P110 基本の問題 をしなさい。");
}

}  // namespace lessons
