// The figure vocabulary of sections 3 to 5: points from grid units, rays and
// meeting lines, segments, angle marks and parallel marks named by point
// number, and the triangle that section 3 draws five times.
#include <cmath>

#include "lessons/cadrisk/triangles.h"

namespace lessons {

void CadriskTriangles::invisible_frame(float ggx, float ggy, float yoko, float tate, float size) {
    GGX = ggx;
    GGY = ggy;
    YOKO = yoko;
    TATE = tate;
    SIZE = size;
    CCC2 = 15;
    DRAW_GRID();
}

void CadriskTriangles::grid_point(float k, float gx, float gy) {
    X_A(k) = gx;
    Y_A(k) = gy;
    X_A(k) = GX0 + SIZE * X_A(k);
    Y_A(k) = GY0 - SIZE * Y_A(k);
}

void CadriskTriangles::point_towards(float k, float from, float length, float radians) {
    X_A(k) = X_A(from) + length * std::cos(radians);
    Y_A(k) = Y_A(from) - length * std::sin(radians);
}

void CadriskTriangles::scratch_point(float from, float degrees, float length) {
    point_towards(0, from, length, degrees * PI / 180);
}

void CadriskTriangles::meeting_point(float k, float a, float b, float c, float d) {
    AX = X_A(a);
    AY = Y_A(a);
    BX = X_A(b);
    BY = Y_A(b);
    CX = X_A(c);
    CY = Y_A(c);
    DX = X_A(d);
    DY = Y_A(d);
    INTERSECT_LINES();
    X_A(k) = AX2;
    Y_A(k) = AY2;
}

void CadriskTriangles::segment(float from, float to, float colour) {
    A = from;
    B = to;
    PF_LINE(X_A(A), Y_A(A), 0, X_A(B), Y_A(B), colour);
}

// Flat on the segment: a half-ellipse of height 0 from the first point.
void CadriskTriangles::dotted_segment(float from, float to) {
    ZX0 = X_A(from);
    ZY0 = Y_A(from);
    ZX1 = X_A(to);
    ZY1 = Y_A(to);
    TAKASA = 0;
    HOUKOU = -1;
    HABA = 5;
    CCC2 = 0;
    AAA_S = fw::Str();
    DRAW_DOTTED_ARC();
}

void CadriskTriangles::angle_mark(float vertex, float ray1, float ray2, float honsu, float nagasa,
                                  float label_colour, float outline, float colour, const char* label, float dx,
                                  float dy) {
    A = vertex;
    B = ray1;
    C = ray2;
    ZX0 = X_A(A);
    ZY0 = Y_A(A);
    ZX1 = X_A(B);
    ZY1 = Y_A(B);
    ZX2 = X_A(C);
    ZY2 = Y_A(C);
    HONSU = honsu;
    NAGASA = nagasa;
    CCC1 = label_colour;
    if (outline >= 0) CCC2 = outline;
    CCC3 = colour;
    ITI = 1;
    AAA_S = label;
    AAAX = dx;
    AAAY = dy;
    DRAW_ANGLE_MARK();
}

// A and B are the point numbers until the ratio takes their place.
void CadriskTriangles::parallel_mark(float from, float to, float ra, float rb, float colour) {
    M = from;
    N = to;
    AX = X_A(M);
    AY = Y_A(M);
    BX = X_A(N);
    BY = Y_A(N);
    A = ra;
    B = rb;
    HONSU = 1;
    NAGASA = 24;
    CCC2 = colour;
    DRAW_TICK_MARKS();
}

void CadriskTriangles::erase_box(float x1, float y1, float x2, float y2) {
    PF_LINE(x1, y1, 0, x2, y2, 15, 2, 15, 7);
}

void CadriskTriangles::place_triangle(float ggx, float ggy, float yoko, float size) {
    invisible_frame(ggx, ggy, yoko, 10, size);
    PF_SET_DRAW_WIDTH(5);
    X_A(0) = GX0 + SIZE * 5;
    Y_A(0) = GY0 - SIZE * 5;
    R1 = SIZE * 5;
    R_A(1) = 70 * PI / 180;
    R_A(2) = 210 * PI / 180;
    R_A(3) = 330 * PI / 180;
    for (II = 1; II <= 3; II = II + 1) point_towards(II, 0, R1, R_A(II));
    // Side i runs from vertex i to the next, side 3 from C back to A.
    for (II = 1; II <= 3; II = II + 1) {
        N = II == 3 ? 1 : II + 1;
        X_A(II + 3) = (X_A(II) + X_A(N)) / 2;
        Y_A(II + 3) = (Y_A(II) + Y_A(N)) / 2;
    }
}

void CadriskTriangles::triangle_sector(float vertex, float ray1, float ray2, float fill, const char* label) {
    angle_mark(vertex, ray1, ray2, 0, 50, 3, 0, fill, label);
}

void CadriskTriangles::triangle_sectors(const char* a, const char* b, const char* c) {
    triangle_sector(1, 2, 3, 3, a);
    triangle_sector(2, 3, 1, 5, b);
    triangle_sector(3, 1, 2, 7, c);
}

void CadriskTriangles::triangle_letters() {
    show_text_at(X_A(1) - 14, Y_A(1) - 48, 0, "A");
    show_text_at(X_A(2) - 27, Y_A(2) + 4, 0, "B");
    show_text_at(X_A(3), Y_A(3) + 4, 0, "C");
}

void CadriskTriangles::letter_d_above(float point) { show_text_at(X_A(point) - 14, Y_A(point) - 48, 0, "D"); }

void CadriskTriangles::letter_e_below(float point) { show_text_at(X_A(point) - 27, Y_A(point) + 4, 0, "E"); }

}  // namespace lessons
