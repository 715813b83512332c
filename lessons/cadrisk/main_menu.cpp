#include "lessons/cadrisk/cadrisk.h"

namespace lessons {

Cadrisk::Cadrisk(pf::Platform& platform) : fw::Framework(platform, fw::kCadrisk) {}

// Until the lessons are in, the program shows its title and waits for the
// window to be closed.
void Cadrisk::MAIN_MENU() {
    PF_LINE(0, 0, 1, 1760, 1800, 15, 2, 15, 7);
    PF_SYMBOL(560, 400, TITLE_S, 3, 3, 0);
    for (;;) {
        I_S = PF_INKEY();
    }
}

}  // namespace lessons
