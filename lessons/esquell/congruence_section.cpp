// The section's entry, aims and sub-menu, the three questions on when a
// triangle is fixed, and the summary of the congruence conditions.
#include <cmath>

#include "lessons/esquell/congruence.h"

namespace lessons {

using Step = EsquellCongruence::FigureStep;

using S = EsquellCongruence;

// Items 1 to 9; 10 goes back to the main menu.  The sub-menu draws only in
// the prompt row, so an item's last screen stays above it.
const Section EsquellCongruence::CONGRUENCE_CONDITIONS_SECTION = {
    .aims = {"1 2つの三角形が合同かどうか判断する方法を考えよう。", "2 三角形の合同条件を使って合同な三角形をさがそう。"},
    .items_line = "①Q2辺　②Q3辺　③Q1辺　④合同条件　⑤練習　⑥ランダム　⑦問1　⑧例　⑨問2　⑩終了",
    .items = {&S::QUESTION_TWO_SIDES_ONE_ANGLE, &S::QUESTION_THREE_SIDES, &S::QUESTION_ONE_SIDE_TWO_ANGLES,
              &S::SHOW_CONGRUENCE_CONDITIONS, &S::CONDITIONS_PRACTICE, &S::CONDITIONS_RANDOM_DRILL,
              &S::SHOW_CONDITIONS_Q1_ANSWERS, &S::CONDITIONS_EXAMPLE, &S::SHOW_CONDITIONS_Q2_ANSWERS},
    .ainp_to_10 = true,
};

// --- helpers ------------------------------------------------------------------

void EsquellCongruence::frame(float ggx, float ggy, float yoko, float tate, float size) {
    GGX = ggx;
    GGY = ggy;
    YOKO = yoko;
    TATE = tate;
    SIZE = size;
    CCC2 = 15;
    DRAW_GRID();
}

void EsquellCongruence::points_to_screen(float first, float last) {
    II = first;
    do {
        X_A(II) = GX0 + SIZE * X_A(II);
        Y_A(II) = GY0 - SIZE * Y_A(II);
        II = II + 1;
    } while (II <= last);
}

void EsquellCongruence::grid_points(std::span<const CellPoint> points, float first) {
    float k = first;
    for (const CellPoint& p : points) {
        X_A(k) = p.x;
        Y_A(k) = p.y;
        k = k + 1;
    }
    points_to_screen(first, k - 1);
}

void EsquellCongruence::triangle(float k, const char* letter, float distance, float edge, float letter_colour) {
    for (float j = 1; j <= 3; ++j) {
        G_A(1, j) = X_A(k + j - 1);
        G_A(2, j) = Y_A(k + j - 1);
    }
    SIZE1 = edge;
    CCC1 = letter_colour;
    CCC2 = 0;
    KAKU = 3;
    NAGASA = distance;
    AAA_S = letter;
    DRAW_POLYGON();
}

void EsquellCongruence::segment(float p, float q) { PF_LINE(X_A(p), Y_A(p), 0, X_A(q), Y_A(q), 0); }

void EsquellCongruence::brace(float p, float q, float houkou, float colour, const fw::Str& label, float raise) {
    ZX0 = X_A(p);
    ZY0 = Y_A(p);
    ZX1 = X_A(q);
    ZY1 = Y_A(q);
    HOUKOU = houkou;
    HABA = 8;
    TAKASA = 20;
    CCC1 = colour;
    CCC2 = colour;
    AAAY = raise;
    AAA_S = label;
    DRAW_DOTTED_ARC();
}

void EsquellCongruence::angle_between(float v, float p, float q) {
    A = v;
    B = p;
    C = q;
    ZX0 = X_A(A);
    ZY0 = Y_A(A);
    ZX1 = X_A(B);
    ZY1 = Y_A(B);
    ZX2 = X_A(C);
    ZY2 = Y_A(C);
}

void EsquellCongruence::figure_steps(std::span<const FigureStep> steps) {
    for (const FigureStep& s : steps) {
        switch (s.kind) {
        case Step::Segment: segment(s.p, s.q); break;
        case Step::Label: show_text_at(X_A(s.p) + s.dx, Y_A(s.p) + s.dy, 0, s.text); break;
        case Step::Ticks:
            AX = X_A(s.p);
            AY = Y_A(s.p);
            BX = X_A(s.q);
            BY = Y_A(s.q);
            ITI = 0;
            AIDA = 8;
            NAGASA = 16;
            CCC2 = 3;
            HONSU = s.n;
            DRAW_PARALLEL_MARKS();
            break;
        case Step::Sector:
            angle_between(s.v, s.p, s.q);
            HONSU = 0;
            NAGASA = 50;
            CCC2 = 0;
            CCC3 = s.n;
            CCC1 = 3;
            ITI = 1;
            AAA_S = "";
            DRAW_ANGLE_MARK();
            break;
        }
    }
}

void EsquellCongruence::condition_box(float x, float y, const char* digit) {
    X = x;
    Y = y;
    A_S = digit;
    HABA = 40;
    TATE = 48;
    CCC2 = 3;
    CCC3 = 13;
    CCC1 = 0;
    DRAW_TEXT_BOX();
}

// --- two sides and one angle ---------------------------------------------------

void EsquellCongruence::QUESTION_TWO_SIDES_ONE_ANGLE() {
    static constexpr Piece kQuestion[] = {
        block(38, 30, 7, "Q 2辺が4cm,6cmで,1つの角が30%の三角形をかこう。").then_wait(),
    };
    static constexpr Piece kConclusion[] = {
        block(38, 340, 0, "4通りの三角形がかける。").then_wait(),
        line(50, 3, "問 1通りにするには、"),
        line(50, 3, "　 30%の位置をどう決めたらよいだろう。").then_wait(),
        line(50, 7, "　 6cmと4cmの間の角が30%とすればよい。").then_wait(),
        line(50, 5, "1つの角の位置を「2辺の間」とする。"),
    };
    clear_screen();
    put_pieces(kQuestion);
    DRAW_TWO_SIDES_CASES();
    WAIT_ANY_KEY();
    put_pieces(kConclusion);
}

namespace {

// A triangle of the two-sides question: the base from grid (x0, 1), the
// 4 cm side at angle d from its left end, and the vertex marked 30°, with
// its two rays, as 0 apex, 1 base left, 2 base right.
struct TwoSidesCase {
    float ggx, ggy, tate, x0, slot, degrees;
    const char* letter;
    int vertex, ray1, ray2;
};

constexpr TwoSidesCase kTwoSidesCases[] = {
    {40, 100, 4, 1, 1, 30, "A", 1, 2, 0},
    {400, 100, 5, 3, 4, 126, "D", 0, 1, 2},
    {800, 120, 5, 3, 7, 108, "G", 2, 0, 1},
    {800, 400, 3, 0, 10, 20, "J", 2, 0, 1},
};

}  // namespace

void EsquellCongruence::DRAW_TWO_SIDES_CASES() {
    for (const TwoSidesCase& t : kTwoSidesCases) {
        frame(t.ggx, t.ggy, 8, t.tate, 40);
        PF_SET_DRAW_WIDTH(5);
        const float apex = t.slot, left = t.slot + 1, right = t.slot + 2;
        X_A(left) = t.x0;
        Y_A(left) = 1;
        X_A(right) = t.x0 + 6;
        Y_A(right) = 1;
        points_to_screen(left, right);
        R1 = 4 * SIZE;
        DHR = t.degrees * PI / 180;
        X_A(apex) = X_A(left) + R1 * std::cos(DHR);
        Y_A(apex) = Y_A(left) - R1 * std::sin(DHR);
        triangle(apex, t.letter, 10, 7, 0);
        brace(left, right, 1, 3, "6cm");
        brace(apex, left, 1, 3, "4cm");
        angle_between(t.slot + static_cast<float>(t.vertex), t.slot + static_cast<float>(t.ray1),
                      t.slot + static_cast<float>(t.ray2));
        CCC1 = 3;
        CCC2 = 0;
        CCC3 = 3;
        NAGASA = 50;
        HONSU = 1;
        ITI = 1;
        AAA_S = "30°";
        DRAW_ANGLE_MARK();
        if (t.slot < 10) WAIT_ANY_KEY();
    }
}

// --- three sides -----------------------------------------------------------------

void EsquellCongruence::QUESTION_THREE_SIDES() {
    clear_screen();
    XI1 = 38;
    YI1 = 30;
    put_text(XI1, YI1, 3, "Q ");
    text_on_same_line(0, 0, "3辺が4cm,5cm,6cmの三角形は1通りに決まりますか。");
    WAIT_ANY_KEY();
    DRAW_THREE_SIDES_CONSTRUCTION();
    WAIT_ANY_KEY();
    text_on_new_line(70, 5, "1通りに決まる。");
}

void EsquellCongruence::DRAW_THREE_SIDES_CONSTRUCTION() {
    frame(60, 160, 8, 6, 60);
    PF_SET_DRAW_WIDTH(5);
    X_A(2) = 1;
    Y_A(2) = 1;
    X_A(3) = 7;
    Y_A(3) = 1;
    AA = 6;
    BB = 5;
    CC = 4;
    BCOS = (AA * AA + CC * CC - BB * BB) / (2 * AA * CC);
    BSIN = std::sqrt(1 - BCOS * BCOS);
    X_A(1) = 1 + CC * BCOS;
    Y_A(1) = 1 + CC * BSIN;
    points_to_screen(1, 3);

    segment(2, 3);
    show_text_at(X_A(2) - 30, Y_A(2) - 24, 3, "B");
    show_text_at(X_A(3) + 8, Y_A(3) - 24, 3, "C");
    brace(2, 3, 1, 3, "6cm");
    WAIT_ANY_KEY();

    // A compass arc from each end of the base, 0.04 of a turn either side of
    // the direction towards A.
    auto compass_arc = [this](float centre, float other, float& radius) {
        PF_CIRCLE(X_A(centre), Y_A(centre), 7, 7, 0, 0, 1);
        radius = std::hypot(X_A(1) - X_A(centre), Y_A(1) - Y_A(centre));
        angle_between(centre, 1, other);
        ITI = -1;
        COMPUTE_ANGLE_RAYS();
        PF_CIRCLE(X_A(centre), Y_A(centre), radius, 3, HH2 - 0.04f, HH2 + 0.04f);
    };
    compass_arc(2, 3, R1);
    WAIT_ANY_KEY();
    compass_arc(3, 2, R2);
    WAIT_ANY_KEY();

    segment(1, 2);
    show_text_at(X_A(1) - 14, Y_A(1) - 50, 3, "A");
    brace(1, 2, 1, 3, "4cm");
    WAIT_ANY_KEY();
    segment(1, 3);
    brace(1, 3, -1, 3, "5cm");
}

// --- one side and two angles -------------------------------------------------------

void EsquellCongruence::QUESTION_ONE_SIDE_TWO_ANGLES() {
    clear_screen();
    XI0 = 40;
    XI1 = XI0 + 27;
    YI1 = 30;
    put_text(XI0, YI1, 3, "Q ");
    text_on_same_line(0, 0, "1辺が6cm で、2つの角が30%,45%の三角形は");
    text_on_new_line(50, 0, "1通りに決まりますか。");
    WAIT_ANY_KEY();
    DRAW_ONE_SIDE_CASES();
    WAIT_ANY_KEY();
    text_on_new_line(50, 5, "1通りにはきまらない。");
    put_text(XI0, YI1 + 50, 3, "問 1通りにするには、");
    WAIT_ANY_KEY();
    text_on_new_line(50, 5, "1辺の両端の角とすればよい。");
}

namespace {

// The two constructions: the ray from C and where the 45° angle is marked
// (vertex, first ray, second ray: 1 A, 2 B, 3 C).
struct OneSideCase {
    float ray_b, degrees_c, ray_c;  // ray lengths in cells, direction from C
    float vertex, ray1, ray2;
};

constexpr OneSideCase kOneSideCases[] = {
    {5, 135, 4, 3, 1, 2},
    {9, 75, 6, 1, 2, 3},
};

}  // namespace

void EsquellCongruence::DRAW_ONE_SIDE_CASES() {
    for (const OneSideCase& c : kOneSideCases) {
        const bool first = &c == &kOneSideCases[0];
        if (first) {
            frame(XI1, 350, 8, 4, 60);
        } else {
            frame(GX2, GY1, 8, 4, 60);
        }
        PF_SET_DRAW_WIDTH(5);
        X_A(2) = 1;
        Y_A(2) = 1;
        X_A(3) = X_A(2) + 6;
        Y_A(3) = Y_A(2);
        points_to_screen(2, 3);
        R_A(1) = 30 * PI / 180;
        R_A(2) = c.degrees_c * PI / 180;
        X_A(4) = X_A(2) + c.ray_b * SIZE * std::cos(R_A(1));
        Y_A(4) = Y_A(2) - c.ray_b * SIZE * std::sin(R_A(1));
        X_A(5) = X_A(3) + c.ray_c * SIZE * std::cos(R_A(2));
        Y_A(5) = Y_A(3) - c.ray_c * SIZE * std::sin(R_A(2));
        AX = X_A(2);
        AY = Y_A(2);
        BX = X_A(4);
        BY = Y_A(4);
        CX = X_A(3);
        CY = Y_A(3);
        DX = X_A(5);
        DY = Y_A(5);
        INTERSECT_LINES();
        X_A(1) = AX2;
        Y_A(1) = AY2;

        segment(2, 3);
        show_text_at(X_A(2) - 30, Y_A(2) - 24, 3, "B");
        show_text_at(X_A(3) + 8, Y_A(3) - 24, 3, "C");
        brace(2, 3, 1, 3, "6cm");
        WAIT_ANY_KEY();

        auto mark = [this](float v, float p, float q, const char* label) {
            angle_between(v, p, q);
            NAGASA = 50;
            HONSU = 1;
            ITI = 1;
            CCC3 = 3;
            CCC2 = 0;
            CCC1 = 3;
            AAA_S = label;
            DRAW_ANGLE_MARK();
        };
        segment(2, 4);
        mark(2, 3, 1, "30°");
        WAIT_ANY_KEY();
        segment(3, 5);
        mark(c.vertex, c.ray1, c.ray2, "45°");
        WAIT_ANY_KEY();
        show_text_at(X_A(1) - 14, Y_A(1) - 50, 3, "A");
        if (first) WAIT_ANY_KEY();
    }
}

// --- the three conditions -------------------------------------------------------------

namespace {

// The text column: a box "1" to "3" or a text at (x, y); a text with x 0
// goes on where the last one ended.
struct SummaryRow {
    float y, x;
    const char* text;
    float colour;
    bool box = false;
};

constexpr SummaryRow kSummary[] = {
    {30, 118, "<三角形の合同条件>", 5},
    {80, 40, "2つの三角形はつぎのどれかが", 7},
    {130, 40, "成り立つとき合同である。", 7},
    {180, 40, "1", 0, true},
    {180, 0, "3組の辺", 3},
    {180, 0, "がそれぞれ等しい。", 0},
    {240, 80, "AB=DE,BC=EF,CA=FD", 0},
    {310, 40, "2", 0, true},
    {310, 0, "2組の辺とその間の角", 3},
    {360, 80, "がそれぞれ等しい。", 0},
    {420, 80, "AB=DE,BC=EF,∠B=∠E", 0},
    {490, 40, "3", 0, true},
    {490, 0, "1組の辺とその両端の角", 3},
    {540, 80, "がそれぞれ等しい。", 0},
    {600, 80, "BC=EF,∠B=∠E,∠C=∠F", 0},
};

Step ticks(int p, int q, float n) { return {Step::Ticks, 0, p, q, n}; }
Step sector(int v, int p, int q, float fill) { return {Step::Sector, v, p, q, fill}; }

// Slots: bottom pair 1-6, middle 11-16, top 21-26 (A, B, C, D, E, F).
const Step kTopTicks[] = {ticks(21, 22, 1), ticks(24, 25, 1), ticks(22, 23, 2),
                          ticks(25, 26, 2), ticks(23, 21, 3), ticks(26, 24, 3)};
const Step kMiddleMarks[] = {ticks(11, 12, 1), ticks(14, 15, 1), ticks(12, 13, 2),
                             ticks(15, 16, 2), sector(12, 13, 11, 3), sector(15, 16, 14, 3)};
const Step kBottomMarks[] = {ticks(2, 3, 1),      ticks(5, 6, 1),      sector(2, 3, 1, 3),
                             sector(5, 6, 4, 3),  sector(3, 1, 2, 7),  sector(6, 4, 5, 7)};

}  // namespace

void EsquellCongruence::SHOW_CONGRUENCE_CONDITIONS() {
    clear_screen();
    DRAW_CONDITION_PAIRS();
    XI0 = 40;
    XI1 = XI0 + 40;
    YI1 = 30;
    for (const SummaryRow& r : kSummary) {
        if (r.box) {
            condition_box(r.x, r.y, r.text);
            XI2 = X + 20;
            YI1 = r.y;
        } else {
            put_text(r.x == 0 ? XI2 : r.x, r.y, r.colour, r.text);
        }
    }
}

void EsquellCongruence::DRAW_CONDITION_PAIRS() {
    frame(600, 30, 14, 15, 40);
    PF_SET_DRAW_WIDTH(5);
    X_A(2) = 1;
    Y_A(2) = 1;
    X_A(3) = X_A(2) + 5;
    Y_A(3) = Y_A(2);
    X_A(1) = X_A(2) + 3;
    Y_A(1) = Y_A(2) + 3;
    II = 1;
    do {
        X_A(II + 3) = X_A(II) + 7;
        Y_A(II + 3) = Y_A(II);
        II = II + 1;
    } while (II <= 3);
    II = 1;
    do {
        X_A(II + 10) = X_A(II);
        Y_A(II + 10) = Y_A(II) + 5;
        X_A(II + 20) = X_A(II);
        Y_A(II + 20) = Y_A(II) + 10;
        II = II + 1;
    } while (II <= 6);
    points_to_screen(1, 6);
    points_to_screen(11, 16);
    points_to_screen(21, 26);

    auto pair = [this](float k) {
        triangle(k, "A", 0, 5, 5);
        triangle(k + 3, "D", 0, 5, 0);
    };
    pair(1);
    condition_box(GX1, Y_A(21) - SIZE, "1");
    figure_steps(kTopTicks);
    pair(11);
    condition_box(GX1, Y_A(11) - SIZE, "2");
    figure_steps(kMiddleMarks);
    pair(21);
    condition_box(GX1, Y_A(1) + 12, "3");
    figure_steps(kBottomMarks);
}

}  // namespace lessons
