// Makes a lesson program by name, for the tools and tests.
#pragma once

#include <memory>
#include <string>

#include "framework/framework.h"

namespace lessons {

// belmora, cadrisk, esquell or frandle; nullptr for another name.
std::unique_ptr<fw::Framework> make_program(const std::string& name, pf::Platform& platform);

}  // namespace lessons
