// Cadrisk, sections 3 to 5, driven headless.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "lessons/cadrisk/triangles.h"
#include "support/test_support.h"

using pf::Op;

namespace {

// Runs the items by a two-digit number: section and item.
class ItemRunner : public lessons::CadriskTriangles {
public:
    explicit ItemRunner(pf::Platform& p) : CadriskTriangles(p, fw::Str("Cadrisk")) {}

protected:
    void MAIN_MENU() override {
        for (;;) {
            AA_S = "item";
            ASK_AT_STATUS_LINE();
            CLEAR_STATUS_LINE();
            switch (pf::PF_TO_INT32(AINP)) {
            case 31: TRIANGLE_TASK1(); break;
            case 32: INTERIOR_ANGLE_SUM_PROOF(); break;
            case 33: EXTERIOR_ANGLE_PROOF(); break;
            case 34: TRIANGLE_ANGLES_SUMMARY(); break;
            case 35: QUESTION8_ANSWER(); break;
            case 41: POLYGON_ANGLE_SUMS(); break;
            case 42: QUESTION10_ANSWER(); break;
            case 43: PARALLEL_THROUGH_P_METHOD(); break;
            case 44: EXTEND_AP_METHOD(); break;
            case 45: METHOD_VARIANT_PROBLEM(); break;
            case 46: SUBTRACTED_ANGLE_METHOD(); break;
            case 47: ARROWHEAD_PROBLEM(); break;
            case 51: BASIC_PROBLEMS_1_2(); break;
            case 52: BASIC_PROBLEMS_3_4(); break;
            default: PF_END();
            }
        }
    }
};

TEST(CadriskTrianglesShots, WritesScreens) {
    const char* dir = std::getenv("CADRISK_SHOTS");
    if (!dir) GTEST_SKIP();
    for (int item : {31, 32, 33, 34, 35, 41, 42, 43, 44, 45, 46, 47, 51, 52}) {
        pf::HeadlessPlatform platform;
        platform.type(std::to_string(item) + "{Enter}" + std::string(14, 'x'));
        ItemRunner program(platform);
        int shot = 0;
        platform.on_key([&](const pf::Sjis&) {
            platform.write_png(std::string(dir) + "/" + std::to_string(item) + "_" + std::to_string(++shot) + ".png");
        });
        program.run();
    }
}

}  // namespace
