// Section 1, item 1: how elementary school showed that a triangle's angles
// make 180 degrees (measured, and two corners cut off and gathered at C),
// then the four angles about C where two sides are extended.

#include "lessons/cadrisk/cadrisk.h"

namespace lessons {

namespace {

// The right figure: the triangle, the midpoints of its sides, and the
// midpoint of AB turned half about those of CA and BC; the point-C figure
// takes the triangle's slots and extends AC and BC beyond C.  The left
// figure's triangle is in kLeftA to kLeftA + 2.
constexpr float kCentre = 0, kA = 1, kB = 2, kC = 3, kMidAB = 4, kMidBC = 5, kMidCA = 6, kATurned = 7, kBTurned = 8;
constexpr float kBeyondCA = 4, kBeyondBC = 5;
constexpr float kLeftA = 21;

}  // namespace

// Vertices first .. first + 2 at 70, 210 and 330 degrees: A 60, B 50, C 70
// degrees, BC level.
void Cadrisk::place_angle_sum_triangle(float first, float ggx, float ggy, float yoko) {
    triangle_vertices(first, ggx, ggy, yoko, 37);
}

namespace {

constexpr float kAngleSumColours[] = {3, 5, 7};  // at A, B, C

}  // namespace

void Cadrisk::DRAW_TRIANGLE_ANGLE_SUM_FIGURES() {
    for (float first : {kLeftA, kA}) {
        if (first == kLeftA) {
            place_angle_sum_triangle(first, 40, 170, 10);
        } else {
            place_angle_sum_triangle(first, 720, 130, 10);
            // The midpoints of AB, BC, CA, and the half turns of the
            // midpoint of AB about those of CA and BC.
            X_A(kMidAB) = (X_A(kA) + X_A(kB)) / 2;
            Y_A(kMidAB) = (Y_A(kA) + Y_A(kB)) / 2;
            X_A(kMidBC) = (X_A(kB) + X_A(kC)) / 2;
            Y_A(kMidBC) = (Y_A(kB) + Y_A(kC)) / 2;
            X_A(kMidCA) = (X_A(kC) + X_A(kA)) / 2;
            Y_A(kMidCA) = (Y_A(kC) + Y_A(kA)) / 2;
            X_A(kATurned) = 2 * X_A(kMidCA) - X_A(kMidAB);
            Y_A(kATurned) = 2 * Y_A(kMidCA) - Y_A(kMidAB);
            X_A(kBTurned) = 2 * X_A(kMidBC) - X_A(kMidAB);
            Y_A(kBTurned) = 2 * Y_A(kMidBC) - Y_A(kMidAB);
        }
        AAAX = -10;
        polygon({first, first + 1, first + 2}, 5, 10, "A");
        for (int k = 0; k < 3; ++k) {
            const float v = first + static_cast<float>(k);
            const float next = first + static_cast<float>((k + 1) % 3);
            const float after = first + static_cast<float>((k + 2) % 3);
            draw_mark({.at = v, .from = next, .to = after, .arcs = 0, .radius = 50,
                       .label_colour = 3, .colour = kAngleSumColours[k]});
        }
    }
}

void Cadrisk::DRAW_POINT_C_ANGLES_FIGURE() {
    place_angle_sum_triangle(kA, 720, 50, 12);
    direction(kA, kC);
    // AC and BC extended 3 cells beyond C.
    move_point_rad(kBeyondCA, kC, 3 * SIZE, HHP);
    X_A(kBeyondBC) = X_A(kC) + 3 * SIZE;
    Y_A(kBeyondBC) = Y_A(kC);
    outline({kA, kB, kC, kA}, 0);
    label(kA, -14, -50, "A");
    label(kB, -30, -25, "B");
    label(kC, -30, 5, "C");
    draw_mark({.at = kC, .from = kA, .to = kB, .arcs = 0, .radius = 50,
               .label_colour = 3, .colour = 7, .label = "70%"});
}

namespace {

constexpr BoxStyle kLabelledBox{0};

struct MeasuredAngle {
    float y;
    const char* text;
    const char* label;
    const char* answer;
};
constexpr MeasuredAngle kMeasured[] = {
    {140, "角A…", "ア", "60°"},
    {200, "角B…", "イ", "50°"},
    {260, "角C…", "ウ", "70°"},
};

}  // namespace

void Cadrisk::TRIANGLE_ANGLE_SUM_QUESTION() {
    clear_screen();
    DRAW_TRIANGLE_ANGLE_SUM_FIGURES();
    XI1 = 38;
    YI1 = 30;
    put_text(XI1, YI1, 3, "三角形の内角の和が180%である説明は?");
    put_text(38, 80, 0, "(ア)実際にはかってたした");
    XI1 = 380;
    for (int i = 1; i <= 3; ++i) {
        const MeasuredAngle& m = kMeasured[i - 1];
        put_text(XI1, m.y, 0, m.text);
        blank(static_cast<float>(i), XI2 + 10, YI1, 108, m.label, kLabelledBox);
    }
    put_text(380, 320, 0, "3つの角の大きさ");
    put_text(380, 370, 0, " の和は180°");
    XI1 = 720;
    YI1 = 30;
    put_text(XI1, YI1, 0, "(イ)3つの角を切って集めた");
    WAIT_ANY_KEY();
    for (int i = 1; i <= 3; ++i) {
        reveal_answer(i, 108, kMeasured[i - 1].answer);
        WAIT_ANY_KEY();
    }

    // Corner A turned about the midpoint of CA onto C.
    erase_box(GX1 - 50, GY1 - 50, GX2, Y_A(kMidCA));
    segment(kMidAB, kATurned, 0);
    segment(kATurned, kC, 0);
    draw_mark({.at = kC, .from = kATurned, .to = kMidCA, .arcs = 0, .radius = 50, .label_colour = 3, .colour = 3});
    WAIT_ANY_KEY();
    // Corner B turned about the midpoint of BC onto C.
    segment(kB, kMidBC, 15);
    erase_box(GX1 - 50, Y_A(kMidCA), X_A(kMidAB), GY2);
    segment(kMidAB, kBTurned, 0);
    segment(kBTurned, kC, 0);
    draw_mark({.at = kC, .from = kMidBC, .to = kBTurned, .arcs = 0, .radius = 50, .label_colour = 3, .colour = 5});
    WAIT_ANY_KEY();

    XI1 = 40;
    YI1 = 500;
    put_text(XI1, YI1, 5, "<根拠にしていることがら>");
    put_text(40, 550, 0, "(ア) 実際にはかった角の大きさ");
    put_text(40, 600, 0, "(イ) 実験による観察");
    WAIT_ANY_KEY();

    PF_LINE(720, 0, 1, 1760, 1800, 15, 2, 15, 7);
    DRAW_POINT_C_ANGLES_FIGURE();
    XI1 = 600;
    YI1 = 450;
    WAIT_ANY_KEY();
    segment(kC, kBeyondCA, 0);
    WAIT_ANY_KEY();
    segment(kC, kBeyondBC, 0);
    WAIT_ANY_KEY();
    constexpr Mark kAboutC[] = {
        {.at = kC, .from = kBeyondBC, .to = kA, .arcs = 1, .radius = 70,
         .label_colour = 3, .colour = 3, .label = "110%"},
        {.at = kC, .from = kBeyondCA, .to = kBeyondBC, .arcs = 1, .radius = 70,
         .label_colour = 5, .colour = 5, .label = "70%"},
        {.at = kC, .from = kB, .to = kBeyondCA, .arcs = 1, .radius = 70,
         .label_colour = 7, .colour = 7, .label = "110%"},
    };
    for (const Mark& m : kAboutC) {
        draw_mark({.at = m.at, .from = m.from, .to = m.to, .arcs = 1, .radius = 70,
                   .label_colour = 3, .colour = m.colour});
    }
    put_text(600, 450, 3, "Q 点Cのまわりの3つの角の大きさは?");
    WAIT_ANY_KEY();
    put_text(654, 500, 0, "70%,110%,110%");
    WAIT_ANY_KEY();
    for (const Mark& m : kAboutC) {
        draw_mark(m);
        WAIT_ANY_KEY();
    }
    put_text(600, 550, 3, "Q 点Cのまわりの4つの角の関係は?");
    WAIT_ANY_KEY();
    put_text(654, 600, 7, "向かい合う角の大きさが等しい");
}

}  // namespace lessons
