// Section 3, item 1: the corners at A and B cut off and turned half a turn
// about the midpoints of CA and BC fit against C, so the alternate angles
// are equal and AB is parallel to DE.
#include "lessons/cadrisk/triangles.h"

namespace lessons {

void CadriskTriangles::DRAW_TRIANGLE_TASK_FIGURE() {
    place_triangle(600, 120, 10, 40);
    // D and E: point 4 turned half a turn about the midpoints of CA and BC.
    half_turn_of_point4(7, 6);
    half_turn_of_point4(8, 5);
    segment(1, 2, 0);
    segment(2, 3, 0);
    segment(3, 1, 0);
    triangle_letters();
    triangle_sectors("", "", "");
}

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
    dotted_arc(4, 1, -1, 0, 5, 0);
    dotted_arc(6, 1, -1, 0, 5, 0);
    triangle_sector(1, 2, 3, 3, "");
    letter_d_above(7);
    segment(4, 7, 0);
    segment(7, 3, 0);
    triangle_sector(3, 7, 6, 3, "");
    WAIT_ANY_KEY();

    // The corner at B, turned about point 5.
    segment(2, 5, 15);
    erase_box(GX1 - 50, Y_A(6), X_A(4), GY2);
    label(2, -27, 4, "B");
    dotted_arc(4, 2, -1, 0, 5, 0);
    dotted_arc(5, 2, -1, 0, 5, 0);
    triangle_sector(2, 3, 1, 5, "");
    letter_e_below(8);
    segment(4, 8, 0);
    segment(8, 3, 0);
    triangle_sector(3, 5, 8, 5, "");
    WAIT_ANY_KEY();

    text_on_new_line(100, 3, "<解答>");
    text_on_new_line(60, 0, "錯角が等しいから");
    text_on_new_line(60, 5, "  AB∥DE");
    parallel_heads(1, 2, 6, 4, 1, 24, 5);
    parallel_heads(7, 8, 8, 4, 1, 24, 5);
}

}  // namespace lessons
