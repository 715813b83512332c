#include <cstdio>
#include <exception>

#include "lessons/frandle/frandle.h"
#include "platform/sdl/sdl_platform.h"

int main() {
    try {
        pf::SdlPlatform platform("Frandle");
        lessons::Frandle program(platform);
        return program.run();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "frandle: %s\n", e.what());
        return 1;
    }
}
