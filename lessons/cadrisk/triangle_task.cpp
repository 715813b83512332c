// Section 3, item 1: the corners at A and B cut off and turned half a turn
// about the midpoints of CA and BC fit against C, so the alternate angles
// are equal and AB is parallel to DE.
#include "lessons/cadrisk/triangles.h"

namespace lessons {

using namespace triangle_points;

// A corner cut off along the line through the midpoint of AB and the
// midpoint of its other side, and the same corner turned half a turn about
// that midpoint against C: the midpoint of AB moves to `moved`, which gets a
// letter, and the corner's angle is marked at C.
struct CadriskTriangles::TurnedCorner {
    float vertex, midpoint, ray1, ray2, fill;
    float moved, dx, dy;
    const char* letter;
    float at_c1, at_c2;
};

namespace {

constexpr CadriskTriangles::TurnedCorner kCornerA = {
    .vertex = kA, .midpoint = kMidCA, .ray1 = kB, .ray2 = kC, .fill = 3,
    .moved = kD, .dx = -14, .dy = -48, .letter = "D",
    .at_c1 = kD, .at_c2 = kMidCA,
};
constexpr CadriskTriangles::TurnedCorner kCornerB = {
    .vertex = kB, .midpoint = kMidBC, .ray1 = kC, .ray2 = kA, .fill = 5,
    .moved = kE, .dx = -27, .dy = 4, .letter = "E",
    .at_c1 = kMidBC, .at_c2 = kE,
};

}  // namespace

void CadriskTriangles::turn_corner(const TurnedCorner& c) {
    dotted_arc(kMidAB, c.vertex, -1, 0, 5, 0);
    dotted_arc(c.midpoint, c.vertex, -1, 0, 5, 0);
    triangle_sector(c.vertex, c.ray1, c.ray2, c.fill, "");
    label(c.moved, c.dx, c.dy, c.letter);
    segment(kMidAB, c.moved, 0);
    segment(c.moved, kC, 0);
    triangle_sector(kC, c.at_c1, c.at_c2, c.fill, "");
}

void CadriskTriangles::DRAW_TRIANGLE_TASK_FIGURE() { draw_turned_triangle(600, "", "", ""); }

void CadriskTriangles::TRIANGLE_TASK1() {
    clear_screen();
    DRAW_TRIANGLE_TASK_FIGURE();
    XI1 = 38;
    YI1 = 30;
    put_text(XI1, YI1, 3, "直線ABとDEは");
    text_on_new_line(50, 3, "どんな位置関係ですか。");
    WAIT_ANY_KEY();

    // The corner at A: everything above the line through the midpoints of
    // AB and CA goes, and comes back turned about the midpoint of CA.
    erase_box(GX1 - 50, GY1 - 50, GX2, Y_A(kMidCA));
    label(kA, -14, -48, "A");
    turn_corner(kCornerA);
    WAIT_ANY_KEY();

    // The corner at B, turned about the midpoint of BC.
    segment(kB, kMidBC, 15);
    erase_box(GX1 - 50, Y_A(kMidCA), X_A(kMidAB), GY2);
    label(kB, -27, 4, "B");
    turn_corner(kCornerB);
    WAIT_ANY_KEY();

    text_on_new_line(100, 3, "<解答>");
    text_on_new_line(60, 0, "錯角が等しいから");
    text_on_new_line(60, 5, "  AB∥DE");
    parallel_heads(kA, kB, 6, 4, 1, 24, 5);
    parallel_heads(kD, kE, 8, 4, 1, 24, 5);
}

}  // namespace lessons
