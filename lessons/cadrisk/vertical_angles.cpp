// Section 1, items 2 to 5: the vertical-angle task on two crossing lines,
// exercise 1 and the property of vertical angles on the same figure, and
// exercise 2 on three lines through one point.

#include "lessons/cadrisk/cadrisk.h"

namespace lessons {

namespace {

// The crossing point O and the ends of the two lines through it.
constexpr float kO = 0, kUpperLeft = 1, kLowerLeft = 2, kLowerRight = 3, kUpperRight = 4;

}  // namespace

// Built stroke by stroke: the crossing point, one line, the other, then the
// four angles a (left), b (below), c (right), d (above).
void Cadrisk::DRAW_CROSSING_LINES_FIGURE() {
    grid_origin(760, 130, 6, 4, 60);
    grid_points({{kO, 3, 2}, {kUpperLeft, 0, 4}, {kLowerLeft, 0, 0}, {kLowerRight, 6, 0}, {kUpperRight, 6, 4}});
    PF_SET_DRAW_WIDTH(5);
    dot(kO, 6, 3, 3);
    WAIT_ANY_KEY();
    segment(kUpperLeft, kLowerRight, 0);
    WAIT_ANY_KEY();
    segment(kLowerLeft, kUpperRight, 0);
    WAIT_ANY_KEY();
    constexpr Mark kAngles[] = {
        {.at = kO, .from = kUpperLeft, .to = kLowerLeft, .arcs = 0, .radius = 50,
         .label_colour = 3, .colour = 5, .label = "a"},
        {.at = kO, .from = kLowerLeft, .to = kLowerRight, .arcs = 0, .radius = 50,
         .label_colour = 3, .colour = 3, .label = "b"},
        {.at = kO, .from = kLowerRight, .to = kUpperRight, .arcs = 0, .radius = 50,
         .label_colour = 3, .colour = 7, .label = "c"},
        {.at = kO, .from = kUpperRight, .to = kUpperLeft, .arcs = 0, .radius = 50,
         .label_colour = 3, .colour = 9, .label = "d"},
    };
    draw_marks(kAngles);
}

namespace {

const Piece kVerticalAngleAnswer[] = {
    line(50, 3, "①", -36),
    same(0, 0, "∠a=").then_wait(),
    same(0, 0, "180%-120%="),
    same(0, 5, "60%").then_wait(),
    line(50, 0, "∠c=").then_wait(),
    same(0, 0, "180%-120%="),
    same(0, 5, "60%").then_wait(),
    line(50, 0, "∠d=").then_wait(),
    same(0, 0, "180%-60%="),
    same(0, 5, "120%"),
    line(50, 3, "②", -36).then_wait(),
    same(0, 5, "∠a=∠c"),
    line(50, 3, "③", -36).then_wait(),
    same(0, 0, "∠a=").then_wait(),
    same(0, 0, "180%-∠b ,").then_wait(),
    same(0, 0, "∠c=").then_wait(),
    same(0, 0, "180%-∠b "),
    line(50, 0, "したがって、", 38).then_wait(),
    same(38, 3, "∠bの大きさが変わっても"),
    same(0, 5, "∠a=∠c").then_wait(),
};

}  // namespace

void Cadrisk::VERTICAL_ANGLE_TASK() {
    clear_screen(1600);
    DRAW_CROSSING_LINES_FIGURE();
    XI0 = 40;
    XI1 = XI0 + 36;
    YI1 = 30;
    PF_SET_DRAW_WIDTH(5);
    WAIT_ANY_KEY();
    put_text(XI0, YI1, 3, "問　∠b=120% のとき、");
    // The given size inside angle b, without a sector.
    set_angle_points(kO, kLowerLeft, kLowerRight);
    NAGASA = 100;
    ITI = 1;
    AAA_S = "120%";
    CCC1 = 3;
    PLACE_ANGLE_LABEL();
    text_on_new_line(50, 0, "①∠a,∠c,∠dの大きさを求めなさい。");
    text_on_new_line(50, 0, "②∠aと∠cには、どんな関係がありますか。");
    text_on_new_line(50, 0, "③∠bの大きさが変わってもいえますか。");
    text_on_new_line(50, 3, "<解答>");
    WAIT_ANY_KEY();
    put_pieces(kVerticalAngleAnswer);
    show_text_at(240, 590, 7, "教科書P102 問1　をしなさい。");
}

void Cadrisk::QUESTION1_ANSWER() {
    clear_screen();
    text_margin();
    DRAW_CROSSING_LINES_FIGURE();
    put_text(XI1, YI1, 3, "<問1　解答>");
    WAIT_ANY_KEY();
    const Piece answer_line[] = {
        line(60, 0, "∠b="),
        box_same(10, 1, 120, ""),
        same(4, 0, "-∠a ,"),
        same(0, 0, "∠d="),
        box_same(10, 2, 240, ""),
    };
    put_pieces(answer_line);
    put_text(XI1 + 38, YI1 + 50, 0, "したがって、");
    put_text(XI1 + 38, YI1 + 50, 3, "∠b=∠d");
    reveal_blanks({{1, 120, "180%"}, {2, 240, "180%-∠a"}});
}

void Cadrisk::VERTICAL_ANGLE_PROPERTY() {
    clear_screen();
    DRAW_CROSSING_LINES_FIGURE();
    // c in the colour of a, d in the colour of b.
    constexpr Mark kPairs[] = {
        {.at = kO, .from = kLowerRight, .to = kUpperRight, .arcs = 0, .radius = 50, .label_colour = 3, .colour = 5},
        {.at = kO, .from = kUpperRight, .to = kUpperLeft, .arcs = 0, .radius = 50, .label_colour = 3, .colour = 3},
    };
    draw_marks(kPairs);
    XI1 = 36;
    YI1 = 30;
    put_text(XI1 + 190, YI1, 3, "<対頂角の性質>");
    put_text(XI1 + 190, YI1 + 60, 5, "対頂角は等しい。");
    put_text(XI1, YI1 + 120, 0, "※∠aと∠c,∠bと∠dのように");
    put_text(XI1 + 38, YI1 + 50, 0, "向かい合っている角を");
    text_on_same_line(0, 5, "対頂角");
    text_on_same_line(0, 0, "という。");
    WAIT_ANY_KEY();
    show_text_at(240, 590, 7, "教科書P102 問2　をしなさい。");
}

// Three lines through the centre O: the ends of each, points i and i + 3 on
// the circle, lie 180 degrees apart.
void Cadrisk::DRAW_THREE_LINES_FIGURE() {
    grid_origin(810, 100, 10, 10, 40);
    X_A(kO) = GX0 + SIZE * 5;
    Y_A(kO) = GY0 - SIZE * 5;
    R1 = SIZE * 5;
    constexpr float kDegrees[] = {100, 145, 175, 280, 325, 355};
    for (II = 1; II <= 6; II = II + 1) {
        R_A(II) = kDegrees[PF_TO_INT32(II) - 1] * PI / 180;
        move_point_rad(II, kO, R1, R_A(II));
    }
    PF_SET_DRAW_WIDTH(5);
    segment(1, 4, 0);
    segment(2, 5, 0);
    segment(3, 6, 0);
    // The marks to find near the centre in colour 3, the given ones and d
    // further out in colour 7.
    constexpr Mark kAngles[] = {
        {.at = kO, .from = 1, .to = 2, .arcs = 1, .radius = 50, .label_colour = 3, .colour = 3, .label = "a"},
        {.at = kO, .from = 2, .to = 3, .arcs = 1, .radius = 80, .label_colour = 3, .colour = 7, .label = "30%"},
        {.at = kO, .from = 3, .to = 4, .arcs = 1, .radius = 50, .label_colour = 3, .colour = 3, .label = "b"},
        {.at = kO, .from = 4, .to = 5, .arcs = 1, .radius = 80, .label_colour = 3, .colour = 7, .label = "45%"},
        {.at = kO, .from = 5, .to = 6, .arcs = 1, .radius = 50, .label_colour = 3, .colour = 3, .label = "c"},
        {.at = kO, .from = 6, .to = 1, .arcs = 1, .radius = 80, .label_colour = 3, .colour = 7, .label = "d"},
    };
    draw_marks(kAngles);
}

void Cadrisk::QUESTION2_ANSWER() {
    clear_screen(1600);
    DRAW_THREE_LINES_FIGURE();
    text_margin();
    put_text(XI1, YI1, 3, "<問2 解答>");
    const Piece kReasoning[] = {
        line(50, 0, "∠aの対頂角の大きさは、").then_wait(),
        same(0, 3, "45%"),
        same(0, 0, "だから").then_wait(),
        same(20, 5, "∠a=45%").then_wait(),
        line(50, 0, "∠b=").then_wait(),
        same(0, 0, "180%-30%-45%").then_wait(),
        same(20, 5, "∠b=105%").then_wait(),
        line(50, 0, "∠cの対頂角は、").then_wait(),
        same(0, 0, "30% だから").then_wait(),
        same(20, 5, "∠c=30%").then_wait(),
        line(50, 0, "∠dの対頂角は、").then_wait(),
        same(0, 0, "∠b だから").then_wait(),
        same(20, 5, "∠d=105%"),
    };
    put_pieces(kReasoning);
}

}  // namespace lessons
