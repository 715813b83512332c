// Directions of rays, the right-angle mark and the grid frame.
#include <cmath>

#include "framework/framework.h"

namespace fw {

// Radians counterclockwise on the screen from the rightward direction.  The
// division is reached only off the vertex's level.  Since PI is a hair below
// pi, a ray a hair below the rightward level comes out a hair above 2*PI;
// that is returned as it is.
float Framework::ray_direction(float x, float y) {
    if (y > ZY0) return 3 * PI / 2 + PF_ATN(DIV(x - ZX0, y - ZY0));
    if (y < ZY0) return PI / 2 + PF_ATN(DIV(x - ZX0, y - ZY0));
    if (x > ZX0) return 0;
    return PI;
}

void Framework::COMPUTE_ANGLE_RAYS() {
    PI = 3.14159f;
    HHP = ray_direction(ZX1, ZY1);
    HH1 = 1 - HHP / (2 * PI);
    HH3 = HHP;
    HHP = ray_direction(ZX2, ZY2);
    HH2 = 1 - HHP / (2 * PI);
    HH4 = HHP;
    if (ITI == -1) {
        PF_SWAP(HH1, HH2);
        PF_SWAP(HH3, HH4);
    }
    // Not reduced below 2*PI: its users take only its sine and cosine.
    HH5 = (HH3 + HH4) / 2;
    if (HH3 > HH4) HH5 = PI + HH5;
}

void Framework::DIRECTION_ANGLE() {
    PI = 3.14159f;
    HHP = ray_direction(ZX1, ZY1);
    HH = HHP * 180 / PI;
}

void Framework::DRAW_RIGHT_ANGLE_MARK() {
    COMPUTE_ANGLE_RAYS();
    ZX3 = ZX0 + NAGASA * std::cos(HH3);
    ZY3 = ZY0 - NAGASA * std::sin(HH3);
    ZX4 = ZX0 + NAGASA * std::cos(HH4);
    ZY4 = ZY0 - NAGASA * std::sin(HH4);
    ZX5 = ZX3 + NAGASA * std::cos(HH4);
    ZY5 = ZY3 - NAGASA * std::sin(HH4);
    PF_CONNECT({{ZX3, ZY3}, {ZX5, ZY5}, {ZX4, ZY4}}, CCC2);
}

void Framework::DRAW_GRID() {
    DR = PF_GET_DRAW_WIDTH();
    PI = 3.14159f;
    GX1 = GGX;
    GY1 = GGY;
    GX2 = GX1 + SIZE * YOKO;
    GY2 = GY1 + SIZE * TATE;
    GX0 = GX1;
    GY0 = GY2;
    // Colour 15 is the background: most lessons only want the frame.
    if (CCC2 != 15) {
        CCC3 = 14;
        // Every fifth line, counted from the left and from the bottom, is heavy.
        II = 0;
        do {
            float x = GX1 + SIZE * II;
            bool heavy = PF_TO_INT32(II) % 5 == 0;
            PF_SET_DRAW_WIDTH(heavy ? 3 : 1);
            PF_LINE(x, GY1, 0, x, GY2, heavy ? CCC3 : CCC2);
            II = II + 1;
        } while (II <= YOKO);
        II = 0;
        do {
            float y = GY2 - SIZE * II;
            bool heavy = PF_TO_INT32(II) % 5 == 0;
            PF_SET_DRAW_WIDTH(heavy ? 3 : 1);
            PF_LINE(GX1, y, 0, GX2, y, heavy ? CCC3 : CCC2);
            II = II + 1;
        } while (II <= TATE);
    }
    PF_SET_DRAW_WIDTH(DR);
}

}  // namespace fw
