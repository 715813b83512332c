// Section 3: the worked answers of the elementary problems 1 and 2.
#include "lessons/belmora/sections.h"

namespace lessons {

// Triangles ABC (slots 1-3) and DEF (slots 11-13), DEF six cells below.
void BelmoraSections::DRAW_TRIANGLE_PAIR_FIGURE() {
    grid_origin(680, 80, 7, 11, 50);
    grid_points({{1, 4, 11}, {2, 1, 7}, {3, 6, 7}, {11, 4, 5}, {12, 1, 1}, {13, 6, 1}});
    PF_SET_DRAW_WIDTH(7);
    polygon({1, 2, 3}, 7, 10, "A");
    polygon({11, 12, 13}, 7, 0, "D");
    equal_strokes(1, 3, 1, 16, 12, 0, 3);
    equal_strokes(2, 3, 2, 16, 12, 0, 3);
    equal_strokes(11, 13, 1, 16, 12, 0, 3);
    equal_strokes(12, 13, 2, 16, 12, 0, 3);
}

void BelmoraSections::ELEMENTARY_PROBLEM_1() {
    clear_screen();
    XI0 = 40;
    XI1 = XI0 + 36;
    YI1 = 30;
    // The header boxes take the pen width the previous screen left.
    header_box(XI1, YI1, 484, 0, 3, 13, "P121 基本の問題");
    header_box(XI1, YI1 + 50, 44, 13, 4, 3, "1");
    DRAW_TRIANGLE_PAIR_FIGURE();
    put_text(XI0, YI1 + 70, 0, "①");
    WAIT_ANY_KEY();
    text_on_same_line(0, 5, "AB=DE ");
    equal_strokes(1, 2, 3, 16, 12, 0, 5);
    equal_strokes(11, 12, 3, 16, 12, 0, 5);
    WAIT_ANY_KEY();
    put_text(XI1, YI1 + 50, 5, "3組の辺がそれぞれ等しい");
    WAIT_ANY_KEY();
    put_text(XI0, YI1 + 80, 0, "②");
    WAIT_ANY_KEY();
    text_on_same_line(0, 7, "∠C=∠F ");
    angle_mark(3, 1, 2, 0, 50, 3, 0, 7);
    angle_mark(13, 11, 12, 0, 50, 3, 0, 7);
    WAIT_ANY_KEY();
    put_text(XI1, YI1 + 50, 7, "2組の辺とその間の角がそれぞれ等しい");
}

// Triangles ABC (slots 1-3) and DBC (slots 4-6) on the common side BC.
void BelmoraSections::DRAW_COMMON_SIDE_FIGURE() {
    grid_origin(750, 80, 10, 7, 50);
    grid_points({{1, 1, 6}, {2, 3, 1}, {3, 7, 1}, {4, 9, 6}, {5, 3, 1}, {6, 7, 1}});
    PF_SET_DRAW_WIDTH(7);
    polygon({1, 2, 3}, 7, 10, "A");
    polygon({4, 5, 6}, 7, 0, Str());
    label(4, -14, -50, "D");
    equal_strokes(1, 2, 1, 16, 12, 0, 3);
    equal_strokes(4, 3, 1, 16, 12, 0, 3);
    equal_strokes(1, 3, 2, 16, 12, 0, 3);
    equal_strokes(2, 4, 2, 16, 12, 0, 3);
    angle_mark(1, 2, 3, 0, 60, 3, 0, 5);
    angle_mark(4, 2, 3, 0, 60, 3, 0, 5);
}

void BelmoraSections::ELEMENTARY_PROBLEM_2() {
    static constexpr float kWidth[] = {0, 114, 114, 114, 456, 570};
    clear_screen();
    XI0 = 40;
    XI1 = 40;
    YI1 = 30;
    PF_SET_DRAW_WIDTH(5);
    header_box(XI1, YI1, 484, 0, 3, 13, "P121 基本の問題");
    header_box(XI2 + 20, YI1, 44, 13, 4, 3, "2");
    DRAW_COMMON_SIDE_FIGURE();
    put_text(XI1, YI1 + 60, 3, "(1)");
    text_on_same_line(0, 0, "仮定…");
    WAIT_ANY_KEY();
    text_on_same_line(0, 5, "AB=DC,AC=DB");
    put_text(XI1 + 81, YI1 + 50, 0, "結論…");
    WAIT_ANY_KEY();
    text_on_same_line(0, 5, "∠BAC=∠CDB");
    WAIT_ANY_KEY();
    put_text(XI1, YI1 + 60, 3, "(2)証明");
    WAIT_ANY_KEY();
    // ABC filled under the redrawn figure, DBC outlined over it.
    outline({1, 2, 3, 1}, 0, 1, 13);
    DRAW_COMMON_SIDE_FIGURE();
    outline({4, 5, 6, 4}, 3, 0, 0);
    WAIT_ANY_KEY();
    put_text(XI1, YI1 + 50, 0, "△ABCと△DCBにおいて");
    WAIT_ANY_KEY();
    equal_strokes(2, 3, 3, 16, 12, 0, 3);
    PF_SET_DRAW_WIDTH(5);
    put_text(XI1, YI1 + 60, 0, "仮定から");
    text_on_same_line(20, 0, "AB=");
    blank(1, XI2 + 4, YI1, kWidth[1], "(1)");
    text_on_same_line(4, 3, "…①");
    text_on_same_line(20, 0, "AC=");
    blank(2, XI2 + 4, YI1, kWidth[2], "(2)");
    text_on_same_line(4, 3, "…②");
    put_text(XI1, YI1 + 60, 0, "また、BC=");
    blank(3, XI2 + 4, YI1, kWidth[3], "(3)");
    text_on_same_line(4, 3, "…③");
    text_on_same_line(76, 0, "①②③より、");
    blank(4, XI1, YI1 + 60, kWidth[4], "(4)");
    text_on_same_line(4, 0, "から　");
    put_text(XI1, YI1 + 60, 0, "△ABC≡△DCB");
    blank(5, XI1, YI1 + 60, kWidth[5], "(5)");
    text_on_same_line(4, 0, "から　");
    put_text(XI1, YI1 + 60, 0, "∠BAC=∠CDB");
    reveal_blanks({{1, kWidth[1], "DC"},
                   {2, kWidth[2], "DB"},
                   {3, kWidth[3], "CB"},
                   {4, kWidth[4], "3組の辺がそれぞれ等しい"},
                   {5, kWidth[5], "合同な図形の対応する角は等しい"}});
}

}  // namespace lessons
