// Every lesson program by name, for the tools and tests: the one list of them.
#pragma once

#include <memory>
#include <span>
#include <string>

#include "framework/framework.h"
#include "lessons/common/menus.h"

namespace lessons {

struct ProgramEntry {
    const char* name;  // the executable's name
    std::unique_ptr<fw::Framework> (*make)(pf::Platform& platform);
    const MainMenu& (*main_menu)();  // its menus as data
};

// Every program.
std::span<const ProgramEntry> programs();

// The program of that name on the platform; nullptr for another name.
std::unique_ptr<fw::Framework> make_program(const std::string& name, pf::Platform& platform);

}  // namespace lessons
