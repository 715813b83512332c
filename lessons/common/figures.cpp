// The figure helpers of every program: points are slots of X(), Y(), and
// each helper sets the framework's parameters and calls its routine.
#include <cmath>
#include <vector>

#include "lessons/common/lesson_base.h"

namespace lessons {

void LessonBase::grid_origin(float ggx, float ggy, float yoko, float tate, float size) {
    GGX = ggx;
    GGY = ggy;
    YOKO = yoko;
    TATE = tate;
    SIZE = size;
    CCC2 = 15;  // invisible: the grid only gives the origin
    DRAW_GRID();
}

void LessonBase::set_point(float slot, float x, float y) {
    X_A(slot) = x;
    Y_A(slot) = y;
}

void LessonBase::grid_points(std::initializer_list<GridPoint> points) {
    grid_points(std::span<const GridPoint>(points.begin(), points.size()));
}

void LessonBase::grid_points(std::span<const GridPoint> points) {
    for (const GridPoint& p : points) {
        set_point(p.slot, p.gx, p.gy);
        X_A(p.slot) = GX0 + SIZE * X_A(p.slot);
        Y_A(p.slot) = GY0 - SIZE * Y_A(p.slot);
    }
}

void LessonBase::move_point_rad(float slot, float from, float r, float radians) {
    const float x = X_A(from) + r * std::cos(radians);
    const float y = Y_A(from) - r * std::sin(radians);
    X_A(slot) = x;
    Y_A(slot) = y;
}

void LessonBase::move_point(float slot, float from, float r, float degrees) {
    move_point_rad(slot, from, r, degrees * PI / 180);
}

void LessonBase::segment_ends(float a, float b) {
    AX = X_A(a);
    AY = Y_A(a);
    BX = X_A(b);
    BY = Y_A(b);
}

void LessonBase::ray_ends(float a, float b) {
    ZX0 = X_A(a);
    ZY0 = Y_A(a);
    ZX1 = X_A(b);
    ZY1 = Y_A(b);
}

void LessonBase::intersect(float slot, float a, float b, float c, float d) {
    segment_ends(a, b);
    CX = X_A(c);
    CY = Y_A(c);
    DX = X_A(d);
    DY = Y_A(d);
    INTERSECT_LINES();
    X_A(slot) = AX2;
    Y_A(slot) = AY2;
}

void LessonBase::reflect(float slot, float point, float a, float b) {
    segment_ends(a, b);
    CX = X_A(point);
    CY = Y_A(point);
    MARK_PERPENDICULAR_FOOT();
    X_A(slot) = 2 * EX - X_A(point);
    Y_A(slot) = 2 * EY - Y_A(point);
}

float LessonBase::point_distance(float a, float b) {
    float dx = X_A(a) - X_A(b), dy = Y_A(a) - Y_A(b);
    return std::sqrt(dx * dx + dy * dy);
}

void LessonBase::direction(float from, float to) {
    ray_ends(from, to);
    DIRECTION_ANGLE();
}

void LessonBase::segment(float a, float b, float colour) { PF_LINE(X_A(a), Y_A(a), 0, X_A(b), Y_A(b), colour); }

void LessonBase::segment_from(float x, float y, float to) { PF_LINE(x, y, 0, X_A(to), Y_A(to), 0); }

void LessonBase::outline(std::initializer_list<float> slots, float colour, float filled, float fill) {
    std::vector<pf::Point> pts;
    for (float s : slots) pts.push_back({X_A(s), Y_A(s)});
    PF_CONNECT(pts, colour, filled, fill);
}

void LessonBase::polygon(std::initializer_list<float> slots, float width, float nagasa, const Str& letters,
                         float letter_colour, float edge) {
    KAKU = 0;
    for (float s : slots) {
        KAKU = KAKU + 1;
        G_A(1, KAKU) = X_A(s);
        G_A(2, KAKU) = Y_A(s);
    }
    SIZE1 = width;
    CCC2 = edge;
    CCC1 = letter_colour;
    NAGASA = nagasa;
    AAA_S = letters;
    DRAW_POLYGON();
}

void LessonBase::label(float slot, float dx, float dy, const Str& text, float colour) {
    show_text_at(X_A(slot) + dx, Y_A(slot) + dy, colour, text);
}

void LessonBase::dot(float slot, float radius, float colour, float paint) {
    dot_at(X_A(slot), Y_A(slot), radius, colour, paint);
}

void LessonBase::dot_at(float x, float y, float radius, float colour, float paint) {
    if (paint == kNoPaint) {
        PF_CIRCLE(x, y, radius, colour, 0, 0, 1);
    } else {
        PF_CIRCLE(x, y, radius, colour, 0, 0, 1, paint, 3);
    }
}

void LessonBase::set_angle_points(float v, float r1, float r2) {
    ray_ends(v, r1);
    ZX2 = X_A(r2);
    ZY2 = Y_A(r2);
}

void LessonBase::angle_rays(float v, float r1, float r2, float iti) {
    set_angle_points(v, r1, r2);
    ITI = iti;
    COMPUTE_ANGLE_RAYS();
}

void LessonBase::angle_dot(float v, float r1, float r2, float distance, float radius, float colour) {
    angle_rays(v, r1, r2, 1);
    NAGASA = distance;
    dot_at(ZX0 + NAGASA * std::cos(HH5), ZY0 - NAGASA * std::sin(HH5), radius, colour);
}

void LessonBase::angle_mark(float v, float r1, float r2, float count, float radius, float label_colour,
                            float outline_colour, float fill, const Str& text, float dx, float dy) {
    set_angle_points(v, r1, r2);
    ITI = 1;
    HONSU = count;
    NAGASA = radius;
    CCC1 = label_colour;
    CCC2 = outline_colour;
    CCC3 = fill;
    AAA_S = text;
    AAAX = dx;
    AAAY = dy;
    DRAW_ANGLE_MARK();
}

void LessonBase::right_angle(float v, float r1, float r2) {
    set_angle_points(v, r1, r2);
    CCC2 = 3;
    NAGASA = 22;
    ITI = -1;
    DRAW_RIGHT_ANGLE_MARK();
}

// The framework names its two segment-mark routines by the lessons that first
// used them: DRAW_PARALLEL_MARKS lays the strokes across a segment,
// DRAW_TICK_MARKS the arrowheads along it.
void LessonBase::equal_strokes(float a, float b, float count, float half_length, float spacing, float shift,
                               float colour) {
    segment_ends(a, b);
    HONSU = count;
    NAGASA = half_length;
    AIDA = spacing;
    ITI = shift;
    CCC2 = colour;
    DRAW_PARALLEL_MARKS();
}

void LessonBase::parallel_heads(float a, float b, float ra, float rb, float count, float size, float colour) {
    segment_ends(a, b);
    A = ra;
    B = rb;
    HONSU = count;
    NAGASA = size;
    CCC2 = colour;
    DRAW_TICK_MARKS();
}

void LessonBase::dotted_arc(float a, float b, float side, float height, float step, float colour, const Str& text) {
    ray_ends(a, b);
    TAKASA = height;
    HOUKOU = side;
    HABA = step;
    CCC1 = colour;
    CCC2 = colour;
    AAA_S = text;
    DRAW_DOTTED_ARC();
}

}  // namespace lessons
