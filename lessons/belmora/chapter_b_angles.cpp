// Section 5, item 1: the angle x of a regular pentagon between two parallel
// lines, and the angle between the bisectors of two interior angles.
#include <cmath>

#include "lessons/belmora/sections.h"

namespace lessons {

void BelmoraSections::PENTAGON_AND_BISECTOR_ANGLES() {
    worked_header(kChapterBTitle, 0, 3, 13, "1");
    put_text(XI2 + 20, YI1, 0, "(1)");
    DRAW_PENTAGON_PARALLELS_FIGURE();
    WAIT_ANY_KEY();
    put_text(XI1, YI1 + 50, 0, "正五角形の1つの外角は、");
    put_text(XI1, YI1 + 50, 0, "360%/5=");
    text_on_same_line(0, 3, "72%");
    WAIT_ANY_KEY();
    put_text(XI1, YI1 + 50, 0, "正五角形の1つの内角は、");
    put_text(XI1, YI1 + 50, 0, "180%-72%=");
    text_on_same_line(0, 3, "108%");
    WAIT_ANY_KEY();
    put_text(XI1, YI1 + 50, 0, "三角形の1つの外角は、そのとなり");
    put_text(XI1, YI1 + 50, 0, "にない2つの内角の和に等しいから");
    put_text(XI1, YI1 + 50, 0, "72%+∠x=88%");
    put_text(XI1, YI1 + 50, 0, "∠x=88%-72%=");
    text_on_same_line(0, 5, "16%");
    WAIT_ANY_KEY();

    worked_header(kChapterBTitle, 0, 3, 13, "1");
    put_text(XI2 + 20, YI1, 0, "(2)");
    DRAW_BISECTOR_PARALLELS_FIGURE();
    WAIT_ANY_KEY();
    put_text(XI1, YI1 + 70, 0, "平行線の内側にできる角");
    put_text(XI1, YI1 + 50, 0, "和は180% だから");
    put_text(XI1, YI1 + 50, 3, "●●");
    text_on_same_line(0, 0, " + ");
    text_on_same_line(0, 7, "●●");
    text_on_same_line(0, 0, " =180%");
    WAIT_ANY_KEY();
    put_text(XI1, YI1 + 50, 0, "よって");
    put_text(XI1, YI1 + 50, 3, "●");
    text_on_same_line(0, 0, " + ");
    text_on_same_line(0, 7, "●");
    text_on_same_line(0, 0, " =90%");
    WAIT_ANY_KEY();
    put_text(XI1, YI1 + 50, 0, "∠x=180%-90%=");
    text_on_same_line(0, 5, "90%");
}

// The regular pentagon ABCDE with A on l and C on m; AB meets m and is
// carried on past it.
void BelmoraSections::DRAW_PENTAGON_PARALLELS_FIGURE() {
    constexpr float kA = 1, kB = 2, kC = 3, kD = 4, kE = 5, kAbOnM = 6, kPastM = 7;
    constexpr float kL1 = 10, kL2 = 11, kM1 = 12, kM2 = 13;
    grid_origin(640, 100, 10, 10, 50);
    grid_points({{kC, 6, 2}, {kM1, 0, 2}, {kM2, 10, 2}});
    // Side 200, turning 72 degrees at each vertex.
    move_point(kD, kC, 4 * SIZE, 56);
    move_point(kE, kD, 4 * SIZE, 128);
    move_point(kA, kE, 4 * SIZE, 200);
    move_point(kB, kA, 4 * SIZE, 272);
    set_point(kL1, X_A(kM1), Y_A(kA));
    set_point(kL2, X_A(kM2), Y_A(kA));
    intersect(kAbOnM, kA, kB, kM1, kM2);
    direction(kA, kB);
    move_point_rad(kPastM, kAbOnM, 2 * SIZE, HHP);
    PF_SET_DRAW_WIDTH(5);
    segment(kL1, kL2);
    segment(kM1, kM2);
    label(kL1, 0, -48, "l");
    label(kM1, 0, -48, "m");
    polygon({kA, kB, kC, kD, kE}, 5, 10, "A");
    segment(kB, kPastM);
    parallel_heads(kL1, kL2, 1, 7, 1, 24, 3);
    parallel_heads(kM1, kM2, 1, 7, 1, 24, 3);
    angle_mark(kA, kL2, kE, 0, 60, 3, 0, 3, "20%", 0, -40);
    angle_mark(kC, kB, kAbOnM, 0, 60, 5, 0, 5, "x", 40, -30);
    angle_mark(kA, kB, kL2, 1, 40, 3, 0, 3, "88%");
    angle_mark(kA, kB, kE, 1, 120, 7, 0, 7, "108%");
    angle_mark(kB, kAbOnM, kC, 0, 30, 7, 0, 7, "72%", 20, -15);
    angle_mark(kAbOnM, kPastM, kM2, 0, 30, 3, 0, 3, "88%");
}

// l and m cut by the transversal through P on l and Q on m; the bisectors
// of the interior angles at P and Q meet at X and are drawn on to their ends.
void BelmoraSections::DRAW_BISECTOR_PARALLELS_FIGURE() {
    constexpr float kP = 1, kQ = 2, kX = 3, kL1 = 5, kL2 = 6, kM1 = 7, kM2 = 8;
    constexpr float kOnBisectorQ = 9, kOnBisectorP = 10, kBeyondP = 11, kBeyondQ = 12, kEndP = 13, kEndQ = 14;
    grid_origin(680, 100, 10, 10, 50);
    grid_points({{kP, 3, 9}, {kQ, 6, 1}, {kL1, 0, 9}, {kL2, 10, 9}, {kM1, 0, 1}, {kM2, 10, 1}});
    direction(kQ, kP);
    const float theta = HHP;
    move_point_rad(kBeyondP, kP, SIZE, theta);
    move_point_rad(kBeyondQ, kQ, SIZE, theta + PI);
    move_point_rad(kOnBisectorQ, kQ, 5 * SIZE, theta / 2);
    HHQ = (PI + theta) / 2;
    move_point_rad(kOnBisectorP, kP, 5 * SIZE, HHQ);
    intersect(kX, kOnBisectorQ, kQ, kOnBisectorP, kP);
    move_point_rad(kEndP, kX, SIZE, HHQ + PI);
    move_point_rad(kEndQ, kX, SIZE, theta / 2);
    PF_SET_DRAW_WIDTH(5);
    segment(kL1, kL2);
    segment(kM1, kM2);
    segment(kBeyondP, kBeyondQ);
    segment(kQ, kEndQ);
    segment(kP, kEndP);
    label(kL1, 0, -48, "l");
    label(kM1, 0, -48, "m");
    parallel_heads(kL1, kL2, 1, 7, 1, 24, 3);
    parallel_heads(kM1, kM2, 1, 7, 1, 24, 3);
    angle_mark(kX, kP, kQ, 0, 50, 5, 0, 5, "x");
    // A dot on each half of the two interior angles.
    struct Half {
        float v, r1, r2, distance, colour;
    };
    static constexpr Half kHalves[] = {
        {kP, kX, kL2, 60, 3}, {kP, kQ, kX, 60, 3}, {kQ, kX, kP, 50, 7}, {kQ, kM2, kX, 50, 7}};
    for (const Half& h : kHalves) angle_dot(h.v, h.r1, h.r2, h.distance, 10, h.colour);
}

}  // namespace lessons
