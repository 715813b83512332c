// Section 4, items 1 and 2: the angle sums of polygons with exercise 9, and
// the answers of exercise 10 beside a quadrilateral and a pentagon with
// their exterior angles.
#include <cmath>

#include "lessons/cadrisk/triangles.h"

namespace lessons {

namespace {

// The part labels stand at XI0, 54 left of the text column.
constexpr float kToLabels = -54;

constexpr Piece kPolygonAngleSums[] = {
    block(94, 30, 3, "<多角形の内角の和・外角の和>"),
    line(50, 5, "① n角形の内角の和は、180%*(n-2) である。"),
    line(50, 5, "② 多角形の外角の和は、360% である。").then_wait(),
    line(100, 7, "教科書P106 問9　をしなさい。").then_wait(),
    line(50, 3, "(1)", kToLabels),
    same(0, 0, "n=12 だから ").then_wait(),
    same(0, 0, "180%*(12-2)=").then_wait(),
    same(0, 0, "180%*10="),
    same(0, 5, "1800%").then_wait(),
    line(60, 3, "(2)", kToLabels),
    same(0, 0, "多角形の外角の和は 360% で、").then_wait(),
    line(50, 0, "正八角形の外角はすべて等しいから、").then_wait(),
    line(50, 0, "   360%/8="),
    same(0, 5, "45%").then_wait(),
    line(100, 7, "教科書P106 問10　をしなさい。"),
};

// 81 from the labels to the text column.
constexpr float kToLabels10 = -81;

constexpr Piece kQuestion10First[] = {
    line(60, 3, "(1)", kToLabels10).then_wait(),
    same(0, 0, "∠x+78%+60%+122%=360% "),
    line(50, 0, "だから").then_wait(),
    line(50, 0, " ∠x=360%-260%="),
    same(0, 5, "100%").then_wait(),
};

}  // namespace

void CadriskTriangles::POLYGON_ANGLE_SUMS() {
    clear_screen(1600);
    XI0 = 40;
    XI1 = XI0 + 54;
    YI1 = 30;
    PF_SET_DRAW_WIDTH(5);
    put_pieces(kPolygonAngleSums);
}

// The quadrilateral 1-2-3-4 with its sides produced and the exterior angles
// 78, 60 and 122 degrees given, x at vertex 2.
void CadriskTriangles::DRAW_QUESTION10_FIRST_POLYGON() {
    grid_origin(680, 50, 9, 6, 40);
    grid_points({{0, 2, 1}, {2, 8, 1}});
    move_point_rad(3, 2, 4 * SIZE, 100 * PI / 180);
    move_point_rad(4, 3, 3 * SIZE, 178 * PI / 180);
    move_point_rad(5, 4, 3 * SIZE, 238 * PI / 180);
    intersect(1, 0, 2, 4, 5);
    move_point_rad(5, 2, 1 * SIZE, 100 * PI / 180 + PI);
    move_point_rad(6, 2, 5 * SIZE, 100 * PI / 180);
    move_point_rad(7, 3, 4 * SIZE, 178 * PI / 180);
    X_A(8) = X_A(1) - SIZE;
    Y_A(8) = Y_A(1);
    segment(8, 2, 0);
    segment(5, 6, 0);
    segment(3, 7, 0);
    segment(1, 4, 0);
    angle_mark(3, 6, 7, 1, 40, 3, 0, 3, "78%");
    angle_mark(4, 7, 1, 1, 40, 3, 0, 3, "60%");
    angle_mark(1, 4, 8, 1, 40, 3, 0, 3, "122%");
    angle_mark(2, 8, 5, 1, 40, 5, 0, 5, "x");
}

// The pentagon 1-2-3-4-5, every side produced one cell, four exterior angles
// given and the interior angle x at vertex 2.
void CadriskTriangles::DRAW_QUESTION10_SECOND_POLYGON() {
    grid_origin(GX1, GY2 + 70, 9, 6, 40);
    grid_points({{0, 2, 1}, {2, 7, 1}});
    R1 = 3.5f;
    R2 = 4.5f;
    R3 = 4;
    move_point_rad(3, 2, R1 * SIZE, 70 * PI / 180);
    move_point_rad(4, 3, R2 * SIZE, 150 * PI / 180);
    move_point_rad(5, 4, R3 * SIZE, 230 * PI / 180);
    move_point_rad(11, 5, 3 * SIZE, 290 * PI / 180);
    intersect(1, 0, 2, 11, 5);
    X_A(6) = X_A(2) + SIZE;
    Y_A(6) = Y_A(2);
    move_point_rad(7, 2, (R1 + 1) * SIZE, 70 * PI / 180);
    move_point_rad(8, 3, (R2 + 1) * SIZE, 150 * PI / 180);
    move_point_rad(9, 4, (R3 + 1) * SIZE, 230 * PI / 180);
    ZX0 = X_A(1);
    ZY0 = Y_A(1);
    ZX1 = X_A(5);
    ZY1 = Y_A(5);
    DIRECTION_ANGLE();
    move_point_rad(10, 1, SIZE, HHP + PI);
    segment(1, 6, 0);
    segment(2, 7, 0);
    segment(3, 8, 0);
    segment(4, 9, 0);
    segment(5, 10, 0);
    angle_mark(1, 10, 6, 1, 40, 3, 0, 3, "70%");
    angle_mark(3, 7, 8, 1, 40, 3, 0, 3, "80%");
    angle_mark(4, 8, 9, 1, 40, 3, 0, 3, "80%");
    angle_mark(5, 9, 10, 1, 40, 3, 0, 3, "60%");
    angle_mark(2, 3, 1, 1, 40, 5, 0, 5, "x");
}

void CadriskTriangles::QUESTION10_ANSWER() {
    clear_screen(1600);
    XI0 = 40;
    XI1 = XI0 + 81;
    YI1 = 30;
    PF_SET_DRAW_WIDTH(5);
    put_text(XI1, YI1, 3, "<問10解答>");
    WAIT_ANY_KEY();
    DRAW_QUESTION10_FIRST_POLYGON();
    put_pieces(kQuestion10First);

    DRAW_QUESTION10_SECOND_POLYGON();
    put_text(XI0, GY1, 3, "(2)");
    WAIT_ANY_KEY();
    text_on_same_line(0, 0, "∠xの外角は、");
    // The exterior angle at vertex 2, first without its size.
    angle_mark(2, 6, 7, 0, 40, 5, 0, 3, "");
    WAIT_ANY_KEY();
    text_on_new_line(50, 0, "360%-80%-80%-60%-70%=");
    text_on_same_line(0, 3, "70%");
    angle_mark(2, 6, 7, 0, 40, 3, 0, 3, "70%");
    WAIT_ANY_KEY();
    text_on_new_line(50, 0, "内角と外角の和は180% だから ");
    WAIT_ANY_KEY();
    text_on_new_line(50, 0, "∠x=180%-70%=");
    text_on_same_line(0, 5, "110%");
}

}  // namespace lessons
