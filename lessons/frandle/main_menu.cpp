#include "lessons/frandle/frandle.h"

namespace lessons {

Frandle::Frandle(pf::Platform& platform) : LessonBase(platform, kTraits) {}

const MainMenu& Frandle::main_menu() {
    static const MainMenu menu = {.rows = {
        {"1　導入Q", INTERIOR_SUM_SECTION},
        {"2　内角、外角の和", ANGLE_SUMS_SECTION},
        {"3　", MenuRow::AGAIN},
        {"4　終了", MenuRow::END},
    }};
    return menu;
}

void Frandle::MAIN_MENU() { run_main_menu(main_menu()); }

const Section Frandle::INTERIOR_SUM_SECTION = {
    .aims = {"多角形の内角の和を求めよう。"},
    .items_line = "①導入Q　②頂点　③内部　④辺上　⑤+180°　⑥分割　⑦終了",
    .items = {&Frandle::OPENING_QUESTION, &Frandle::SPLIT_FROM_ONE_POINT, &Frandle::SPLIT_FROM_ONE_POINT,
              &Frandle::SPLIT_FROM_ONE_POINT, &Frandle::SUMS_OF_KNOWN_PARTS, &Frandle::SUMS_OF_KNOWN_PARTS},
};

const Section Frandle::ANGLE_SUMS_SECTION = {
    .aims = {"多角形の内角の和や外角の和の求め方を説明しよう。"},
    .items_line = "①内角外角　②P98Q　③和説明　④問2　⑤外角５角形説明　⑥4,6角形　⑦n角形　⑧終了",
    .items = {&Frandle::INTERIOR_EXTERIOR_DEFINITIONS, &Frandle::TRIANGLE_COUNT_TABLE,
              &Frandle::INTERIOR_SUM_EXPLANATION, &Frandle::INNER_POINT_EXPLANATION, &Frandle::EXTERIOR_SUM_PENTAGON,
              &Frandle::EXTERIOR_SUM_QUAD_HEXAGON, &Frandle::EXTERIOR_SUM_N_GON},
};

}  // namespace lessons
