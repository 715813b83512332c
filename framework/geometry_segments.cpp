// Marks on segments, and figure points computed from two lines: the foot of
// a perpendicular, the meeting point of two lines, arrows, points on arcs
// and on lines.
#include <cmath>

#include "framework/framework.h"

namespace fw {

// (CX, CY) the step from the first point to the second, D its length and
// (DX, DY) its unit direction.  A length of 0 has no direction and ends in
// the error screen.
void Framework::unit_direction(float x1, float y1, float x2, float y2) {
    CX = x2 - x1;
    CY = y2 - y1;
    D = std::sqrt(CX * CX + CY * CY);
    DX = DIV(CX, D);
    DY = DIV(CY, D);
}

void Framework::DRAW_TICK_MARKS() {
    unit_direction(AX, AY, BX, BY);
    BX1 = AX + DIV(CX * A, A + B);
    BY1 = AY + DIV(CY * A, A + B);
    EX = BX1 - NAGASA * DX;
    EY = BY1 - NAGASA * DY;
    AX1 = EX - NAGASA / 2 * DY;
    AY1 = EY + NAGASA / 2 * DX;
    AX2 = EX + NAGASA / 2 * DY;
    AY2 = EY - NAGASA / 2 * DX;
    if (HONSU <= 0 || HONSU > 6) HONSU = 1;
    // Each head 16 further on toward B; the first pass runs whatever HONSU says.
    II = 1;
    do {
        BX1 = BX1 + 16 * DX;
        BY1 = BY1 + 16 * DY;
        AX1 = AX1 + 16 * DX;
        AY1 = AY1 + 16 * DY;
        AX2 = AX2 + 16 * DX;
        AY2 = AY2 + 16 * DY;
        PF_LINE(AX1, AY1, 0, BX1, BY1, CCC2);
        PF_LINE(AX2, AY2, 0, BX1, BY1, CCC2);
        II = II + 1;
    } while (II <= HONSU);
}

void Framework::DRAW_PARALLEL_MARKS() {
    if (AIDA == 0 || AIDA > 30) AIDA = 8;
    unit_direction(AX, AY, BX, BY);
    EX = (AX + BX) / 2 + ITI * DX;
    EY = (AY + BY) / 2 + ITI * DY;
    if (HONSU < 0 || HONSU > 6) HONSU = 1;
    AIDA1 = AIDA;
    // AIDA is left grown on purpose: later calls that do not set it see the
    // wider spacing.
    II = 1;
    do {
        AX1 = EX + AIDA * DX + NAGASA * DY;
        AY1 = EY + AIDA * DY - NAGASA * DX;
        AX2 = EX + AIDA * DX - NAGASA * DY;
        AY2 = EY + AIDA * DY + NAGASA * DX;
        PF_LINE(AX1, AY1, 0, AX2, AY2, CCC2);
        AIDA = AIDA + AIDA1;
        II = II + 1;
    } while (II <= HONSU);
}

void Framework::MARK_PERPENDICULAR_FOOT() {
    if (BX == AX) {
        EX = AX;
        EY = CY;
    } else if (BY == AY) {
        EX = CX;
        EY = AY;
    } else {
        AA1 = DIV(BY - AY, BX - AX);
        BB1 = AY - AA1 * AX;
        AA2 = DIV(-1, AA1);
        BB2 = CY - AA2 * CX;
        EX = DIV(-(BB1 - BB2), AA1 - AA2);
        EY = DIV(AA1 * BB2 - AA2 * BB1, AA1 - AA2);
    }
    PF_CIRCLE(EX, EY, 2, 15, 0, 0, 1, 0, 1);
}

void Framework::INTERSECT_LINES() {
    // Slope 0 is a level line, 1000 a vertical one (its x goes into AX2).
    if (BY == AY) {
        A1 = 0;
        B1 = AY;
    } else if (BX == AX) {
        A1 = 1000;
        AX2 = AX;
    } else {
        A1 = DIV(BY - AY, BX - AX);
        B1 = AY - A1 * AX;
    }
    if (DY == CY) {
        A2 = 0;
        B2 = CY;
    } else if (DX == CX) {
        A2 = 1000;
        AX2 = CX;
    } else {
        A2 = DIV(DY - CY, DX - CX);
        B2 = CY - A2 * CX;
    }
    // Parallel lines: the callers' AX2, AY2 stay as they are.
    if (A1 == A2) return;
    if (A1 == 1000) {
        AY2 = A2 * AX2 + B2;
        return;
    }
    if (A2 == 1000) {
        AY2 = A1 * AX2 + B1;
        return;
    }
    AX2 = DIV(-(B2 - B1), A2 - A1);
    AY2 = DIV(-A1 * (B2 - B1) + B1 * (A2 - A1), A2 - A1);
}

void Framework::DRAW_ARROW() {
    if (MUKI != -1) {
        PF_SWAP(ZX0, ZX);
        PF_SWAP(ZY0, ZY);
    }
    // The tip is (ZX0, ZY0); a second pass puts a head on the other end.
    for (;;) {
        PF_LINE(ZX, ZY, 0, ZX0, ZY0, CCC2);
        unit_direction(ZX, ZY, ZX0, ZY0);
        EX = ZX0 - NAGASA * DX;
        EY = ZY0 - NAGASA * DY;
        ZX1 = EX - (NAGASA / 2) * DY;
        ZY1 = EY + (NAGASA / 2) * DX;
        ZX2 = EX + (NAGASA / 2) * DY;
        ZY2 = EY - (NAGASA / 2) * DX;
        PF_LINE(ZX1, ZY1, 0, ZX0, ZY0, CCC2);
        PF_LINE(ZX2, ZY2, 0, ZX0, ZY0, CCC2);
        if (YA != 2) break;
        YA = 0;
        PF_SWAP(ZX0, ZX);
        PF_SWAP(ZY0, ZY);
    }
    MUKI = 0;
}

// The chord from (ZX0, ZY0) to (ZX1, ZY1) laid out level from its first end:
// RR its half-length, (ZX2, ZY2) its middle so laid, H its direction.
void Framework::arc_frame() {
    CX = ZX1 - ZX0;
    CY = ZY1 - ZY0;
    RR = std::sqrt(CX * CX + CY * CY) / 2;
    ZX2 = ZX0 + RR;
    ZY2 = ZY0;
    DIRECTION_ANGLE();
    H = HHP;
}

// The point at parameter angle theta of the half-ellipse of height TAKASA on
// the level chord, turned about the first end by H, into (ZX, ZY).  A chord
// of length 0 ends in the error screen.
void Framework::arc_point(float theta) {
    ZX3 = ZX2 + RR * std::cos(theta);
    ZY3 = ZY2 - DIV(TAKASA, RR) * RR * std::sin(theta);
    ZX1 = ZX3;
    ZY1 = ZY3;
    DIRECTION_ANGLE();
    R = std::sqrt((ZX3 - ZX0) * (ZX3 - ZX0) + (ZY3 - ZY0) * (ZY3 - ZY0));
    ZX = ZX0 + R * std::cos(H + HHP);
    ZY = ZY0 - R * std::sin(H + HHP);
}

void Framework::POINT_ON_ARC() {
    arc_frame();
    HH = KAKUDO * PI / 180;
    arc_point(HH);
}

void Framework::POINT_ON_LINE() {
    if (BX == AX) {
        X1 = AX;
        Y1 = CY;
        return;
    }
    if (AY == BY) {
        X1 = CX;
        Y1 = AY;
        return;
    }
    A = DIV(BY - AY, BX - AX);
    B = AY - A * AX;
    if (CX < 0) {
        X1 = DIV(CY - B, A);
        Y1 = CY;
    }
    if (CY < 0) {
        Y1 = A * CX + B;
        X1 = CX;
    }
}

}  // namespace fw
