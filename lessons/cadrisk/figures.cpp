// The figure helpers the items of sections 1 and 2 share: their angle marks
// as table rows, the heads of parallel lines, and two lines cut by a third.
#include <cmath>

#include "lessons/cadrisk/cadrisk.h"

namespace lessons {

using namespace cut_lines;

void Cadrisk::draw_mark(const Mark& m) { draw_mark(m, fw::Str(m.label)); }

void Cadrisk::draw_mark(const Mark& m, const fw::Str& label) {
    A = m.at;
    B = m.from;
    C = m.to;
    angle_mark(A, B, C, m.arcs, m.radius, m.label_colour, 0, m.colour, label, m.label_dx);
}

void Cadrisk::draw_marks(std::span<const Mark> marks) {
    for (const Mark& m : marks) draw_mark(m);
}

// M and N name the segment's ends; A and B then turn from point numbers into
// the ratio of the base point.  N must be read before any text is drawn.
void Cadrisk::parallel_arrow(float m, float n, float ratio_a, float ratio_b, float colour) {
    M = m;
    N = n;
    parallel_heads(M, N, ratio_a, ratio_b, 1, 24, colour);
}

void Cadrisk::parallel_arrows_on_l_and_m(float ratio_b, float colour) {
    parallel_arrow(kLLeft, kLRight, 1, ratio_b, colour);
    parallel_arrow(kMLeft, kMRight, 1, ratio_b, colour);
}

void Cadrisk::name_lines(float l_point, float m_point, float n_point) {
    label(l_point, 0, -48, "l");
    label(m_point, 0, -48, "m");
    label(n_point, 0, -48, "n");
}

void Cadrisk::draw_parallels_cut_by_n(float ggx, float ggy, float n_top, float n_bottom) {
    grid_origin(ggx, ggy, 6, 4, 60);
    grid_points({{kNTop, n_top, 4},
                 {kLLeft, 0, 3},
                 {kLRight, 6, 3},
                 {kMLeft, 0, 1},
                 {kNBottom, n_bottom, 0},
                 {kMRight, 6, 1}});
    intersect(kNL, kNTop, kNBottom, kLLeft, kLRight);
    intersect(kNM, kNTop, kNBottom, kMLeft, kMRight);
    PF_SET_DRAW_WIDTH(5);
    segment(kNTop, kNBottom, 0);
    segment(kLLeft, kLRight, 0);
    segment(kMLeft, kMRight, 0);
    name_lines(kLLeft, kMLeft, kNTop);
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
        draw_mark({.at = A, .from = B, .to = C, .arcs = 1, .radius = 50,
                   .label_colour = label_colour, .colour = colour}, T_SA(IJ));
        AA = v2;
        BB = IJ + 4;
        CC = IJ == 4 ? 5 : IJ + 5;
        draw_mark({.at = AA, .from = BB, .to = CC, .arcs = 1, .radius = 50,
                   .label_colour = label_colour, .colour = colour}, T_SA(IJ + 4));
    }
}

}  // namespace lessons
