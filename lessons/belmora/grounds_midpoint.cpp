// Section 2, item 3: the midpoint figure, drawn twice (the second with C and
// D exchanged), and the relations between its sides and angles.  The figure
// routines serve the two pupils' proofs too.
#include "lessons/belmora/sections.h"

namespace lessons {

using namespace midpoint_points;

namespace {
// Label offsets belong to the slot (kO to kD, the same in the second figure),
// not to the letter.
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
        X_A(JJ + kSecond) = X_A(JJ) + SIZE * YOKO + 2;
        Y_A(JJ + kSecond) = Y_A(JJ);
    }
}


// AB with its labels, the dot at O and one stroke on OA and on OB; `base` is
// 0 for the first figure and kSecond for the second.
void BelmoraSections::draw_midpoint_ab(float base) {
    segment(base + kA, base + kB);
    label(base + kA, kLabelDx[1], kLabelDy[1], "A");
    label(base + kB, kLabelDx[2], kLabelDy[2], "B");
    dot(base + kO, 8, 0);
    label(base + kO, kLabelDx[0], kLabelDy[0], "O");
    equal_strokes(base + kA, base + kO, 1, 20, 8, 0, 3);
    equal_strokes(base + kB, base + kO, 1, 20, 8, 0, 3);
}

// The segment through O of slots base + kC and base + kD with their letters
// and two strokes on each half.
void BelmoraSections::draw_midpoint_cd(float base, const Str& third, const Str& fourth) {
    segment(base + kC, base + kD);
    label(base + kC, kLabelDx[3], kLabelDy[3], third);
    label(base + kD, kLabelDx[4], kLabelDy[4], fourth);
    equal_strokes(base + kC, base + kO, 2, 20, 8, 0, 3);
    equal_strokes(base + kD, base + kO, 2, 20, 8, 0, 3);
}

void BelmoraSections::DRAW_MIDPOINT_FIGURE() {
    SET_MIDPOINT_POINTS();
    draw_midpoint_ab(0);
}

void BelmoraSections::DRAW_MIDPOINT_CD() {
    draw_midpoint_cd(0, "C", "D");
    if (NASI != 1) WAIT_ANY_KEY();
    segment(kA, kC);
    segment(kB, kD);
}

void BelmoraSections::DRAW_MIDPOINT_SECOND_FIGURE() {
    draw_midpoint_ab(kSecond);
    draw_midpoint_cd(kSecond, "D", "C");
    if (NASI != 1) WAIT_ANY_KEY();
    segment(kA2, kC2);
    segment(kB2, kD2);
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
    equal_strokes(kA, kC, 1, 20, 8, 0, 5);
    equal_strokes(kD, kB, 1, 20, 8, 0, 5);
    WAIT_ANY_KEY();
    text_on_same_line(0, 3, ",∠OAC=∠OBD");
    angle_mark(kA, kC, kO, 1, 50, 3, 0, 5);
    angle_mark(kB, kD, kO, 1, 50, 3, 0, 5);
    WAIT_ANY_KEY();
    text_on_same_line(0, 3, ",∠OCA=∠ODB");
    angle_mark(kC, kO, kA, 2, 50, 3, 0, 5);
    angle_mark(kD, kO, kB, 2, 50, 3, 0, 5);
    WAIT_ANY_KEY();
    text_on_same_line(0, 3, ",AC∥DB");
    parallel_heads(kC, kA, 3, 2, 1, 20, 5);
    parallel_heads(kB, kD, 3, 2, 1, 20, 5);
    WAIT_ANY_KEY();

    // The same marks on the second figure.
    equal_strokes(kA2, kC2, 1, 20, 8, 0, 5);
    equal_strokes(kD2, kB2, 1, 20, 8, 0, 5);
    WAIT_ANY_KEY();
    angle_mark(kA2, kO2, kC2, 1, 50, 3, 0, 5);
    angle_mark(kB2, kO2, kD2, 1, 50, 3, 0, 5);
    WAIT_ANY_KEY();
    angle_mark(kC2, kA2, kO2, 2, 50, 3, 0, 5);
    angle_mark(kD2, kB2, kO2, 2, 50, 3, 0, 5);
    WAIT_ANY_KEY();
    parallel_heads(kA2, kC2, 3, 2, 1, 20, 5);
    parallel_heads(kD2, kB2, 3, 2, 1, 20, 5);
}

}  // namespace lessons
