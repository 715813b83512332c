// Coordinate planes: axes, axis numbers, plotted points, graphs of
// equations and the slope triangle.
#include <cmath>

#include "framework/framework.h"

namespace fw {

namespace {

bool multiple_of_5(float line) { return PF_TO_INT32(line) % 5 == 0; }

}  // namespace

// AA_S = the number of wide grid line II: none at the origin or with NASI -1.
void Framework::axis_line_number() {
    A_S = PF_STR(II);
    STRIP_SPACES();
    AA_S = A_S;
    if (II == 0 || NASI == -1) AA_S = Str();
}

void Framework::DRAW_AXES() {
    DR = PF_GET_DRAW_WIDTH();
    if (BAIX == 0) {
        BAIX = 1;
    } else if (BAIX < 0) {
        BAIX = std::fabs(BAIX);
    }
    if (BAIY == 0) {
        BAIY = 1;
    } else if (BAIY < 0) {
        BAIY = std::fabs(BAIY);
    }
    // From here on the ranges are counted in cells.
    AA1 = AA1 / BAIX;
    AA2 = AA2 / BAIX;
    BB1 = BB1 / BAIY;
    BB2 = BB2 / BAIY;
    if (GGX == 0 && GGY == 0) {
        GGX = 640;
        GGY = 180;
    }
    GX0 = GGX + SIZE * std::fabs(AA1);
    GY0 = GGY + SIZE * BB2;
    GX1 = GGX;
    GY1 = GGY;
    GX2 = GX0 + SIZE * AA2;
    GY2 = GY0 + SIZE * std::fabs(BB1);
    SIZE1 = SIZE < 40 ? 26 : 30;
    PF_SET_FONT_SIZE(SIZE1);
    if (CCC2 != 0) {
        // Thin lines half a unit off the wide ones of the same index.
        const float last_x = AA2, last_y = BB2;
        II = AA1;
        do {
            PF_SET_DRAW_WIDTH(1);
            PF_LINE(GX0 + SIZE * II - 0.5f, GY1, 0, GX0 + SIZE * II - 0.5f, GY2, 0);
            II = II + 1;
        } while (II <= last_x);
        II = BB1;
        do {
            PF_LINE(GX1, GY0 - SIZE * II - 0.5f, 0, GX2, GY0 - SIZE * II - 0.5f, 0);
            II = II + 1;
        } while (II <= last_y);
        II = AA1;
        do {
            if (multiple_of_5(II)) {
                PF_SET_DRAW_WIDTH(3);
                PF_LINE(GX0 + SIZE * II, GY1, 0, GX0 + SIZE * II, GY2, 1);
                axis_line_number();
                CCC1 = 0;
                X = GX0 + SIZE * II - (PF_KLEN(AA_S) / 2) * SIZE1;
                Y = GY0;
                PF_SYMBOL(X, Y, AA_S, 2, 1, CCC1);
            }
            II = II + 1;
        } while (II <= last_x);
        II = BB1;
        do {
            if (multiple_of_5(II)) {
                PF_SET_DRAW_WIDTH(3);
                PF_LINE(GX1, GY0 - SIZE * II, 0, GX2, GY0 - SIZE * II, 1);
                axis_line_number();
                CCC1 = 0;
                X = GX0 - PF_KLEN(AA_S) * SIZE1;
                Y = GY0 - SIZE * II - SIZE1 / 2 - 4;
                PF_SYMBOL(X, Y, AA_S, 2, 1, CCC1);
            }
            II = II + 1;
        } while (II <= last_y);
    }
    PF_SET_DRAW_WIDTH(4);
    PF_LINE(GX0, GY1, 0, GX0, GY2, 0);
    PF_SET_DRAW_WIDTH(4);
    PF_LINE(GX1, GY0, 0, GX2, GY0, 0);
    PF_SET_FONT_BOLD(-1);
    PF_SET_FONT_NAME(Str("Times New Roman"));
    PF_SET_FONT_SIZE(0.8f * SIZE1);
    PF_SET_FONT_ITALIC(-1);
    CCC1 = 0;
    X = GX2 - 0.8f * SIZE1;
    Y = GY0 - 1.5f * SIZE1;
    PF_SYMBOL(X, Y, Str("x"), 3, 2, CCC1);
    PF_SET_FONT_NAME(Str("ゴシック"));
    PF_SET_FONT_SIZE(SIZE1);
    PF_SET_FONT_ITALIC(0);
    CCC1 = 0;
    X = GX0 - SIZE1;
    Y = GY0;
    AA_S = "0";
    PF_SYMBOL(X, Y, AA_S, 2, 1, CCC1);
    // "y" stays upright in the Gothic face, unlike the italic "x".
    CCC1 = 0;
    X = GX0;
    Y = GY1 - SIZE1 / 2;
    AA_S = "y";
    PF_SYMBOL(X, Y, AA_S, 2, 1, CCC1);
    PF_SET_FONT_BOLD(0);
    PF_SET_FONT_SIZE(16);
    PF_SET_DRAW_WIDTH(DR);
    NASI = 0;
}

// The value of a grid line as its whole part P1 and its tenths digit P2
// (hundredths are dropped), both as texts.
void Framework::axis_value_texts(float line, float scale) {
    P1 = PF_INT(line * scale);
    P2 = PF_INT((10 * line) * scale) - 10 * P1;
    A_S = PF_STR(P1);
    STRIP_SPACES();
    P1_S = A_S;
    A_S = PF_STR(P2);
    STRIP_SPACES();
    P2_S = A_S;
    // The number goes to the text operation as it is: no markup.
    AA_S = P2 == 0 ? P1_S : P1_S + P2_S;
}

void Framework::NUMBER_AXES() {
    PF_SET_FONT_SIZE(SIZE1);
    const float last_x = AA2, last_y = BB2;
    II = AA1;
    do {
        const Str kept = AA_S;
        axis_value_texts(II, BAIX);
        if (II != 0 && multiple_of_5(II)) {
            CCC1 = 0;
            X = GX0 + SIZE * II - (PF_KLEN(AA_S) / 2) * SIZE1;
            Y = GY0 + 4;
            PF_SYMBOL(X, Y, AA_S, 2, 1, CCC1);
            if (P2 != 0) {
                CCC1 = 0;
                X = X + SIZE1 * PF_KLEN(P1_S) - 6;
                Y = GY0 + 8;
                PF_SYMBOL(X, Y, Str("."), 2, 1, CCC1);
            }
        } else {
            AA_S = kept;
        }
        II = II + 1;
    } while (II <= last_x);
    II = BB1;
    do {
        const Str kept = AA_S;
        axis_value_texts(II, BAIY);
        if (II != 0 && multiple_of_5(II)) {
            CCC1 = 0;
            X = GX0 - SIZE1 * PF_KLEN(AA_S);
            Y = GY0 - SIZE * II - SIZE1 / 2;
            PF_SYMBOL(X, Y, AA_S, 2, 1, CCC1);
            if (P2 != 0) {
                CCC1 = 0;
                X = X + SIZE1 * PF_KLEN(P1_S) - 6;
                Y = GY0 - SIZE * II - SIZE1 / 2 + 4;
                PF_SYMBOL(X, Y, Str("."), 2, 1, CCC1);
            }
        } else {
            AA_S = kept;
        }
        II = II + 1;
    } while (II <= last_y);
    PF_SET_FONT_SIZE(16);
}

void Framework::PLOT_POINT() {
    if (BAIX == 0) BAIX = 1;
    if (BAIY == 0) BAIY = 1;
    GX = GX0 + (SIZE * XG) / BAIX;
    GY = GY0 - (SIZE * YG) / BAIY;
    PF_CIRCLE(GX, GY, R, CCC3, 0, 0, 1, 0, 1);
    X = GX - 20;
    Y = GY - 40;
    graph_label();
}

// The label of a point or graph at (X, Y) plus the offsets, in the graph's
// colour.  Scales and offsets hold for one call; the label stays for the next.
void Framework::graph_label() {
    CCC1 = CCC3;
    X = X + KASANARIX;
    Y = Y + KASANARIY;
    AA_S = AAA_S;
    SHOW_TEXT();
    KASANARIX = 0;
    KASANARIY = 0;
    BAIX = 1;
    BAIY = 1;
}

void Framework::DRAW_EQUATION_GRAPH() {
    // The label's text output rewrites DR: the entry width is kept here.
    const float entry_width = PF_GET_DRAW_WIDTH();
    if (BAIX == 0) BAIX = 1;
    if (BAIY == 0) BAIY = 1;
    if (IROIRO == 4 && BB == 0) {
        CC = DIV(CC, AA);
        DRAW_GRAPH_LINE();
    } else if (IROIRO == 4) {
        AA = -AA / BB;
        BB = CC / BB;
        IROIRO = 3;
        PLOT_FUNCTION_CURVE();
    } else {
        PLOT_FUNCTION_CURVE();
    }
    graph_label();
    PF_SET_DRAW_WIDTH(entry_width);
}

float Framework::equation_value(float x) {
    if (IROIRO == 1) return DIV(AA, x);
    if (IROIRO == 2) return AA * (x * x);
    return AA * x + BB;
}

void Framework::PLOT_FUNCTION_CURVE() {
    X1 = AA1;
    HABA = 5000;
    // Every kind but the straight line of kind 3 steps over x = 0.
    if (IROIRO != 3 && X1 == 0) X1 = X1 + 0.002f;
    Y1 = equation_value(X1);
    GX5 = X1;
    GY5 = Y1;
    P1 = (AA2 - AA1) / HABA;
    II = 0;
    do {
        GX = GX0 + DIV(SIZE * GX5, BAIX);
        GY = GY0 - DIV(SIZE * GY5, BAIY);
        if (GY >= GY1 && GY <= GY2) {
            X = GX;
            Y = GY;
            PF_CIRCLE(GX, GY, 1, CCC3, 0, 0, 1, 0, 1);
        }
        GX5 = GX5 + P1;
        if (IROIRO != 3 && GX5 == 0) GX5 = GX5 + P1;
        GY5 = equation_value(GX5);
        II = II + 1;
    } while (II <= HABA);
}

void Framework::DRAW_GRAPH_LINE() {
    // The width 5 stays: the caller sets its own back.
    PF_SET_DRAW_WIDTH(5);
    PF_LINE(GX0 + DIV(SIZE * CC, BAIX), GY0 - DIV(SIZE * BB1, BAIY), 0, GX0 + DIV(SIZE * CC, BAIX),
            GY0 - DIV(SIZE * BB2, BAIY), CCC3);
    X = GX0 + DIV(SIZE * CC, BAIX) + 10;
    Y = GY0 - DIV(SIZE * BB2, BAIY);
}

void Framework::DRAW_SLOPE_TRIANGLE() {
    if (GX3 > GX4) {
        PF_SWAP(GX3, GX4);
        PF_SWAP(GY3, GY4);
    }
    PF_SET_DRAW_WIDTH(4);
    ZX0 = GX3, ZY0 = GY3, ZX = GX4, ZY = GY3, MUKI = 1, CCC2 = 7, NAGASA = 16;
    DRAW_ARROW();
    ZX0 = GX4, ZY0 = GY3, ZX = GX4, ZY = GY4, MUKI = 1, CCC2 = 3, NAGASA = 16;
    DRAW_ARROW();
    A_S = PF_STR(DIV(GX4 - GX3, SIZE));
    STRIP_SPACES();
    X_S = A_S;
    const float rise = DIV(GY3 - GY4, SIZE);
    A_S = PF_STR(rise);
    STRIP_SPACES();
    Y_S = A_S;
    // The rise always shows a digit before its point; the number text may
    // already have written that zero.
    if (std::fabs(rise) < 1) {
        float point = PF_INSTR(Y_S, Str("."));
        if (point == 1 || (point == 2 && PF_LEFT(Y_S, 1) == "-")) {
            Y_S = PF_LEFT(Y_S, point - 1) + "0" + PF_MID(Y_S, point);
        }
    }
    if (PF_MID(HYOUJI_S, 1, 1) == "y") LABEL_SLOPE_RUN();
    if (PF_MID(HYOUJI_S, 2, 1) == "y") LABEL_SLOPE_RISE();
}

void Framework::LABEL_SLOPE_RUN() {
    // Above the run leg when the triangle stands on it.
    Y = GY4 < GY3 ? GY3 - 44 : GY3;
    CCC1 = 7;
    X = (GX3 + GX4) / 2 - 14;
    AA_S = X_S;
    SHOW_TEXT();
}

void Framework::LABEL_SLOPE_RISE() {
    CCC1 = 3;
    X = GX4;
    Y = (GY3 + GY4) / 2 - 16;
    AA_S = Y_S;
    SHOW_TEXT();
}

}  // namespace fw
