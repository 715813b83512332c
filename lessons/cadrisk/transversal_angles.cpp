// Section 1, items 6 and 7: corresponding and alternate angles on two lines
// cut by a third (neither pair parallel), and exercise 3.
#include "lessons/cadrisk/cadrisk.h"

namespace lessons {

namespace {

constexpr const char* kTransversalLabels[] = {"a", "b", "c", "d", "e", "f", "g", "h"};
constexpr const char* kQuestion3Labels[] = {"p", "q", "r", "s", "t", "u", "v", "w"};

// Exercise 3's figure: l and m cut by n, numbered so that the slots go round
// each crossing in turn as on the other figure.
namespace question3 {
constexpr float kLTop = 1, kNLeft = 2, kLBottom = 3, kNM = 4, kMTop = 5, kNL = 6, kMBottom = 7, kNRight = 8;
}  // namespace question3

}  // namespace

void Cadrisk::DRAW_TRANSVERSAL_FIGURE() {
    using namespace cut_lines;
    grid_origin(720, 100, 10, 10, 40);
    grid_points({{kNTop, 4, 10}, {kNBottom, 6, 0}, {kLLeft, 0, 6}, {kLRight, 10, 8}, {kMLeft, 0, 3}, {kMRight, 10, 3}});
    intersect(kNL, kNTop, kNBottom, kLLeft, kLRight);
    intersect(kNM, kNTop, kNBottom, kMLeft, kMRight);
    PF_SET_DRAW_WIDTH(5);
    segment(kNTop, kNBottom, 0);
    segment(kLLeft, kLRight, 0);
    segment(kMLeft, kMRight, 0);
    name_lines(kLLeft, kMLeft, kNTop);
    for (int k = 1; k <= 8; ++k) T_SA(static_cast<float>(k)) = kTransversalLabels[k - 1];
    mark_two_crossings(kNL, kNM, true);
}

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

// m is upright: its crossing with n comes from the vertical-line case.
void Cadrisk::DRAW_QUESTION3_FIGURE() {
    using namespace question3;
    grid_origin(450, 100, 10, 10, 40);
    grid_points({{kLTop, 4, 10}, {kLBottom, 2, 0}, {kMTop, 7, 10}, {kMBottom, 7, 0}, {kNLeft, 0, 4}, {kNRight, 10, 6}});
    intersect(kNL, kNLeft, kNRight, kLTop, kLBottom);
    intersect(kNM, kNLeft, kNRight, kMTop, kMBottom);
    PF_SET_DRAW_WIDTH(5);
    segment(kLTop, kLBottom, 0);
    segment(kMTop, kMBottom, 0);
    segment(kNLeft, kNRight, 0);
    name_lines(kLTop, kMTop, kNLeft);
    for (int k = 1; k <= 8; ++k) T_SA(static_cast<float>(k)) = kQuestion3Labels[k - 1];
    mark_two_crossings(kNL, kNM, false);
}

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
