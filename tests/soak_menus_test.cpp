// The soak's menu table held against the programs' own menus: a row or an
// item added to a program without the table would never be chosen by the key
// stream, and its number would be taken for a section's way back.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "lessons/common/menus.h"
#include "lessons/registry.h"
#include "tools/soak/menu_table.h"

namespace {

// Menus as the table counts them: the main menu's rows, whether the last
// ends the program, and per row its sub-menu's numbers (the items and the
// way back) or 0.
std::string describe(std::size_t rows, bool last_ends, std::vector<int> numbers) {
    std::string s = std::to_string(rows) + " rows, the last " + (last_ends ? "ends" : "does not end") + "; items";
    numbers.resize(std::max(rows, numbers.size()), 0);
    for (int n : numbers) s += " " + std::to_string(n);
    return s;
}

std::string of_program(const lessons::MainMenu& menu) {
    std::vector<int> numbers;
    for (const lessons::MenuRow& row : menu.rows) {
        numbers.push_back(row.kind == lessons::MenuRow::SECTION ? static_cast<int>(row.section->items.size()) + 1 : 0);
    }
    return describe(menu.rows.size(), std::data(menu.rows)[menu.rows.size() - 1].kind == lessons::MenuRow::END,
                    numbers);
}

std::string of_table(const soak::Menus& m) {
    return describe(static_cast<std::size_t>(m.main_rows), true, m.sections);
}

TEST(SoakMenuTable, AgreesWithEachProgramsMenus) {
    for (const lessons::ProgramEntry& p : lessons::programs()) {
        SCOPED_TRACE(p.name);
        const soak::Menus* m = soak::menus_of(p.name);
        ASSERT_NE(m, nullptr) << "every program the tools know is soaked";
        EXPECT_EQ(of_table(*m), of_program(p.main_menu()));
    }
    EXPECT_EQ(soak::menu_table().size(), lessons::programs().size());
}

}  // namespace
