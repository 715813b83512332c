// What the items of sections 2 to 5 share: answer blanks and header boxes, and the figure helpers that name
// points by their slots in X(), Y().
#include <cmath>
#include <vector>

#include "lessons/belmora/sections.h"

namespace lessons {

void BelmoraSections::blank(float k, float x, float row, float width, const Str& label) {
    X = x;
    Y = row;
    answer_box(static_cast<int>(k), width, label);
}

void BelmoraSections::header_box(float x, float y, float width, float text_colour, float border, float fill,
                                 const Str& text) {
    X = x;
    Y = y;
    HABA = width;
    TATE = 44;
    A_S = text;
    CCC1 = text_colour;
    CCC2 = border;
    CCC3 = fill;
    DRAW_TEXT_BOX();
    XI2 = X;
    YI1 = y;
}

void BelmoraSections::worked_header(const Str& title, float title_colour, float border, float fill,
                                    const Str& number) {
    clear_screen();
    XI1 = 38;
    YI1 = 30;
    header_box(XI1, YI1, 484, title_colour, border, fill, title);
    header_box(XI2 + 30, YI1, 44, 13, 4, 3, number);
}

void BelmoraSections::two_figure_answers(Item first, const Str& sum1, const Str& answer1, Item second,
                                         const Str& sum2, const Str& answer2) {
    (this->*first)();
    put_text(XI1, YI1 + 50, 0, "(1)図から、");
    put_text(XI1 + 114, YI1 + 50, 0, sum1);
    text_on_same_line(0, 5, answer1);
    WAIT_ANY_KEY();
    // Nothing is cleared: the second figure and its line take the right half.
    XI1 = 684;
    YI1 = 30;
    (this->*second)();
    put_text(XI1, YI1, 0, "(2)図から、");
    put_text(XI1 + 114, YI1 + 50, 0, sum2);
    text_on_same_line(0, 5, answer2);
}

void BelmoraSections::reveal_blanks(std::initializer_list<Reveal> answers) {
    WAIT_ANY_KEY();
    reveal_answers(answers, false);
}

void BelmoraSections::segment_ends(float a, float b) {
    AX = X_A(a);
    AY = Y_A(a);
    BX = X_A(b);
    BY = Y_A(b);
}

// --- figures ------------------------------------------------------------------

void BelmoraSections::grid_origin(float ggx, float ggy, float yoko, float tate, float size) {
    GGX = ggx;
    GGY = ggy;
    YOKO = yoko;
    TATE = tate;
    SIZE = size;
    CCC2 = 15;  // invisible: the grid only gives the origin
    DRAW_GRID();
}

void BelmoraSections::set_point(float slot, float gx, float gy) {
    X_A(slot) = gx;
    Y_A(slot) = gy;
}

void BelmoraSections::grid_points(std::initializer_list<GridPoint> points) {
    for (const GridPoint& p : points) {
        set_point(p.slot, p.gx, p.gy);
        X_A(p.slot) = GX0 + SIZE * X_A(p.slot);
        Y_A(p.slot) = GY0 - SIZE * Y_A(p.slot);
    }
}

void BelmoraSections::move_point_rad(float slot, float from, float r, float radians) {
    const float x = X_A(from) + r * std::cos(radians);
    const float y = Y_A(from) - r * std::sin(radians);
    X_A(slot) = x;
    Y_A(slot) = y;
}

void BelmoraSections::move_point(float slot, float from, float r, float degrees) {
    move_point_rad(slot, from, r, degrees * PI / 180);
}

void BelmoraSections::intersect(float slot, float a, float b, float c, float d) {
    segment_ends(a, b);
    CX = X_A(c);
    CY = Y_A(c);
    DX = X_A(d);
    DY = Y_A(d);
    INTERSECT_LINES();
    X_A(slot) = AX2;
    Y_A(slot) = AY2;
}

void BelmoraSections::reflect(float slot, float point, float a, float b) {
    segment_ends(a, b);
    CX = X_A(point);
    CY = Y_A(point);
    MARK_PERPENDICULAR_FOOT();
    X_A(slot) = 2 * EX - X_A(point);
    Y_A(slot) = 2 * EY - Y_A(point);
}

void BelmoraSections::segment(float a, float b, float colour) {
    PF_LINE(X_A(a), Y_A(a), 0, X_A(b), Y_A(b), colour);
}

void BelmoraSections::label(float slot, float dx, float dy, const Str& text) {
    show_text_at(X_A(slot) + dx, Y_A(slot) + dy, 0, text);
}

void BelmoraSections::dot(float slot, float radius, float colour) {
    PF_CIRCLE(X_A(slot), Y_A(slot), radius, colour, 0, 0, 1);
}

void BelmoraSections::polygon(std::initializer_list<float> slots, float width, float nagasa, const Str& letters) {
    KAKU = 0;
    for (float s : slots) {
        KAKU = KAKU + 1;
        G_A(1, KAKU) = X_A(s);
        G_A(2, KAKU) = Y_A(s);
    }
    SIZE1 = width;
    CCC2 = 0;
    CCC1 = 0;
    NAGASA = nagasa;
    AAA_S = letters;
    DRAW_POLYGON();
}

void BelmoraSections::outline(std::initializer_list<float> slots, float colour, float filled, float fill) {
    std::vector<pf::Point> pts;
    for (float s : slots) pts.push_back({X_A(s), Y_A(s)});
    PF_CONNECT(pts, colour, filled, fill);
}

// The framework names its two segment-mark routines by the lessons that first
// used them: DRAW_PARALLEL_MARKS lays the strokes across a segment,
// DRAW_TICK_MARKS the arrowheads along it.
void BelmoraSections::equal_strokes(float a, float b, float count, float half_length, float spacing, float shift,
                                    float colour) {
    segment_ends(a, b);
    HONSU = count;
    NAGASA = half_length;
    AIDA = spacing;
    ITI = shift;
    CCC2 = colour;
    DRAW_PARALLEL_MARKS();
}

void BelmoraSections::parallel_heads(float a, float b, float ra, float rb, float count, float size, float colour) {
    segment_ends(a, b);
    A = ra;
    B = rb;
    HONSU = count;
    NAGASA = size;
    CCC2 = colour;
    DRAW_TICK_MARKS();
}

void BelmoraSections::ray_ends(float a, float b) {
    ZX0 = X_A(a);
    ZY0 = Y_A(a);
    ZX1 = X_A(b);
    ZY1 = Y_A(b);
}

void BelmoraSections::set_angle_points(float v, float r1, float r2) {
    ray_ends(v, r1);
    ZX2 = X_A(r2);
    ZY2 = Y_A(r2);
}

void BelmoraSections::direction(float from, float to) {
    ray_ends(from, to);
    DIRECTION_ANGLE();
}

void BelmoraSections::angle_mark(float v, float r1, float r2, float count, float radius, float label_colour,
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

// A straight dotted segment: the dotted arc with no height.
void BelmoraSections::dotted_segment(float a, float b, float step) {
    ray_ends(a, b);
    TAKASA = 0;
    HOUKOU = 1;
    HABA = step;
    CCC1 = 0;
    CCC2 = 0;
    AAA_S = Str();
    DRAW_DOTTED_ARC();
}

void BelmoraSections::right_angle(float v, float r1, float r2) {
    set_angle_points(v, r1, r2);
    CCC2 = 3;
    NAGASA = 22;
    ITI = -1;
    DRAW_RIGHT_ANGLE_MARK();
}

}  // namespace lessons
