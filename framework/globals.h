// The global parameter variables through which every framework routine and
// every lesson communicates.  All numbers start at 0 and all texts empty;
// routines rely on that for their defaults.  A name here must not be declared
// again in a lesson class (a check in the tests looks for that): a second
// member of the same name would silently hide this one.
#pragma once

#include "framework/arrays.h"
#include "platform/sjis.h"

namespace fw {

using Str = pf::Sjis;

struct Globals {
    // --- start-up and program-wide state ----------------------------------
    float CCC0 = 0, CCC1 = 0, CCC2 = 0, CCC3 = 0;  // saved text colour, colours
    float KAIX = 0, KAIY = 0;                      // answer field
    Str TITLE_S;
    float SAIGO = 0;
    float A = 0, B = 0, C = 0;
    Str A_S, B_S, C_S;
    float PI = 0;
    float DR = 0;  // saved pen width
    float X = 0, Y = 0;
    Str AA_S;
    Str I_S;  // last key read

    // --- typed-number field ------------------------------------------------
    Str AINP_S;
    float AINP = 0;

    // --- shared scratch ----------------------------------------------------
    float I = 0, II = 0, N = 0, N1 = 0, N2 = 0;
    float D = 0, R = 0;
    Str R_S;

    // --- points, directions and mark parameters ----------------------------
    float AX = 0, AY = 0, BX = 0, BY = 0, CX = 0, CY = 0, DX = 0, DY = 0, EX = 0, EY = 0;
    float AX2 = 0, AY2 = 0;
    float ZX = 0, ZY = 0, ZX0 = 0, ZY0 = 0, ZX1 = 0, ZY1 = 0, ZX2 = 0, ZY2 = 0;
    float HH1 = 0, HH2 = 0, HH3 = 0, HH4 = 0, HH5 = 0, HHP = 0;
    float ITI = 0, NAGASA = 0, AAAX = 0, AAAY = 0, MU_DO = 0;
    Str AAA_S;
    float HONSU = 0, AIDA = 0, NAKA = 0;
    float MUKI = 0, YA = 0, KAKUDO = 0, TAKASA = 0;
    float HABA = 0, TATE = 0, SIZE = 0, SIZE1 = 0, KAKU = 0;
    float GGX = 0, GGY = 0;
    float GX0 = 0, GY0 = 0, GX1 = 0, GY1 = 0, GX2 = 0, GY2 = 0;

    // --- text output state shared by the text routines ---------------------
    float LLT = 0, XX1 = 0, YY1 = 0;
    Str AA1_S;
    float JYOU = 0, JYOUK = 0, KAKKO = 0, BUN = 0, HAN = 0;
    float TX = 0, TY = 0, TXM = 0, HROOT = 0, XT = 0, LEM = 0;
    Str X9_S, X8_S;
    float KB8 = 0, IB8 = 0;

    // --- text routines (prompts, key wait, text, boxes, fractions) ---------
    // The rest of a text while a stacked fraction is drawn; the math
    // renderer's count; byte lengths and search results of the renderer.
    Str AA_A_S;
    float NAG = 0, TA1 = 0, TA2 = 0, TA3 = 0, TA5 = 0, TA6 = 0;
    // Stacked fractions.
    float YT = 0, TBSI = 0, TBBO = 0, NAGA = 0, TBSI1 = 0, TBBO1 = 0, BSEN = 0;
    Str RTASKAI1_S, RTASKAI2_S;
    // Plain text path and its symbol tables.
    float L = 0, LE = 0;
    Str HENK_S, HENK1_S, HENK2_S, HENK3_S;
    // Typed-number field: x of the next echo and y of the field.
    float XX = 0, YY = 0;
    float FKIG = 0, HHKIG = 0;
    // Text boxes, the brace and the operation layout.
    float X1 = 0, X2 = 0, X3 = 0, X4 = 0;
    float Y1 = 0, Y2 = 0, Y3 = 0, Y4 = 0, Y5 = 0, Y6 = 0, Y7 = 0, Y22 = 0;
    float KAKKO1 = 0, LT = 0, LT1 = 0, LT2 = 0;
    Str MOTOA_S, A1_S, A2_S, ENZAN_S;
    // The lessons' text cursor (the operation layout also leaves positions here).
    float XI0 = 0, XI1 = 0, XI2 = 0, XI3 = 0, YI1 = 0;
    // Fraction formatting and the fraction sum.
    float DS = 0, DB = 0, DS1 = 0, DB1 = 0, DS2 = 0, DS4 = 0, YAK = 0, YAK1 = 0, E1 = 0, E2 = 0, LB8 = 0;
    float DSM1 = 0, DBM1 = 0, DSM2 = 0, DBM2 = 0;
    Str DS_S, DB_S, DS1_S, DS2_S, DS3_S, DS4_S, DA1_S, FDS1_S, TKAI1_S, TKAI2_S;
    Str A3_S, A4_S, A5_S, A11_S, A21_S, A31_S, A41_S, B1_S, B2_S, B3_S, B4_S;

    // --- geometry routines (marks, grids, polygons, arcs, axes) ------------
    float AX1 = 0, AY1 = 0, BX1 = 0, BY1 = 0, AIDA1 = 0;  // segment marks
    float HH = 0;                                        // a direction or an angle size, in degrees
    Str KAKUDO_S;
    float NAGASA1 = 0;                                   // radius of the innermost arc; polygon label distance
    float ZX3 = 0, ZY3 = 0, ZX4 = 0, ZY4 = 0, ZX5 = 0, ZY5 = 0;
    float YOKO = 0, TII = 0, KJ1 = 0, KJ2 = 0, KJ3 = 0;  // grid columns; polygon label counters
    float HOUKOU = 0, RR = 0, H = 0, D1 = 0, D2 = 0;     // dotted arcs
    float ZX11 = 0, ZY11 = 0, ZX12 = 0, ZY12 = 0;
    float AA1 = 0, BB1 = 0, AA2 = 0, BB2 = 0;            // foot slopes; axis ranges
    float A1 = 0, B1 = 0, A2 = 0, B2 = 0;                // slopes and intercepts of two lines
    float R1A = 0, R1B = 0, R1B1 = 0, R1I = 0;           // square roots
    Str R1A_S, R1A1_S, RAB_S, RABM_S, R1B_S;
    float BAIX = 0, BAIY = 0, NASI = 0;                  // axes: units per cell, no numbers
    float P1 = 0, P2 = 0;
    Str P1_S, P2_S;
    float XG = 0, YG = 0, GX = 0, GY = 0, KASANARIX = 0, KASANARIY = 0;  // plotted points
    float IROIRO = 0, AA = 0, BB = 0, CC = 0;            // equation graphs
    float GX5 = 0, GY5 = 0;  // and X1, Y1 of the text section
    float GX3 = 0, GY3 = 0, GX4 = 0, GY4 = 0;            // slope triangle
    Str HYOUJI_S, X_S, Y_S;
    float SOSU = 0, SOSU1 = 0, Q = 0, TJ = 0, KOSUU = 0;  // whole-number helpers (and TA1)
    float P = 0;  // the prime index and the divisor count

    // --- lesson-shared: set and read only by lesson code ---------------------
    float SENTAKU = 0;  // the item chosen in a sub-menu
    float R1 = 0;       // a figure's radius

    // --- the 25 arrays, created by the start-up ----------------------------
    Array1<Str> F_SA, T_SA, TANI_SA, KKAI_SA, X_SA, Y_SA, RAB_SA, RABM_SA, R1B_SA;
    Array2<Str> TKAI_SA;
    Array1<float> F_A, T_A, SFU_A, XW_A, YW_A, X_A, Y_A, R_A, H_A, HH_A, XX_A, YY_A, U_A, V_A;
    Array2<float> G_A;
};

}  // namespace fw
