// Section 4, items 3 to 7: the pupils' ways to the angle x at a point P
// between two parallels, the fourth pupil's figure with P below both, and
// the arrowhead with line l moved.
#include "lessons/cadrisk/triangles.h"

namespace lessons {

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

constexpr ParallelThroughP kTamaoMethod = {
    9, 10, 4, 10, 3, 70, 2, 10, 70, "60%", " =60%", "50%", " =50%", "∠x=∠a+∠b だから", "∠x=60%+50%=", "110%",
};
constexpr ParallelThroughP kKonjiMethod = {
    7, 8, 1, 8, 3, 100, 8, 2, 50, "70%", " =70%", "30%", " =30%", "∠x=∠a-∠b だから", "∠x=70%-30%=", "40%",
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
    grid_origin(760, 120, 10, 10, 40);
    grid_points({{1, 2, 1}, {2, 8, 1}, {5, 0, 9}, {6, 10, 9}, {7, 0, 1}, {8, 10, 1}});
    move_point(0, 1, 5 * SIZE, 60);
    intersect(3, 1, 0, 5, 6);
    move_point(0, 2, 5 * SIZE, 130);
    intersect(4, 1, 3, 2, 0);
    X_A(9) = X_A(5);
    Y_A(9) = Y_A(4);
    X_A(10) = X_A(6);
    Y_A(10) = Y_A(4);
    PF_SET_DRAW_WIDTH(5);
    segment(5, 6, 0);
    segment(7, 8, 0);
    segment(3, 4, 0);
    segment(2, 4, 0);
    label(5, 0, -48, "l");
    label(7, 0, -48, "m");
    label(4, -30, -48, "P");
    angle_mark(4, 2, 3, 0, 30, 3, 0, 3, "x");
    parallel_heads(5, 6, 1, 7, 1, 24, 3);
    parallel_heads(7, 8, 1, 7, 1, 24, 3);
}

// The given angles: at l between l and the segment down to P, at m between
// the segment up to P and m.
void CadriskTriangles::point_between_parallels(const char* at_l, const char* at_m) {
    angle_mark(3, 5, 4, 1, 50, 3, 0, 3, at_l);
    angle_mark(2, 4, 1, 1, 50, 3, 0, 3, at_m);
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
    heading("<みぬえさんの求め方>");
    label(3, -14, -48, "A");
    label(2, -14, 4, "B");
    WAIT_ANY_KEY();

    text_on_new_line(50, 0, "APを延長し、mとの交点をCとする。");
    segment(1, 4, 0);
    label(1, -14, 4, "C");
    WAIT_ANY_KEY();

    text_on_new_line(50, 0, "l∥m で錯角は等しいから　∠ACB=");
    text_on_same_line(0, 3, "60%");
    angle_mark(1, 2, 4, 1, 50, 3, 0, 3, "60%");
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
    XI1 = 38;
    YI1 = 30;
    PF_SET_DRAW_WIDTH(5);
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
    grid_origin(760, 120, 10, 10, 40);
    grid_points({{1, 2, 1}, {5, 0, 9}, {6, 10, 9}, {7, 0, 1}, {8, 10, 1}, {9, 0, 5}, {10, 10, 5}});
    move_point(0, 1, 5 * SIZE, 70);
    intersect(3, 1, 0, 5, 6);
    move_point(0, 1, 5 * SIZE, 30);
    intersect(2, 9, 10, 1, 0);
    PF_SET_DRAW_WIDTH(5);
    segment(5, 6, 0);
    segment(9, 10, 0);
    segment(1, 3, 0);
    segment(1, 2, 0);
    label(5, 0, -48, "l");
    label(9, 0, -48, "m");
    angle_mark(3, 5, 1, 1, 50, 3, 0, 3, "70%");
    angle_mark(2, 9, 1, 1, 50, 3, 0, 3, "30%");
    label(1, -14, 4, "P");
    angle_mark(1, 2, 3, 0, 50, 3, 0, 3, "x");
    parallel_heads(5, 6, 1, 7, 1, 24, 3);
    parallel_heads(9, 10, 1, 7, 1, 24, 3);
}

void CadriskTriangles::SUBTRACTED_ANGLE_METHOD() {
    clear_screen(1600);
    DRAW_SUBTRACTED_ANGLE_FIGURE();
    heading("<こんじさんの問題>");
    WAIT_ANY_KEY();

    through_p_parallel_to_l(kKonjiMethod);
}

void CadriskTriangles::DRAW_ARROWHEAD_FIGURE() {
    grid_origin(760, 120, 8, 6, 60);
    grid_points({{2, 4, 1}, {3, 7, 1}, {6, 0, 1}, {7, 8, 1}, {8, 0, 0}});
    move_point_rad(9, 8, 9 * SIZE, 40 * PI / 180);
    intersect(1, 8, 9, 6, 7);
    move_point(0, 2, 5 * SIZE, 60);
    intersect(5, 8, 9, 2, 0);
    move_point(0, 3, 5 * SIZE, 130);
    intersect(4, 2, 5, 3, 0);
    PF_SET_DRAW_WIDTH(5);
    segment(8, 9, 0);
    segment(6, 7, 0);
    segment(3, 4, 0);
    segment(4, 5, 0);
    label(8, 0, 4, "l");
    label(6, 0, -48, "m");
    angle_mark(5, 1, 2, 1, 80, 3, 0, 3, "20%");
    angle_mark(1, 7, 9, 1, 50, 3, 0, 3, "40%");
    angle_mark(3, 4, 2, 1, 50, 3, 0, 3, "50%");
    angle_mark(4, 3, 5, 0, 30, 3, 0, 3, "x");
}

void CadriskTriangles::ARROWHEAD_PROBLEM() {
    clear_screen(1600);
    DRAW_ARROWHEAD_FIGURE();
    heading("<直線lの位置を変えた問題>");
    WAIT_ANY_KEY();

    text_on_new_line(50, 0, "図のような補助線をひき、できる角を∠yとする。");
    segment(2, 4, 7);
    // The arc of y in the colour of the auxiliary line; it uses no outline.
    angle_mark(2, 3, 4, 1, 70, 7, CCC2, 7, "y", -16, -30);
    WAIT_ANY_KEY();

    text_on_new_line(60, 0, "三角形の外角はそれととなりあわない");
    text_on_new_line(50, 0, "2つの内角の和に等しいから");
    text_on_new_line(70, 0, "∠y=");
    WAIT_ANY_KEY();
    text_on_same_line(0, 3, "40%+20%=60%");
    angle_mark(2, 3, 4, 1, 70, 7, CCC2, 7, " =60%", -16, -30);
    WAIT_ANY_KEY();
    text_on_new_line(70, 0, "∠x=");
    WAIT_ANY_KEY();
    text_on_same_line(0, 3, "60%+50%=");
    text_on_same_line(0, 5, "110%");
    WAIT_ANY_KEY();
    put_text(XI1, 540, 0, "教科書P110 基本の問題 をしなさい。");
}

}  // namespace lessons
