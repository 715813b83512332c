// Section 4, items 1 and 2: the angle sums of polygons with exercise 9, and
// the answers of exercise 10 beside a quadrilateral and a pentagon with
// their exterior angles.
#include <cmath>

#include "lessons/cadrisk/triangles.h"

namespace lessons {

namespace {

// The labels (1), (2) stand at XI0, 54 left of the text column.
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

// The figures of exercise 10: a point of the base line (not a corner), the
// vertices 1 to n, and each side produced one cell beyond the vertex it
// leads to when the polygon is walked 1, 2, ..., n (the quadrilateral's side
// 3-2 beyond vertex 2 and side 2-1 beyond vertex 1).
namespace {
namespace quadrilateral {
constexpr float kOnBase = 0, kV1 = 1, kV2 = 2, kV3 = 3, kV4 = 4;
constexpr float kSideFrom4 = 5;  // a point of side 4-1, until kBeyond2 takes its slot
constexpr float kBeyond2 = 5, kBeyond3 = 6, kBeyond4 = 7, kBeyond1 = 8;
}  // namespace quadrilateral

namespace pentagon {
constexpr float kOnBase = 0, kV1 = 1, kV2 = 2, kV3 = 3, kV4 = 4, kV5 = 5;
constexpr float kBeyond2 = 6, kBeyond3 = 7, kBeyond4 = 8, kBeyond5 = 9, kBeyond1 = 10, kOnSide51 = 11;
}  // namespace pentagon
}  // namespace

// The quadrilateral with its sides produced and the exterior angles 78, 60
// and 122 degrees given, x at vertex 2.
void CadriskTriangles::DRAW_QUESTION10_FIRST_POLYGON() {
    using namespace quadrilateral;
    grid_origin(680, 50, 9, 6, 40);
    grid_points({{kOnBase, 2, 1}, {kV2, 8, 1}});
    move_point_rad(kV3, kV2, 4 * SIZE, 100 * PI / 180);
    move_point_rad(kV4, kV3, 3 * SIZE, 178 * PI / 180);
    move_point_rad(kSideFrom4, kV4, 3 * SIZE, 238 * PI / 180);
    intersect(kV1, kOnBase, kV2, kV4, kSideFrom4);
    move_point_rad(kBeyond2, kV2, 1 * SIZE, 100 * PI / 180 + PI);
    move_point_rad(kBeyond3, kV2, 5 * SIZE, 100 * PI / 180);
    move_point_rad(kBeyond4, kV3, 4 * SIZE, 178 * PI / 180);
    X_A(kBeyond1) = X_A(kV1) - SIZE;
    Y_A(kBeyond1) = Y_A(kV1);
    segment(kBeyond1, kV2, 0);
    segment(kBeyond2, kBeyond3, 0);
    segment(kV3, kBeyond4, 0);
    segment(kV1, kV4, 0);
    angle_mark(kV3, kBeyond3, kBeyond4, 1, 40, 3, 0, 3, "78%");
    angle_mark(kV4, kBeyond4, kV1, 1, 40, 3, 0, 3, "60%");
    angle_mark(kV1, kV4, kBeyond1, 1, 40, 3, 0, 3, "122%");
    angle_mark(kV2, kBeyond1, kBeyond2, 1, 40, 5, 0, 5, "x");
}

// The pentagon, every side produced one cell, four exterior angles given and
// the interior angle x at vertex 2.
void CadriskTriangles::DRAW_QUESTION10_SECOND_POLYGON() {
    using namespace pentagon;
    grid_origin(GX1, GY2 + 70, 9, 6, 40);
    grid_points({{kOnBase, 2, 1}, {kV2, 7, 1}});
    R1 = 3.5f;
    R2 = 4.5f;
    R3 = 4;
    move_point_rad(kV3, kV2, R1 * SIZE, 70 * PI / 180);
    move_point_rad(kV4, kV3, R2 * SIZE, 150 * PI / 180);
    move_point_rad(kV5, kV4, R3 * SIZE, 230 * PI / 180);
    move_point_rad(kOnSide51, kV5, 3 * SIZE, 290 * PI / 180);
    intersect(kV1, kOnBase, kV2, kOnSide51, kV5);
    X_A(kBeyond2) = X_A(kV2) + SIZE;
    Y_A(kBeyond2) = Y_A(kV2);
    move_point_rad(kBeyond3, kV2, (R1 + 1) * SIZE, 70 * PI / 180);
    move_point_rad(kBeyond4, kV3, (R2 + 1) * SIZE, 150 * PI / 180);
    move_point_rad(kBeyond5, kV4, (R3 + 1) * SIZE, 230 * PI / 180);
    direction(kV1, kV5);
    move_point_rad(kBeyond1, kV1, SIZE, HHP + PI);
    segment(kV1, kBeyond2, 0);
    segment(kV2, kBeyond3, 0);
    segment(kV3, kBeyond4, 0);
    segment(kV4, kBeyond5, 0);
    segment(kV5, kBeyond1, 0);
    angle_mark(kV1, kBeyond1, kBeyond2, 1, 40, 3, 0, 3, "70%");
    angle_mark(kV3, kBeyond3, kBeyond4, 1, 40, 3, 0, 3, "80%");
    angle_mark(kV4, kBeyond4, kBeyond5, 1, 40, 3, 0, 3, "80%");
    angle_mark(kV5, kBeyond5, kBeyond1, 1, 40, 3, 0, 3, "60%");
    angle_mark(kV2, kV3, kV1, 1, 40, 5, 0, 5, "x");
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
    using namespace pentagon;
    angle_mark(kV2, kBeyond2, kBeyond3, 0, 40, 5, 0, 3, "");
    WAIT_ANY_KEY();
    text_on_new_line(50, 0, "360%-80%-80%-60%-70%=");
    text_on_same_line(0, 3, "70%");
    angle_mark(kV2, kBeyond2, kBeyond3, 0, 40, 3, 0, 3, "70%");
    WAIT_ANY_KEY();
    text_on_new_line(50, 0, "内角と外角の和は180% だから ");
    WAIT_ANY_KEY();
    text_on_new_line(50, 0, "∠x=180%-70%=");
    text_on_same_line(0, 5, "110%");
}

}  // namespace lessons
