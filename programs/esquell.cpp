#include <cstdio>
#include <exception>

#include "lessons/esquell/esquell.h"
#include "platform/sdl/sdl_platform.h"

int main() {
    try {
        pf::SdlPlatform platform("Esquell");
        lessons::Esquell program(platform);
        return program.run();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "esquell: %s\n", e.what());
        return 1;
    }
}
