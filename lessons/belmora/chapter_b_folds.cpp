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

// Rectangle ABCD (slots 1-4) folded along AC: B (2) lands on B' (5); E (6)
// where B'C crosses AD.
void BelmoraSections::DRAW_DIAGONAL_FOLD_FIGURE() {
    grid_origin(40, 200, 10, 10, 40);
    grid_points({{2, 1, 1}, {3, 9, 1}, {1, 1, 5}});
    move_point(0, 3, 11 * SIZE, 155);
    intersect(1, 1, 2, 0, 3);
    set_point(4, X_A(3), Y_A(1));
    reflect(5, 2, 1, 3);
    intersect(6, 1, 4, 5, 3);
    PF_SET_DRAW_WIDTH(5);
    outline({1, 3, 5, 1}, 14, 1, 13);
    label(1, -35, -22, "A");
    label(2, -30, -22, "B");
    label(3, 8, -22, "C");
    label(4, 8, -22, "D");
    label(5, -14, -50, "B'");
    label(6, 8, -50, "E");
    segment(1, 3);
    segment(1, 5);
    segment(5, 3);
    segment(6, 4);
    segment(4, 3);
    dotted_segment(1, 2, 7);
    dotted_segment(2, 3, 3);
    dotted_segment(1, 6, 5);
    right_angle(2, 1, 3);
    angle_mark(1, 2, 3, 1, 60, 3, 0, 3, "65%");
    angle_mark(6, 5, 1, 0, 60, 5, 0, 5, "x");
    angle_mark(3, 1, 2, 1, 130, 7, 0, 7, "25%");
    angle_mark(3, 5, 1, 1, 60, 7, 0, 7, "25%");
    angle_mark(1, 3, 4, 1, 80, 7, 0, 7, "25%");
}

// Rectangle ABCD (slots 1-4) folded along EF (5, 6): C (3) and D (4) land on
// C' (7) and D' (8); slot 9 where C'F crosses AB.
void BelmoraSections::DRAW_EF_FOLD_FIGURE() {
    grid_origin(680, 200, 10, 10, 40);
    grid_points({{1, 1, 8}, {2, 1, 1}, {3, 11, 1}, {4, 11, 8}, {6, 5, 1}});
    move_point(0, 6, 11 * SIZE, 79);
    intersect(5, 1, 4, 0, 6);
    reflect(8, 4, 5, 6);
    reflect(7, 3, 5, 6);
    intersect(9, 1, 2, 6, 7);
    PF_SET_DRAW_WIDTH(5);
    outline({8, 7, 6, 5, 8}, 0, 1, 13);
    label(1, -35, -22, "A");
    label(2, -30, -22, "B");
    label(3, 8, -22, "C");
    label(4, 8, -22, "D");
    label(5, -14, -50, "E");
    label(6, -14, 8, "F");
    label(7, -35, -25, "C'");
    label(8, -14, -50, "D'");
    segment(9, 2);
    segment(2, 6);
    dotted_segment(6, 3, 7);
    dotted_segment(3, 4, 3);
    dotted_segment(4, 5, 5);
    dotted_segment(1, 5, 5);
    dotted_segment(1, 9, 5);
    right_angle(2, 1, 3);
    angle_mark(6, 5, 7, 1, 50, 3, 0, 3, "79%");
    angle_mark(9, 6, 1, 0, 40, 5, 0, 5, "x");
    angle_mark(6, 3, 5, 1, 60, 7, 0, 7, "79%");
    angle_mark(6, 9, 2, 1, 60, 7, 0, 7, "22%");
}

void BelmoraSections::SECTOR_AREA_DIFFERENCE() {
    // Part (1): the hexagon with circles of radius 1 cm.  Its header boxes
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

    // Part (2): any polygon, on the same picture.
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
// vertex a circle of half a side, its inner sector coloured.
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
    set_point(7, X_A(1), Y_A(1));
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
