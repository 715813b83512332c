// Section 5, items 2 and 3: the angle x of two folded rectangles, and the
// difference of the uncoloured and coloured sectors about a polygon's vertices.
#include "lessons/belmora/sections.h"

namespace lessons {

using S = BelmoraSections;

void BelmoraSections::FOLDED_RECTANGLE_ANGLES() {
    worked_header(kChapterBTitle, 0, 3, 13, "2");
    two_figure_answers(&S::DRAW_DIAGONAL_FOLD_FIGURE, "∠x=25%+25%=", "50%", &S::DRAW_EF_FOLD_FIGURE, "∠x=90%+22%=",
                       "112%");
}

// Rectangle ABCD folded along AC: B lands on B', E where B'C crosses AD.  A
// is set on line AB where the line from C at 155 degrees meets it.
void BelmoraSections::DRAW_DIAGONAL_FOLD_FIGURE() {
    constexpr float kFromC = 0, kA = 1, kB = 2, kC = 3, kD = 4, kB1 = 5, kE = 6;
    grid_origin(40, 200, 10, 10, 40);
    grid_points({{kB, 1, 1}, {kC, 9, 1}, {kA, 1, 5}});
    move_point(kFromC, kC, 11 * SIZE, 155);
    intersect(kA, kA, kB, kFromC, kC);
    set_point(kD, X_A(kC), Y_A(kA));
    reflect(kB1, kB, kA, kC);
    intersect(kE, kA, kD, kB1, kC);
    PF_SET_DRAW_WIDTH(5);
    outline({kA, kC, kB1, kA}, 14, 1, 13);
    label(kA, -35, -22, "A");
    label(kB, -30, -22, "B");
    label(kC, 8, -22, "C");
    label(kD, 8, -22, "D");
    label(kB1, -14, -50, "B'");
    label(kE, 8, -50, "E");
    segment(kA, kC);
    segment(kA, kB1);
    segment(kB1, kC);
    segment(kE, kD);
    segment(kD, kC);
    dotted_segment(kA, kB, 7);
    dotted_segment(kB, kC, 3);
    dotted_segment(kA, kE, 5);
    right_angle(kB, kA, kC);
    angle_mark(kA, kB, kC, 1, 60, 3, 0, 3, "65%");
    angle_mark(kE, kB1, kA, 0, 60, 5, 0, 5, "x");
    angle_mark(kC, kA, kB, 1, 130, 7, 0, 7, "25%");
    angle_mark(kC, kB1, kA, 1, 60, 7, 0, 7, "25%");
    angle_mark(kA, kC, kD, 1, 80, 7, 0, 7, "25%");
}

// Rectangle ABCD folded along EF: C and D land on C' and D', and C'F
// crosses AB; E is where the line from F at 79 degrees meets AD.
void BelmoraSections::DRAW_EF_FOLD_FIGURE() {
    constexpr float kFromF = 0, kA = 1, kB = 2, kC = 3, kD = 4, kE = 5, kF = 6, kC1 = 7, kD1 = 8, kOnAB = 9;
    grid_origin(680, 200, 10, 10, 40);
    grid_points({{kA, 1, 8}, {kB, 1, 1}, {kC, 11, 1}, {kD, 11, 8}, {kF, 5, 1}});
    move_point(kFromF, kF, 11 * SIZE, 79);
    intersect(kE, kA, kD, kFromF, kF);
    reflect(kD1, kD, kE, kF);
    reflect(kC1, kC, kE, kF);
    intersect(kOnAB, kA, kB, kF, kC1);
    PF_SET_DRAW_WIDTH(5);
    outline({kD1, kC1, kF, kE, kD1}, 0, 1, 13);
    label(kA, -35, -22, "A");
    label(kB, -30, -22, "B");
    label(kC, 8, -22, "C");
    label(kD, 8, -22, "D");
    label(kE, -14, -50, "E");
    label(kF, -14, 8, "F");
    label(kC1, -35, -25, "C'");
    label(kD1, -14, -50, "D'");
    segment(kOnAB, kB);
    segment(kB, kF);
    dotted_segment(kF, kC, 7);
    dotted_segment(kC, kD, 3);
    dotted_segment(kD, kE, 5);
    dotted_segment(kA, kE, 5);
    dotted_segment(kA, kOnAB, 5);
    right_angle(kB, kA, kC);
    angle_mark(kF, kE, kC1, 1, 50, 3, 0, 3, "79%");
    angle_mark(kOnAB, kF, kA, 0, 40, 5, 0, 5, "x");
    angle_mark(kF, kC, kE, 1, 60, 7, 0, 7, "79%");
    angle_mark(kF, kOnAB, kB, 1, 60, 7, 0, 7, "22%");
}

void BelmoraSections::SECTOR_AREA_DIFFERENCE() {
    // Answer (1): the hexagon with circles of radius 1 cm.  Its header boxes
    // have the figure's pen width.
    PF_SET_DRAW_WIDTH(5);
    worked_header(kChapterBTitle, 0, 3, 13, "3");
    put_text(XI2 + 20, YI1, 0, "(1)");
    DRAW_SECTOR_POLYGON_FIGURE();
    WAIT_ANY_KEY();
    put_text(XI1, YI1 + 50, 0, "色のついたおうぎ形の中心角の和は、");
    put_text(XI1, YI1 + 50, 0, "六角形の内角の和と等しいから");
    put_text(XI1, YI1 + 50, 0, "180%*4=");
    text_on_same_line(0, 3, "720%");
    WAIT_ANY_KEY();
    put_text(XI1, YI1 + 50, 0, "半径1cmの円の面積の2倍だから、");
    put_text(XI1, YI1 + 50, 3, "Aは、");
    text_on_same_line(0, 0, "2*π*1^2=");
    text_on_same_line(0, 3, "2π(cm^2)");
    WAIT_ANY_KEY();
    put_text(XI1, YI1 + 50, 0, "色のつかないおうぎ形の中心角の和は、");
    put_text(XI1, YI1 + 50, 0, "360%*6-720%=");
    text_on_same_line(0, 3, "360%*4");
    WAIT_ANY_KEY();
    put_text(XI1, YI1 + 50, 0, "半径1cmの円の面積の4倍だから、");
    put_text(XI1, YI1 + 50, 3, "Bは、");
    text_on_same_line(0, 0, "4*π*1^2=");
    text_on_same_line(0, 3, "4π(cm^2)");
    WAIT_ANY_KEY();
    put_text(XI1, YI1 + 50, 3, "B-Aは、");
    text_on_same_line(0, 0, "4π-2π=");
    text_on_same_line(0, 5, "2π(cm^2)");
    WAIT_ANY_KEY();

    // Answer (2): any polygon, on the same picture.
    worked_header(kChapterBTitle, 0, 3, 13, "3");
    put_text(XI2 + 20, YI1, 0, "(2)");
    DRAW_SECTOR_POLYGON_FIGURE();
    WAIT_ANY_KEY();
    put_text(XI1, YI1 + 50, 0, "色のついたおうぎ形の中心角の和は、");
    put_text(XI1, YI1 + 50, 0, "n角形の内角の和と等しいから");
    put_text(XI1, YI1 + 50, 3, "180%*(n-2)=180%*n-360%");
    WAIT_ANY_KEY();
    put_text(XI1, YI1 + 50, 0, "色のつかないおうぎ形の中心角の和は、");
    put_text(XI1, YI1 + 50, 0, " 360%*n-(180%*n-360%)");
    put_text(XI1, YI1 + 50, 0, "=360%*n-180%*n+360%");
    put_text(XI1, YI1 + 50, 3, "=180%*n+360%");
    WAIT_ANY_KEY();
    put_text(XI1, YI1 + 50, 3, "中心角の和の差は、");
    put_text(XI1, YI1 + 50, 0, " 180%*n+360%-(180%*n-360%)");
    put_text(XI1, YI1 + 50, 0, "=180%*n+360%-180%*n+360%");
    text_on_same_line(0, 3, "=720%");
    WAIT_ANY_KEY();
    text_on_same_line(40, 3, "これは円2個分になるから、");
    WAIT_ANY_KEY();
    put_text(XI1, YI1 + 50, 3, "B-Aは、n角形の辺の長さの半分を半径とする円2つ分の面積に等しい。");
}

// A hexagon of equal sides turning by the exterior angles F(1..6); about each
// vertex a circle of half a side, its inner sector coloured.  Vertex k is in
// slot k, and slot 7 holds vertex 1 again for the last side.
void BelmoraSections::DRAW_SECTOR_POLYGON_FIGURE() {
    static constexpr float kTurn[] = {0, 60, 70, 50, 60, 70, 50};
    grid_origin(640, 30, 10, 9, 55);
    grid_points({{1, 8, 5}});
    T_A(0) = 10;
    for (II = 1; II <= 6; II = II + 1) {
        F_A(II) = kTurn[static_cast<int>(II)];
        T_A(II) = T_A(II - 1) + F_A(II);
    }
    R1 = 3;
    // The circles' radius, half a side (the proof-method section has its own
    // R2, so this one stays local).
    const float radius = SIZE * R1 / 2;
    for (II = 2; II <= 6; II = II + 1) move_point(II, II - 1, R1 * SIZE, T_A(II));
    set_point(7, X_A(1), Y_A(1));  // vertex 1 again
    // Side directions in radians: T(k) to the next vertex, T(10+k) to the
    // previous one.
    for (II = 1; II <= 6; II = II + 1) {
        direction(II, II + 1);
        T_A(II) = HHP;
        T_A(11 + II) = HHP + PI;
        if (T_A(II) > 2 * PI) T_A(II) = T_A(II) - 2 * PI;
        if (T_A(11 + II) > 2 * PI) T_A(11 + II) = T_A(11 + II) - 2 * PI;
    }
    T_A(11) = T_A(17);
    polygon({1, 2, 3, 4, 5, 6}, 5, 0, Str());
    for (II = 1; II <= 6; II = II + 1) {
        dot(II, 6, 0);
        PF_CIRCLE(X_A(II), Y_A(II), radius, 0);
    }
    for (II = 1; II <= 6; II = II + 1) {
        HH1 = 1 - T_A(10 + II) / (2 * PI);
        HH2 = 1 - T_A(II) / (2 * PI);
        PF_CIRCLE(X_A(II), Y_A(II), radius, 0, HH1, HH2, 1, 13, 3);
    }
}

}  // namespace lessons
