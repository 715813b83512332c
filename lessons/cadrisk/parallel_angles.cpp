// Section 2, items 2 to 4: parallel lines and corresponding angles, parallel
// lines and alternate angles with exercise 4, the properties of parallel
// lines and the conditions for two lines to be parallel.
#include "lessons/cadrisk/cadrisk.h"

namespace lessons {

using namespace cut_lines;

// n rising to the right.
void Cadrisk::DRAW_PARALLEL_TRANSVERSAL_FIGURE() { draw_parallels_cut_by_n(80, 250, 5, 1); }

// n falling to the right.
void Cadrisk::DRAW_ALTERNATE_ANGLES_FIGURE() { draw_parallels_cut_by_n(80, 250, 1, 5); }

void Cadrisk::DRAW_PARALLEL_PROPERTIES_FIGURE() { draw_parallels_cut_by_n(840, GGY, 1, 5); }

namespace {

// The three texts of a statement "premise ならば conclusion".
struct Statement {
    const char* premise;
    const char* link;
    const char* conclusion;
};

}  // namespace

void Cadrisk::PARALLEL_CORRESPONDING_ANGLES() {
    clear_screen(1600);
    DRAW_PARALLEL_TRANSVERSAL_FIGURE();
    text_margin();
    constexpr Piece kFacts[] = {
        line(0, 3, "<平行線と同位角>"),
        line(50, 3, "① ∠a=∠b"), same(0, 0, " ならば "), same(0, 5, "l∥m"),
        line(50, 3, "② l∥m"),   same(0, 0, " ならば "), same(0, 5, "∠a=∠b"),
    };
    put_pieces(kFacts);
    constexpr Mark kCorresponding[] = {
        {.at = kNL, .from = kLRight, .to = kNTop, .arcs = 0, .radius = 50,
         .label_colour = 3, .colour = 3, .label = "a"},
        {.at = kNM, .from = kMRight, .to = kNTop, .arcs = 0, .radius = 50,
         .label_colour = 3, .colour = 3, .label = "b"},
    };
    draw_marks(kCorresponding);
    parallel_arrows_on_l_and_m(5, 3);
    WAIT_ANY_KEY();

    XI1 = 600;
    YI1 = 30;
    PF_SET_DRAW_WIDTH(5);
    put_text(XI1, YI1, 7, "図で、∠a の大きさを求めなさい。");
    // The figure alone again, from 60 above its frame.
    PF_LINE(GX1, GY1 - 60, 1, 1600, 1800, 15, 2, 15, 7);
    DRAW_PARALLEL_TRANSVERSAL_FIGURE();
    constexpr Mark kProblem[] = {
        {.at = kNL, .from = kLRight, .to = kNTop, .arcs = 1, .radius = 50,
         .label_colour = 3, .colour = 3, .label = "65%"},
        {.at = kNM, .from = kMRight, .to = kNTop, .arcs = 1, .radius = 50,
         .label_colour = 3, .colour = 3, .label = "a"},
        {.at = kNM, .from = kMLeft, .to = kNBottom, .arcs = 1, .radius = 50,
         .label_colour = 3, .colour = 3, .label = "b"},
    };
    draw_marks(kProblem);
    parallel_arrows_on_l_and_m(5, 3);
    WAIT_ANY_KEY();
    constexpr Piece kAnswer[] = {
        line(50, 3, "l∥mで同位角は等しいから ").then_wait(),
        line(50, 5, "∠a=65%").then_wait(),
        line(60, 7, "∠b の大きさを求めなさい。").then_wait(),
        line(50, 0, "対頂角は等しいので　∠b=∠a").then_wait(),
        line(50, 0, "したがって、"),
        same(0, 5, "∠b=65%"),
    };
    put_pieces(kAnswer);
}

void Cadrisk::PARALLEL_ALTERNATE_ANGLES() {
    clear_screen(1600);
    DRAW_ALTERNATE_ANGLES_FIGURE();
    text_margin();
    constexpr Piece kFacts[] = {
        line(0, 3, "<平行線と錯角>"),
        line(50, 3, "① l∥m"),   same(0, 0, " ならば "), same(0, 5, "∠a=∠c"),
        line(50, 3, "② ∠a=∠c"), same(0, 0, " ならば "), same(0, 5, "l∥m"),
    };
    put_pieces(kFacts);
    // a, its corresponding angle b, and c, alternate to a and vertical to b.
    constexpr Mark kAlternate[] = {
        {.at = kNL, .from = kNBottom, .to = kLRight, .arcs = 0, .radius = 50,
         .label_colour = 3, .colour = 3, .label = "a"},
        {.at = kNM, .from = kNBottom, .to = kMRight, .arcs = 0, .radius = 50,
         .label_colour = 3, .colour = 3, .label = "b"},
        {.at = kNM, .from = kNL, .to = kMLeft, .arcs = 0, .radius = 50,
         .label_colour = 7, .colour = 7, .label = "c"},
    };
    draw_marks(kAlternate);
    parallel_arrows_on_l_and_m(7, 3);
    XI1 = 600;
    YI1 = 30;
    PF_SET_DRAW_WIDTH(5);
    put_text(XI1, YI1, 0, "<①の説明>");
    WAIT_ANY_KEY();
    constexpr Piece kExplanation[] = {
        line(50, 0, "平行線の同位角だから　∠a=").then_wait(),
        same(0, 0, "∠b").then_wait(),
        line(50, 0, "対頂角は等しいので　∠c=").then_wait(),
        same(0, 0, "∠b").then_wait(),
        line(50, 0, "したがって、"),
        same(0, 5, "∠a=∠c").then_wait(),
    };
    put_pieces(kExplanation);

    // Exercise 4 on the figure with n rising to the right.
    erase_box(GX1, GY1 - 60, GX2, GY2);
    DRAW_PARALLEL_TRANSVERSAL_FIGURE();
    constexpr Mark kExercise[] = {
        {.at = kNL, .from = kLLeft, .to = kNBottom, .arcs = 0, .radius = 50,
         .label_colour = 3, .colour = 3, .label = "a"},
        {.at = kNM, .from = kMRight, .to = kNTop, .arcs = 0, .radius = 50,
         .label_colour = 3, .colour = 3, .label = "c"},
        {.at = kNM, .from = kMLeft, .to = kNBottom, .arcs = 0, .radius = 50,
         .label_colour = 3, .colour = 7, .label = "b"},
    };
    draw_marks(kExercise);
    constexpr Piece kExercise4[] = {
        line(60, 7, "教科書P104 問4　をしなさい。"),
        line(50, 0, "<問4の説明>").then_wait(),
        box_line(60, 1, 144, "①"),
        same(4, 0, "は等しいので　∠b=∠c"),
        line(60, 0, "∠a=∠c だから　∠a="),
        box_same(10, 2, 72, "②"),
        box_line(60, 3, 144, "③"),
        same(4, 0, "が等しいから "),
        same(0, 5, "l∥m"),
    };
    put_pieces(kExercise4);
    parallel_arrows_on_l_and_m(7, 5);
    reveal_blanks({{1, 144, "対頂角"}, {2, 72, "∠b"}, {3, 144, "同位角"}});
}

namespace {

struct PropertiesHalf {
    const char* heading;
    Statement first, second;
};

constexpr PropertiesHalf kHalves[] = {
    {"<平行線の性質>",
     {"① 2直線が平行", " ならば、", "同位角は等しい。"},
     {"② 2直線が平行", " ならば、", "錯角は等しい。"}},
    {"<平行線になるための条件>",
     {"① 同位角が等し", "ければ、", "その2直線は平行である。"},
     {"② 錯角が等し", "ければ、", "その2直線は平行である。"}},
};

}  // namespace

// What a statement assumes is drawn in colour 3, what it concludes in 5:
// above, the parallel marks are given and the angles follow; below the
// other way round.
void Cadrisk::PARALLEL_PROPERTIES_LESSON() {
    clear_screen(1600);
    GGY = 60;
    DRAW_PARALLEL_PROPERTIES_FIGURE();
    text_margin();
    for (int half = 0; half < 2; ++half) {
        const PropertiesHalf& h = kHalves[half];
        if (half == 0) {
            put_text(XI1, YI1, 3, h.heading);
        } else {
            GGY = YI1 + 180;
            DRAW_PARALLEL_PROPERTIES_FIGURE();
            text_on_new_line(150, 3, h.heading);
        }
        text_on_new_line(50, 0, "2直線に1つの直線が交わるとき");
        for (const Statement& s : {h.first, h.second}) {
            text_on_new_line(50, 3, s.premise);
            text_on_same_line(0, 0, s.link);
            text_on_same_line(0, 5, s.conclusion);
        }
        const float angles = half == 0 ? 5 : 3;
        const float parallels = half == 0 ? 3 : 5;
        const Mark marks[] = {
            {.at = kNL, .from = kNBottom, .to = kLRight, .arcs = 0, .radius = 50,
             .label_colour = angles, .colour = angles, .label = "a"},
            {.at = kNM, .from = kNBottom, .to = kMRight, .arcs = 0, .radius = 50,
             .label_colour = angles, .colour = angles, .label = "b"},
            {.at = kNM, .from = kNL, .to = kMLeft, .arcs = 0, .radius = 50,
             .label_colour = angles, .colour = angles, .label = "c"},
        };
        draw_marks(marks);
        parallel_arrows_on_l_and_m(5, parallels);
        WAIT_ANY_KEY();
    }
    text_on_new_line(100, 7, "教科書P104 問5,問6　をしなさい。");
}

}  // namespace lessons
