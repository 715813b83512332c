// Angle marks, the labels placed on an angle's bisector, labelled polygons
// and dotted length brackets.
#include <cmath>

#include "framework/framework.h"

namespace fw {

void Framework::PLACE_ANGLE_LABEL() {
    A_S = AAA_S;
    // Measuring must not close a pending large parenthesis.
    const float kakko = KAKKO;
    MEASURE_TEXT();
    KAKKO = kakko;
    COMPUTE_ANGLE_RAYS();
    // A stacked fraction needs more height above its anchor.
    N1 = PF_KINSTR(AAA_S, Str("ﾀ"));
    DY = N1 != 0 ? 40 : 22;
    // Starts at the anchor when the bisector points right, ends there when it
    // points left; lifted by nothing pointing down and 2*DY pointing up.
    X = ZX0 + NAGASA * std::cos(HH5) + LLT * (std::cos(HH5) - 1) / 2 + AAAX;
    Y = ZY0 - NAGASA * std::sin(HH5) - DY * (1 + std::sin(HH5)) + AAAY;
    AA_S = AAA_S;
    if (MU_DO == 1) {
        SHOW_BOLD_TEXT();
    } else {
        SHOW_TEXT();
    }
    ITI = 0;
    AAA_S = Str();
    AAAX = 0;
    AAAY = 0;
    NAGASA = 0;
    MU_DO = 0;
}

void Framework::DRAW_ANGLE_MARK() {
    COMPUTE_ANGLE_RAYS();
    if (HONSU > 6) HONSU = 1;
    if (traits().folds_arc_limits) {
        // A ray a hair off the rightward level gives a limit a hair outside
        // 0..1; this copy brings it back.
        if (HH2 < 0) HH2 = HH2 + 1;
        if (HH2 > 1) HH2 = HH2 - 1;
        if (HH1 < 0) HH1 = HH1 + 1;
        if (HH1 > 1) HH1 = HH1 - 1;
    }
    if (HONSU > 0) {
        // The outermost arc lies 8 inside NAGASA, the label's distance.
        NAGASA1 = NAGASA;
        II = 1;
        do {
            NAGASA1 = NAGASA1 - 8;
            PF_CIRCLE(ZX0, ZY0, NAGASA1, CCC3, HH2, HH1, 0, 0, 1);
            II = II + 1;
        } while (II <= HONSU);
    } else {
        PF_CIRCLE(ZX0, ZY0, NAGASA, CCC2, HH2, HH1, 1, CCC3, 3);
    }
    PLACE_ANGLE_LABEL();
    ITI = 0;
    AAA_S = Str();
}

void Framework::ANGLE_SIZE_TEXT() {
    COMPUTE_ANGLE_RAYS();
    if (HH3 > HH4) HH4 = 2 * PI + HH4;
    HH5 = HH4 - HH3;
    HH = HH5 * 180 / PI;
    KAKUDO_S = PF_STR(static_cast<float>(to_int16(10 * HH)) / 10);
    A_S = KAKUDO_S;
    STRIP_SPACES();
    KAKUDO_S = A_S;
}

void Framework::DRAW_POLYGON() {
    // The labels' text output keeps its own width in DR, so the caller's
    // width is held here.
    const float entry_width = PF_GET_DRAW_WIDTH();
    DR = entry_width;
    II = 1;
    do {
        KJ1 = II == KAKU ? 1 : II + 1;
        PF_SET_DRAW_WIDTH(SIZE1);
        PF_LINE(G_A(1, II), G_A(2, II), 0, G_A(1, KJ1), G_A(2, KJ1), CCC2);
        II = II + 1;
    } while (II <= KAKU);
    NAGASA1 = NAGASA;
    if (AAA_S == "1") {
        LABEL_POLYGON_NAMES();
    } else if (!AAA_S.empty()) {
        LABEL_POLYGON_LETTERS();
    }
    AAA_S = Str();
    DR = entry_width;
    PF_SET_DRAW_WIDTH(DR);
}

// The angle at vertex `i` whose rays run to the next vertex and the one after
// it, with the rays exchanged: the label falls outside a counterclockwise
// polygon.
void Framework::polygon_vertex_angle(float i) {
    KJ1 = i + 1;
    if (KJ1 > KAKU) KJ1 = KJ1 - KAKU;
    KJ2 = i + 2;
    if (KJ2 > KAKU) KJ2 = KJ2 - KAKU;
    ZX0 = G_A(1, i);
    ZY0 = G_A(2, i);
    ZX1 = G_A(1, KJ1);
    ZY1 = G_A(2, KJ1);
    ZX2 = G_A(1, KJ2);
    ZY2 = G_A(2, KJ2);
    ITI = -1;
    NAGASA = NAGASA1;
}

void Framework::LABEL_POLYGON_LETTERS() {
    KJ3 = PF_ASC(AAA_S);
    II = 1;
    do {
        polygon_vertex_angle(II);
        AAA_S = PF_CHR(KJ3 - 1 + II);
        PLACE_ANGLE_LABEL();
        II = II + 1;
    } while (II <= KAKU);
}

void Framework::LABEL_POLYGON_NAMES() {
    TII = 1;
    do {
        polygon_vertex_angle(TII);
        AAA_S = X_SA(TII);
        PLACE_ANGLE_LABEL();
        TII = TII + 1;
    } while (TII <= KAKU);
}

void Framework::DRAW_DOTTED_ARC() {
    // A height below 16 counts in steps of 16; a negative one by its size.
    if (TAKASA > 0 && TAKASA < 16) {
        TAKASA = 16 * TAKASA;
    } else if (TAKASA < 0) {
        TAKASA = std::fabs(TAKASA);
    }
    ZX11 = ZX0;
    ZY11 = ZY0;
    ZX12 = ZX1;
    ZY12 = ZY1;
    arc_frame();
    // 180..360 is the half on the right of the segment's direction, from the
    // first end; 0..180 the left half, from the second end.
    if (HOUKOU > 0) {
        D1 = 180;
        D2 = 360;
        if (traits().partial_arcs && NAKA > 0) D2 = 180 + NAKA;
    } else {
        D1 = 0;
        D2 = 180;
        if (traits().partial_arcs && HOUKOU < 0 && NAKA > 0) D2 = NAKA;
    }
    II = D1;
    do {
        arc_point(II * PI / 180);
        PF_CIRCLE(ZX, ZY, 0.5f, CCC2, 0, 0, 1, 0, 1);
        const float before = II;
        II = II + HABA;
        // A step that does not move the angle on (0 or less, or too small to
        // change it) would never pass D2: one dot, then on.
        if (!(II > before)) break;
    } while (II <= D2);
    arc_point(((D1 + D2) / 2) * PI / 180);
    ZX2 = ZX12;
    ZY2 = ZY12;
    ZX1 = ZX11;
    ZY1 = ZY11;
    ZX0 = ZX;
    ZY0 = ZY;
    NAGASA = 0;
    ITI = HOUKOU;
    PLACE_ANGLE_LABEL();
    AAA_S = Str();
    if (traits().partial_arcs) NAKA = 0;
}

}  // namespace fw
