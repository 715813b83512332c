// The three figures of the drills, on the right half of the screen.  Every
// figure leaves its lettered points at the same slots (drill_points).
#include "lessons/belmora/belmora.h"

namespace lessons {

using namespace drill_points;

namespace {
// Figure 3: the second points of the lines through B and D that meet AD in C
// and AB in E.
constexpr float kOnBC = 11, kOnDE = 10;
}  // namespace

void Belmora::DRAW_DRILL_FIGURE() {
    grid_origin(800, 80, 11, 11, 40);
    switch (pf::to_int_saturated(T_A(1))) {
    case 1:  // the kite ABCD with its diagonal AC
        grid_points({{kA, 5, 9}, {kB, 5 - 4, 9 - 2.5f}, {kC, 5, 9 - 7}, {kD, 5 + 4, 9 - 2.5f}});
        label(kA, -14, -50, "A");
        label(kC, -14, 8, "C");
        label(kB, -40, -25, "B");
        label(kD, 10, -25, "D");
        outline({kA, kB, kC, kD, kA}, 0);
        segment(kA, kC);
        break;
    case 2:  // AD and BC crossing at E
        grid_points({{kA, 1, 9}, {kB, 1 + 1, 9 - 8}, {kC, 1 + 8, 9}, {kD, 9 - 1, 1}});
        intersect(kE, kA, kD, kB, kC);
        label(kA, -14, -50, "A");
        label(kC, -14, -50, "C");
        label(kB, -40, -25, "B");
        label(kD, 10, -25, "D");
        label(kE, -14, -60, "E");
        outline({kA, kB, kC, kD, kA}, 0);
        break;
    default:  // ABC and ADE with the common vertex A, C on AD and E on AB
        grid_points({{kD, 1, 3}, {kA, 10, 3}});
        move_point(kB, kA, 9 * SIZE, 130);
        move_point(kOnBC, kB, 6 * SIZE, 275);
        intersect(kC, kB, kOnBC, kA, kD);
        move_point(kOnDE, kD, 6 * SIZE, 35);
        intersect(kE, kD, kOnDE, kA, kB);
        outline({kA, kB, kC, kA}, 0);
        outline({kA, kE, kD, kA}, 0);
        label(kA, 10, -25, "A");
        label(kB, -40, -25, "B");
        label(kC, -14, 0, "C");
        label(kD, -40, -25, "D");
        label(kE, 10, -25, "E");
        break;
    }
}

}  // namespace lessons
