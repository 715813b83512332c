// The triangle that section 3 draws five times, the erasing box and the
// heading most items start their text with.
#include <cmath>

#include "lessons/cadrisk/triangles.h"

namespace lessons {

void CadriskTriangles::heading(const char* text) {
    XI1 = 38;
    YI1 = 30;
    PF_SET_DRAW_WIDTH(5);
    put_text(XI1, YI1, 3, text);
}

void CadriskTriangles::erase_box(float x1, float y1, float x2, float y2) {
    PF_LINE(x1, y1, 0, x2, y2, 15, 2, 15, 7);
}

void CadriskTriangles::place_triangle(float ggx, float ggy, float yoko, float size) {
    grid_origin(ggx, ggy, yoko, 10, size);
    PF_SET_DRAW_WIDTH(5);
    X_A(0) = GX0 + SIZE * 5;
    Y_A(0) = GY0 - SIZE * 5;
    R1 = SIZE * 5;
    R_A(1) = 70 * PI / 180;
    R_A(2) = 210 * PI / 180;
    R_A(3) = 330 * PI / 180;
    for (II = 1; II <= 3; II = II + 1) move_point_rad(II, 0, R1, R_A(II));
    // Side i runs from vertex i to the next, side 3 from C back to A.
    for (II = 1; II <= 3; II = II + 1) {
        N = II == 3 ? 1 : II + 1;
        X_A(II + 3) = (X_A(II) + X_A(N)) / 2;
        Y_A(II + 3) = (Y_A(II) + Y_A(N)) / 2;
    }
}

// Point k: point 4 turned half a turn about point `centre`.
void CadriskTriangles::half_turn_of_point4(float k, float centre) {
    X_A(k) = 2 * X_A(centre) - X_A(4);
    Y_A(k) = 2 * Y_A(centre) - Y_A(4);
}

void CadriskTriangles::draw_turned_triangle(float ggx, const char* a, const char* b, const char* c) {
    place_triangle(ggx, 120, 10, 40);
    // D and E: point 4 turned half a turn about the midpoints of CA and BC,
    // on the line through C parallel to AB.
    half_turn_of_point4(7, 6);
    half_turn_of_point4(8, 5);
    segment(1, 2, 0);
    segment(2, 3, 0);
    segment(3, 1, 0);
    triangle_letters();
    triangle_sectors(a, b, c);
}

void CadriskTriangles::triangle_sector(float vertex, float ray1, float ray2, float fill, const char* text) {
    angle_mark(vertex, ray1, ray2, 0, 50, 3, 0, fill, text);
}

void CadriskTriangles::triangle_sectors(const char* a, const char* b, const char* c) {
    triangle_sector(1, 2, 3, 3, a);
    triangle_sector(2, 3, 1, 5, b);
    triangle_sector(3, 1, 2, 7, c);
}

void CadriskTriangles::triangle_letters() {
    label(1, -14, -48, "A");
    label(2, -27, 4, "B");
    label(3, 0, 4, "C");
}

void CadriskTriangles::letter_d_above(float point) { label(point, -14, -48, "D"); }

void CadriskTriangles::letter_e_below(float point) { label(point, -27, 4, "E"); }

}  // namespace lessons
