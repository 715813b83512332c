// Section 1: the five sample polygons, the opening question and the ways of
// splitting them that explain its sums.
#include "lessons/frandle/frandle.h"
#include "lessons/frandle/sample_polygons.h"

#include <cmath>

namespace lessons {

namespace {

using sample::base;
using sample::kSamples;

constexpr const char* kSums[] = {"360°", "540°", "720°", "900°", "1080°"};

// Items 2 to 4: the point each polygon is split from, its dot's colour, the
// formulas and the general formula.
enum class SplitPoint { VERTEX, CENTRE, SIDE };
struct SplitItem {
    SplitPoint point;
    float dot_colour;
    const char* const* formulas;
    const char* general;
};
constexpr const char* kCentreSplitFormulas[] = {"180°*4-360°", "180°*5-360°", "180°*6-360°", "180°*7-360°",
                                                "180°*8-360°"};
constexpr const char* kSideSplitFormulas[] = {"180°*3-180°", "180°*4-180°", "180°*5-180°", "180°*6-180°",
                                              "180°*7-180°"};
constexpr SplitItem kSplitItems[] = {
    {SplitPoint::VERTEX, 3, sample::kVertexSplitFormulas, "180°*(三角形の数)"},
    {SplitPoint::CENTRE, 7, kCentreSplitFormulas, "180°*(三角形の数)-360°"},
    {SplitPoint::SIDE, 3, kSideSplitFormulas, "180°*(三角形の数)-180°"},
};

// Items 5 and 6: one line from vertex 1 in each polygon, the sums of the two
// parts and the closing statement.
struct KnownPartsItem {
    int to[5];
    const char* sums[5];
    const char* closing;
};
constexpr KnownPartsItem kKnownPartsItems[] = {
    {{3, 3, 3, 3, 3}, {"180°+180°", "360°+180°", "540°+180°", "720°+180°", "900°+180°"}, "180°ずつ増える"},
    {{3, 3, 4, 4, 5}, {"180°+180°", "360°+180°", "360°+360°", "540°+360°", "540°+540°"}, "わかった多角形に分ける"},
};

}  // namespace

void Frandle::DRAW_SAMPLE_POLYGONS() {
    PF_SET_DRAW_WIDTH(5);
    for (int k = 1; k <= 5; ++k) {
        const sample::SamplePolygon& s = kSamples[k - 1];
        // Each frame from the last one's right edge GX2, or where it says.
        grid_origin(s.after_previous ? GX2 + s.ggx : s.ggx, s.ggy_above != 0 ? s.ggy_above : 10 * 30 + 50, 10, 10, 30);
        X_A(sample::kCentre) = GX0 + SIZE * 5;
        Y_A(sample::kCentre) = GY0 - SIZE * 5;
        PF_SET_DRAW_WIDTH(5);
        R1 = SIZE * 5;
        N = static_cast<float>(s.n);
        if (s.step != 0) A = s.step;
        for (II = 1; II <= N; II = II + 1) {
            int j = static_cast<int>(II);
            float degrees = s.step == 0 ? sample::kQuadrilateralAngles[j - 1] : (II - 1) * A + 90;
            if (s.step != 0 && j == 4) degrees = 3 * A + 75;
            R_A(II) = degrees * PI / 180;
            X_A(s.base + II) = X_A(sample::kCentre) + R1 * std::cos(R_A(II));
            Y_A(s.base + II) = Y_A(sample::kCentre) - R1 * std::sin(R_A(II));
        }
        T_A(k) = X_A(sample::kCentre);
        F_A(k) = Y_A(sample::kCentre);
        T_A(10 + k) = (X_A(s.base + s.side1) + X_A(s.base + s.side2)) / 2;
        F_A(10 + k) = (Y_A(s.base + s.side1) + Y_A(s.base + s.side2)) / 2;
        for (II = 1; II <= N; II = II + 1) {
            float next = II < N ? II + 1 : 1;
            segment(s.base + II, s.base + next);
        }
    }
}

void Frandle::formulas_over_centres(const char* const* texts, float dx) {
    for (int k = 1; k <= 5; ++k) {
        show_text_at(T_A(k) - dx, F_A(k) - 22, 3, texts[k - 1]);
        WAIT_ANY_KEY();
    }
}

// Every item of the section starts on the bare figure.
void Frandle::start_on_sample_polygons() {
    clear_screen(1600);
    XI1 = 76;
    YI1 = 30;
    PF_SET_DRAW_WIDTH(5);
    DRAW_SAMPLE_POLYGONS();
}

void Frandle::OPENING_QUESTION() {
    start_on_sample_polygons();
    put_text(XI1 - 38, YI1, 3, "角の和を求めよう。");
    WAIT_ANY_KEY();
    formulas_over_centres(kSums, 54);
    put_text(XI1 - 38, YI1 + 50, 3, "求め方を説明しよう。");
}

void Frandle::SPLIT_FROM_ONE_POINT(int item) {
    const SplitItem& it = kSplitItems[item - 2];
    start_on_sample_polygons();
    WAIT_ANY_KEY();
    // The point of polygon k: vertex 1, the centre or the point on a side.
    auto point_x = [&](int k) {
        switch (it.point) {
        case SplitPoint::VERTEX: return X_A(base(k) + 1);
        case SplitPoint::CENTRE: return T_A(k);
        default: return T_A(10 + k);
        }
    };
    auto point_y = [&](int k) {
        switch (it.point) {
        case SplitPoint::VERTEX: return Y_A(base(k) + 1);
        case SplitPoint::CENTRE: return F_A(k);
        default: return F_A(10 + k);
        }
    };
    dot_at(point_x(1), point_y(1), 6, it.dot_colour, it.dot_colour);
    WAIT_ANY_KEY();
    for (int k = 1; k <= 5; ++k) {
        int n = kSamples[k - 1].n;
        int first = 1, last = n;
        if (it.point == SplitPoint::VERTEX) {
            // From a vertex to every other vertex but its neighbour before it;
            // the quadrilateral gets its one diagonal only.
            first = k == 1 ? 3 : 2;
            last = n - 1;
        }
        for (int j = first; j <= last; ++j) segment_from(point_x(k), point_y(k), base(k) + j);
        WAIT_ANY_KEY();
    }
    formulas_over_centres(it.formulas, 108);
    put_text(XI1 - 38, YI1, 3, it.general);
    WAIT_ANY_KEY();
    put_text(XI1 - 38, YI1 + 50, 0, "説明のもとにしていること");
    WAIT_ANY_KEY();
    put_text(XI1 - 38, YI1 + 50, 5, "三角形の角の和は180°");
}

void Frandle::SUMS_OF_KNOWN_PARTS(int item) {
    const KnownPartsItem& it = kKnownPartsItems[item - 5];
    start_on_sample_polygons();
    WAIT_ANY_KEY();
    for (int k = 1; k <= 5; ++k) segment(base(k) + 1, base(k) + it.to[k - 1]);
    WAIT_ANY_KEY();
    formulas_over_centres(it.sums, 108);
    put_text(XI1 - 38, YI1, 3, it.closing);
}

}  // namespace lessons
