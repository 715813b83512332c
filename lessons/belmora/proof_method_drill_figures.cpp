// The three figures of the drills, on the right half of the screen.  Every
// figure leaves its lettered points at the same indices: 1 A, 2 B, 3 C, 4 D,
// 5 E.
#include <cmath>
#include <vector>

#include "lessons/belmora/belmora.h"

namespace lessons {

namespace {
constexpr float kA = 1, kB = 2, kC = 3, kD = 4, kE = 5;
}  // namespace

void Belmora::DRAW_DRILL_FIGURE() {
    auto grid_point = [this](float k, float u, float v) {
        X_A(k) = GX0 + SIZE * u;
        Y_A(k) = GY0 - SIZE * v;
    };
    // From point `from`, `cells` cells in the direction `degrees`.
    auto step_from = [this](float k, float from, float cells, float degrees) {
        X_A(k) = X_A(from) + cells * SIZE * std::cos(degrees * PI / 180);
        Y_A(k) = Y_A(from) - cells * SIZE * std::sin(degrees * PI / 180);
    };
    // Where the line p1-p2 meets the line q1-q2.
    auto crossing = [this](float k, float p1, float p2, float q1, float q2) {
        AX = X_A(p1);
        AY = Y_A(p1);
        BX = X_A(p2);
        BY = Y_A(p2);
        CX = X_A(q1);
        CY = Y_A(q1);
        DX = X_A(q2);
        DY = Y_A(q2);
        INTERSECT_LINES();
        X_A(k) = AX2;
        Y_A(k) = AY2;
    };
    auto letter = [this](float k, float dx, float dy, const char* name) { label(X_A(k) + dx, Y_A(k) + dy, name); };
    auto outline = [this](std::initializer_list<float> ks) {
        std::vector<pf::Point> pts;
        for (float k : ks) pts.push_back({X_A(k), Y_A(k)});
        PF_CONNECT(pts, 0);
    };

    frame(800, 80, 11, 11, 40);
    switch (pf::to_int_saturated(T_A(1))) {
    case 1:  // the kite ABCD with its diagonal AC
        grid_point(kA, 5, 9);
        grid_point(kB, 5 - 4, 9 - 2.5f);
        grid_point(kC, 5, 9 - 7);
        grid_point(kD, 5 + 4, 9 - 2.5f);
        letter(kA, -14, -50, "A");
        letter(kC, -14, 8, "C");
        letter(kB, -40, -25, "B");
        letter(kD, 10, -25, "D");
        outline({kA, kB, kC, kD, kA});
        line_between(kA, kC);
        break;
    case 2:  // AD and BC crossing at E
        grid_point(kA, 1, 9);
        grid_point(kB, 1 + 1, 9 - 8);
        grid_point(kC, 1 + 8, 9);
        grid_point(kD, 9 - 1, 1);
        crossing(kE, kA, kD, kB, kC);
        letter(kA, -14, -50, "A");
        letter(kC, -14, -50, "C");
        letter(kB, -40, -25, "B");
        letter(kD, 10, -25, "D");
        letter(kE, -14, -60, "E");
        outline({kA, kB, kC, kD, kA});
        break;
    default:  // ABC and ADE with the common vertex A, C on AD and E on AB
        grid_point(kD, 1, 3);
        grid_point(kA, 10, 3);
        step_from(kB, kA, 9, 130);
        step_from(11, kB, 6, 275);
        crossing(kC, kB, 11, kA, kD);
        step_from(10, kD, 6, 35);
        crossing(kE, kD, 10, kA, kB);
        outline({kA, kB, kC, kA});
        outline({kA, kE, kD, kA});
        letter(kA, 10, -25, "A");
        letter(kB, -40, -25, "B");
        letter(kC, -14, 0, "C");
        letter(kD, -40, -25, "D");
        letter(kE, 10, -25, "E");
        break;
    }
}

}  // namespace lessons
