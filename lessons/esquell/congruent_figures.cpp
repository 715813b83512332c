// Section 2: what congruent figures are and how congruence is written, the
// answers of textbook question 1 on a visible grid, and the properties of
// congruent figures pair by pair.
#include "lessons/esquell/esquell.h"

namespace lessons {

namespace {

const Piece kExplainCongruence[] = {
    block(76, 30, 3, "<合同>"),
    line(50, 0, "移動させることで、2つの図形がぴったりと"),
    line(50, 0, "重なるとき、2つの図形は"),
    same(0, 5, "合同"),
    same(0, 0, "であるという。").then_wait(),
    line(60, 3, "<記号 ≡>"),
    line(50, 0, "四角形ABCDと四角形EFGHが合同なら"),
    line(50, 5, "四角形ABCD≡四角形EFGH"),
    same(0, 0, "　と表す。"),
    line(50, 3, "対応する頂点をそろえて書く！").then_wait(),
    block(40, 590, 7, "教科書P112 問1　をしなさい。"),
};

constexpr const char* kQuestion1Letters[] = {"A", "D", "G", "J", "M"};

// The colours of the four pairs of corresponding parts.
constexpr float kPairColours[] = {3, 7, 9, 5};
constexpr const char* kSideNames[] = {"A", "B", "C", "D", "A", "E", "F", "G", "H", "E"};
constexpr const char* kAngleNames[] = {"∠A", "∠B", "∠C", "∠D", "∠A", "∠E", "∠F", "∠G", "∠H", "∠E"};

}  // namespace

// ABCD, and EFGH the same 6 units lower, lettered outside in colour 3.
void Esquell::place_quadrilaterals(float ggx) {
    grid_origin(ggx, 120, 7, 10, 50);
    grid_points({{1, 2, 10}, {2, 1, 7}, {3, 6, 7}, {4, 4, 11}, {25, 2, 4}, {26, 1, 1}, {27, 6, 1}, {28, 4, 5}});
    PF_SET_DRAW_WIDTH(7);
    polygon({1, 2, 3, 4}, 7, 10, "A", 3);
    polygon({25, 26, 27, 28}, 7, 10, "E", 3);
}

void Esquell::EXPLAIN_CONGRUENCE() {
    clear_screen(1600);
    place_quadrilaterals(760);
    PF_SET_DRAW_WIDTH(5);
    put_pieces(kExplainCongruence);
}

void Esquell::SHOW_PROPERTIES_Q1_ANSWERS() {
    clear_screen();
    XI1 = 36;
    YI1 = 30;
    PF_SET_DRAW_WIDTH(5);
    put_text(XI1, YI1, 3, "<問1　解答>");
    GGX = 40;
    GGY = 200;
    YOKO = 29;
    TATE = 15;
    SIZE = 30;
    CCC2 = 0;
    DRAW_GRID();
    // The five triangles, three slots each, and A moved 3 down.
    grid_points({{1, 7, 14},   {2, 2, 9},   {3, 9, 9},   {4, 19, 13},  {5, 23, 9},  {6, 27, 13},
                 {7, 2, 6},    {8, 7, 1},   {9, 9, 6},   {10, 12, 10}, {11, 18, 3}, {12, 18, 9},
                 {13, 25, 7},  {14, 20, 2}, {15, 27, 2}, {16, 7, 11}});
    for (float t = 0; t <= 4; t = t + 1) outline({3 * t + 1, 3 * t + 2, 3 * t + 3, 3 * t + 1}, 0, 1, 13);
    // The grid again, over the filled triangles.
    CCC2 = 0;
    DRAW_GRID();
    for (int t = 0; t <= 4; ++t) T_SA(static_cast<float>(t)) = kQuestion1Letters[t];
    for (float t = 0; t <= 4; t = t + 1) {
        polygon({3 * t + 1, 3 * t + 2, 3 * t + 3}, 5, 0, T_SA(t), 0);
    }
    WAIT_ANY_KEY();

    // The right angle at E, the obtuse angle at L.
    set_angle_points(5, 4, 6);
    NAGASA = 25;
    CCC2 = 5;
    ITI = -1;
    DRAW_RIGHT_ANGLE_MARK();
    WAIT_ANY_KEY();
    angle_mark(12, 10, 11, 0, 30, 5, 0, 3, "鈍角", -10, 0);
    WAIT_ANY_KEY();

    // A, B, C joined to the vertices of their image in `colour`, the image
    // drawn over in colour 3.
    auto move_abc = [this](float a, float b, float c, float colour) {
        segment(1, a, colour);
        segment(2, b, colour);
        segment(3, c, colour);
        outline({a, b, c, a}, 3);
    };
    // ABC moved down in the direction AH, then folded over BC onto HGI.
    move_abc(16, 7, 9, 7);
    WAIT_ANY_KEY();
    NAKA = 0;
    dotted_arc(16, 8, 1, 30, 5, 7);
    outline({7, 8, 9, 7}, 3);
    WAIT_ANY_KEY();
    put_text(36, 80, 5, "△ABC≡△HGI");
    text_on_same_line(0, 0, "(AHの向きに平行移動し、BCを軸として対称移動する)");
    WAIT_ANY_KEY();

    // ABC moved in the direction AM onto MNO.
    move_abc(13, 14, 15, 9);
    WAIT_ANY_KEY();
    put_text(36, 130, 5, "△ABC≡△MNO");
    text_on_same_line(0, 0, "(AMの向きに平行移動する)");
}

void Esquell::EXPLAIN_CONGRUENT_PROPERTIES() {
    clear_screen(1600);
    place_quadrilaterals(640);
    XI1 = 76;
    YI1 = 30;
    // A coloured side over a black edge of width 7 keeps a black rim.
    PF_SET_DRAW_WIDTH(5);
    put_text(XI1, YI1, 3, "<合同な図形の性質>");
    text_on_new_line(50, 5, "合同な図形では、");
    text_on_new_line(50, 5, "対応する線分や角は等しい。");
    WAIT_ANY_KEY();
    text_on_new_line(60, 3, "<図で>");

    // Each pair in two halves: the first figure's part with its name up to
    // "=", then after a key the second figure's.
    auto pair_position = [this](float i) {
        if (i == 1 || i == 3) {
            X = XI1;
            Y = YI1 + 50;
        } else {
            X = XI2;
            Y = YI1;
        }
    };
    for (int k = 1; k <= 10; ++k) T_SA(static_cast<float>(k)) = kSideNames[k - 1];
    set_point(5, X_A(1), Y_A(1));
    set_point(29, X_A(25), Y_A(25));
    for (KK = 1; KK <= 4; KK = KK + 1) {
        IRO = kPairColours[PF_TO_INT32(KK) - 1];
        WAIT_ANY_KEY();
        pair_position(KK);
        put_text(X, Y, 0, T_SA(KK) + T_SA(KK + 1) + "=");
        segment(KK, KK + 1, IRO);
        WAIT_ANY_KEY();
        put_text(XI2, YI1, 0, T_SA(KK + 5) + T_SA(KK + 6) + (KK == 1 || KK == 3 ? "," : ""));
        segment(KK + 24, KK + 25, IRO);
    }
    WAIT_ANY_KEY();

    for (int k = 1; k <= 10; ++k) T_SA(static_cast<float>(k)) = kAngleNames[k - 1];
    set_point(0, X_A(4), Y_A(4));
    set_point(5, X_A(1), Y_A(1));
    set_point(24, X_A(28), Y_A(28));
    set_point(29, X_A(25), Y_A(25));
    for (KK = 1; KK <= 4; KK = KK + 1) {
        IRO = kPairColours[PF_TO_INT32(KK) - 1];
        WAIT_ANY_KEY();
        pair_position(KK);
        put_text(X, Y, 0, T_SA(KK) + "=");
        CCC1 = 3;
        sector(KK, KK + 1, KK - 1, IRO);
        WAIT_ANY_KEY();
        put_text(XI2, YI1, 0, T_SA(KK + 5) + (KK == 1 || KK == 3 ? "," : ""));
        CCC1 = 3;
        sector(KK + 24, KK + 25, KK + 23, IRO);
    }
}

}  // namespace lessons
