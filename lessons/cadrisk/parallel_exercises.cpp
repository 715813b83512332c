// Section 2, items 5 and 6: exercise 5 on four lines cut by two transversals,
// exercise 6 on the angles between two parallels.
#include "lessons/cadrisk/cadrisk.h"

namespace lessons {

namespace {

// Lines a to d by their left and right ends, the two transversals (s from
// upper left to lower right, t the other way) by their ends, and the
// crossing of each transversal with each line.
namespace four_lines {
constexpr float kALeft = 1, kARight = 2, kBLeft = 3, kBRight = 4, kCLeft = 5, kCRight = 6, kDLeft = 7, kDRight = 8;
constexpr float kSTop = 9, kSBottom = 10, kTTop = 11, kTBottom = 12;
constexpr float kSA = 13, kTA = 14, kTB = 15, kSB = 16, kTC = 17, kSC = 18, kTD = 19, kSD = 20;
}  // namespace four_lines

}  // namespace

// Drawn not to scale: the angles marked 57 degrees open by about 67, those
// marked 70 by about 84.
void Cadrisk::DRAW_FOUR_LINES_FIGURE() {
    using namespace four_lines;
    grid_origin(570, 100, 10, 12, 40);
    grid_points({{kALeft, 0, 11},
                 {kARight, 10, 11},
                 {kBLeft, 0, 8},
                 {kBRight, 10, 5},
                 {kCLeft, 0, 5},
                 {kCRight, 10, 2},
                 {kDLeft, 0, 1},
                 {kDRight, 10, 1},
                 {kSTop, 4.5f, 12},
                 {kSBottom, 9, 0},
                 {kTTop, 7, 12},
                 {kTBottom, 2, 0}});
    constexpr float kCrossings[][5] = {
        {kSA, kSTop, kSBottom, kALeft, kARight}, {kTA, kTTop, kTBottom, kALeft, kARight},
        {kSB, kSTop, kSBottom, kBLeft, kBRight}, {kTB, kTTop, kTBottom, kBLeft, kBRight},
        {kSC, kSTop, kSBottom, kCLeft, kCRight}, {kTC, kTTop, kTBottom, kCLeft, kCRight},
        {kSD, kSTop, kSBottom, kDLeft, kDRight}, {kTD, kTTop, kTBottom, kDLeft, kDRight},
    };
    for (const auto& c : kCrossings) intersect(c[0], c[1], c[2], c[3], c[4]);
    PF_SET_DRAW_WIDTH(5);
    constexpr float kLines[][2] = {{kALeft, kARight}, {kDLeft, kDRight}, {kBLeft, kBRight},
                                   {kCLeft, kCRight}, {kSTop, kSBottom}, {kTTop, kTBottom}};
    for (const auto& l : kLines) segment(l[0], l[1], 0);
    show_text_at(X_A(kALeft), Y_A(kALeft) - 48, 3, "a");
    show_text_at(X_A(kBLeft), Y_A(kBLeft) - 48, 0, "b");
    show_text_at(X_A(kCLeft), Y_A(kCLeft) - 48, 0, "c");
    show_text_at(X_A(kDLeft), Y_A(kDLeft) - 48, 3, "d");
    WAIT_ANY_KEY();
    constexpr Mark kAngles[] = {
        {.at = kTA, .from = kALeft, .to = kTB, .arcs = 1, .radius = 50,
         .label_colour = 3, .colour = 3, .label = "57%", .label_dx = -14},
        {.at = kTB, .from = kBRight, .to = kTTop, .arcs = 1, .radius = 50,
         .label_colour = 5, .colour = 5, .label = "70%"},
        {.at = kTC, .from = kCRight, .to = kTB, .arcs = 1, .radius = 50,
         .label_colour = 5, .colour = 5, .label = "70%"},
        {.at = kTD, .from = kDRight, .to = kTTop, .arcs = 1, .radius = 50,
         .label_colour = 3, .colour = 3, .label = "57%"},
        {.at = kSA, .from = kSTop, .to = kALeft, .arcs = 1, .radius = 50,
         .label_colour = 5, .colour = 5, .label = "x"},
        {.at = kSB, .from = kSBottom, .to = kBRight, .arcs = 1, .radius = 50,
         .label_colour = 3, .colour = 3, .label = "y"},
        {.at = kSC, .from = kSBottom, .to = kCRight, .arcs = 1, .radius = 50,
         .label_colour = 3, .colour = 3, .label = "z"},
        {.at = kSD, .from = kSTop, .to = kDLeft, .arcs = 1, .radius = 50,
         .label_colour = 5, .colour = 5, .label = "u"},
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
    using namespace cut_lines;
    constexpr Mark kAngles[] = {
        {.at = kNL, .from = kLLeft, .to = kNBottom, .arcs = 1, .radius = 50,
         .label_colour = 3, .colour = 3, .label = "x"},
        {.at = kNL, .from = kLRight, .to = kNTop, .arcs = 1, .radius = 50,
         .label_colour = 3, .colour = 3, .label = "50%"},
        {.at = kNM, .from = kNL, .to = kMLeft, .arcs = 1, .radius = 40,
         .label_colour = 3, .colour = 3, .label = "y"},
        {.at = kNM, .from = kMRight, .to = kNL, .arcs = 1, .radius = 40,
         .label_colour = 3, .colour = 7, .label = "z=50%"},
    };
    draw_marks(kAngles);
    parallel_arrows_on_l_and_m(7, 3);
}

void Cadrisk::QUESTION6_ANSWER() {
    clear_screen(1600);
    DRAW_QUESTION6_FIGURE();
    text_margin();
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
