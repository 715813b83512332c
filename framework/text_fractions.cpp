// Fractions written as texts in the fraction markup, signed terms, the left
// brace and the two-row operation layout.
#include <cmath>

#include "framework/framework.h"

namespace fw {
namespace {

struct FractionTexts {
    Str mark{"ﾀ"}, slash{"/"}, plus{"+"}, minus{"-"}, close{")"};
    Str minus_mark{"-ﾀ"}, plus_mark{"+ﾀ"}, mark_equals{"ﾀ="};
};
const FractionTexts& ft() {
    static const FractionTexts t;
    return t;
}

}  // namespace

// --- fraction formatting ------------------------------------------------------------

void Framework::GCD_LCM() {
    X1 = DS;
    X2 = DB;
    LB8 = X1 * X2;
    // Euclid ends within a few dozen steps on whole numbers; the bound only
    // guards against values that are not whole.
    for (int step = 0; X2 != 0 && step < 200; ++step) {
        X1 = X1 - X2 * PF_INT(X1 / X2);
        PF_SWAP(X1, X2);
    }
    X3 = X1;
    X4 = DIV(LB8, X3);
}

void Framework::FORMAT_FRACTION() {
    const FractionTexts& t = ft();
    DB1 = DB;
    DS1 = DS;
    YAK1 = DB * DS < 0 ? -1 : 1;
    if (DB == 0) {
        E1 = DS, E2 = 0, YAK = 0;
    } else if (DB == 1) {
        E1 = DS, E2 = 1, YAK = 1;
    } else {
        DS = std::fabs(DS);
        DB = std::fabs(DB);
        GCD_LCM();
        E1 = DIV(YAK1 * DS, X3);
        E2 = DIV(DB, X3);
        if (E1 == 0 || E2 == 1) YAK = 1;
        else if (E2 == DB1 && YAK1 == 1) YAK = 3;
        else YAK = 2;
    }
    DS = E1;
    DB = E2;
    DS1_S = number_text(DS1);
    DA1_S = number_text(DB1);
    DB_S = number_text(DB);
    DS_S = number_text(DS);
    A1_S = t.mark + DS1_S + t.slash + DA1_S + t.mark;
    LEM = PF_KLEN(DS_S);
    A_S = PF_KLEFT(DS_S, 1);
    if (A_S == t.minus) DS_S = PF_KRIGHT(DS_S, LEM - 1);
    const Str reduced = t.mark + DS_S + t.slash + DB_S + t.mark;
    if (YAK == 1) {
        A2_S = YAK1 == -1 ? t.minus + DS_S : DS_S;
        A21_S = YAK1 == -1 ? A2_S : t.plus + DS_S;
    } else if (YAK == 2) {
        A2_S = YAK1 == -1 ? t.minus + reduced : reduced;
        A21_S = YAK1 == -1 ? A2_S : t.plus + reduced;
    } else if (YAK == 3) {
        A2_S = A1_S;
        A21_S = t.plus + A1_S;
    }
    FDS1_S = YAK1 == 1 ? t.plus : Str();
    if (YAK == 3) {
        A3_S = A2_S;
        A31_S = A21_S;
    } else {
        A3_S = A1_S + "=" + A2_S;
        A31_S = FDS1_S + A1_S + "=" + A21_S;
    }
    A_S = A2_S;
    STRIP_MARKUP();
    TKAI1_S = A_S;
    A_S = A21_S;
    STRIP_MARKUP();
    TKAI2_S = A_S;
}

void Framework::FORMAT_FRACTION_SUM() {
    const FractionTexts& t = ft();
    if (DBM1 < 0) DSM1 = -DSM1, DBM1 = -DBM1;
    if (DBM2 < 0) DSM2 = -DSM2, DBM2 = -DBM2;
    if (DBM1 == 1 && DBM2 == 1) {
        DB = 1, DS1 = DSM1, DS2 = DSM2;
    } else if (DBM1 == 1) {
        DB = DBM2, DS1 = DSM1 * DBM2, DS2 = DSM2;
    } else if (DBM2 == 1) {
        DB = DBM1, DS1 = DSM1, DS2 = DSM2 * DBM1;
    } else if (DBM1 == 0 || DBM2 == 0) {
        // No common denominator: the numerators stay as given, over 0.
        DB = 0, DS1 = DSM1, DS2 = DSM2;
    } else {
        DS = DBM1;
        DB = DBM2;
        FORMAT_FRACTION();
        DB = X4;
        DS1 = DIV(DSM1 * DBM2, X3);
        DS2 = DIV(DSM2 * DBM1, X3);
    }
    DS4 = DS1 + DS2;
    DS1_S = number_text(std::fabs(DS1));
    B1_S = DS1_S;
    DB_S = number_text(DB);
    DS2_S = number_text(std::fabs(DS2));
    B2_S = DS2_S;
    DS4_S = number_text(std::fabs(DS4));

    const Str over = t.slash + DB_S + t.mark;
    // A value above 0 takes the plain form; 0 takes the minus form.
    auto signed_forms = [&](float v, const Str& num, Str& plain, Str& term) {
        if (v > 0) {
            plain = t.mark + num + over;
            term = t.plus_mark + num + over;
        } else {
            plain = t.minus_mark + num + over;
            term = plain;
        }
    };
    signed_forms(DSM1, DS1_S, A1_S, A11_S);
    signed_forms(DSM2, DS2_S, A2_S, A21_S);
    if (DSM1 < 0) {
        DS3_S = DS1_S;
        DS1_S = t.minus + DS1_S;
    }
    DS2_S = (DSM2 < 0 ? t.minus : t.plus) + DS2_S;
    signed_forms(DS4, DS4_S, A4_S, A41_S);
    A3_S = t.mark + DS1_S + DS2_S + over;
    // The first fraction as written above, then the second as a term.
    A5_S = A1_S + A21_S;
    B3_S = t.mark + B1_S + over;
    B4_S = t.mark + B2_S + over;
}

// --- signed terms -------------------------------------------------------------------

void Framework::NEGATE_TERM() {
    const FractionTexts& t = ft();
    LE = PF_KLEN(A_S);
    if (A_S.empty()) return;
    const Str first = PF_KLEFT(A_S, 1);
    if (first == t.minus) A_S = t.plus + PF_KMID(A_S, 2);
    else if (first == t.plus) A_S = t.minus + PF_KMID(A_S, 2);
    else A_S = t.minus + A_S;
}

void Framework::DROP_PLUS_SIGN() {
    LE = PF_KLEN(A_S);
    if (PF_KLEFT(A_S, 1) == ft().plus) A_S = PF_KMID(A_S, 2);
}

void Framework::DROP_SIGN() {
    LE = PF_KLEN(A_S);
    const Str first = PF_KLEFT(A_S, 1);
    if (first == ft().plus || first == ft().minus) A_S = PF_KMID(A_S, 2);
}

// --- brace and operation layout ----------------------------------------------------

void Framework::DRAW_LEFT_BRACE() {
    X1 = X + 35;
    X2 = X1 - 12;
    X3 = X2;
    X4 = X2 - 15;
    DR = PF_GET_DRAW_WIDTH();
    Y1 = Y + 5;
    Y7 = Y + HABA - 10;
    Y4 = (Y1 + Y7) / 2;
    Y2 = Y1 + 3;
    Y3 = Y4 - 7;
    Y5 = Y4 + 7;
    Y6 = Y7 - 3;
    PF_SET_DRAW_WIDTH(5);
    PF_CONNECT({{X1, Y1}, {X2, Y2}, {X3, Y3}, {X4, Y4}, {X3, Y5}, {X2, Y6}, {X1, Y7}}, CCC1);
    PF_SET_DRAW_WIDTH(DR);
}

void Framework::DRAW_OPERATION_LAYOUT() {
    X1 = X;
    Y1 = Y;
    // SHOW_TEXT records the pen in DR on every call; the width is kept here.
    const float width = PF_GET_DRAW_WIDTH();
    DR = width;
    A_S = A1_S;
    MEASURE_TEXT();
    LT1 = LLT;
    A_S = A2_S;
    MEASURE_TEXT();
    LT2 = LLT;
    LT = LT1 > LT2 ? LT1 : LT2;
    X = X1 + 54, Y = Y1, AA_S = A1_S;
    SHOW_TEXT();
    X = X1, Y = Y1 + TAKASA + 6, AA_S = ENZAN_S;
    SHOW_TEXT();
    AA_S = ft().close;
    SHOW_TEXT();
    X = X1 + 54, Y = Y1 + TAKASA, AA_S = A2_S;
    SHOW_TEXT();
    PF_SET_DRAW_WIDTH(3);
    PF_LINE(X1 + 27, Y1 + 2 * TAKASA, 1, LT + 30, 0, CCC2);
    DR = width;
    PF_SET_DRAW_WIDTH(DR);
    // The x just past the rule, for a caller that writes on after the layout.
    XI2 = X1 + 27 + LT + 30;
    YI1 = Y1 + TAKASA;
    XI3 = X1 + 54;
}

}  // namespace fw
