// Section 2, item 1: parallel lines drawn by sliding one set square along
// another, with the 90 and the 45 degree corner; their corresponding angles.
#include <cmath>

#include "lessons/cadrisk/cadrisk.h"

namespace lessons {

// Point i at the centroid of the triangle apex, b1, b2: two thirds of the way
// from the apex to the midpoint of b1 b2 (kept in point 0).
void Cadrisk::centroid(float i, float apex, float b1, float b2) {
    X_A(0) = (X_A(b1) + X_A(b2)) / 2;
    Y_A(0) = (Y_A(b1) + Y_A(b2)) / 2;
    X_A(i) = (2 * X_A(0) + X_A(apex)) / 3;
    Y_A(i) = (2 * Y_A(0) + Y_A(apex)) / 3;
}

void Cadrisk::set_square(float p1, float p2, float p3, float hole) {
    outline({p1, p2, p3, p1}, 0, 1, 13);
    dot(hole, 16, 0, 15);
}

void Cadrisk::DRAW_PARALLEL_Q_FIRST_FIGURE() {
    grid_origin(40, 170, 10, 10, 40);
    grid_points({{1, 5, 1 + 5 * std::sqrt(3.0f)},
                 {2, 0, 1},
                 {3, 5, 1},
                 {5, 5, 8},
                 {6, 10, 8},
                 {7, 5, 5},
                 {8, 5, 0},
                 {9, 10, 5}});
    centroid(4, 3, 2, 1);
    centroid(10, 7, 8, 9);
    X_A(21) = X_A(5);
    Y_A(21) = Y_A(5);
    X_A(22) = X_A(7);
    Y_A(22) = Y_A(7);
    PF_SET_DRAW_WIDTH(5);
    set_square(1, 2, 3, 4);
    segment(5, 6, 3);
    set_square(7, 8, 9, 10);
    PF_LINE(X_A(7), Y_A(7) + 4, 0, X_A(9), Y_A(9) + 4, 0);
    segment(7, 9, 3);
}

// The guide edge 3-1 at 135 degrees, the drawn lines level.
void Cadrisk::DRAW_PARALLEL_Q_SECOND_FIGURE() {
    grid_origin(720, 100, 10, 10, 40);
    grid_points({{3, 8, 2}});
    R_A(1) = 135 * PI / 180;
    R_A(2) = 195 * PI / 180;
    X_A(1) = X_A(3) + 10 * SIZE * std::cos(R_A(1));
    Y_A(1) = Y_A(3) - 10 * SIZE * std::sin(R_A(1));
    X_A(2) = X_A(3) + 5 * SIZE * std::cos(R_A(2));
    Y_A(2) = Y_A(3) - 5 * SIZE * std::sin(R_A(2));
    X_A(5) = X_A(3) + 8 * SIZE * std::cos(R_A(1));
    Y_A(5) = Y_A(3) - 8 * SIZE * std::sin(R_A(1));
    X_A(6) = X_A(5) + 5 * SIZE * std::sqrt(2.0f);
    Y_A(6) = Y_A(5);
    X_A(7) = X_A(3) + 5 * SIZE * std::cos(R_A(1));
    Y_A(7) = Y_A(3) - 5 * SIZE * std::sin(R_A(1));
    X_A(8) = X_A(3);
    Y_A(8) = Y_A(3);
    X_A(9) = X_A(7) + 5 * SIZE * std::sqrt(2.0f);
    Y_A(9) = Y_A(7);
    centroid(4, 3, 2, 1);
    centroid(10, 7, 8, 9);
    PF_SET_DRAW_WIDTH(5);
    set_square(1, 2, 3, 4);
    segment(5, 6, 3);
    set_square(7, 8, 9, 10);
    PF_LINE(X_A(7) + 4, Y_A(7) + 4, 0, X_A(9) - 4, Y_A(9) + 4, 0);
    segment(7, 9, 3);
}

// The arrow does not move X: the conclusion stands 80 after its start.
void Cadrisk::implies(float colour, const char* conclusion) {
    PF_SYMBOL(XI2, YI1, fw::Str("⇒"), 5, 3, 0);
    XI2 = X + 80;
    text_on_same_line(0, colour, conclusion);
}

void Cadrisk::SET_SQUARE_QUESTION() {
    clear_screen();
    DRAW_PARALLEL_Q_FIRST_FIGURE();
    DRAW_PARALLEL_Q_SECOND_FIGURE();
    XI1 = 38;
    YI1 = 30;
    put_text(XI1, YI1, 3, "教科書P103 Qを調べてみよう。");
    put_text(38, 80, 0, "(1)90%を使って");
    put_text(720, 30, 0, "(2)45%を使って");
    WAIT_ANY_KEY();
    put_text(400, 100, 5, "<同位角は？>");
    WAIT_ANY_KEY();
    // The first drawing's points 5 and 7, kept before the second drawing
    // took points 0 to 10.
    show_text_at(X_A(21) + 10, Y_A(21) - 48, 5, "○");
    show_text_at(X_A(22) + 10, Y_A(22) - 48, 5, "○");
    WAIT_ANY_KEY();
    show_text_at(X_A(21) + 10, Y_A(21) + 10, 5, "△");
    show_text_at(X_A(22) + 10, Y_A(22) + 10, 5, "△");
    WAIT_ANY_KEY();
    constexpr Mark kUpper[] = {{5, 6, 1, 0, 50, 5, 3}, {7, 9, 1, 0, 50, 5, 3}};
    constexpr Mark kLower[] = {{5, 7, 6, 0, 50, 3, 3}, {7, 8, 9, 0, 50, 3, 3}};
    draw_marks(kUpper);
    WAIT_ANY_KEY();
    draw_marks(kLower);
    WAIT_ANY_KEY();
    XI1 = 360;
    YI1 = 480;
    put_text(XI1, YI1, 3, "同位角が等しい");
    implies(5, "2つの直線は平行");
    text_on_new_line(70, 3, "2つの直線が平行");
    implies(5, "同位角は等しい");
}

}  // namespace lessons
