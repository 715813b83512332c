// Section 4: the worked answers of the chapter problems A.  Every item starts
// with the title box and its problem-number box and grows step by step.
#include "lessons/belmora/sections.h"

namespace lessons {

using S = BelmoraSections;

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

// Slots: 1 A, 2 E (where AB crosses CD), 3 D, 5 C, 6 B.
void BelmoraSections::DRAW_CROSSED_TRIANGLES_FIGURE() {
    grid_origin(850, 260, 10, 10, 40);
    grid_points({{1, 1, 9}, {3, 8, 7}, {5, 0, 1}, {6, 9, 1}});
    intersect(2, 1, 6, 5, 3);
    PF_SET_DRAW_WIDTH(7);
    segment(1, 6);
    segment(5, 3);
    segment(1, 3);
    segment(5, 6);
    label(1, -30, -22, "A");
    label(6, 8, -22, "B");
    label(5, -30, -22, "C");
    label(3, 8, -22, "D");
    label(2, -50, -22, "E");
    angle_mark(5, 6, 2, 1, 50, 5, 0, 5, "x");
    angle_mark(6, 2, 5, 1, 50, 3, 0, 3, "45%");
    angle_mark(1, 2, 3, 1, 50, 3, 0, 3, "30%");
    angle_mark(3, 1, 2, 1, 50, 3, 0, 3, "50%");
    angle_mark(2, 6, 3, 1, 50, 5, 0, 5, "80%");
}

void BelmoraSections::CHAPTER_A_PROBLEM_3() {
    worked_header(kChapterATitle, 13, 5, 4, "3");
    two_figure_answers(&S::DRAW_ZIGZAG_PARALLELS_FIGURE, "∠x=63%+30%=", "93%", &S::DRAW_DART_PARALLELS_FIGURE,
                       "∠x=42%+21%+30%=", "93%");
}

// Parallels l (slots 5-6) and m (7-8); the bent line P (1) - O (0) - R (3),
// with Q (2) on m; slots 9-10 the auxiliary parallel through O.
void BelmoraSections::DRAW_ZIGZAG_PARALLELS_FIGURE() {
    grid_origin(40, 200, 10, 10, 40);
    grid_points({{5, 0, 9}, {6, 10, 9}, {7, 0, 1}, {8, 10, 1}, {1, 2, 1}, {2, 10, 1}});
    move_point(4, 1, 12 * SIZE, 30);
    intersect(4, 1, 4, 5, 6);
    move_point(0, 2, 5 * SIZE, 117);
    intersect(3, 2, 0, 5, 6);
    intersect(0, 1, 4, 2, 3);
    set_point(9, X_A(5), Y_A(0));
    set_point(10, X_A(6), Y_A(0));
    PF_SET_DRAW_WIDTH(5);
    segment(5, 6);
    segment(7, 8);
    segment(0, 1);
    segment(0, 3);
    label(5, 0, -48, "l");
    label(7, 0, -48, "m");
    angle_mark(3, 0, 6, 1, 50, 3, 0, 3, "63%");
    angle_mark(1, 2, 0, 1, 50, 3, 0, 3, "30%");
    angle_mark(0, 3, 1, 0, 30, 5, 0, 5, "x");
    parallel_heads(5, 6, 1, 7, 1, 24, 3);
    parallel_heads(7, 8, 1, 7, 1, 24, 3);
    segment(9, 10, 7);
    parallel_heads(9, 10, 1, 7, 1, 24, 3);
    angle_mark(0, 3, 9, 1, 70, 7, 0, 7, "63%");
    angle_mark(0, 9, 1, 1, 90, 7, 0, 7, "30%");
}

// m from P (1) to Q (7); the dart P - O (0) - R (3) - Q, S (2) where RO meets
// m; auxiliary parallels through R (slots 5-6) and through O (9-10).
void BelmoraSections::DRAW_DART_PARALLELS_FIGURE() {
    grid_origin(680, 150, 12, 10, 40);
    grid_points({{1, 0, 1}, {7, 12, 1}, {5, 0, 9}, {6, 12, 9}});
    move_point(4, 1, 12 * SIZE, 30);
    move_point(0, 7, 5 * SIZE, 138);
    intersect(3, 7, 0, 5, 6);
    move_point(0, 3, 5 * SIZE, 117);
    intersect(2, 3, 0, 1, 7);
    intersect(0, 1, 4, 2, 3);
    set_point(9, X_A(1), Y_A(0));
    set_point(10, X_A(7), Y_A(0));
    PF_SET_DRAW_WIDTH(5);
    segment(1, 7);
    segment(7, 3);
    segment(0, 1);
    segment(0, 3);
    angle_mark(3, 2, 7, 1, 90, 3, 0, 3, "21%");
    angle_mark(1, 2, 0, 1, 50, 3, 0, 3, "30%");
    angle_mark(7, 3, 1, 1, 50, 3, 0, 3, "42%");
    angle_mark(0, 3, 1, 0, 30, 5, 0, 5, "x");
    parallel_heads(1, 7, 1, 1, 1, 24, 3);
    segment(5, 6, 7);
    parallel_heads(5, 6, 1, 7, 1, 24, 3);
    segment(9, 10, 7);
    parallel_heads(9, 10, 1, 7, 1, 24, 3);
    angle_mark(3, 7, 6, 1, 70, 7, 0, 7, "42%");
    angle_mark(0, 9, 1, 1, 90, 7, 0, 7, "30%");
    angle_mark(0, 3, 9, 1, 70, 7, 0, 7, "42%+21%");
}

void BelmoraSections::CHAPTER_A_PROBLEM_4() {
    worked_header(kChapterATitle, 13, 5, 4, "4");
    DRAW_SHARED_ANGLE_TRIANGLES_FIGURE();
    put_text(XI1, YI1 + 150, 0, "(1)仮定…");
    text_on_same_line(0, 5, "BA=DA,∠B=∠D");
    put_text(XI1 + 81, YI1 + 80, 0, "結論…");
    text_on_same_line(0, 5, "BC=DE");
    WAIT_ANY_KEY();
    // ABC filled under the redrawn figure, ADE outlined over it.
    outline({1, 2, 3, 1}, 0, 1, 13);
    DRAW_SHARED_ANGLE_TRIANGLES_FIGURE();
    PF_SET_DRAW_WIDTH(8);
    outline({1, 4, 5, 1}, 0, 0, 0);
    PF_SET_DRAW_WIDTH(5);
    WAIT_ANY_KEY();
    angle_mark(1, 2, 4, 0, 40, 3, 0, 7);
    WAIT_ANY_KEY();
    put_text(XI1, YI1 + 90, 0, "(2)三角形…");
    text_on_same_line(0, 5, "△ABCと△ADE");
    WAIT_ANY_KEY();
    put_text(XI1, YI1 + 90, 0, "(3)合同条件…");
    text_on_same_line(0, 5, "1組の辺とその両端の角がそれぞれ等しい。");
}

// Slots: 1 A, 2 B, 3 C, 4 D (AC carried on past C), 5 E on AB below C.
void BelmoraSections::DRAW_SHARED_ANGLE_TRIANGLES_FIGURE() {
    grid_origin(680, 50, 10, 10, 40);
    grid_points({{1, 1, 5}, {2, 9, 1}, {3, 7, 8}, {4, 9, 9}, {5, 7, 2}});
    PF_SET_DRAW_WIDTH(5);
    polygon({1, 2, 3}, 5, 10, "A");
    segment(3, 4);
    segment(4, 5);
    label(4, 6, -22, "D");
    label(5, -20, 8, "E");
    equal_strokes(1, 2, 1, 18, 8, 0, 3);
    equal_strokes(1, 4, 1, 18, 8, 0, 3);
    angle_mark(2, 3, 1, 0, 40, 3, 0, 3);
    angle_mark(4, 1, 5, 0, 40, 3, 0, 3);
    equal_strokes(3, 2, 1, 18, 8, 20, 5);
    equal_strokes(5, 4, 1, 18, 8, 20, 5);
}

}  // namespace lessons
