#include "lessons/common/lesson_base.h"

namespace lessons {

void LessonBase::clear_screen(float width) { PF_LINE(0, 0, 1, width, 1800, 15, 2, 15, 7); }

void LessonBase::show_text_at(float x, float y, float colour, const fw::Str& text) {
    X = x;
    Y = y;
    CCC1 = colour;
    AA_S = text;
    SHOW_TEXT();
}

void LessonBase::put_text(float x, float y, float colour, const fw::Str& text) {
    show_text_at(x, y, colour, text);
    XI2 = X;
    YI1 = Y;
}

void LessonBase::text_on_new_line(float step, float colour, const fw::Str& text) {
    put_text(XI1, YI1 + step, colour, text);
}

void LessonBase::text_on_same_line(float gap, float colour, const fw::Str& text) {
    put_text(XI2 + gap, YI1, colour, text);
}

void LessonBase::answer_box(int i, float width, const fw::Str& label, const BoxStyle& style) {
    T_A(static_cast<float>(i)) = X;
    F_A(static_cast<float>(i)) = Y;
    reveal_answer(i, width, label, style);
    XI2 = X;
    YI1 = Y;
}

void LessonBase::reveal_answer(int i, float width, const fw::Str& answer, const BoxStyle& style) {
    X = T_A(static_cast<float>(i));
    Y = F_A(static_cast<float>(i));
    CCC1 = style.text_colour;
    CCC2 = style.border;
    CCC3 = style.fill;
    HABA = width;
    TATE = style.height;
    A_S = answer;
    DRAW_TEXT_BOX_ON_LINE();
}

void LessonBase::reveal_answers(std::span<const Reveal> reveals, bool wait_after_last, const BoxStyle& style) {
    for (std::size_t k = 0; k < reveals.size(); ++k) {
        reveal_answer(reveals[k].box, reveals[k].width, reveals[k].answer, style);
        if (k + 1 < reveals.size() || wait_after_last) WAIT_ANY_KEY();
    }
}

void LessonBase::blank(float k, float x, float row, float width, const Str& label, const BoxStyle& style) {
    X = x;
    Y = row;
    answer_box(static_cast<int>(k), width, label, style);
}

void LessonBase::reveal_blanks(std::initializer_list<Reveal> answers, const BoxStyle& style) {
    WAIT_ANY_KEY();
    reveal_answers(answers, false, style);
}

void LessonBase::text_box(float x, float y, float width, float height, float text_colour, float border, float fill,
                          const Str& text) {
    X = x;
    Y = y;
    HABA = width;
    TATE = height;
    A_S = text;
    CCC1 = text_colour;
    CCC2 = border;
    CCC3 = fill;
    DRAW_TEXT_BOX();
    XI2 = X;
    YI1 = y;
}

void LessonBase::put_piece(const Piece& p, const BoxStyle& style) {
    switch (p.place) {
    case Piece::BLOCK:
        XI1 = p.a;
        YI1 = p.b;
        X = XI1;
        Y = YI1;
        break;
    case Piece::NEW_LINE:
        X = XI1 + p.b;
        Y = YI1 + p.a;
        break;
    case Piece::SAME_LINE:
        X = XI2 + p.a;
        Y = YI1;
        break;
    case Piece::ARROW:
        X = XI1 + p.a;
        Y = YI1 + p.b;
        CCC1 = p.colour;
        PF_SYMBOL(X, Y, fw::Str(p.text), 10, 3, CCC1);
        XI2 = X;
        YI1 = Y;
        break;
    }
    if (p.place != Piece::ARROW) {
        if (p.box > 0) {
            answer_box(p.box, p.width, fw::Str(p.text), style);
        } else {
            put_text(X, Y, p.colour, fw::Str(p.text));
        }
    }
    if (p.wait) WAIT_ANY_KEY();
}

void LessonBase::put_pieces(std::span<const Piece> pieces, const BoxStyle& style) {
    for (const Piece& p : pieces) put_piece(p, style);
}

}  // namespace lessons
