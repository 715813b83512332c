#include <cstdio>
#include <exception>

#include "lessons/belmora/belmora.h"
#include "platform/sdl/sdl_platform.h"

int main() {
    try {
        pf::SdlPlatform platform("Belmora");
        lessons::Belmora program(platform);
        return program.run();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "belmora: %s\n", e.what());
        return 1;
    }
}
