// Section 3: the worked answers of the elementary problems 1 and 2.
#include "lessons/belmora/sections.h"

namespace lessons {

namespace {
// Triangles ABC and DEF, DEF six cells below.
namespace triangle_pair {
constexpr float kA = 1, kB = 2, kC = 3, kD = 11, kE = 12, kF = 13;
}
// Triangles ABC and DBC on the common side BC; DBC has its own B and C.
namespace common_side {
constexpr float kA = 1, kB = 2, kC = 3, kD = 4, kB2 = 5, kC2 = 6;
}
}  // namespace

void BelmoraSections::DRAW_TRIANGLE_PAIR_FIGURE() {
    using namespace triangle_pair;
    grid_origin(680, 80, 7, 11, 50);
    grid_points({{kA, 4, 11}, {kB, 1, 7}, {kC, 6, 7}, {kD, 4, 5}, {kE, 1, 1}, {kF, 6, 1}});
    PF_SET_DRAW_WIDTH(7);
    polygon({kA, kB, kC}, 7, 10, "A");
    polygon({kD, kE, kF}, 7, 0, "D");
    equal_strokes(kA, kC, 1, 16, 12, 0, 3);
    equal_strokes(kB, kC, 2, 16, 12, 0, 3);
    equal_strokes(kD, kF, 1, 16, 12, 0, 3);
    equal_strokes(kE, kF, 2, 16, 12, 0, 3);
}

void BelmoraSections::ELEMENTARY_PROBLEM_1() {
    using namespace triangle_pair;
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
    equal_strokes(kA, kB, 3, 16, 12, 0, 5);
    equal_strokes(kD, kE, 3, 16, 12, 0, 5);
    WAIT_ANY_KEY();
    put_text(XI1, YI1 + 50, 5, "3組の辺がそれぞれ等しい");
    WAIT_ANY_KEY();
    put_text(XI0, YI1 + 80, 0, "②");
    WAIT_ANY_KEY();
    text_on_same_line(0, 7, "∠C=∠F ");
    angle_mark(kC, kA, kB, 0, 50, 3, 0, 7);
    angle_mark(kF, kD, kE, 0, 50, 3, 0, 7);
    WAIT_ANY_KEY();
    put_text(XI1, YI1 + 50, 7, "2組の辺とその間の角がそれぞれ等しい");
}

void BelmoraSections::DRAW_COMMON_SIDE_FIGURE() {
    using namespace common_side;
    grid_origin(750, 80, 10, 7, 50);
    grid_points({{kA, 1, 6}, {kB, 3, 1}, {kC, 7, 1}, {kD, 9, 6}, {kB2, 3, 1}, {kC2, 7, 1}});
    PF_SET_DRAW_WIDTH(7);
    polygon({kA, kB, kC}, 7, 10, "A");
    polygon({kD, kB2, kC2}, 7, 0, Str());
    label(kD, -14, -50, "D");
    equal_strokes(kA, kB, 1, 16, 12, 0, 3);
    equal_strokes(kD, kC, 1, 16, 12, 0, 3);
    equal_strokes(kA, kC, 2, 16, 12, 0, 3);
    equal_strokes(kB, kD, 2, 16, 12, 0, 3);
    angle_mark(kA, kB, kC, 0, 60, 3, 0, 5);
    angle_mark(kD, kB, kC, 0, 60, 3, 0, 5);
}

void BelmoraSections::ELEMENTARY_PROBLEM_2() {
    using namespace common_side;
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
    outline({kA, kB, kC, kA}, 0, 1, 13);
    DRAW_COMMON_SIDE_FIGURE();
    outline({kD, kB2, kC2, kD}, 3, 0, 0);
    WAIT_ANY_KEY();
    put_text(XI1, YI1 + 50, 0, "△ABCと△DCBにおいて");
    WAIT_ANY_KEY();
    equal_strokes(kB, kC, 3, 16, 12, 0, 3);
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
