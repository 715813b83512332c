// The triangle that section 3 draws five times, the erasing box and the
// heading most items start their text with.
#include <cmath>

#include "lessons/cadrisk/triangles.h"

namespace lessons {

void CadriskTriangles::text_margin() {
    XI1 = 38;
    YI1 = 30;
    PF_SET_DRAW_WIDTH(5);
}

void CadriskTriangles::heading(const char* text) {
    text_margin();
    put_text(XI1, YI1, 3, text);
}

void CadriskTriangles::erase_box(float x1, float y1, float x2, float y2) {
    PF_LINE(x1, y1, 0, x2, y2, 15, 2, 15, 7);
}

using namespace triangle_points;

void CadriskTriangles::triangle_vertices(float first, float ggx, float ggy, float yoko, float size) {
    grid_origin(ggx, ggy, yoko, 10, size);
    PF_SET_DRAW_WIDTH(5);
    X_A(kO) = GX0 + SIZE * 5;
    Y_A(kO) = GY0 - SIZE * 5;
    R1 = SIZE * 5;
    R_A(1) = 70 * PI / 180;
    R_A(2) = 210 * PI / 180;
    R_A(3) = 330 * PI / 180;
    for (II = 1; II <= 3; II = II + 1) move_point_rad(first - 1 + II, kO, R1, R_A(II));
}

void CadriskTriangles::place_triangle(float ggx, float ggy, float yoko, float size) {
    // The vertices A, B, C are the slots 1 to 3, the midpoints of their
    // sides 4 to 6: side i runs from vertex i to the next, side 3 from C
    // back to A.
    triangle_vertices(kA, ggx, ggy, yoko, size);
    for (II = 1; II <= 3; II = II + 1) {
        N = II == 3 ? 1 : II + 1;
        X_A(kMidAB - 1 + II) = (X_A(kA - 1 + II) + X_A(kA - 1 + N)) / 2;
        Y_A(kMidAB - 1 + II) = (Y_A(kA - 1 + II) + Y_A(kA - 1 + N)) / 2;
    }
}

void CadriskTriangles::half_turn_of_mid_ab(float slot, float centre) {
    X_A(slot) = 2 * X_A(centre) - X_A(kMidAB);
    Y_A(slot) = 2 * Y_A(centre) - Y_A(kMidAB);
}

void CadriskTriangles::draw_turned_triangle(float ggx, const char* a, const char* b, const char* c) {
    place_triangle(ggx, 120, 10, 40);
    // D and E: the midpoint of AB turned about the midpoints of CA and BC,
    // on the line through C parallel to AB.
    half_turn_of_mid_ab(kD, kMidCA);
    half_turn_of_mid_ab(kE, kMidBC);
    segment(kA, kB, 0);
    segment(kB, kC, 0);
    segment(kC, kA, 0);
    triangle_letters();
    triangle_sectors(a, b, c);
}

void CadriskTriangles::draw_extended_triangle(float ggx, float ggy) {
    place_triangle(ggx, ggy, 14, 35);
    // D: CD parallel to BA and half as long; E on BC extended, 4 cells
    // beyond C.
    half_turn_of_mid_ab(kD, kMidCA);
    X_A(kE) = X_A(kC) + SIZE * 4;
    Y_A(kE) = Y_A(kC);
    segment(kA, kB, 0);
    segment(kB, kE, 0);
    segment(kC, kA, 0);
}

void CadriskTriangles::triangle_sector(float vertex, float ray1, float ray2, float fill, const char* text) {
    angle_mark(vertex, ray1, ray2, 0, 50, 3, 0, fill, text);
}

void CadriskTriangles::triangle_sectors(const char* a, const char* b, const char* c) {
    triangle_sector(kA, kB, kC, 3, a);
    triangle_sector(kB, kC, kA, 5, b);
    triangle_sector(kC, kA, kB, 7, c);
}

void CadriskTriangles::triangle_letters() {
    label(kA, -14, -48, "A");
    label(kB, -27, 4, "B");
    label(kC, 0, 4, "C");
}

void CadriskTriangles::letter_d_above() { label(kD, -14, -48, "D"); }

void CadriskTriangles::letter_e_below() { label(kE, -27, 4, "E"); }

}  // namespace lessons
