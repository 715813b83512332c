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

// The regular pentagon A..E in slots 1-5 with A on l (slots 10-11) and C on m
// (slots 12-13); slot 6 where AB meets m, slot 7 on AB carried past m.
void BelmoraSections::DRAW_PENTAGON_PARALLELS_FIGURE() {
    grid_origin(640, 100, 10, 10, 50);
    grid_points({{3, 6, 2}, {12, 0, 2}, {13, 10, 2}});
    // Side 200, turning 72 degrees at each vertex.
    move_point(4, 3, 4 * SIZE, 56);
    move_point(5, 4, 4 * SIZE, 128);
    move_point(1, 5, 4 * SIZE, 200);
    move_point(2, 1, 4 * SIZE, 272);
    set_point(10, X_A(12), Y_A(1));
    set_point(11, X_A(13), Y_A(1));
    intersect(6, 1, 2, 12, 13);
    direction(1, 2);
    move_point_rad(7, 6, 2 * SIZE, HHP);
    PF_SET_DRAW_WIDTH(5);
    segment(10, 11);
    segment(12, 13);
    label(10, 0, -48, "l");
    label(12, 0, -48, "m");
    polygon({1, 2, 3, 4, 5}, 5, 10, "A");
    segment(2, 7);
    parallel_heads(10, 11, 1, 7, 1, 24, 3);
    parallel_heads(12, 13, 1, 7, 1, 24, 3);
    angle_mark(1, 11, 5, 0, 60, 3, 0, 3, "20%", 0, -40);
    angle_mark(3, 2, 6, 0, 60, 5, 0, 5, "x", 40, -30);
    angle_mark(1, 2, 11, 1, 40, 3, 0, 3, "88%");
    angle_mark(1, 2, 5, 1, 120, 7, 0, 7, "108%");
    angle_mark(2, 6, 3, 0, 30, 7, 0, 7, "72%", 20, -15);
    angle_mark(6, 7, 13, 0, 30, 3, 0, 3, "88%");
}

// l (slots 5-6) and m (7-8) cut by the transversal through slots 1 and 2
// (ends 11, 12); the bisectors from slot 2 (towards 9) and from slot 1
// (towards 10) meet at slot 3 and run on to 14 and 13.
void BelmoraSections::DRAW_BISECTOR_PARALLELS_FIGURE() {
    grid_origin(680, 100, 10, 10, 50);
    grid_points({{1, 3, 9}, {2, 6, 1}, {5, 0, 9}, {6, 10, 9}, {7, 0, 1}, {8, 10, 1}});
    direction(2, 1);
    const float theta = HHP;
    move_point_rad(11, 1, SIZE, theta);
    move_point_rad(12, 2, SIZE, theta + PI);
    move_point_rad(9, 2, 5 * SIZE, theta / 2);
    HHQ = (PI + theta) / 2;
    move_point_rad(10, 1, 5 * SIZE, HHQ);
    intersect(3, 9, 2, 10, 1);
    move_point_rad(13, 3, SIZE, HHQ + PI);
    move_point_rad(14, 3, SIZE, theta / 2);
    PF_SET_DRAW_WIDTH(5);
    segment(5, 6);
    segment(7, 8);
    segment(11, 12);
    segment(2, 14);
    segment(1, 13);
    label(5, 0, -48, "l");
    label(7, 0, -48, "m");
    parallel_heads(5, 6, 1, 7, 1, 24, 3);
    parallel_heads(7, 8, 1, 7, 1, 24, 3);
    angle_mark(3, 1, 2, 0, 50, 5, 0, 5, "x");
    // A dot on each half of the two interior angles.
    struct Half {
        float v, r1, r2, distance, colour;
    };
    static constexpr Half kHalves[] = {{1, 3, 6, 60, 3}, {1, 2, 3, 60, 3}, {2, 3, 1, 50, 7}, {2, 8, 3, 50, 7}};
    for (const Half& h : kHalves) {
        set_angle_points(h.v, h.r1, h.r2);
        ITI = 1;
        COMPUTE_ANGLE_RAYS();
        PF_CIRCLE(ZX0 + h.distance * std::cos(HH5), ZY0 - h.distance * std::sin(HH5), 10, h.colour, 0, 0, 1);
    }
}

}  // namespace lessons
