// Section 3, item 1: the corners at A and B cut off and turned half a turn
// about the midpoints of CA and BC fit against C, so the alternate angles
// are equal and AB is parallel to DE.
#include "lessons/cadrisk/triangles.h"

namespace lessons {

// A corner cut off along the line through point 4 and a midpoint, and the
// same corner turned half a turn about that midpoint against C: its far
// corner, moved to `moved`, gets a letter, and its angle is marked at C.
struct CadriskTriangles::TurnedCorner {
    float vertex, midpoint, ray1, ray2, fill;
    float moved, dx, dy;
    const char* letter;
    float at_c1, at_c2;
};

namespace {

constexpr CadriskTriangles::TurnedCorner kCornerA = {1, 6, 2, 3, 3, 7, -14, -48, "D", 7, 6};
constexpr CadriskTriangles::TurnedCorner kCornerB = {2, 5, 3, 1, 5, 8, -27, 4, "E", 5, 8};

}  // namespace

void CadriskTriangles::turn_corner(const TurnedCorner& c) {
    dotted_arc(4, c.vertex, -1, 0, 5, 0);
    dotted_arc(c.midpoint, c.vertex, -1, 0, 5, 0);
    triangle_sector(c.vertex, c.ray1, c.ray2, c.fill, "");
    label(c.moved, c.dx, c.dy, c.letter);
    segment(4, c.moved, 0);
    segment(c.moved, 3, 0);
    triangle_sector(3, c.at_c1, c.at_c2, c.fill, "");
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

    // The corner at A: everything above the line through points 4 and 6
    // goes, and comes back turned about point 6 as the corner at C.
    erase_box(GX1 - 50, GY1 - 50, GX2, Y_A(6));
    label(1, -14, -48, "A");
    turn_corner(kCornerA);
    WAIT_ANY_KEY();

    // The corner at B, turned about point 5.
    segment(2, 5, 15);
    erase_box(GX1 - 50, Y_A(6), X_A(4), GY2);
    label(2, -27, 4, "B");
    turn_corner(kCornerB);
    WAIT_ANY_KEY();

    text_on_new_line(100, 3, "<解答>");
    text_on_new_line(60, 0, "錯角が等しいから");
    text_on_new_line(60, 5, "  AB∥DE");
    parallel_heads(1, 2, 6, 4, 1, 24, 5);
    parallel_heads(7, 8, 8, 4, 1, 24, 5);
}

}  // namespace lessons
