// The menus of every program as data, run by one loop (LessonBase::run_main_menu
// and run_section).  A program declares its sections and its main menu:
//
//   // in the class:  static const Section ANGLES_SECTION;
//   const Section Frandle::ANGLES_SECTION = {
//       .aims = {"多角形の内角の和を求めよう。"},   // the goal screen; {} for none
//       .items_line = "①導入Q　②頂点　③終了",
//       .items = {&Frandle::OPENING_QUESTION,     // number 1
//                 &Frandle::SPLIT_FROM_ONE_POINT}, // 2; a (int) item gets its number
//   };                                            // 3, one past the items: back
//
//   void Frandle::MAIN_MENU() {
//       static const MainMenu menu = {.rows = {
//           {"1　導入Q", ANGLES_SECTION},
//           {"2　", MenuRow::AGAIN},   // the empty slot: the menu afresh
//           {"3　終了", MenuRow::END},
//       }};
//       run_main_menu(menu);
//   }
//
// The tables name protected members, so they are defined in the program's
// class scope: static members, or statics inside a member function.
#pragma once

#include <initializer_list>

#include "lessons/common/lesson_base.h"

namespace lessons {

// A sub-menu item: a member function of the program, with no argument or
// with the number it was chosen by.
struct MenuItem {
    using Plain = void (LessonBase::*)();
    using Numbered = void (LessonBase::*)(int);

    template <class Program>
    constexpr MenuItem(void (Program::*item)()) : plain(static_cast<Plain>(item)) {}
    template <class Program>
    constexpr MenuItem(void (Program::*item)(int)) : numbered(static_cast<Numbered>(item)) {}

    Plain plain = nullptr;
    Numbered numbered = nullptr;
};

// A section: entered from the main menu, it shows its goal screen once, then
// asks for an item until the number one past the items returns to the main
// menu.  Each item's last screen stays in view under the line of items.
struct Section {
    // The aims under "<めあて>", 65 apart; none: the line of items comes on
    // the screen the main menu has just cleared.
    std::initializer_list<const char*> aims = {};
    const char* items_line = "";
    std::initializer_list<MenuItem> items = {};
    // Leave AINP at 10 once the choice is copied to SENTAKU, as some of the
    // programs' sub-menus do, so that nothing after the menu mistakes the
    // menu number for an answer typed to it.
    bool ainp_to_10 = false;
};

// A main-menu row: its text and what typing its number does.
struct MenuRow {
    enum Kind { SECTION, AGAIN, END };

    MenuRow(const char* text, const Section& section) : text(text), kind(SECTION), section(&section) {}
    MenuRow(const char* text, Kind kind) : text(text), kind(kind) {}

    const char* text;
    Kind kind;
    const Section* section = nullptr;
};

// The main menu: the panel with the title and the rows 1 to n.  The end and
// the range 1 to n are decided by the entry's value, the row by the number
// its text begins with; a number with no section row of its own (such as the
// 7 of 7/2 or the 9 of 9/3) enters the section of row 1.
struct MainMenu {
    std::initializer_list<MenuRow> rows;
    // Writes the number prompt once before the typed-number field writes it
    // again at the same place.
    bool prompt_written_twice = false;
};

}  // namespace lessons
