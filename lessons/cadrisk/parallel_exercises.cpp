// Section 2, items 5 and 6: exercise 5 on four lines cut by two transversals,
// exercise 6 on the angles between two parallels.
#include "lessons/cadrisk/cadrisk.h"

namespace lessons {

namespace {

// The crossings of the transversals with the four lines, in the order
// computed: point, transversal's ends, line's ends.
constexpr float kFourLinesCrossings[][5] = {
    {13, 9, 10, 1, 2}, {14, 11, 12, 1, 2}, {16, 9, 10, 3, 4}, {15, 11, 12, 3, 4},
    {18, 9, 10, 5, 6}, {17, 11, 12, 5, 6}, {20, 9, 10, 7, 8}, {19, 11, 12, 7, 8},
};

}  // namespace

// Drawn not to scale: the angles marked 57 degrees open by about 67, those
// marked 70 by about 84.
void Cadrisk::DRAW_FOUR_LINES_FIGURE() {
    grid_origin(570, 100, 10, 12, 40);
    // Lines a to d by their ends (1-2, 3-4, 5-6, 7-8), then the two
    // transversals (9-10, 11-12).
    grid_points({{1, 0, 11}, {2, 10, 11}, {3, 0, 8}, {4, 10, 5}, {5, 0, 5}, {6, 10, 2}, {7, 0, 1}, {8, 10, 1},
                 {9, 4.5f, 12}, {10, 9, 0}, {11, 7, 12}, {12, 2, 0}});
    for (const auto& c : kFourLinesCrossings) intersect(c[0], c[1], c[2], c[3], c[4]);
    PF_SET_DRAW_WIDTH(5);
    constexpr float kLines[][2] = {{1, 2}, {7, 8}, {3, 4}, {5, 6}, {9, 10}, {11, 12}};
    for (const auto& l : kLines) segment(l[0], l[1], 0);
    show_text_at(X_A(1), Y_A(1) - 48, 3, "a");
    show_text_at(X_A(3), Y_A(3) - 48, 0, "b");
    show_text_at(X_A(5), Y_A(5) - 48, 0, "c");
    show_text_at(X_A(7), Y_A(7) - 48, 3, "d");
    WAIT_ANY_KEY();
    constexpr Mark kAngles[] = {
        {14, 1, 15, 1, 50, 3, 3, "57%", -14}, {15, 4, 11, 1, 50, 5, 5, "70%"}, {17, 6, 15, 1, 50, 5, 5, "70%"},
        {19, 8, 11, 1, 50, 3, 3, "57%"},      {13, 9, 1, 1, 50, 5, 5, "x"},    {16, 10, 4, 1, 50, 3, 3, "y"},
        {18, 10, 6, 1, 50, 3, 3, "z"},        {20, 9, 7, 1, 50, 5, 5, "u"},
    };
    draw_marks(kAngles);
}

void Cadrisk::QUESTION5_ANSWER() {
    clear_screen();
    DRAW_FOUR_LINES_FIGURE();
    XI1 = 36;
    YI1 = 30;
    constexpr Piece kAnswer[] = {
        line(0, 3, "<問5 解答>"),
        line(60, 3, "錯角が等しいので　"),   same(0, 5, "a∥d").then_wait(),
        line(60, 3, "同位角が等しいので　"), same(0, 5, "b∥c").then_wait(),
        line(60, 3, "a∥d だから　"),        same(0, 5, "∠x=∠u").then_wait(),
        line(60, 3, "b∥c だから　"),        same(0, 5, "∠y=∠z"),
    };
    put_pieces(kAnswer);
}

// The angle marked 50 degrees is drawn at about 53.
void Cadrisk::DRAW_QUESTION6_FIGURE() {
    draw_parallels_cut_by_n(800, 130, 5, 2);
    constexpr Mark kAngles[] = {
        {5, 2, 7, 1, 50, 3, 3, "x"},
        {5, 4, 1, 1, 50, 3, 3, "50%"},
        {3, 5, 6, 1, 40, 3, 3, "y"},
        {3, 8, 5, 1, 40, 7, 3, "z=50%"},
    };
    draw_marks(kAngles);
    parallel_arrows_on_l_and_m(7, 3);
}

void Cadrisk::QUESTION6_ANSWER() {
    clear_screen(1600);
    DRAW_QUESTION6_FIGURE();
    XI1 = 38;
    YI1 = 30;
    PF_SET_DRAW_WIDTH(5);
    constexpr Piece kAnswer[] = {
        line(0, 3, "<問6 解答>"),
        line(50, 0, "対頂角は等しいので　∠x=").then_wait(),
        same(0, 5, "50%").then_wait(),
        line(50, 0, "平行線の錯角は等しいので　∠z=").then_wait(),
        same(0, 0, "∠x="),
        same(0, 3, "50%").then_wait(),
        line(50, 0, "∠y+50%=180% だから").then_wait(),
        line(50, 0, "∠y=180%-50%="),
        same(0, 5, "130%").then_wait(),
        line(50, 0, "∠x+∠y=").then_wait(),
        same(0, 0, "50%+130%="),
        same(0, 5, "180%").then_wait(),
        line(100, 0, "50%の大きさが変わっても"),
        same(0, 3, "∠x+∠y=180%").then_wait(),
        line(50, 5, "平行線の内側にできる角の和は180%"),
    };
    put_pieces(kAnswer);
}

}  // namespace lessons
