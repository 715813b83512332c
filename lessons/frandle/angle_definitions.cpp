// Section 2, items 1 and 2: interior and exterior angles on the regular
// pentagon, and the table of triangle counts and interior sums.
#include "lessons/frandle/frandle.h"
#include "lessons/frandle/sample_polygons.h"

#include <cmath>

namespace lessons {

using namespace polygon_points;

void Frandle::place_regular_polygon(int n, float step, float ggy) {
    grid_origin(810, ggy, 10, 10, 40);
    X_A(kO) = GX0 + SIZE * 5;
    Y_A(kO) = GY0 - SIZE * 5;
    PF_SET_DRAW_WIDTH(5);
    R1 = SIZE * 5;
    for (II = 1; II <= static_cast<float>(n); II = II + 1) R_A(II) = ((II - 1) * step + 90) * PI / 180;
    for (II = 1; II <= static_cast<float>(n); II = II + 1) {
        X_A(II) = X_A(kO) + R1 * std::cos(R_A(II));
        Y_A(II) = Y_A(kO) - R1 * std::sin(R_A(II));
    }
}

void Frandle::draw_lettered_polygon(std::initializer_list<float> vertices, float letter_colour) {
    AAAX = -10;
    polygon(vertices, 5, 20, "A", letter_colour);
}

// P and Q extend EA and BA half a side beyond A; slot kBeyond + k lies a
// third of a side beyond vertex k on the line from the vertex before it.
void Frandle::DRAW_EXTENDED_PENTAGON() {
    place_regular_polygon(5, 72, 130);
    X_A(kP) = (3 * X_A(kA) - X_A(kE)) / 2;
    Y_A(kP) = (3 * Y_A(kA) - Y_A(kE)) / 2;
    X_A(kQ) = (3 * X_A(kA) - X_A(kB)) / 2;
    Y_A(kQ) = (3 * Y_A(kA) - Y_A(kB)) / 2;
    for (II = 1; II <= 5; II = II + 1) {
        float j = II == 1 ? 5 : II - 1;
        X_A(II + kBeyond) = (4 * X_A(II) - X_A(j)) / 3;
        Y_A(II + kBeyond) = (4 * Y_A(II) - Y_A(j)) / 3;
    }
    draw_lettered_polygon({1, 2, 3, 4, 5}, 0);
}

void Frandle::INTERIOR_EXTERIOR_DEFINITIONS() {
    clear_screen();
    DRAW_EXTENDED_PENTAGON();
    XI1 = 38;
    YI1 = 30;
    put_text(XI1 + 72, YI1, 3, "<内角と外角>");
    text_on_new_line(60, 5, "内角");
    WAIT_ANY_KEY();

    angle_mark(kA, kB, kE, 0, 50, 3, 0, 5, "内角");  // from AB round to AE: inside
    text_on_same_line(0, 0, "…∠BAE,∠ABCなど");
    WAIT_ANY_KEY();

    text_on_new_line(60, 5, "外角");
    WAIT_ANY_KEY();

    segment(kA, kP);
    label(kP, -40, 4, "P");
    text_on_same_line(0, 0, "…∠BAP");
    text_on_new_line(60, 0, "１つの辺と、となりの辺の延長とがつくる角");
    angle_mark(kA, kP, kB, 0, 50, 3, 0, 3, "外角");
    WAIT_ANY_KEY();

    segment(kA, kQ);
    label(kQ, 4, 4, "Q");
    angle_mark(kA, kE, kQ, 0, 50, 3, 0, 3, "外角");
    WAIT_ANY_KEY();

    text_on_new_line(60, 3, "∠BAP=∠EAQ");
}

namespace {

// The table: a label column 190 wide, six value columns 152 wide; rows 1 and
// 2 are 50 high, row 3 100.
constexpr float kLabelWidth = 190;
constexpr float kValueWidth = 152;
constexpr float kRowHeight[] = {0, 50, 50, 100};

constexpr const char* kHeaderRow[] = {"四角形", "五角形", "六角形", "七角形", "…", "n角形"};
constexpr const char* kEmptyRow[] = {"", "", "", "", "…", ""};

struct TableAnswer {
    int row, column;
    const char* text;
    float colour;
};
constexpr TableAnswer kTableAnswers[] = {
    {.row = 2, .column = 1, .text = "2", .colour = 3},
    {.row = 2, .column = 2, .text = "3", .colour = 3},
    {.row = 2, .column = 3, .text = "4", .colour = 3},
    {.row = 2, .column = 4, .text = "5", .colour = 3},
    {.row = 3, .column = 1, .text = "180°*2", .colour = 5},
    {.row = 3, .column = 2, .text = "180°*3", .colour = 5},
    {.row = 3, .column = 3, .text = "180°*4", .colour = 5},
    {.row = 3, .column = 4, .text = "180°*5", .colour = 5},
    {.row = 2, .column = 6, .text = "n-2", .colour = 5},
};

}  // namespace

void Frandle::table_cell(float x, float y, float width, float height, float fill, float colour, const fw::Str& text) {
    text_box(x, y, width, height, colour, 3, fill, text);
}

void Frandle::two_line_cell(float x, float y, float width, float fill, float colour, const fw::Str& line1,
                            const fw::Str& line2) {
    X = x;
    Y = y;
    HABA = width;
    TATE = 100;
    CCC1 = colour;
    CCC2 = 3;
    CCC3 = fill;
    A1_S = line1;
    A2_S = line2;
    DRAW_TWO_LINE_BOX();
    XI2 = X;
    YI1 = Y;
}

void Frandle::table_row(int row, float label_fill, const char* const* values, float value_fill) {
    for (int k = 1; k <= 6; ++k) T_SA(k) = values[k - 1];
    if (row == 3) {
        two_line_cell(X_A(11), Y_A(13), kLabelWidth, label_fill, 0, "内角の和を", "求める式");
    } else {
        table_cell(X_A(11), Y_A(10 + row), kLabelWidth, kRowHeight[row], label_fill, 0, row == 2 ? "三角形の数" : "");
    }
    for (int k = 1; k <= 6; ++k) {
        table_cell(X_A(12) + kValueWidth * (k - 1), Y_A(10 + row), kValueWidth, kRowHeight[row], value_fill, 0,
                   T_SA(k));
    }
}

void Frandle::TRIANGLE_COUNT_TABLE() {
    // The question on the five polygons.
    XI0 = 40;
    start_on_sample_polygons();  // the margin XI1 = XI0 + 36
    put_text(XI0, YI1, 7, "Q ");
    text_on_same_line(0, 3, "1つの頂点から出る対角線で");
    put_text(XI0, YI1 + 50, 3, "三角形に分けるとき、三角形");
    put_text(XI0, YI1 + 50, 3, "の数と内角の和を求める式を");
    put_text(XI0, YI1 + 50, 3, "表に整理しよう。");
    WAIT_ANY_KEY();
    dot(sample::base(1) + 1, 6, 3, 3);  // vertex 1 of the quadrilateral
    WAIT_ANY_KEY();
    for (int k = 1; k <= 5; ++k) {
        // The n - 3 diagonals from the first vertex.
        for (int j = 3; j <= sample::sides(k) - 1; ++j) segment(sample::base(k) + 1, sample::base(k) + j);
        WAIT_ANY_KEY();
    }
    formulas_over_centres(sample::kVertexSplitFormulas, 108);

    // The table, empty, then filled one answer per key.
    clear_screen(1600);
    XI0 = 40;
    XI1 = 76;
    YI1 = 30;
    PF_SET_DRAW_WIDTH(5);
    put_text(XI0, YI1, 7, "Q ");
    text_on_same_line(0, 0, "1つの頂点から出る対角線で三角形に分けるとき、三角形の数と");
    text_on_new_line(50, 0, "内角の和を求める式を表に整理しよう。");
    X_A(11) = XI1;
    X_A(12) = X_A(11) + kLabelWidth;
    Y_A(11) = YI1 + 60;
    Y_A(12) = Y_A(11) + 50;
    Y_A(13) = Y_A(12) + 50;
    table_row(1, 15, kHeaderRow, 13);
    table_row(2, 13, kEmptyRow, 15);
    table_row(3, 13, kEmptyRow, 15);
    WAIT_ANY_KEY();
    for (const TableAnswer& a : kTableAnswers) {
        table_cell(X_A(12) + kValueWidth * (a.column - 1), Y_A(10 + a.row), kValueWidth, kRowHeight[a.row], 15,
                   a.colour, a.text);
        WAIT_ANY_KEY();
    }
    two_line_cell(X_A(12) + kValueWidth * 5, Y_A(13), kValueWidth, 15, 5, "180°*", "(n-2)");
    WAIT_ANY_KEY();
    put_text(XI1, YI1 + 140, 7, "理由を説明しよう。");
}

}  // namespace lessons
