// Section 2, item 3: the midpoint figure, drawn twice (the second with C and
// D exchanged), and the relations between its sides and angles.  The figure
// routines serve the two pupils' proofs too.
#include "lessons/belmora/sections.h"

namespace lessons {

namespace {
// Label offsets belong to the slot (0 O, 1 A, 2 B, 3 C, 4 D; +10 in the second
// figure), not to the letter.
constexpr float kLabelDx[] = {-14, -30, 4, -30, 4};
constexpr float kLabelDy[] = {-63, -22, -22, -22, -22};
}  // namespace

void BelmoraSections::SET_MIDPOINT_POINTS() {
    static constexpr float kGx[] = {5, 2, 8, 1, 9};
    static constexpr float kGy[] = {5, 9, 1, 1, 9};
    PF_SET_DRAW_WIDTH(5);
    for (II = 0; II <= 4; II = II + 1) {
        X_A(II) = kGx[static_cast<int>(II)];
        Y_A(II) = kGy[static_cast<int>(II)];
    }
    for (II = 0; II <= 4; II = II + 1) {
        X_A(II) = GX0 + SIZE * X_A(II);
        Y_A(II) = GY0 - SIZE * Y_A(II);
    }
    for (JJ = 0; JJ <= 4; JJ = JJ + 1) {
        X_A(JJ + 10) = X_A(JJ) + SIZE * YOKO + 2;
        Y_A(JJ + 10) = Y_A(JJ);
    }
}


// AB with its labels, the dot at O and one stroke on OA and on OB; `base` is
// 0 for the first figure and 10 for the second.
void BelmoraSections::draw_midpoint_ab(float base) {
    segment(base + 1, base + 2);
    label(base + 1, kLabelDx[1], kLabelDy[1], "A");
    label(base + 2, kLabelDx[2], kLabelDy[2], "B");
    dot(base, 8, 0);
    label(base, kLabelDx[0], kLabelDy[0], "O");
    equal_strokes(base + 1, base, 1, 20, 8, 0, 3);
    equal_strokes(base + 2, base, 1, 20, 8, 0, 3);
}

// The segment through O of slots base+3 and base+4 with their letters and two
// strokes on each half.
void BelmoraSections::draw_midpoint_cd(float base, const Str& third, const Str& fourth) {
    segment(base + 3, base + 4);
    label(base + 3, kLabelDx[3], kLabelDy[3], third);
    label(base + 4, kLabelDx[4], kLabelDy[4], fourth);
    equal_strokes(base + 3, base, 2, 20, 8, 0, 3);
    equal_strokes(base + 4, base, 2, 20, 8, 0, 3);
}

void BelmoraSections::DRAW_MIDPOINT_FIGURE() {
    SET_MIDPOINT_POINTS();
    draw_midpoint_ab(0);
}

void BelmoraSections::DRAW_MIDPOINT_CD() {
    draw_midpoint_cd(0, "C", "D");
    if (NASI != 1) WAIT_ANY_KEY();
    segment(1, 3);
    segment(2, 4);
}

void BelmoraSections::DRAW_MIDPOINT_SECOND_FIGURE() {
    draw_midpoint_ab(10);
    draw_midpoint_cd(10, "D", "C");
    if (NASI != 1) WAIT_ANY_KEY();
    segment(11, 14);
    segment(12, 13);
}

void BelmoraSections::MIDPOINT_FIGURE_LESSON() {
    clear_screen();
    XI0 = 40;
    XI1 = XI0 + 27;
    YI1 = 30;
    grid_origin(XI0 + 40, YI1 + 200, 10, 10, 40);
    DRAW_MIDPOINT_FIGURE();
    put_text(XI0, YI1, 3, "Q ");
    text_on_same_line(0, 0, "点Oは線分ABの中点です。");
    WAIT_ANY_KEY();
    text_on_same_line(0, 0, "点Oで線分ABと交わる線分CDを ");
    put_text(XI1, YI1 + 50, 0, "OC=OD となるようにかき、");
    WAIT_ANY_KEY();
    text_on_same_line(0, 0, "点AとC、点BとDを結ぼう。");
    WAIT_ANY_KEY();
    DRAW_MIDPOINT_CD();
    WAIT_ANY_KEY();
    DRAW_MIDPOINT_SECOND_FIGURE();
    WAIT_ANY_KEY();
    put_text(XI1, YI1 + 50, 7, "辺や角について､どんな関係が成り立つかな?");
    WAIT_ANY_KEY();

    // The four relations on one row, each with its marks in the first figure.
    put_text(XI1, YI1 + 50, 3, "AC=BD");
    equal_strokes(1, 3, 1, 20, 8, 0, 5);
    equal_strokes(4, 2, 1, 20, 8, 0, 5);
    WAIT_ANY_KEY();
    text_on_same_line(0, 3, ",∠OAC=∠OBD");
    angle_mark(1, 3, 0, 1, 50, 3, 0, 5);
    angle_mark(2, 4, 0, 1, 50, 3, 0, 5);
    WAIT_ANY_KEY();
    text_on_same_line(0, 3, ",∠OCA=∠ODB");
    angle_mark(3, 0, 1, 2, 50, 3, 0, 5);
    angle_mark(4, 0, 2, 2, 50, 3, 0, 5);
    WAIT_ANY_KEY();
    text_on_same_line(0, 3, ",AC∥DB");
    parallel_heads(3, 1, 3, 2, 1, 20, 5);
    parallel_heads(2, 4, 3, 2, 1, 20, 5);
    WAIT_ANY_KEY();

    // The same marks on the second figure.
    equal_strokes(11, 14, 1, 20, 8, 0, 5);
    equal_strokes(13, 12, 1, 20, 8, 0, 5);
    WAIT_ANY_KEY();
    angle_mark(11, 10, 14, 1, 50, 3, 0, 5);
    angle_mark(12, 10, 13, 1, 50, 3, 0, 5);
    WAIT_ANY_KEY();
    angle_mark(14, 11, 10, 2, 50, 3, 0, 5);
    angle_mark(13, 12, 10, 2, 50, 3, 0, 5);
    WAIT_ANY_KEY();
    parallel_heads(11, 14, 3, 2, 1, 20, 5);
    parallel_heads(13, 12, 3, 2, 1, 20, 5);
}

}  // namespace lessons
