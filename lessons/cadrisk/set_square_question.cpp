// Section 2, item 1: parallel lines drawn by sliding one set square along
// another, with the 90 and the 45 degree corner; their corresponding angles.
#include <cmath>

#include "lessons/cadrisk/cadrisk.h"

namespace lessons {

namespace {

// Both drawings: the first set square (its guide edge from kGuideFoot up to
// kGuideTop) with its hole, the line drawn along its edge, and the second set
// square slid along the guide edge, its corner kOnGuide on it and the line
// being drawn from there to kLine2End.  Slot 0 is scratch.
constexpr float kMid = 0, kGuideTop = 1, kCorner1 = 2, kGuideFoot = 3, kHole1 = 4, kLine1Start = 5, kLine1End = 6,
                kOnGuide = 7, kCorner2 = 8, kLine2End = 9, kHole2 = 10;
// The first drawing's line start and corner on the guide, kept for the marks
// drawn on it after the second drawing has taken slots 0 to 10.
constexpr float kKeptLine1Start = 21, kKeptOnGuide = 22;

}  // namespace

// Point i at the centroid of the triangle apex, b1, b2: two thirds of the way
// from the apex to the midpoint of b1 b2.
void Cadrisk::centroid(float i, float apex, float b1, float b2) {
    X_A(kMid) = (X_A(b1) + X_A(b2)) / 2;
    Y_A(kMid) = (Y_A(b1) + Y_A(b2)) / 2;
    X_A(i) = (2 * X_A(kMid) + X_A(apex)) / 3;
    Y_A(i) = (2 * Y_A(kMid) + Y_A(apex)) / 3;
}

void Cadrisk::set_square(float p1, float p2, float p3, float hole) {
    outline({p1, p2, p3, p1}, 0, 1, 13);
    dot(hole, 16, 0, 15);
}

// The holes at the set squares' centroids; the edge of the second set square
// is drawn just under the line being drawn, `inset` in from both ends.
void Cadrisk::draw_set_squares(float inset) {
    centroid(kHole1, kGuideFoot, kCorner1, kGuideTop);
    centroid(kHole2, kOnGuide, kCorner2, kLine2End);
    PF_SET_DRAW_WIDTH(5);
    set_square(kGuideTop, kCorner1, kGuideFoot, kHole1);
    segment(kLine1Start, kLine1End, 3);
    set_square(kOnGuide, kCorner2, kLine2End, kHole2);
    PF_LINE(X_A(kOnGuide) + inset, Y_A(kOnGuide) + 4, 0, X_A(kLine2End) - inset, Y_A(kLine2End) + 4, 0);
    segment(kOnGuide, kLine2End, 3);
}

// With the 90 degree corner: the guide edge upright.
void Cadrisk::DRAW_PARALLEL_Q_FIRST_FIGURE() {
    grid_origin(40, 170, 10, 10, 40);
    grid_points({{kGuideTop, 5, 1 + 5 * std::sqrt(3.0f)},
                 {kCorner1, 0, 1},
                 {kGuideFoot, 5, 1},
                 {kLine1Start, 5, 8},
                 {kLine1End, 10, 8},
                 {kOnGuide, 5, 5},
                 {kCorner2, 5, 0},
                 {kLine2End, 10, 5}});
    X_A(kKeptLine1Start) = X_A(kLine1Start);
    Y_A(kKeptLine1Start) = Y_A(kLine1Start);
    X_A(kKeptOnGuide) = X_A(kOnGuide);
    Y_A(kKeptOnGuide) = Y_A(kOnGuide);
    draw_set_squares(0);
}

// With the 45 degree corner: the guide edge at 135 degrees, the drawn lines
// level.
void Cadrisk::DRAW_PARALLEL_Q_SECOND_FIGURE() {
    grid_origin(720, 100, 10, 10, 40);
    grid_points({{kGuideFoot, 8, 2}});
    R_A(1) = 135 * PI / 180;
    R_A(2) = 195 * PI / 180;
    move_point_rad(kGuideTop, kGuideFoot, 10 * SIZE, R_A(1));
    move_point_rad(kCorner1, kGuideFoot, 5 * SIZE, R_A(2));
    move_point_rad(kLine1Start, kGuideFoot, 8 * SIZE, R_A(1));
    set_point(kLine1End, X_A(kLine1Start) + 5 * SIZE * std::sqrt(2.0f), Y_A(kLine1Start));
    move_point_rad(kOnGuide, kGuideFoot, 5 * SIZE, R_A(1));
    set_point(kCorner2, X_A(kGuideFoot), Y_A(kGuideFoot));
    set_point(kLine2End, X_A(kOnGuide) + 5 * SIZE * std::sqrt(2.0f), Y_A(kOnGuide));
    draw_set_squares(4);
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
    for (float p : {kKeptLine1Start, kKeptOnGuide}) show_text_at(X_A(p) + 10, Y_A(p) - 48, 5, "○");
    WAIT_ANY_KEY();
    for (float p : {kKeptLine1Start, kKeptOnGuide}) show_text_at(X_A(p) + 10, Y_A(p) + 10, 5, "△");
    WAIT_ANY_KEY();
    // On the second drawing: the angles above the drawn lines, then below.
    constexpr Mark kUpper[] = {
        {.at = kLine1Start, .from = kLine1End, .to = kGuideTop, .arcs = 0, .radius = 50,
         .label_colour = 3, .colour = 5},
        {.at = kOnGuide, .from = kLine2End, .to = kGuideTop, .arcs = 0, .radius = 50,
         .label_colour = 3, .colour = 5},
    };
    constexpr Mark kLower[] = {
        {.at = kLine1Start, .from = kOnGuide, .to = kLine1End, .arcs = 0, .radius = 50, .label_colour = 3, .colour = 3},
        {.at = kOnGuide, .from = kCorner2, .to = kLine2End, .arcs = 0, .radius = 50, .label_colour = 3, .colour = 3},
    };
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
