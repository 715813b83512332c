// The text output with the mathematical markup: SHOW_TEXT, its per-character
// renderer DRAW_MATH_TEXT with the character cases, stacked fractions and
// text measuring.
#include "framework/framework.h"

namespace fw {
namespace {

// Texts compared on every character: converted to code page 932 once.
struct MathChars {
    Str gothic{"ゴシック"}, times{"Times New Roman"}, mt_extra{"MT Extra"};
    Str fraction_mark{"ﾀ"}, root_end{"ﾝ"}, big_root{"#"}, raise{"^"}, raise_small{"\\"};
    Str percent{"%"}, star{"*"}, slash{"/"}, at{"@"}, bang{"!"};
    Str degree{"°"}, times_sign{"×"}, divide{"÷"}, plus_minus{"±"}, root{"√"};
    Str amp{"&"}, dot{"."}, apostrophe{"'"}, open{"("}, close{")"}, equals{"="};
    Str a{"a"}, x{"x"}, c{"c"}, l{"l"}, minus{"-"}, plus{"+"}, space{" "};
};
const MathChars& mc() {
    static const MathChars m;
    return m;
}

}  // namespace

void Framework::restore_text_state(const TextState& s) {
    JYOU = s.jyou;
    JYOUK = s.jyouk;
    KAKKO = s.kakko;
    HROOT = s.hroot;
    TXM = s.txm;
}

void Framework::SHOW_TEXT() {
    const MathChars& m = mc();
    for (;;) {
        DR = PF_GET_DRAW_WIDTH();
        LEM = PF_KLEN(AA_S);
        if (LEM == 0) {
            PF_SET_DRAW_WIDTH(DR);
            return;
        }
        A_S = PF_KLEFT(AA_S, 1);
        AA_S = PF_KRIGHT(AA_S, LEM - 1);
        if (A_S == m.fraction_mark) {
            N = PF_KINSTR(AA_S, m.fraction_mark);
            if (N == 0) continue;  // an unpaired mark is dropped
            A_S = PF_KLEFT(AA_S, N - 1);
            AA_A_S = PF_KRIGHT(AA_S, LEM - N - 1);
            DRAW_FRACTION();
            AA_S = AA_A_S;
            continue;
        }
        if (A_S == m.big_root) {
            PF_SET_DRAW_WIDTH(3);
            PF_CONNECT({{X + 4, Y + 36}, {X + 8, Y + 24}, {X + 16, Y + 60}, {X + 30, Y - 14}, {X + 38, Y - 14}},
                       CCC1);
            HROOT = 22;
            PF_SET_DRAW_WIDTH(DR);
            X = X + 32;
            TXM = X;
            continue;
        }
        if (A_S == m.raise) {
            JYOU = 1;
            continue;
        }
        DRAW_MATH_TEXT();
    }
}

void Framework::DRAW_MATH_TEXT() {
    const MathChars& m = mc();
    TX = X;
    TY = Y;
    DR = PF_GET_DRAW_WIDTH();
    R_S = A_S;
    NAG = PF_KLEN(R_S);
    PF_SET_FONT_NAME(m.gothic);
    PF_SET_FONT_SIZE(16);
    PF_SET_FONT_BOLD(-1);
    I = 1;
    do {
        B_S = PF_KMID(R_S, I, 1);
        if (B_S == m.percent) B_S = m.degree;
        if (B_S == m.star) B_S = m.times_sign;
        if (B_S == m.slash) B_S = m.divide;
        if (B_S == m.at) B_S = m.plus_minus;
        if (B_S == m.bang) B_S = m.root;

        if (B_S == m.raise) {
            JYOU = 1;
        } else if (B_S == m.raise_small) {
            JYOUK = 1;
        } else if (B_S == m.root_end) {
            HROOT = 0;
        } else if (B_S == m.root || B_S == m.amp) {
            // Signs drawn as strokes: a root sign (small inside a fraction)
            // or the parallelogram sign.
            std::vector<Point> pts;
            float advance = 0;
            float pen = 3;
            if (B_S == m.amp) {
                pts = {{TX + 4, TY + 40}, {TX + 25, TY + 40}, {TX + 32, TY + 8}, {TX + 11, TY + 8}, {TX + 4, TY + 40}};
                advance = 36;
                pen = 5;
            } else if (BUN == 1) {
                pts = {{TX + 4, TY + 24}, {TX + 8, TY + 13}, {TX + 16, TY + 29}, {TX + 24, TY - 6}, {TX + 26, TY - 6}};
                advance = 26;
                HROOT = 11;
            } else {
                pts = {{TX + 4, TY + 36}, {TX + 8, TY + 24}, {TX + 16, TY + 40}, {TX + 24, TY - 4}, {TX + 32, TY - 4}};
                advance = 28;
                HROOT = 1;
            }
            PF_SET_DRAW_WIDTH(pen);
            PF_CONNECT(pts, CCC1);
            B_S = Str();
            PF_SET_DRAW_WIDTH(3);
            TX = TX + advance;
            TXM = TX;
        } else {
            draw_math_character();
            // The overline of an open root grows over each character.
            float k = 0;
            if (HROOT == 1) k = 4;
            else if (HROOT == 11) k = 6;
            else if (HROOT == 22 && BUN != 1) k = 14;
            if (k != 0) {
                PF_SET_DRAW_WIDTH(3);
                PF_LINE(TXM, Y - k, 0, TX, Y - k, CCC1);
                PF_SET_DRAW_WIDTH(3);
            } else {
                TXM = TX;
            }
        }
        I = I + 1;
    } while (I <= NAG);
    X = TX;
    Y = TY;
    PF_SET_FONT_BOLD(0);
    PF_SET_DRAW_WIDTH(DR);
}

void Framework::draw_math_character() {
    const MathChars& m = mc();
    TA2 = PF_LEN(B_S);
    auto glyph = [&](float dx, float dy, float fa, float fb, float advance) {
        PF_SYMBOL(TX + dx, TY + dy, B_S, fa, fb, CCC1);
        TX = TX + advance;
    };
    auto stroke = [&](float x, float y, float dx, float dy) { PF_LINE(TX + x, TY + y, 1, dx, dy, CCC1); };
    const bool italic_letter = B_S == m.a || B_S == m.x || B_S == m.c;

    if (B_S == m.dot) {
        glyph(-3, 14, 3, 2, 8);
        B_S = Str();
    } else if (B_S == m.apostrophe || B_S == m.degree) {
        glyph(0, 0, 3, 3, 12);
    } else if (KAKKO == 1 && B_S == m.open) {
        glyph(-4, -6, 3, 4, 27);
    } else if (KAKKO == 1 && B_S == m.close) {
        glyph(6, -6, 3, 4, 27);
        KAKKO = 0;
    } else if (B_S == m.equals) {
        PF_SET_FONT_SIZE(14);
        PF_SET_FONT_BOLD(-1);
        glyph(4, 0, 3, 3, 32);
        PF_SET_FONT_SIZE(16);
    } else if (JYOUK == 1) {
        PF_SET_FONT_SIZE(8);
        glyph(0, -10, 6, 3, 24);
        JYOUK = 0;
        PF_SET_FONT_SIZE(16);
    } else if (JYOU == 1 && BUN == 1) {
        PF_SET_FONT_SIZE(8);
        glyph(0, -4, 6, 3, 24);
        JYOU = 0;
        PF_SET_FONT_SIZE(16);
    } else if (JYOU == 1) {
        glyph(0, 0, 3, 2, 24);
        JYOU = 0;
    } else if (italic_letter) {
        PF_SET_FONT_NAME(m.times);
        PF_SET_FONT_SIZE(8);
        PF_SET_FONT_ITALIC(-1);
        if (BUN == 1) glyph(4, -16, 12, 5, 32);
        else glyph(4, -22, 10, 7, 27);
        PF_SET_FONT_NAME(m.gothic);
        PF_SET_FONT_SIZE(16);
        PF_SET_FONT_ITALIC(0);
        B_S = Str();
    } else if (B_S == m.l) {
        PF_SET_FONT_NAME(m.mt_extra);
        PF_SET_FONT_BOLD(-1);
        if (!traits().large_script_l) {
            PF_SET_FONT_SIZE(16);
            glyph(0, 0, 6, 3, 32);
        } else if (BUN == 1) {
            PF_SET_FONT_SIZE(38);
            glyph(0, 0, 3, 1, 32);
        } else {
            PF_SET_FONT_SIZE(56);
            glyph(4, 0, 1, 1, 32);
        }
        PF_SET_FONT_NAME(m.gothic);
        PF_SET_FONT_SIZE(16);
        PF_SET_FONT_BOLD(0);
        B_S = Str();
    } else if ((B_S == m.minus || B_S == m.plus) && BUN == 1) {
        PF_SET_DRAW_WIDTH(5);
        stroke(6, 14, 20, 0);
        if (B_S == m.plus) stroke(16, 4, 0, 20);
        TX = TX + 32;
        PF_SET_DRAW_WIDTH(3);
    } else if (B_S == m.minus || B_S == m.plus) {
        PF_SET_DRAW_WIDTH(5);
        if (B_S == m.minus) {
            stroke(4, 20, 19, 0);
        } else {
            stroke(4, 22, 19, 0);
            stroke(13, 10, 0, 24);
        }
        TX = TX + 27;
        PF_SET_DRAW_WIDTH(3);
    } else if ((B_S == m.times_sign || B_S == m.divide || B_S == m.plus_minus) && BUN != 1) {
        glyph(-4, 0, 2, 3, 27);
    } else if (B_S == m.space) {
        TX = TX + 27;
    } else if (TA2 == 2 && BUN == 1) {
        PF_SET_FONT_SIZE(11);
        glyph(0, 0, 3, 3, 38);
        PF_SET_FONT_SIZE(16);
    } else if (TA2 == 2) {
        glyph(0, 0, 2, 3, 34);
    } else if (BUN == 1) {
        glyph(0, 0, 4, 2, 32);
    } else {
        glyph(0, 0, 3, 3, 27);
    }
}

void Framework::DRAW_FRACTION() {
    const MathChars& m = mc();
    XT = X;
    YT = Y;
    TA5 = PF_INSTR(A_S, m.bang);
    TA6 = PF_INSTR(A_S, m.root);
    TA1 = PF_INSTR(A_S, m.slash);
    RTASKAI1_S = PF_LEFT(A_S, TA1 - 1);
    RTASKAI2_S = PF_MID(A_S, TA1 + 1);

    // Each part is measured in the text state in which it will be drawn:
    // the denominator, drawn first, in the state on entry; the numerator in
    // the state the denominator's drawing leaves (laid out off-screen here).
    // Only the root state runs on through the measuring passes, numerator
    // first: the last root mark of the parts decides the overline across the
    // bar.  The widths do not depend on it.
    const TextState entry = save_text_state();
    HAN = 32;
    X = 0, Y = 1800, A_S = RTASKAI2_S, BUN = 1;
    DRAW_MATH_TEXT();
    TextState numerator_state = save_text_state();
    numerator_state.hroot = entry.hroot;
    TBSI = measure_fraction_part(RTASKAI1_S, numerator_state);
    TextState denominator_state = entry;
    denominator_state.hroot = HROOT;
    TBBO = measure_fraction_part(RTASKAI2_S, denominator_state);
    const float measured_root = HROOT;
    restore_text_state(entry);
    // A large root the passes leave open stays open for the parts and after
    // the fraction.  Any other root state they leave is not carried into the
    // drawing: a root sign of the numerator would draw its overline over the
    // denominator, which is drawn first.
    if (measured_root == 22) HROOT = 22;
    LLT = TBBO;
    BUN = 0;

    NAGA = TBSI >= TBBO ? TBSI : TBBO;
    TBSI1 = (NAGA - TBSI) / 2;
    TBBO1 = (NAGA - TBBO) / 2;

    PF_SET_DRAW_WIDTH(4);
    BSEN = YT + 25;
    PF_LINE(XT, BSEN, 1, NAGA, 0, CCC1);
    PF_SET_DRAW_WIDTH(DR);
    if (measured_root == 22) {
        PF_SET_DRAW_WIDTH(3);
        PF_LINE(XT, YT - 14, 1, NAGA, 0, CCC1);
        PF_SET_DRAW_WIDTH(DR);
    }

    TA1 = PF_INSTR(RTASKAI2_S, m.root);
    TA2 = PF_INSTR(RTASKAI2_S, m.raise);
    Y = (TA1 == 0 && TA2 == 0) ? YT + 28 : YT + 36;
    if (TA5 != 0 || TA6 != 0) Y = Y + 8;
    X = XT + TBBO1, BUN = 1, A_S = RTASKAI2_S;
    DRAW_MATH_TEXT();
    X = XT + TBSI1, Y = YT - 10, BUN = 1, A_S = RTASKAI1_S;
    DRAW_MATH_TEXT();
    BUN = 0;
    X = XT + NAGA;
    Y = YT;
}

void Framework::MEASURE_TEXT() {
    // It leaves the text state as it found it, so that the text is then
    // drawn exactly as it was measured.
    const TextState state = save_text_state();
    lay_out_off_screen();
    restore_text_state(state);
}

void Framework::lay_out_off_screen() {
    // Measurements nest (a stacked fraction is measured inside a
    // measurement), so each call keeps its own caller's values.
    const float saved_x = X, saved_y = Y;
    const Str saved_a = A_S;
    XX1 = X;
    YY1 = Y;
    X = 0;
    Y = 1800;
    AA1_S = A_S;
    AA_S = A_S;
    SHOW_TEXT();
    LLT = X;
    X = saved_x;
    Y = saved_y;
    A_S = saved_a;
}

float Framework::measure_fraction_part(const Str& part, const TextState& state) {
    restore_text_state(state);
    X = XT, Y = YT, A_S = part, BUN = 1;
    lay_out_off_screen();
    return LLT;
}

void Framework::STRIP_SPACES() {
    X9_S = Str();
    KB8 = PF_LEN(A_S);
    IB8 = 1;
    do {
        X8_S = PF_MID(A_S, IB8, 1);
        if (!(X8_S.size() == 1 && X8_S.byte(0) == ' ')) X9_S += X8_S;
        IB8 = IB8 + 1;
    } while (IB8 <= KB8);
    A_S = X9_S;
}

void Framework::STRIP_MARKUP() {
    static const Str marks[] = {Str("^"), Str("ﾝ"), Str("ﾀ"), Str("=")};
    float* slots[] = {&TA1, &TA2, &TA3, &TA3};
    for (int k = 0; k < 4; ++k) {
        for (;;) {
            // Searched by characters, so a two-byte character is never cut.
            *slots[k] = PF_KINSTR(A_S, marks[k]);
            if (*slots[k] == 0) break;
            A_S = PF_KLEFT(A_S, *slots[k] - 1) + PF_KMID(A_S, *slots[k] + 1);
        }
    }
}

Str Framework::number_text(float v) {
    A_S = PF_STR(v);
    STRIP_SPACES();
    return A_S;
}

}  // namespace fw
