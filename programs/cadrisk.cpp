#include <cstdio>
#include <exception>

#include "lessons/cadrisk/cadrisk.h"
#include "platform/sdl/sdl_platform.h"

int main() {
    try {
        pf::SdlPlatform platform("Cadrisk");
        lessons::Cadrisk program(platform);
        return program.run();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "cadrisk: %s\n", e.what());
        return 1;
    }
}
