// The body of every program's main(): the program in the real window, under
// its own title.
#pragma once

#include <cstdio>
#include <exception>

#include "platform/sdl/sdl_platform.h"

namespace programs {

// A failure to start (no display, no fonts) is reported under the
// executable's name.
template <class Program>
int run_in_window(const char* name) {
    try {
        pf::SdlPlatform platform(Program::kTraits.title);
        Program program(platform);
        return program.run();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s: %s\n", name, e.what());
        return 1;
    }
}

}  // namespace programs
