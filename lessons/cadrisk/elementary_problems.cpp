// Section 5: the answer sheets of the elementary problems, two problems a
// sheet, the second after one key.  The sheets set no pen width: their box
// borders take the width the screen before them left.
#include <span>

#include "lessons/cadrisk/triangles.h"

namespace lessons {

// A row of a sheet: a problem's number box at the margin `step` below the
// current line, a text line `step` below at the margin + 44, or a text going
// on with the line; `wait` for the key after the first problem.
struct CadriskTriangles::SheetRow {
    enum Kind { NUMBER, LINE, SAME } kind;
    float step = 0;
    float colour;
    const char* text;
    bool wait = false;
};

namespace {

using SheetRow = CadriskTriangles::SheetRow;

constexpr SheetRow kProblems12[] = {
    {.kind = SheetRow::NUMBER, .step = 60, .colour = 13, .text = "1"},
    {.kind = SheetRow::SAME, .colour = 0, .text = "(1)対頂角…"},
    {.kind = SheetRow::SAME, .colour = 5, .text = "∠d   "},
    {.kind = SheetRow::SAME, .colour = 0, .text = "同位角…"},
    {.kind = SheetRow::SAME, .colour = 5, .text = "∠f   "},
    {.kind = SheetRow::SAME, .colour = 0, .text = "錯角…"},
    {.kind = SheetRow::SAME, .colour = 5, .text = "∠h   "},
    {.kind = SheetRow::LINE, .step = 60, .colour = 0, .text = "(2)対頂角は等しいので ∠e=∠g="},
    {.kind = SheetRow::SAME, .colour = 5, .text = "105%", .wait = true},
    {.kind = SheetRow::NUMBER, .step = 80, .colour = 13, .text = "2"},
    {.kind = SheetRow::SAME, .colour = 0, .text = "(1)平行線の同位角は等しいので   ∠x="},
    {.kind = SheetRow::SAME, .colour = 5, .text = "60%"},
    {.kind = SheetRow::LINE, .step = 60, .colour = 0, .text = "(2)平行線の錯角は等しいので   ∠x="},
    {.kind = SheetRow::SAME, .colour = 5, .text = "40%"},
};

constexpr SheetRow kProblems34[] = {
    {.kind = SheetRow::NUMBER, .step = 80, .colour = 13, .text = "3"},
    {.kind = SheetRow::SAME, .colour = 0, .text = "(1)三角形の内角の和は180%だから   ∠x=180%-73%-58%="},
    {.kind = SheetRow::SAME, .colour = 5, .text = "49%"},
    {.kind = SheetRow::LINE, .step = 60, .colour = 0, .text = "(2)三角形の外角はそれととなりあわない2つの内角の和に等しいから"},
    {.kind = SheetRow::LINE, .step = 60, .colour = 0, .text = "   131%=∠x+44%  ∠x=131%-44%="},
    {.kind = SheetRow::SAME, .colour = 5, .text = "87%", .wait = true},
    {.kind = SheetRow::NUMBER, .step = 80, .colour = 13, .text = "4"},
    {.kind = SheetRow::SAME, .colour = 0, .text = "(1)"},
    {.kind = SheetRow::SAME, .colour = 5, .text = "n-2  ,三角形"},
    {.kind = SheetRow::LINE, .step = 60, .colour = 0, .text = "(2)n=5 だから 180%*(5-2)=180%*3="},
    {.kind = SheetRow::SAME, .colour = 5, .text = "540%"},
    {.kind = SheetRow::LINE, .step = 60, .colour = 0, .text = "(3)多角形の外角の和は360%で、正多角形のすべての外角は等しいから"},
    {.kind = SheetRow::LINE, .step = 60, .colour = 0, .text = "   360%/10="},
    {.kind = SheetRow::SAME, .colour = 5, .text = "36%"},
};

}  // namespace

void CadriskTriangles::answer_sheet(std::span<const SheetRow> rows) {
    clear_screen();
    XI1 = 38;
    YI1 = 30;
    text_box(XI1, YI1, 360, 50, 0, 3, 13, "P110 基本の問題");
    for (const SheetRow& row : rows) {
        switch (row.kind) {
        case SheetRow::NUMBER: text_box(XI1, YI1 + row.step, 44, 44, row.colour, 4, 3, row.text); break;
        case SheetRow::LINE: put_text(XI1 + 44, YI1 + row.step, row.colour, row.text); break;
        case SheetRow::SAME: text_on_same_line(0, row.colour, row.text); break;
        }
        if (row.wait) WAIT_ANY_KEY();
    }
}

void CadriskTriangles::BASIC_PROBLEMS_1_2() { answer_sheet(kProblems12); }

void CadriskTriangles::BASIC_PROBLEMS_3_4() { answer_sheet(kProblems34); }

}  // namespace lessons
