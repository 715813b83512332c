// Section 1, items 4 to 6: the tiling of congruent quadrilaterals, and the
// half turn, the slide and the fold that may lay ABCD onto a tile, each
// advancing one key at a time.
#include "lessons/common/step_loop.h"
#include "lessons/esquell/esquell.h"

namespace lessons {

// ABCD, tile ア (ABCD turned half about the midpoint of CD: its 3rd and 4th
// vertices are D and C) and tile イ (ABCD moved by AC, from C).
void Esquell::set_tiling_points() {
    grid_origin(560, 120, 11, 10, 50);
    grid_points({{1, 2, 7}, {2, 1, 4}, {3, 6, 4}, {4, 4, 8},
                 {21, 8, 5}, {22, 9, 8}, {23, 4, 8}, {24, 6, 4},
                 {25, 6, 4}, {26, 5, 1}, {27, 10, 1}, {28, 8, 5}});
}

void Esquell::DRAW_TILING_PATTERN() {
    PF_SET_DRAW_WIDTH(7);
    outline({1, 2, 3, 4, 1}, 0);
    outline({21, 22, 23, 24, 21}, 0);
    outline({25, 26, 27, 28, 25}, 0);
    // Only ABCD is lettered; ア and イ stand inside their tiles.
    label(1, -14, -48, "A");
    label(2, -27, 4, "B");
    label(3, 0, 4, "C");
    label(4, 0, -50, "D");
    label(4, 2 * SIZE, 48, "ア");
    label(3, SIZE, 40, "イ");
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

// The move named in two lines, then the questions on its sides, the second
// left open for the caller's answer.
void Esquell::tiling_question_answer(const char* line1, const char* line2) {
    static constexpr Piece kSideQuestions[] = {
        line(80, 3, "対応する辺の長さは? ").then_wait(),
        same(0, 5, "等しい").then_wait(),
        line(80, 3, "対応する辺どうしは? ").then_wait(),
    };
    text_on_new_line(60, 7, line1);
    text_on_new_line(50, 7, line2);
    WAIT_ANY_KEY();
    put_pieces(kSideQuestions);
}

void Esquell::TILING_ROTATION_QUESTION() {
    clear_screen(1600);
    XI0 = 40;
    YI1 = 30;
    PF_SET_DRAW_WIDTH(5);
    set_tiling_points();
    grid_points({{9, 5, 6}});  // the midpoint of CD, the centre of the turn
    // 31: where BC meets the side of tile ア that corresponds to AB; 32 on
    // BC beyond it; 33 on that side beyond 31, away from 22.
    intersect(31, 2, 3, 21, 22);
    set_point(32, X_A(31) + SIZE, Y_A(31));
    direction(31, 22);
    move_point_rad(33, 31, SIZE, HHP + PI);
    tiling_question_opening("四角形ABCDを四角形アに", "重ね合わせる移動は?");

    // The copy, in polar form about the midpoint of CD.
    DH = PI / 5;
    X_A(0) = (X_A(3) + X_A(4)) / 2;
    Y_A(0) = (Y_A(3) + Y_A(4)) / 2;
    for (II = 1; II <= 4; II = II + 1) {
        direction(0, II);
        R = point_distance(0, II);
        H_A(II + 4) = HHP;
        R_A(II + 4) = R;
        move_point_rad(II + 4, 0, R, HHP);
    }
    run_step_move(*this, {
        "  1で終了。他のキーで回転移動",
        [this](int steps) {
            DRAW_TILING_PATTERN();
            // Before the first turn the copy lies on ABCD and looks like it.
            CCC2 = steps == 0 ? 0 : 3;
            outline({5, 6, 7, 8, 5}, CCC2);
            dot(9, 6, 7);
        },
        [this] {
            PF_LINE(GX1, GY1 - 50, 1, GX2 + 100, GY2 + 50, 15, 2, 15, 7);
            // Clockwise on the screen, 36 degrees a key, without a limit.
            for (II = 5; II <= 8; II = II + 1) {
                H_A(II) = H_A(II) - DH;
                move_point_rad(II, 0, R_A(II), H_A(II));
            }
        },
    });
    WAIT_ANY_KEY();

    XI1 = XI0;
    tiling_question_answer("辺CDの中点を中心として、180%", "回転移動させる。(点対称移動)");
    // Each colour pairs an angle or a side of ABCD with its image in ア.
    auto angle_pair = [this](float v, float p, float q, float v2, float p2, float q2, float colour) {
        sector(v, p, q, colour);
        sector(v2, p2, q2, colour);
        WAIT_ANY_KEY();
    };
    auto side_pair = [this](float a, float b, float a2, float b2, float colour) {
        parallel_head(a, b, colour);
        parallel_head(a2, b2, colour);
        WAIT_ANY_KEY();
    };
    PF_SET_DRAW_WIDTH(5);
    angle_pair(3, 4, 2, 23, 24, 22, 3);
    side_pair(23, 22, 2, 3, 3);
    angle_pair(4, 1, 3, 24, 21, 23, 7);
    side_pair(1, 4, 24, 21, 7);
    angle_pair(1, 2, 4, 21, 22, 24, 9);
    angle_pair(2, 3, 1, 22, 23, 21, 5);
    // BC and the side 22-21 prolonged to where they meet, at 31.
    segment(3, 32, 0);
    WAIT_ANY_KEY();
    segment(21, 33, 3);
    WAIT_ANY_KEY();
    sector(31, 3, 33, 5);
    WAIT_ANY_KEY();
    side_pair(2, 1, 21, 22, 5);
    text_on_same_line(0, 5, "平行");
}

void Esquell::TILING_TRANSLATION_QUESTION() {
    clear_screen(1600);
    set_tiling_points();
    PF_SET_DRAW_WIDTH(5);
    tiling_question_opening("四角形ABCDを四角形イに", "重ね合わせる移動は?");

    // One fifth of AC a key; the copy stops on tile イ.
    DX = (X_A(25) - X_A(1)) / 5;
    DY1 = (Y_A(25) - Y_A(1)) / 5;
    set_point(5, X_A(1), Y_A(1));
    run_step_move(*this, {
        " 1で終了。他のキーで平行移動",
        [this](int) {
            DRAW_TILING_PATTERN();
            set_point(6, X_A(5) - SIZE, Y_A(5) + 3 * SIZE);
            set_point(7, X_A(5) + 4 * SIZE, Y_A(5) + 3 * SIZE);
            set_point(8, X_A(5) + 2 * SIZE, Y_A(5) - SIZE);
            CCC2 = X_A(5) == X_A(1) ? 0 : 3;
            polygon({5, 6, 7, 8}, 7, 0, "", 0, CCC2);
        },
        [this] {
            PF_LINE(GX1, GY1, 1, GX2 + 100, GY2 + 50, 15, 2, 15, 7);
            set_point(5, X_A(5) + DX, Y_A(5) + DY1);
            if (X_A(5) > X_A(25)) set_point(5, X_A(25), Y_A(25));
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
    tiling_question_answer("対角線ACの向きにACの長さだけ", "平行移動させる。");
    text_on_same_line(0, 5, "平行");
}

// Slot `to`: the point at KAKUDO on the half-ellipse, 20 high, from `from`
// (at 180) to `start` (at 0).
void Esquell::point_on_arc(float to, float from, float start) {
    ZX0 = X_A(from);
    ZY0 = Y_A(from);
    ZX1 = X_A(start);
    ZY1 = Y_A(start);
    TAKASA = 20;
    POINT_ON_ARC();
    set_point(to, ZX, ZY);
}

void Esquell::TILING_REFLECTION_QUESTION() {
    clear_screen(1600);
    set_tiling_points();
    for (II = 1; II <= 4; II = II + 1) set_point(II + 4, X_A(II), Y_A(II));
    // A' and B', the mirror images of A and B in the line CD.
    grid_points({{11, 6, 9}, {12, 9, 8}});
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
            segment(5, 6, CCC2);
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
            point_on_arc(5, 11, 1);
            point_on_arc(6, 12, 2);
            // The trails; NAKA 0 (no step yet) draws each whole.
            NAKA = KAKUDO;
            dotted_arc(1, 11, 1, 20, 5, 7);
            NAKA = KAKUDO;
            dotted_arc(12, 2, -1, 30, 3, 7);
        },
    });
    WAIT_ANY_KEY();

    XI1 = XI0 + 36;
    YI1 = 130;
    text_on_new_line(80, 7, "辺CDを対称の軸として、");
    text_on_new_line(50, 7, "対称移動しても重ならない。");
}

}  // namespace lessons
