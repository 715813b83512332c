// Section 1, items 6 and 7: corresponding and alternate angles on two lines
// cut by a third (neither pair parallel), and exercise 3.
#include "lessons/cadrisk/cadrisk.h"

namespace lessons {

namespace {

// Exercise 3's figure: l and m cut by n, numbered so that the slots go round
// each crossing in turn as on the other figure.
namespace question3 {
constexpr float kLTop = 1, kNLeft = 2, kLBottom = 3, kNM = 4, kMTop = 5, kNL = 6, kMBottom = 7, kNRight = 8;
}  // namespace question3

}  // namespace

struct Cadrisk::CutLinesFigure {
    float ggx;
    GridPoint points[6];
    // Each line's two ends (the first carries its name) and n's crossings
    // with l and with m.
    float l[2], m[2], n[2];
    float at_l, at_m;
    bool n_drawn_first;
    const char* labels[8];
    bool label_in_arc_colour;
};

namespace {

constexpr Cadrisk::CutLinesFigure kTransversal = {
    .ggx = 720,
    .points = {{cut_lines::kNTop, 4, 10}, {cut_lines::kNBottom, 6, 0}, {cut_lines::kLLeft, 0, 6},
               {cut_lines::kLRight, 10, 8}, {cut_lines::kMLeft, 0, 3}, {cut_lines::kMRight, 10, 3}},
    .l = {cut_lines::kLLeft, cut_lines::kLRight},
    .m = {cut_lines::kMLeft, cut_lines::kMRight},
    .n = {cut_lines::kNTop, cut_lines::kNBottom},
    .at_l = cut_lines::kNL,
    .at_m = cut_lines::kNM,
    .n_drawn_first = true,
    .labels = {"a", "b", "c", "d", "e", "f", "g", "h"},
    .label_in_arc_colour = true,
};

// m is upright: its crossing with n comes from the vertical-line case.
constexpr Cadrisk::CutLinesFigure kQuestion3 = {
    .ggx = 450,
    .points = {{question3::kLTop, 4, 10}, {question3::kLBottom, 2, 0}, {question3::kMTop, 7, 10},
               {question3::kMBottom, 7, 0}, {question3::kNLeft, 0, 4}, {question3::kNRight, 10, 6}},
    .l = {question3::kLTop, question3::kLBottom},
    .m = {question3::kMTop, question3::kMBottom},
    .n = {question3::kNLeft, question3::kNRight},
    .at_l = question3::kNL,
    .at_m = question3::kNM,
    .n_drawn_first = false,
    .labels = {"p", "q", "r", "s", "t", "u", "v", "w"},
    .label_in_arc_colour = false,
};

}  // namespace

void Cadrisk::draw_cut_lines(const CutLinesFigure& f) {
    grid_origin(f.ggx, 100, 10, 10, 40);
    grid_points(f.points);
    intersect(f.at_l, f.n[0], f.n[1], f.l[0], f.l[1]);
    intersect(f.at_m, f.n[0], f.n[1], f.m[0], f.m[1]);
    PF_SET_DRAW_WIDTH(5);
    if (f.n_drawn_first) segment(f.n[0], f.n[1], 0);
    segment(f.l[0], f.l[1], 0);
    segment(f.m[0], f.m[1], 0);
    if (!f.n_drawn_first) segment(f.n[0], f.n[1], 0);
    name_lines(f.l[0], f.m[0], f.n[0]);
    for (int k = 1; k <= 8; ++k) T_SA(static_cast<float>(k)) = f.labels[k - 1];
    mark_two_crossings(f.at_l, f.at_m, f.label_in_arc_colour);
}

void Cadrisk::DRAW_TRANSVERSAL_FIGURE() { draw_cut_lines(kTransversal); }

void Cadrisk::CORRESPONDING_ALTERNATE_ANGLES() {
    clear_screen();
    DRAW_TRANSVERSAL_FIGURE();
    XI1 = 36;
    YI1 = 30;
    put_text(XI1 + 72, YI1, 3, "<同位角と錯角>");
    constexpr Piece kText[] = {
        line(60, 5, "同位角").then_wait(),
        same(0, 0, "…∠aと∠eのような位置にある角").then_wait(),
        line(60, 5, "錯角").then_wait(),
        same(0, 0, "…∠cと∠eのような位置にある角").then_wait(),
        line(100, 3, "問 他の同位角と錯角をいいなさい。"),
        line(60, 5, "同位角").then_wait(),
        same(0, 0, "…∠bと∠f,∠cと∠g,∠dと∠h").then_wait(),
        line(60, 5, "錯角").then_wait(),
        same(0, 0, "…∠bと∠h").then_wait(),
    };
    put_pieces(kText);
    show_text_at(240, 590, 7, "教科書P103 問3　をしなさい。");
}

void Cadrisk::DRAW_QUESTION3_FIGURE() { draw_cut_lines(kQuestion3); }

void Cadrisk::QUESTION3_ANSWER() {
    clear_screen();
    DRAW_QUESTION3_FIGURE();
    XI1 = 36;
    YI1 = 30;
    put_text(XI1, YI1, 3, "<問3 解答>");
    constexpr Piece kText[] = {
        line(60, 0, "∠pの同位角…").then_wait(),
        same(0, 5, "∠t").then_wait(),
        line(60, 0, "∠sの錯角…").then_wait(),
        same(0, 5, "∠u"),
    };
    put_pieces(kText);
}

}  // namespace lessons
