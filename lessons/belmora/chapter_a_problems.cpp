// Section 4: the worked answers of the chapter problems A.  Every item starts
// with the title box and its problem-number box and grows step by step.
#include "lessons/belmora/sections.h"

namespace lessons {

using S = BelmoraSections;

namespace {
// AB and CD crossing at E.
namespace crossed_triangles {
constexpr float kA = 1, kE = 2, kD = 3, kC = 5, kB = 6;
}
// The bent line P-O-R between the parallels l and m, Q on m, and the
// parallel n through O; the ray from P at 30 degrees ends on l.
namespace zigzag {
constexpr float kO = 0, kP = 1, kQ = 2, kR = 3, kRayEnd = 4, kL1 = 5, kL2 = 6, kM1 = 7, kM2 = 8, kN1 = 9, kN2 = 10;
}
// m from P to Q, the dart P-O-R-Q, S where RO meets m, and the parallels
// through R and through O; the ray from P at 30 degrees.
namespace dart {
constexpr float kO = 0, kP = 1, kS = 2, kR = 3, kRayEnd = 4, kR1 = 5, kR2 = 6, kQ = 7, kO1 = 9, kO2 = 10;
}
// ABC and ADE with the common angle at A: D on AC carried past C, E on AB.
namespace shared_angle {
constexpr float kA = 1, kB = 2, kC = 3, kD = 4, kE = 5;
}
}  // namespace

void BelmoraSections::CHAPTER_A_PROBLEMS_1_2() {
    clear_screen();
    XI1 = 38;
    YI1 = 30;
    header_box(XI1, YI1, 484, 13, 5, 4, kChapterATitle);
    header_box(XI1, YI1 + 50, 44, 13, 4, 3, "1");
    text_on_same_line(0, 0, "(1)∠dの同位角…");
    text_on_same_line(0, 5, "∠h   ");
    text_on_same_line(0, 0, "大きさ…∠h=∠d=");
    text_on_same_line(0, 5, "40%");
    put_text(XI1 + 44, YI1 + 60, 0, "(2)");
    text_on_same_line(0, 5, "2直線が平行ならば、錯角は等しい。");
    WAIT_ANY_KEY();
    header_box(XI1, YI1 + 80, 44, 13, 4, 3, "2");
    text_on_same_line(0, 0, "(1)多角形の外角の和は360%で、");
    put_text(XI1 + 81, YI1 + 50, 0, "正多角形の外角はすべて等しいから");
    put_text(XI1 + 81, YI1 + 50, 0, "360/20=18");
    text_on_same_line(20, 5, "答　正十八角形");
    WAIT_ANY_KEY();
    put_text(XI1 + 44, YI1 + 60, 0, "(2)180%*(20-2)=180%*18=");
    text_on_same_line(0, 5, "3240%");
    WAIT_ANY_KEY();
    DRAW_CROSSED_TRIANGLES_FIGURE();
    put_text(XI1 + 44, YI1 + 60, 0, "(3)∠BED=x+45%=30%+50%=80% だから");
    put_text(XI1 + 81, YI1 + 50, 0, "x=80%-45%=");
    text_on_same_line(0, 5, "35%");
}

void BelmoraSections::DRAW_CROSSED_TRIANGLES_FIGURE() {
    using namespace crossed_triangles;
    grid_origin(850, 260, 10, 10, 40);
    grid_points({{kA, 1, 9}, {kD, 8, 7}, {kC, 0, 1}, {kB, 9, 1}});
    intersect(kE, kA, kB, kC, kD);
    PF_SET_DRAW_WIDTH(7);
    segment(kA, kB);
    segment(kC, kD);
    segment(kA, kD);
    segment(kC, kB);
    label(kA, -30, -22, "A");
    label(kB, 8, -22, "B");
    label(kC, -30, -22, "C");
    label(kD, 8, -22, "D");
    label(kE, -50, -22, "E");
    angle_mark(kC, kB, kE, 1, 50, 5, 0, 5, "x");
    angle_mark(kB, kE, kC, 1, 50, 3, 0, 3, "45%");
    angle_mark(kA, kE, kD, 1, 50, 3, 0, 3, "30%");
    angle_mark(kD, kA, kE, 1, 50, 3, 0, 3, "50%");
    angle_mark(kE, kB, kD, 1, 50, 5, 0, 5, "80%");
}

void BelmoraSections::CHAPTER_A_PROBLEM_3() {
    worked_header(kChapterATitle, 13, 5, 4, "3");
    two_figure_answers(&S::DRAW_ZIGZAG_PARALLELS_FIGURE, "∠x=63%+30%=", "93%", &S::DRAW_DART_PARALLELS_FIGURE,
                       "∠x=42%+21%+30%=", "93%");
}

void BelmoraSections::DRAW_ZIGZAG_PARALLELS_FIGURE() {
    using namespace zigzag;
    grid_origin(40, 200, 10, 10, 40);
    grid_points({{kL1, 0, 9}, {kL2, 10, 9}, {kM1, 0, 1}, {kM2, 10, 1}, {kP, 2, 1}, {kQ, 10, 1}});
    move_point(kRayEnd, kP, 12 * SIZE, 30);
    intersect(kRayEnd, kP, kRayEnd, kL1, kL2);
    move_point(kO, kQ, 5 * SIZE, 117);
    intersect(kR, kQ, kO, kL1, kL2);
    intersect(kO, kP, kRayEnd, kQ, kR);
    set_point(kN1, X_A(kL1), Y_A(kO));
    set_point(kN2, X_A(kL2), Y_A(kO));
    PF_SET_DRAW_WIDTH(5);
    segment(kL1, kL2);
    segment(kM1, kM2);
    segment(kO, kP);
    segment(kO, kR);
    label(kL1, 0, -48, "l");
    label(kM1, 0, -48, "m");
    angle_mark(kR, kO, kL2, 1, 50, 3, 0, 3, "63%");
    angle_mark(kP, kQ, kO, 1, 50, 3, 0, 3, "30%");
    angle_mark(kO, kR, kP, 0, 30, 5, 0, 5, "x");
    parallel_heads(kL1, kL2, 1, 7, 1, 24, 3);
    parallel_heads(kM1, kM2, 1, 7, 1, 24, 3);
    segment(kN1, kN2, 7);
    parallel_heads(kN1, kN2, 1, 7, 1, 24, 3);
    angle_mark(kO, kR, kN1, 1, 70, 7, 0, 7, "63%");
    angle_mark(kO, kN1, kP, 1, 90, 7, 0, 7, "30%");
}

void BelmoraSections::DRAW_DART_PARALLELS_FIGURE() {
    using namespace dart;
    grid_origin(680, 150, 12, 10, 40);
    grid_points({{kP, 0, 1}, {kQ, 12, 1}, {kR1, 0, 9}, {kR2, 12, 9}});
    move_point(kRayEnd, kP, 12 * SIZE, 30);
    move_point(kO, kQ, 5 * SIZE, 138);
    intersect(kR, kQ, kO, kR1, kR2);
    move_point(kO, kR, 5 * SIZE, 117);
    intersect(kS, kR, kO, kP, kQ);
    intersect(kO, kP, kRayEnd, kS, kR);
    set_point(kO1, X_A(kP), Y_A(kO));
    set_point(kO2, X_A(kQ), Y_A(kO));
    PF_SET_DRAW_WIDTH(5);
    segment(kP, kQ);
    segment(kQ, kR);
    segment(kO, kP);
    segment(kO, kR);
    angle_mark(kR, kS, kQ, 1, 90, 3, 0, 3, "21%");
    angle_mark(kP, kS, kO, 1, 50, 3, 0, 3, "30%");
    angle_mark(kQ, kR, kP, 1, 50, 3, 0, 3, "42%");
    angle_mark(kO, kR, kP, 0, 30, 5, 0, 5, "x");
    parallel_heads(kP, kQ, 1, 1, 1, 24, 3);
    segment(kR1, kR2, 7);
    parallel_heads(kR1, kR2, 1, 7, 1, 24, 3);
    segment(kO1, kO2, 7);
    parallel_heads(kO1, kO2, 1, 7, 1, 24, 3);
    angle_mark(kR, kQ, kR2, 1, 70, 7, 0, 7, "42%");
    angle_mark(kO, kO1, kP, 1, 90, 7, 0, 7, "30%");
    angle_mark(kO, kR, kO1, 1, 70, 7, 0, 7, "42%+21%");
}

void BelmoraSections::CHAPTER_A_PROBLEM_4() {
    using namespace shared_angle;
    worked_header(kChapterATitle, 13, 5, 4, "4");
    DRAW_SHARED_ANGLE_TRIANGLES_FIGURE();
    put_text(XI1, YI1 + 150, 0, "(1)仮定…");
    text_on_same_line(0, 5, "BA=DA,∠B=∠D");
    put_text(XI1 + 81, YI1 + 80, 0, "結論…");
    text_on_same_line(0, 5, "BC=DE");
    WAIT_ANY_KEY();
    // ABC filled under the redrawn figure, ADE outlined over it.
    outline({kA, kB, kC, kA}, 0, 1, 13);
    DRAW_SHARED_ANGLE_TRIANGLES_FIGURE();
    PF_SET_DRAW_WIDTH(8);
    outline({kA, kD, kE, kA}, 0, 0, 0);
    PF_SET_DRAW_WIDTH(5);
    WAIT_ANY_KEY();
    angle_mark(kA, kB, kD, 0, 40, 3, 0, 7);
    WAIT_ANY_KEY();
    put_text(XI1, YI1 + 90, 0, "(2)三角形…");
    text_on_same_line(0, 5, "△ABCと△ADE");
    WAIT_ANY_KEY();
    put_text(XI1, YI1 + 90, 0, "(3)合同条件…");
    text_on_same_line(0, 5, "1組の辺とその両端の角がそれぞれ等しい。");
}

void BelmoraSections::DRAW_SHARED_ANGLE_TRIANGLES_FIGURE() {
    using namespace shared_angle;
    grid_origin(680, 50, 10, 10, 40);
    grid_points({{kA, 1, 5}, {kB, 9, 1}, {kC, 7, 8}, {kD, 9, 9}, {kE, 7, 2}});
    PF_SET_DRAW_WIDTH(5);
    polygon({kA, kB, kC}, 5, 10, "A");
    segment(kC, kD);
    segment(kD, kE);
    label(kD, 6, -22, "D");
    label(kE, -20, 8, "E");
    equal_strokes(kA, kB, 1, 18, 8, 0, 3);
    equal_strokes(kA, kD, 1, 18, 8, 0, 3);
    angle_mark(kB, kC, kA, 0, 40, 3, 0, 3);
    angle_mark(kD, kA, kE, 0, 40, 3, 0, 3);
    equal_strokes(kC, kB, 1, 18, 8, 20, 5);
    equal_strokes(kE, kD, 1, 18, 8, 20, 5);
}

}  // namespace lessons
