// Section 1, items 6 and 7: corresponding and alternate angles on two lines
// cut by a third (neither pair parallel), and exercise 3.
#include "lessons/cadrisk/cadrisk.h"

namespace lessons {

namespace {

constexpr const char* kTransversalLabels[] = {"a", "b", "c", "d", "e", "f", "g", "h"};
constexpr const char* kQuestion3Labels[] = {"p", "q", "r", "s", "t", "u", "v", "w"};

}  // namespace

void Cadrisk::DRAW_TRANSVERSAL_FIGURE() {
    grid_origin(720, 100, 10, 10, 40);
    grid_points({{1, 4, 10}, {7, 6, 0}, {2, 0, 6}, {4, 10, 8}, {6, 0, 3}, {8, 10, 3}});
    intersect(5, 1, 7, 2, 4);
    intersect(3, 1, 7, 6, 8);
    PF_SET_DRAW_WIDTH(5);
    segment(1, 7, 0);
    segment(2, 4, 0);
    segment(6, 8, 0);
    name_lines(2, 6, 1);
    for (int k = 1; k <= 8; ++k) T_SA(static_cast<float>(k)) = kTransversalLabels[k - 1];
    mark_two_crossings(5, 3, true);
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
    grid_origin(450, 100, 10, 10, 40);
    grid_points({{1, 4, 10}, {3, 2, 0}, {5, 7, 10}, {7, 7, 0}, {2, 0, 4}, {8, 10, 6}});
    intersect(6, 2, 8, 1, 3);
    intersect(4, 2, 8, 5, 7);
    PF_SET_DRAW_WIDTH(5);
    segment(1, 3, 0);
    segment(5, 7, 0);
    segment(2, 8, 0);
    name_lines(1, 5, 2);
    for (int k = 1; k <= 8; ++k) T_SA(static_cast<float>(k)) = kQuestion3Labels[k - 1];
    mark_two_crossings(6, 4, false);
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
