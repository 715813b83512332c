// The figure pieces the items of sections 1 and 2 share: frames, points,
// crossings, angle marks and the ">" heads of parallel lines.
#include <cmath>

#include "lessons/cadrisk/cadrisk.h"

namespace lessons {

void Cadrisk::grid_frame(float ggx, float ggy, float yoko, float tate, float size) {
    GGX = ggx;
    GGY = ggy;
    YOKO = yoko;
    TATE = tate;
    SIZE = size;
    CCC2 = 15;
    DRAW_GRID();
}

void Cadrisk::grid_to_screen(float i) {
    X_A(i) = GX0 + SIZE * X_A(i);
    Y_A(i) = GY0 - SIZE * Y_A(i);
}

void Cadrisk::grid_point(float i, float gx, float gy) {
    X_A(i) = gx;
    Y_A(i) = gy;
    grid_to_screen(i);
}

void Cadrisk::crossing(float i, float a1, float a2, float c1, float c2) {
    AX = X_A(a1);
    AY = Y_A(a1);
    BX = X_A(a2);
    BY = Y_A(a2);
    CX = X_A(c1);
    CY = Y_A(c1);
    DX = X_A(c2);
    DY = Y_A(c2);
    INTERSECT_LINES();
    X_A(i) = AX2;
    Y_A(i) = AY2;
}

void Cadrisk::segment(float a, float b, float colour) {
    A = a;
    B = b;
    PF_LINE(X_A(A), Y_A(A), 0, X_A(B), Y_A(B), colour);
}

void Cadrisk::erase_box(float x1, float y1, float x2, float y2) { PF_LINE(x1, y1, 0, x2, y2, 15, 2, 15, 7); }

void Cadrisk::draw_mark(const Mark& m) { draw_mark(m, fw::Str(m.label)); }

void Cadrisk::draw_mark(const Mark& m, const fw::Str& label) {
    A = m.vertex;
    B = m.ray1;
    C = m.ray2;
    ZX0 = X_A(A);
    ZY0 = Y_A(A);
    ZX1 = X_A(B);
    ZY1 = Y_A(B);
    ZX2 = X_A(C);
    ZY2 = Y_A(C);
    HONSU = m.honsu;
    NAGASA = m.nagasa;
    CCC1 = m.label_colour;
    CCC2 = 0;
    CCC3 = m.fill;
    ITI = 1;
    AAA_S = label;
    AAAX = m.aaax;
    DRAW_ANGLE_MARK();
}

void Cadrisk::draw_marks(std::span<const Mark> marks) {
    for (const Mark& m : marks) draw_mark(m);
}

// M and N name the segment's ends; A and B then turn from point numbers into
// the ratio of the base point.  N must be read before any text is drawn.
void Cadrisk::parallel_arrow(float m, float n, float ratio_a, float ratio_b, float colour) {
    M = m;
    N = n;
    AX = X_A(M);
    AY = Y_A(M);
    BX = X_A(N);
    BY = Y_A(N);
    A = ratio_a;
    B = ratio_b;
    NAGASA = 24;
    HONSU = 1;
    CCC2 = colour;
    DRAW_TICK_MARKS();
}

void Cadrisk::parallel_arrows_on_l_and_m(float ratio_b, float colour) {
    parallel_arrow(2, 4, 1, ratio_b, colour);
    parallel_arrow(6, 8, 1, ratio_b, colour);
}

void Cadrisk::name_lines(float l_point, float m_point, float n_point) {
    show_text_at(X_A(l_point), Y_A(l_point) - 48, 0, "l");
    show_text_at(X_A(m_point), Y_A(m_point) - 48, 0, "m");
    show_text_at(X_A(n_point), Y_A(n_point) - 48, 0, "n");
}

void Cadrisk::draw_parallels_cut_by_n(float ggx, float ggy, float n_top, float n_bottom) {
    grid_frame(ggx, ggy, 6, 4, 60);
    grid_point(1, n_top, 4);
    grid_point(2, 0, 3);
    grid_point(4, 6, 3);
    grid_point(6, 0, 1);
    grid_point(7, n_bottom, 0);
    grid_point(8, 6, 1);
    crossing(5, 1, 7, 2, 4);
    crossing(3, 1, 7, 6, 8);
    PF_SET_DRAW_WIDTH(5);
    segment(1, 7, 0);
    segment(2, 4, 0);
    segment(6, 8, 0);
    name_lines(2, 6, 1);
    CCC1 = 0;
}

// a, c, e, g in one colour, b, d, f, h in the other: the corresponding
// angles sit alike at the two crossings.
void Cadrisk::mark_two_crossings(float v1, float v2, bool label_in_arc_colour) {
    for (IJ = 1; IJ <= 4; IJ = IJ + 1) {
        const float colour = std::fmod(IJ, 2.0f) == 1 ? 5 : 3;
        const float label_colour = label_in_arc_colour ? colour : 3;
        A = v1;
        B = IJ;
        C = IJ == 4 ? 1 : IJ + 1;
        draw_mark({A, B, C, 1, 50, colour, label_colour}, T_SA(IJ));
        AA = v2;
        BB = IJ + 4;
        CC = IJ == 4 ? 5 : IJ + 5;
        draw_mark({AA, BB, CC, 1, 50, colour, label_colour}, T_SA(IJ + 4));
    }
}

}  // namespace lessons
