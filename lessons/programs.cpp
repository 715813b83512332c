#include "lessons/programs.h"

#include "lessons/belmora/belmora.h"
#include "lessons/cadrisk/cadrisk.h"
#include "lessons/esquell/esquell.h"
#include "lessons/frandle/frandle.h"

namespace lessons {

std::unique_ptr<fw::Framework> make_program(const std::string& name, pf::Platform& platform) {
    if (name == "belmora") return std::make_unique<Belmora>(platform);
    if (name == "cadrisk") return std::make_unique<Cadrisk>(platform);
    if (name == "esquell") return std::make_unique<Esquell>(platform);
    if (name == "frandle") return std::make_unique<Frandle>(platform);
    return nullptr;
}

}  // namespace lessons
