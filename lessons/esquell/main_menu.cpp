
#include "lessons/esquell/esquell.h"

namespace lessons {

Esquell::Esquell(pf::Platform& platform) : EsquellCongruence(platform, kTraits) {}

const MainMenu& Esquell::main_menu() {
    static const MainMenu menu = {
        .rows =
            {
                {"1　導入Q", FIGURE_MOVES_SECTION},
                {"2　合同な図形の性質", CONGRUENCE_PROPERTIES_SECTION},
                {"3　三角形の合同条件", CONGRUENCE_CONDITIONS_SECTION},
                {"4　", MenuRow::AGAIN},
                {"5　終了", MenuRow::END},
            },
        .prompt_written_twice = true,
    };
    return menu;
}

void Esquell::MAIN_MENU() { run_main_menu(main_menu()); }

const Section Esquell::FIGURE_MOVES_SECTION = {
    .aims = {"どのような移動をすれば重なるか考えよう。"},
    .items_line = "①平行移動　②回転移動　③対称移動　④導入Q回転(1で次へ)　⑤Q平行　⑥Q対称　⑦終了",
    .items = {&Esquell::not_included, &Esquell::not_included, &Esquell::LESSON_REFLECTION,
              &Esquell::TILING_ROTATION_QUESTION, &Esquell::TILING_TRANSLATION_QUESTION,
              &Esquell::TILING_REFLECTION_QUESTION},
    .ainp_to_10 = true,
};

const Section Esquell::CONGRUENCE_PROPERTIES_SECTION = {
    .aims = {"合同な図形の性質と表し方を知ろう。"},
    .items_line = "①合同　②問1　③性質説明　④終了",
    .items = {&Esquell::EXPLAIN_CONGRUENCE, &Esquell::SHOW_PROPERTIES_Q1_ANSWERS,
              &Esquell::EXPLAIN_CONGRUENT_PROPERTIES},
    .ainp_to_10 = true,
};

void Esquell::sector(float v, float r1, float r2, float fill) { angle_mark(v, r1, r2, 0, 40, CCC1, 0, fill); }

void Esquell::parallel_head(float a, float b, float colour) { parallel_heads(a, b, 1, 1, 1, 20, colour); }

}  // namespace lessons
