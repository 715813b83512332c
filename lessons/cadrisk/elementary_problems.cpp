// Section 5: the answer sheets of the elementary problems, two problems a
// sheet, the second after one key.  The sheets set no pen width: their box
// borders take the width the screen before them left.
#include <span>

#include "lessons/cadrisk/triangles.h"

namespace lessons {

// A row of a sheet: a problem's number box at the margin `step` below the
// current line, a text line at the margin + 44, or a piece going on with the
// line; `wait` for the key after the first problem.
struct CadriskTriangles::SheetRow {
    enum Kind { NUMBER, LINE, SAME } kind;
    float step;
    float colour;
    const char* text;
    bool wait = false;
};

namespace {

using SheetRow = CadriskTriangles::SheetRow;

constexpr SheetRow kProblems12[] = {
    {SheetRow::NUMBER, 60, 13, "1"},
    {SheetRow::SAME, 0, 0, "(1)対頂角…"},
    {SheetRow::SAME, 0, 5, "∠d   "},
    {SheetRow::SAME, 0, 0, "同位角…"},
    {SheetRow::SAME, 0, 5, "∠f   "},
    {SheetRow::SAME, 0, 0, "錯角…"},
    {SheetRow::SAME, 0, 5, "∠h   "},
    {SheetRow::LINE, 60, 0, "(2)対頂角は等しいので ∠e=∠g="},
    {SheetRow::SAME, 0, 5, "105%", true},
    {SheetRow::NUMBER, 80, 13, "2"},
    {SheetRow::SAME, 0, 0, "(1)平行線の同位角は等しいので   ∠x="},
    {SheetRow::SAME, 0, 5, "60%"},
    {SheetRow::LINE, 60, 0, "(2)平行線の錯角は等しいので   ∠x="},
    {SheetRow::SAME, 0, 5, "40%"},
};

constexpr SheetRow kProblems34[] = {
    {SheetRow::NUMBER, 80, 13, "3"},
    {SheetRow::SAME, 0, 0, "(1)三角形の内角の和は180%だから   ∠x=180%-73%-58%="},
    {SheetRow::SAME, 0, 5, "49%"},
    {SheetRow::LINE, 60, 0, "(2)三角形の外角はそれととなりあわない2つの内角の和に等しいから"},
    {SheetRow::LINE, 60, 0, "   131%=∠x+44%  ∠x=131%-44%="},
    {SheetRow::SAME, 0, 5, "87%", true},
    {SheetRow::NUMBER, 80, 13, "4"},
    {SheetRow::SAME, 0, 0, "(1)"},
    {SheetRow::SAME, 0, 5, "n-2  ,三角形"},
    {SheetRow::LINE, 60, 0, "(2)n=5 だから 180%*(5-2)=180%*3="},
    {SheetRow::SAME, 0, 5, "540%"},
    {SheetRow::LINE, 60, 0, "(3)多角形の外角の和は360%で、正多角形のすべての外角は等しいから"},
    {SheetRow::LINE, 60, 0, "   360%/10="},
    {SheetRow::SAME, 0, 5, "36%"},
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
