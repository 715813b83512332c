// The ruler-and-compass construction of the bisector of angle XOY, and the
// figure it leaves, which the proof lessons redraw with the same letters.
#include <cmath>

#include "lessons/belmora/belmora.h"

namespace lessons {

using namespace bisector_points;

// O at grid point (1, 1) of the frame; A, B on the arms at 5 cells, C on the
// bisector at 7 cells, the arms 8 cells and the bisector 9 cells long.  C is
// placed first, so the arcs about A and B meet exactly there.
void Belmora::place_bisector_points() {
    X_A(kO) = GX0 + SIZE * 1;
    Y_A(kO) = GY0 - SIZE * 1;
    R1 = 5 * SIZE;
    R2 = 8 * SIZE;
    R3 = 7 * SIZE;
    R4 = 9 * SIZE;
    DHA = 60 * PI / 180;
    DHB = 0 * PI / 180;
    DHC = 30 * PI / 180;
    const float radius[] = {R1, R1, R3, R2, R2, R4};
    const float direction[] = {DHA, DHB, DHC, DHA, DHB, DHC};
    for (int k = 1; k <= 6; ++k) {
        X_A(k) = X_A(kO) + radius[k - 1] * std::cos(direction[k - 1]);
        Y_A(k) = Y_A(kO) - radius[k - 1] * std::sin(direction[k - 1]);
    }
}

// Rays OX and OY with the letters X, Y and O.
void Belmora::arms_with_labels() {
    segment(kX, kO);
    segment(kY, kO);
    label(kX, -60, 0, "X");
    label(kY, -30, 8, "Y");
    label(kO, -30, -8, "O");
}

void Belmora::label_a_and_b() {
    label(kA, -60, 0, "A");
    label(kB, -30, 8, "B");
}

void Belmora::BISECTOR_CONSTRUCTION() {
    clear_screen();
    PF_SET_DRAW_WIDTH(5);
    XI1 = 32;
    YI1 = 18;
    CCC1 = 3;
    X = XI1;
    Y = YI1;
    AA_S = " ∠XOYの二等分線を作図しなさい。";
    SHOW_TEXT();
    grid_origin(XI1 + 288, YI1 + 108, 12, 8, 48);
    place_bisector_points();
    arms_with_labels();
    WAIT_ANY_KEY();

    dot(kO, 7, 7);
    angle_rays(kO, kB, kA, -1);
    PF_CIRCLE(X_A(kO), Y_A(kO), R1, 3, HH1 - 0.04f, 0.04f);
    WAIT_ANY_KEY();

    label_a_and_b();
    WAIT_ANY_KEY();

    dot(kA, 7, 7);
    R = point_distance(kA, kC);
    angle_rays(kA, kB, kC, 1);
    PF_CIRCLE(X_A(kA), Y_A(kA), R, 3, HH2 - 0.03f, HH2 + 0.04f);
    WAIT_ANY_KEY();

    dot(kB, 7, 7);
    R = point_distance(kB, kC);
    angle_rays(kB, kA, kC, 1);
    PF_CIRCLE(X_A(kB), Y_A(kB), R, 3, HH2 - 0.04f, HH2 + 0.04f);
    WAIT_ANY_KEY();

    label(kC, 8, 8, "C");
    WAIT_ANY_KEY();

    segment(kBisectorEnd, kO);
}

// The finished construction on a frame with its top-left corner at
// (ggx, ggy), arcs in colour 0 and without the compass dots.
void Belmora::bisector_figure_at(float ggx, float ggy) {
    PF_SET_DRAW_WIDTH(5);
    grid_origin(ggx, ggy, 10, 8, 50);
    place_bisector_points();
    arms_with_labels();
    angle_rays(kO, kB, kA, -1);
    PF_CIRCLE(X_A(kO), Y_A(kO), R1, 0, HH1 - 0.04f, 0.04f);
    label_a_and_b();
    R = point_distance(kA, kC);
    angle_rays(kA, kB, kC, 1);
    PF_CIRCLE(X_A(kA), Y_A(kA), R, 0, HH2 - 0.03f, HH2 + 0.04f);
    R = point_distance(kB, kC);
    angle_rays(kB, kA, kC, 1);
    PF_CIRCLE(X_A(kB), Y_A(kB), R, 0, HH2 - 0.04f, HH2 + 0.04f);
    label(kC, 8, 8, "C");
    segment(kBisectorEnd, kO);
}

void Belmora::DRAW_BISECTOR_FIGURE() { bisector_figure_at(722, 150); }

// Laid out from the lesson's text cursor.
void Belmora::DRAW_HYPOTHESIS_FIGURE() { bisector_figure_at(XI1 + 722, YI1 + 108); }

}  // namespace lessons
