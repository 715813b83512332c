// What the soak's key stream knows of each program's menus.  It is written
// out here rather than read from the programs, so that it checks them: a test
// holds it against each program's own menu tables.
#pragma once

#include <string>
#include <vector>

namespace soak {

// The rows of a main menu (the last ends the program) and the items of each
// row's sub-menu, its last going back to the main menu (0 for a row without
// one; rows past the list have none).
struct Menus {
    std::string program;
    int main_rows;
    std::vector<int> sections;
};

// Belmora, Cadrisk, Esquell and Frandle.
const std::vector<Menus>& menu_table();
// The table's entry for a program; nullptr for another name.
const Menus* menus_of(const std::string& program);

}  // namespace soak
