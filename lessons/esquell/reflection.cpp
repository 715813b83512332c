// Section 1, item 3: the reflection lesson.  The pupil types the axis angle;
// the figure, laid out for a vertical axis, is turned into place about O,
// and a copy of ABC folds over the axis one arrow key at a time.
#include <cmath>

#include "lessons/esquell/esquell.h"

namespace lessons {

namespace {
// Slots of X(), Y().
constexpr float kO = 10, kAxisTop = 11, kAxisBottom = 12;

bool is_key(const fw::Str& pressed, char key) { return pressed == fw::Str::from_bytes(std::string(1, key)); }
}  // namespace

void Esquell::turn_into_place(float from, float to) {
    direction(kO, from);
    R = point_distance(kO, from);
    move_point_rad(to, kO, R, HHP - NANAME);
}

// Along the lower half of an ellipse, half-axes R(k) and R(k)/5: the vertex
// itself at h = PI, its mirror image at 2*PI.
void Esquell::fold_position(float k, float h, float to) {
    X_A(to) = X_A(kO) + R_A(k) * std::cos(h);
    Y_A(to) = Y_A(k) - 0.2f * R_A(k) * std::sin(h);
}

void Esquell::draw_axis_l() {
    PF_SET_DRAW_WIDTH(5);
    segment(kAxisTop, kAxisBottom, 0);
    label(kAxisTop, -14, -48, "l");
}

void Esquell::LESSON_REFLECTION() {
    clear_screen();
    // The axis prompt: the key button's box, and the typed-number field.
    CCC0 = CCC1;
    DR = PF_GET_DRAW_WIDTH();
    PF_SET_DRAW_WIDTH(3);
    PF_LINE(16, 657, 1, 480, 36, 13, 2, 4, 15);
    CCC1 = 9;
    X = 48;
    Y = 666;
    AA_S = "対称の軸の角度を入力";
    SHOW_PLAIN_TEXT();
    AINP_S = fw::Str();
    INPUT_ANSWER();
    PARSE_ANSWER();
    NANAME1 = AINP;
    PF_LINE(KAIX - 48, KAIY - 9, 1, 160, 27, 15, 2, 15, 7);
    CLEAR_KEY_BUTTON();
    // PI is set here: on a first visit no routine has set it yet, and the
    // typed angle would be lost.
    PI = 3.14159f;
    NANAME = (90 - NANAME1) * PI / 180;

    // A, B, C, O and the axis ends, laid out for a vertical axis; the mirror
    // images and the feet in the vertical line through O.
    grid_origin(608, 60, 18, 17, 30);
    grid_points({{1, 6, 14}, {2, 1, 8}, {3, 4, 2}, {kO, 9, 8}, {kAxisTop, 9, 15}, {kAxisBottom, 9, 1}});
    for (KK = 1; KK <= 3; KK = KK + 1) {
        set_point(KK + 3, 2 * X_A(kO) - X_A(KK), Y_A(KK));
        set_point(KK + 6, X_A(kO), Y_A(KK));
    }
    turn_into_place(kAxisTop, kAxisTop);
    turn_into_place(kAxisBottom, kAxisBottom);
    for (KK = 1; KK <= 9; KK = KK + 1) turn_into_place(KK, KK + 20);
    for (KK = 4; KK <= 6; KK = KK + 1) set_point(KK + 30, X_A(KK + 20), Y_A(KK + 20));
    for (KK = 1; KK <= 3; KK = KK + 1) {
        R_A(KK) = X_A(kO) - X_A(KK);
        R_A(KK + 3) = R_A(KK);
    }
    for (KK = 1; KK <= 6; KK = KK + 1) H_A(KK) = PI;
    DH = PI / 9;
    DH1 = PI / 60;

    polygon({34, 35, 36}, 7, 0, "", 3, 3);
    polygon({21, 22, 23}, 7, 0, "A", 3, 3);
    draw_axis_l();
    WAIT_ANY_KEY();
    DRAW_REFLECTED_TRIANGLE();
    TURN_AXIS_LOOP();
}

void Esquell::DRAW_REFLECTED_TRIANGLE() {
    PF_LINE(GX1, 0, 1, 1200, 1800, 15, 2, 15, 7);
    if (H_A(4) > H_A(1) + PI) {
        for (KK = 4; KK <= 6; KK = KK + 1) H_A(KK) = H_A(KK - 3) + PI;
    }
    // The three fold angles move together: one is enough to test.
    if (H_A(4) < H_A(1)) {
        for (KK = 4; KK <= 6; KK = KK + 1) H_A(KK) = H_A(KK - 3);
    }
    polygon({34, 35, 36}, 7, 0, "", 3, 3);
    for (KK = 4; KK <= 6; KK = KK + 1) {
        fold_position(KK - 3, H_A(KK), KK);
        turn_into_place(KK, KK + 20);
    }
    polygon({21, 22, 23}, 7, 0, "A", 3, 3);
    // The copy carries its names only once it lies on DEF.
    const bool reflected = H_A(4) == H_A(1) + PI;
    X_SA(1) = reflected ? "D" : "";
    X_SA(2) = reflected ? "F" : "";
    X_SA(3) = reflected ? "E" : "";
    CCC2 = H_A(4) == H_A(1) ? 3 : 5;
    // D, F, E: the order that puts the mirror image's labels outside it.
    polygon({24, 26, 25}, 7, 0, "1", 5, CCC2);
    PF_SET_DRAW_WIDTH(3);
    segment(26, 29, 0);
    segment(24, 27, 0);
    draw_axis_l();
    // The trails: A a dot every 6 degrees of fold, B and C every 3.
    DH2 = std::floor((H_A(4) - PI) / DH1);
    for (KK = 1; KK <= 3; KK = KK + 1) {
        DH3 = KK == 1 ? 2 : 1;
        for (JJ = 0; JJ <= DH2; JJ = JJ + DH3) {
            fold_position(KK, PI + JJ * DH1, KK + 6);
            turn_into_place(KK + 6, KK + 6);
            dot(KK + 6, 1, 7);
        }
    }
}

// The keys change only the fold angles; the axis stays as typed.
void Esquell::TURN_AXIS_LOOP() {
    for (;;) {
        CCC1 = 0;
        AA_S = "△ABC を ←→で動かす。Enterキーで終了";
        SHOW_KEY_BUTTON();
        DH = PI / 9;
        if (is_key(I_S, pf::key::kEnter)) {
            CCC1 = 0;
            AA_S = "もう一度動かすなら１を入力";
            SHOW_KEY_BUTTON();
            if (I_S == "1") {
                CLEAR_KEY_BUTTON();
                continue;
            }
            DRAW_REFLECTION_SUMMARY();
            return;
        }
        if (is_key(I_S, pf::key::kRight)) {
            for (KK = 4; KK <= 6; KK = KK + 1) H_A(KK) = H_A(KK) + DH;
            DRAW_REFLECTED_TRIANGLE();
        } else if (is_key(I_S, pf::key::kLeft)) {
            for (KK = 4; KK <= 6; KK = KK + 1) H_A(KK) = H_A(KK) - DH;
            DRAW_REFLECTED_TRIANGLE();
        }
    }
}

void Esquell::DRAW_REFLECTION_SUMMARY() {
    PF_LINE(GX1, 0, 1, 1200, 1800, 15, 2, 15, 7);
    for (KK = 4; KK <= 6; KK = KK + 1) {
        H_A(KK) = H_A(KK - 3) + PI;
        fold_position(KK - 3, H_A(KK), KK);
        turn_into_place(KK, KK + 20);
    }
    polygon({21, 22, 23}, 7, 0, "A", 3, 3);
    X_SA(1) = "D";
    X_SA(2) = "F";
    X_SA(3) = "E";
    polygon({24, 26, 25}, 7, 0, "1", 5, 5);
    PF_SET_DRAW_WIDTH(5);
    for (JJ = 1; JJ <= 3; JJ = JJ + 1) segment(23 + JJ, 20 + JJ, 0);
    draw_axis_l();
}

}  // namespace lessons
