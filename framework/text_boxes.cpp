// Text boxes, bold text and bold boxes.
#include "framework/framework.h"

namespace fw {
namespace {

struct BoxTexts {
    Str fraction_mark{"ﾀ"};
    Str gothic{"ゴシック"}, times{"Times New Roman"};
    Str dot{"."}, comma{","}, open{"("}, close{")"}, space{" "}, y{"y"};
    Str a{"a"}, x{"x"}, c{"c"};
};
const BoxTexts& bt() {
    static const BoxTexts t;
    return t;
}

}  // namespace

// --- text boxes ------------------------------------------------------------------

void Framework::centre_in_box() {
    LT1 = (HABA - LLT) / 2;
    if (LT1 < 0) LT1 = 0;
}

void Framework::draw_box_and_centre() {
    centre_in_box();
    Y3 = Y1 + TATE;
    PF_LINE(X1, Y1, 0, X1 + HABA, Y3, CCC2, 2, CCC3, 15);
}

void Framework::DRAW_TEXT_BOX() {
    X1 = X;
    Y1 = Y;
    KAKKO1 = KAKKO;
    MOTOA_S = A_S;
    N1 = PF_KINSTR(A_S, bt().fraction_mark);
    MEASURE_TEXT();
    KAKKO = KAKKO1;
    // A line with a stacked fraction is 50 high, any other 44.
    Y2 = Y1 + PF_INT((TATE - (N1 == 0 ? 44 : 50)) / 2);
    draw_box_and_centre();
    X = X1 + LT1;
    Y = Y2;
    AA_S = MOTOA_S;
    SHOW_TEXT();
    X = X1 + HABA;
    Y = Y1;
}

void Framework::DRAW_TEXT_BOX_ON_LINE() {
    X1 = X;
    Y1 = Y;
    KAKKO1 = KAKKO;
    MOTOA_S = A_S;
    MEASURE_TEXT();
    KAKKO = KAKKO1;
    centre_in_box();
    Y2 = Y1 - PF_INT((TATE - 44) / 2);
    Y3 = Y1 + TATE - PF_INT((TATE - 44) / 2);
    PF_LINE(X1, Y2, 0, X1 + HABA, Y3, CCC2, 2, CCC3, 15);
    X = X1 + LT1;
    Y = Y1;
    AA_S = MOTOA_S;
    SHOW_TEXT();
    X = X1 + HABA;
    Y = Y1;
}

void Framework::DRAW_TWO_LINE_BOX() {
    const Str& mark = bt().fraction_mark;
    X1 = X;
    Y1 = Y;
    KAKKO1 = KAKKO;
    A_S = A1_S;
    MOTOA_S = A1_S;
    N1 = PF_KINSTR(A1_S, mark);
    MEASURE_TEXT();
    KAKKO = KAKKO1;
    Y2 = Y1 + PF_INT((TATE / 2 - (N1 == 0 ? 44 : 50)) / 2);
    draw_box_and_centre();
    Y22 = A2_S.empty() ? Y2 + 25 : Y2;
    X = X1 + LT1;
    Y = Y22;
    AA_S = MOTOA_S;
    SHOW_TEXT();

    // The second line is measured and drawn in the state the first line's
    // drawing left (large parentheses closed by it stay closed).
    A_S = A2_S;
    MOTOA_S = A2_S;
    N2 = PF_KINSTR(A2_S, mark);
    MEASURE_TEXT();
    centre_in_box();
    const float pitch = N2 == 0 ? 44 : 50;
    Y4 = Y1 + pitch + PF_INT((TATE / 2 - pitch) / 2);
    X = X1 + LT1;
    Y = Y4;
    AA_S = MOTOA_S;
    SHOW_TEXT();
    X = X1 + HABA;
    Y = Y1;
}

// --- bold text ----------------------------------------------------------------------

void Framework::SHOW_BOLD_TEXT() {
    const BoxTexts& t = bt();
    for (;;) {
        TX = X;
        TY = Y;
        DR = PF_GET_DRAW_WIDTH();
        LEM = PF_KLEN(AA_S);
        if (LEM == 0) {
            PF_SET_FONT_BOLD(0);
            PF_SET_DRAW_WIDTH(DR);
            PF_SET_FONT_SIZE(16);
            return;
        }
        A_S = PF_KLEFT(AA_S, 1);
        AA_S = PF_KRIGHT(AA_S, LEM - 1);
        PF_SET_FONT_BOLD(-1);
        PF_SET_FONT_SIZE(15);
        B_S = A_S;
        TA2 = PF_LEN(B_S);
        auto glyph = [&](float dx, float dy, float fa, float fb, float advance) {
            PF_SYMBOL(TX + dx, TY + dy, B_S, fa, fb, CCC1);
            TX = TX + advance;
        };
        if (B_S == t.dot || B_S == t.comma) {
            glyph(0, 0, 3, 2, 8);
        } else if (B_S == t.open) {
            glyph(-8, 0, 3, 2, 12);
        } else if (B_S == t.close) {
            glyph(0, 0, 3, 2, 8);
        } else if (B_S == t.space) {
            TX = TX + 20;
        } else if (TA2 == 2) {
            glyph(0, 0, 2, 2, 30);
        } else if (B_S == t.a || B_S == t.x || B_S == t.c) {
            PF_SET_FONT_NAME(t.times);
            PF_SET_FONT_SIZE(8);
            PF_SET_FONT_ITALIC(-1);
            glyph(4, -12, 7, 4, 20);
            PF_SET_FONT_NAME(t.gothic);
            PF_SET_FONT_ITALIC(0);
        } else if (B_S == t.y) {
            glyph(0, -6, 3, 2, 20);
        } else {
            glyph(0, 0, 3, 2, 20);
        }
        X = TX;
        Y = TY;
    }
}

void Framework::MEASURE_BOLD_TEXT() {
    XX1 = X;
    YY1 = Y;
    X = 0;
    Y = 1800;
    AA_S = A_S;
    SHOW_BOLD_TEXT();
    LLT = X;
    X = XX1;
    Y = YY1;
}

void Framework::DRAW_BOLD_TEXT_BOX() {
    X1 = X;
    Y1 = Y;
    MOTOA_S = A_S;
    MEASURE_BOLD_TEXT();
    Y2 = Y1 + PF_INT((TATE - 26) / 2);
    draw_box_and_centre();
    X = X1 + LT1;
    Y = Y2;
    AA_S = MOTOA_S;
    SHOW_BOLD_TEXT();
    X = X1 + HABA;
    Y = Y1;
}

void Framework::DRAW_BOLD_TWO_LINE_BOX() {
    X1 = X;
    Y1 = Y;
    MOTOA_S = A1_S;
    A_S = A1_S;
    MEASURE_BOLD_TEXT();
    Y2 = Y1 + PF_INT((TATE / 2 - 26) / 2);
    draw_box_and_centre();
    Y22 = A2_S.empty() ? Y2 + 15 : Y2;
    X = X1 + LT1;
    Y = Y22;
    AA_S = MOTOA_S;
    SHOW_BOLD_TEXT();
    MOTOA_S = A2_S;
    A_S = A2_S;
    MEASURE_BOLD_TEXT();
    centre_in_box();
    Y4 = Y2 + 30;
    X = X1 + LT1;
    Y = Y4;
    AA_S = MOTOA_S;
    SHOW_BOLD_TEXT();
    X = X1 + HABA;
    Y = Y1;
}

}  // namespace fw
