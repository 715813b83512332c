// The five sample polygons of section 1, which one item of section 2 draws
// too.
#pragma once

namespace lessons::sample {

// The five sample polygons.  A frame whose x is "after the previous" starts
// 80 right of the previous frame's right edge.  Vertex j lies at
// (j - 1) * step + 90 degrees, except vertex 4, moved back 15 degrees, so no
// figure but the quadrilateral (whose angles are given) is regular.
struct SamplePolygon {
    int n;
    float ggx;
    bool after_previous;
    float ggy_above;  // the frame's y; 0: ten cells + 50 down
    int base;         // vertex j is X(base + j)
    float step;
    int side1, side2;  // the side whose midpoint is the point on a side
};

// Each frame's centre while its polygon is placed; kept in T(k), F(k).
inline constexpr float kCentre = 0;

inline constexpr float kQuadrilateralAngles[] = {160, 225, 315, 70};

inline constexpr SamplePolygon kSamples[] = {
    {.n = 4, .ggx = 108, .after_previous = false, .ggy_above = 280,
     .base = 0, .step = 0, .side1 = 2, .side2 = 3},
    {.n = 5, .ggx = 516, .after_previous = false, .ggy_above = 30,
     .base = 5, .step = 72, .side1 = 3, .side2 = 4},
    {.n = 6, .ggx = 80, .after_previous = true, .ggy_above = 30,
     .base = 11, .step = 60, .side1 = 3, .side2 = 4},
    {.n = 7, .ggx = 436, .after_previous = false, .ggy_above = 0,
     .base = 20, .step = 360.0f / 7, .side1 = 4, .side2 = 5},
    {.n = 8, .ggx = 80, .after_previous = true, .ggy_above = 0,
     .base = 30, .step = 45, .side1 = 4, .side2 = 5},
};

// Polygon k (1 quadrilateral ... 5 octagon): its vertex count and the index
// in X(), Y() before its first vertex.
inline constexpr int sides(int k) { return kSamples[k - 1].n; }
inline constexpr int base(int k) { return kSamples[k - 1].base; }

// n - 2 triangles from a vertex.
inline constexpr const char* kVertexSplitFormulas[] = {"180°*2", "180°*3", "180°*4", "180°*5", "180°*6"};

}  // namespace lessons::sample
