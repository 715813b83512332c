// Section 1, items 4 to 6: the tiling of congruent quadrilaterals, and the
// half turn, the slide and the fold that may lay ABCD onto a tile, each
// advancing one key at a time.
#include <cmath>

#include "lessons/common/step_loop.h"
#include "lessons/esquell/esquell.h"

namespace lessons {

// ABCD, tile ア (ABCD turned half about the midpoint of CD) and tile イ
// (ABCD moved by AC), in grid units of the 50-unit frame at (560, 120).
void Esquell::set_tiling_points() {
    X_A(1) = 2;
    Y_A(1) = 7;
    X_A(2) = X_A(1) - 1;
    Y_A(2) = Y_A(1) - 3;
    X_A(3) = X_A(1) + 4;
    Y_A(3) = Y_A(1) - 3;
    X_A(4) = X_A(1) + 2;
    Y_A(4) = Y_A(1) + 1;
    X_A(23) = X_A(4);
    Y_A(23) = Y_A(4);
    X_A(24) = X_A(3);
    Y_A(24) = Y_A(3);
    X_A(21) = X_A(24) + 2;
    Y_A(21) = Y_A(24) + 1;
    X_A(22) = X_A(21) + 1;
    Y_A(22) = Y_A(21) + 3;
    X_A(25) = X_A(3);
    Y_A(25) = Y_A(3);
    X_A(26) = X_A(25) - 1;
    Y_A(26) = Y_A(25) - 3;
    X_A(27) = X_A(25) + 4;
    Y_A(27) = Y_A(25) - 3;
    X_A(28) = X_A(25) + 2;
    Y_A(28) = Y_A(25) + 1;
}

void Esquell::DRAW_TILING_PATTERN() {
    PF_SET_DRAW_WIDTH(7);
    outline({1, 2, 3, 4}, 0);
    outline({21, 22, 23, 24}, 0);
    outline({25, 26, 27, 28}, 0);
    // Only ABCD is lettered; ア and イ stand inside their tiles.
    A = 1;
    B = 2;
    C = 3;
    D = 4;
    show_text_at(X_A(A) - 14, Y_A(A) - 48, 0, "A");
    show_text_at(X_A(B) - 27, Y_A(B) + 4, 0, "B");
    show_text_at(X_A(C), Y_A(C) + 4, 0, "C");
    show_text_at(X_A(D), Y_A(D) - 50, 0, "D");
    show_text_at(X_A(D) + 2 * SIZE, Y_A(D) + 48, 0, "ア");
    show_text_at(X_A(C) + SIZE, Y_A(C) + 40, 0, "イ");
}

// The whole screen cleared, the frame, and the question beside the tiling.
void Esquell::tiling_question_opening(const char* line1, const char* line2) {
    DRAW_TILING_PATTERN();
    XI0 = 40;
    put_text(XI0, 30, 3, "しきつめ模様の特徴を調べよう。");
    put_text(XI0, 80, 0, line1);
    put_text(XI0, 130, 0, line2);
    WAIT_ANY_KEY();
}

void Esquell::TILING_ROTATION_QUESTION() {
    clear_screen(1600);
    XI0 = 40;
    YI1 = 30;
    PF_SET_DRAW_WIDTH(5);
    frame(560, 120, 11, 10, 50);
    set_tiling_points();
    X_A(9) = (X_A(3) + X_A(4)) / 2;
    Y_A(9) = (Y_A(3) + Y_A(4)) / 2;
    to_screen(1, 4);
    to_screen(9, 9);
    to_screen(21, 28);
    // 31: where BC meets the side of tile ア that corresponds to AB; 32 on
    // BC beyond it; 33 on that side beyond 31, away from 22.
    AX = X_A(2);
    AY = Y_A(2);
    BX = X_A(3);
    BY = Y_A(3);
    CX = X_A(21);
    CY = Y_A(21);
    DX = X_A(22);
    DY = Y_A(22);
    INTERSECT_LINES();
    X_A(31) = AX2;
    Y_A(31) = AY2;
    X_A(32) = X_A(31) + SIZE;
    Y_A(32) = Y_A(31);
    ZX0 = X_A(31);
    ZY0 = Y_A(31);
    ZX1 = X_A(22);
    ZY1 = Y_A(22);
    DIRECTION_ANGLE();
    X_A(33) = X_A(31) + SIZE * std::cos(HHP + PI);
    Y_A(33) = Y_A(31) - SIZE * std::sin(HHP + PI);
    tiling_question_opening("四角形ABCDを四角形アに", "重ね合わせる移動は?");

    // The copy, in polar form about the midpoint of CD.
    DH = PI / 5;
    X_A(0) = (X_A(3) + X_A(4)) / 2;
    Y_A(0) = (Y_A(3) + Y_A(4)) / 2;
    for (II = 1; II <= 4; II = II + 1) {
        ZX0 = X_A(0);
        ZY0 = Y_A(0);
        ZX1 = X_A(II);
        ZY1 = Y_A(II);
        DIRECTION_ANGLE();
        R = std::sqrt((ZX1 - ZX0) * (ZX1 - ZX0) + (ZY1 - ZY0) * (ZY1 - ZY0));
        H_A(II + 4) = HHP;
        R_A(II + 4) = R;
        X_A(II + 4) = X_A(0) + R * std::cos(HHP);
        Y_A(II + 4) = Y_A(0) - R * std::sin(HHP);
    }
    run_step_move(*this, {
        "  1で終了。他のキーで回転移動",
        [this](int steps) {
            DRAW_TILING_PATTERN();
            // Before the first turn the copy lies on ABCD and looks like it.
            CCC2 = steps == 0 ? 0 : 3;
            outline({5, 6, 7, 8}, CCC2);
            PF_CIRCLE(X_A(9), Y_A(9), 6, 7, 0, 0, 1, 0, 1);
        },
        [this] {
            PF_LINE(GX1, GY1 - 50, 1, GX2 + 100, GY2 + 50, 15, 2, 15, 7);
            // Clockwise on the screen, 36 degrees a key, without a limit.
            for (II = 5; II <= 8; II = II + 1) {
                H_A(II) = H_A(II) - DH;
                X_A(II) = X_A(0) + R_A(II) * std::cos(H_A(II));
                Y_A(II) = Y_A(0) - R_A(II) * std::sin(H_A(II));
            }
        },
    });
    WAIT_ANY_KEY();

    XI1 = XI0;
    text_on_new_line(60, 7, "辺CDの中点を中心として、180%");
    text_on_new_line(50, 7, "回転移動させる。(点対称移動)");
    WAIT_ANY_KEY();
    text_on_new_line(80, 3, "対応する辺の長さは? ");
    WAIT_ANY_KEY();
    text_on_same_line(0, 5, "等しい");
    WAIT_ANY_KEY();
    text_on_new_line(80, 3, "対応する辺どうしは? ");
    WAIT_ANY_KEY();
    // Each colour pairs an angle or a side of ABCD with its image in ア.
    PF_SET_DRAW_WIDTH(5);
    sector_at(3, 4, 2, 40, 3);
    sector_at(23, 24, 22, 40, 3);
    WAIT_ANY_KEY();
    parallel_mark(23, 22, 3);
    parallel_mark(2, 3, 3);
    WAIT_ANY_KEY();
    sector_at(4, 1, 3, 40, 7);
    sector_at(24, 21, 23, 40, 7);
    WAIT_ANY_KEY();
    parallel_mark(1, 4, 7);
    parallel_mark(24, 21, 7);
    WAIT_ANY_KEY();
    sector_at(1, 2, 4, 40, 9);
    sector_at(21, 22, 24, 40, 9);
    WAIT_ANY_KEY();
    sector_at(2, 3, 1, 40, 5);
    sector_at(22, 23, 21, 40, 5);
    WAIT_ANY_KEY();
    // BC and the side 22-21 prolonged to where they meet, at 31.
    segment(3, 32, 0);
    WAIT_ANY_KEY();
    segment(21, 33, 3);
    WAIT_ANY_KEY();
    sector_at(31, 3, 33, 40, 5);
    WAIT_ANY_KEY();
    parallel_mark(2, 1, 5);
    parallel_mark(21, 22, 5);
    WAIT_ANY_KEY();
    text_on_same_line(0, 5, "平行");
}

void Esquell::TILING_TRANSLATION_QUESTION() {
    clear_screen(1600);
    frame(560, 120, 11, 10, 50);
    set_tiling_points();
    to_screen(1, 30);
    PF_SET_DRAW_WIDTH(5);
    tiling_question_opening("四角形ABCDを四角形イに", "重ね合わせる移動は?");

    // One fifth of AC a key; the copy stops on tile イ.
    DX = (X_A(25) - X_A(1)) / 5;
    DY1 = (Y_A(25) - Y_A(1)) / 5;
    X_A(5) = X_A(1);
    Y_A(5) = Y_A(1);
    run_step_move(*this, {
        " 1で終了。他のキーで平行移動",
        [this](int) {
            DRAW_TILING_PATTERN();
            X_A(6) = X_A(5) - SIZE;
            Y_A(6) = Y_A(5) + 3 * SIZE;
            X_A(7) = X_A(5) + 4 * SIZE;
            Y_A(7) = Y_A(5) + 3 * SIZE;
            X_A(8) = X_A(5) + 2 * SIZE;
            Y_A(8) = Y_A(5) - SIZE;
            CCC2 = X_A(5) == X_A(1) ? 0 : 3;
            polygon_through({5, 6, 7, 8}, 7, CCC2, CCC1, "", NAGASA);
        },
        [this] {
            PF_LINE(GX1, GY1, 1, GX2 + 100, GY2 + 50, 15, 2, 15, 7);
            X_A(5) = X_A(5) + DX;
            Y_A(5) = Y_A(5) + DY1;
            if (X_A(5) > X_A(25)) {
                X_A(5) = X_A(25);
                Y_A(5) = Y_A(25);
            }
        },
    });
    WAIT_ANY_KEY();

    PF_SET_DRAW_WIDTH(10);
    ZX0 = X_A(1);
    ZY0 = Y_A(1);
    ZX = X_A(3);
    ZY = Y_A(3);
    MUKI = 1;
    YA = 1;
    CCC2 = 5;
    NAGASA = 16;
    DRAW_ARROW();
    PF_SET_DRAW_WIDTH(5);
    WAIT_ANY_KEY();
    XI1 = 40;
    YI1 = 130;
    text_on_new_line(60, 7, "対角線ACの向きにACの長さだけ");
    text_on_new_line(50, 7, "平行移動させる。");
    WAIT_ANY_KEY();
    text_on_new_line(80, 3, "対応する辺の長さは? ");
    WAIT_ANY_KEY();
    text_on_same_line(0, 5, "等しい");
    WAIT_ANY_KEY();
    text_on_new_line(80, 3, "対応する辺どうしは? ");
    WAIT_ANY_KEY();
    text_on_same_line(0, 5, "平行");
}

void Esquell::TILING_REFLECTION_QUESTION() {
    clear_screen(1600);
    frame(560, 120, 11, 10, 50);
    set_tiling_points();
    for (II = 1; II <= 4; II = II + 1) {
        X_A(II + 4) = X_A(II);
        Y_A(II + 4) = Y_A(II);
    }
    // A' and B', the mirror images of A and B in the line CD.
    X_A(11) = 6;
    Y_A(11) = 9;
    X_A(12) = 9;
    Y_A(12) = 8;
    to_screen(1, 30);
    PF_SET_DRAW_WIDTH(5);
    tiling_question_opening("対称移動で、四角形ABCDは", "四角形アに重なるだろうか?");

    // C and D stay; A and B travel on flat half-ellipses, 10 degrees a key,
    // held at 180.
    KAKUDO = 0;
    run_step_move(*this, {
        " 1で終了。他のキーで対称移動",
        [this](int) {
            DRAW_TILING_PATTERN();
            CCC2 = 3;
            segment(5, 6, 3);
            segment(6, 7, 3);
            segment(7, 8, 3);
            segment(8, 5, 3);
        },
        [this] {
            PF_LINE(GX1, GY1 - 50, 1, GX2 + 100, GY2 + 50, 15, 2, 15, 7);
            KAKUDO = KAKUDO + 10;
            if (KAKUDO > 180) KAKUDO = 180;
        },
        [this] {
            ZX0 = X_A(11);
            ZY0 = Y_A(11);
            ZX1 = X_A(1);
            ZY1 = Y_A(1);
            TAKASA = 20;
            POINT_ON_ARC();
            X_A(5) = ZX;
            Y_A(5) = ZY;
            ZX0 = X_A(12);
            ZY0 = Y_A(12);
            ZX1 = X_A(2);
            ZY1 = Y_A(2);
            TAKASA = 20;
            POINT_ON_ARC();
            X_A(6) = ZX;
            Y_A(6) = ZY;
            // The trails; NAKA 0 (no step yet) draws each whole.
            ZX0 = X_A(1);
            ZY0 = Y_A(1);
            ZX1 = X_A(11);
            ZY1 = Y_A(11);
            CCC2 = 7;
            HOUKOU = 1;
            HABA = 5;
            TAKASA = 20;
            NAKA = KAKUDO;
            AAA_S = fw::Str();
            DRAW_DOTTED_ARC();
            ZX0 = X_A(12);
            ZY0 = Y_A(12);
            ZX1 = X_A(2);
            ZY1 = Y_A(2);
            CCC2 = 7;
            HOUKOU = -1;
            HABA = 3;
            TAKASA = 30;
            NAKA = KAKUDO;
            AAA_S = fw::Str();
            DRAW_DOTTED_ARC();
        },
    });
    WAIT_ANY_KEY();

    XI1 = XI0 + 36;
    YI1 = 130;
    text_on_new_line(80, 7, "辺CDを対称の軸として、");
    text_on_new_line(50, 7, "対称移動しても重ならない。");
}

}  // namespace lessons
