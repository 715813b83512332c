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
    {4, 108, false, 280, 0, 0, 2, 3},
    {5, 516, false, 30, 5, 72, 3, 4},
    {6, 80, true, 30, 11, 60, 3, 4},
    {7, 436, false, 0, 20, 360.0f / 7, 4, 5},
    {8, 80, true, 0, 30, 45, 4, 5},
};

// Polygon k (1 quadrilateral ... 5 octagon): its vertex count and the index
// in X(), Y() before its first vertex.
inline constexpr int sides(int k) { return kSamples[k - 1].n; }
inline constexpr int base(int k) { return kSamples[k - 1].base; }

// n - 2 triangles from a vertex.
inline constexpr const char* kVertexSplitFormulas[] = {"180°*2", "180°*3", "180°*4", "180°*5", "180°*6"};

}  // namespace lessons::sample
