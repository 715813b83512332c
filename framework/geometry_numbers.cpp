// Whole-number helpers: prime factors, divisor pairs, bracketed terms.
#include <cmath>
#include <cstdint>
#include <limits>

#include "framework/framework.h"

namespace fw {

// The platform's conversion to a 16-bit integer: rounds like the 32-bit
// one; beyond 16 bits it is an overflow.
std::int16_t Framework::to_int16(float v, std::source_location where) {
    std::int32_t i = PF_TO_INT32(v, where);
    if (i < std::numeric_limits<std::int16_t>::min() || i > std::numeric_limits<std::int16_t>::max()) {
        throw Failure(where, ErrorCode::Overflow, "16-bit overflow");
    }
    return static_cast<std::int16_t>(i);
}

void Framework::SIMPLIFY_ROOT() {
    R1A = 1;
    R1I = 2;
    R1B1 = R1B;
    // Squares of 2 to 200, smallest first, each as often as it goes in; after
    // every division the search starts again at 2.
    while (R1I != 201) {
        // Every square divides 0: a value whose whole part is 0 is left as it is.
        std::int32_t b = PF_TO_INT32(R1B);
        if (b == 0) {
            R1I = 201;
            break;
        }
        std::int32_t square = PF_TO_INT32(R1I * R1I);
        PF_CHECK_ZERO_DIVISOR(static_cast<float>(square));
        if (b % square != 0) {
            R1I = R1I + 1;
        } else {
            R1A = R1A * R1I;
            R1B = R1B / (R1I * R1I);
            R1I = 2;
        }
    }
    R1A1_S = R1B == 1 ? Str() : Str("!") + PF_STR(R1B);
    if (R1B == 1 && R1A == 1) {
        R1A_S = "1";
    } else if (R1A == 1) {
        R1A_S = Str();
    } else {
        R1A_S = PF_STR(R1A);
    }
    RAB_S = R1A_S + R1A1_S + "ﾝ";
    RABM_S = R1B == R1B1 ? Str() : Str("!") + PF_STR(R1B1) + "ﾝ=";
    R1B_S = R1A1_S + "ﾝ";
    for (Str* t : {&R1A_S, &RAB_S, &RABM_S, &R1B_S}) {
        A_S = *t;
        STRIP_SPACES();
        *t = A_S;
    }
}

void Framework::PRIME_FACTORS() {
    TJ = 1;
    do {
        G_A(1, TJ) = 0;
        G_A(2, TJ) = 0;
        TJ = TJ + 1;
    } while (TJ <= 10);
    static constexpr float kPrimes[] = {2, 3, 5, 7, 11, 13, 17, 19, 23, 29};
    for (int k = 1; k <= 10; ++k) R_A(k) = kPrimes[k - 1];
    SOSU = std::fabs(SOSU);
    SOSU1 = SOSU;
    P = 1;
    Q = 1;
    // Every prime divides 0 (and anything whose whole part is 0): the trial
    // division would never move on, so such a number is left unfactored.
    if (PF_TO_INT32(SOSU) == 0) {
        Q = 0;
        G_A(1, 10) = SOSU;
        G_A(2, 10) = 1;
        return;
    }
    // Only the primes up to 23 are tried; 29 is in R() but never used.
    for (;;) {
        if (P == 10) {
            Q = Q - 1;
            G_A(1, 10) = SOSU;
            G_A(2, 10) = 1;
            SOSU = SOSU1;
            return;
        }
        std::int32_t divisor = PF_TO_INT32(R_A(P));
        PF_CHECK_ZERO_DIVISOR(static_cast<float>(divisor));
        if (PF_TO_INT32(SOSU) % divisor == 0) {
            G_A(1, Q) = R_A(P);
            G_A(2, Q) = G_A(2, Q) + 1;
            SOSU = SOSU / R_A(P);
        } else if (G_A(1, Q) != 0) {
            Q = Q + 1;
            P = P + 1;
        } else {
            P = P + 1;
        }
    }
}

void Framework::DIVISOR_PAIRS() {
    DY = std::fabs(DY);
    P = 0;
    // X() and Y() end at 40: a 41st divisor is a subscript failure.
    II = 1;
    do {
        if (DY / II - PF_INT(DY / II) == 0) {
            P = P + 1;
            X_A(P) = II;
            Y_A(P) = DY / II;
        }
        II = II + 1;
    } while (II <= DY);
    KOSUU = to_int16(P / 2);
}

void Framework::PARENTHESIZE_NEGATIVE() {
    TA1 = PF_INSTR(A_S, Str("-"));
    if (TA1 != 0) A_S = Str("(") + A_S + ")";
}

}  // namespace fw
