#include "lessons/registry.h"

#include "lessons/belmora/belmora.h"
#include "lessons/cadrisk/cadrisk.h"
#include "lessons/esquell/esquell.h"
#include "lessons/frandle/frandle.h"

namespace lessons {

namespace {

template <class Program>
std::unique_ptr<fw::Framework> make(pf::Platform& platform) {
    return std::make_unique<Program>(platform);
}

constexpr ProgramEntry kPrograms[] = {
    {"belmora", make<Belmora>},
    {"cadrisk", make<Cadrisk>},
    {"esquell", make<Esquell>},
    {"frandle", make<Frandle>},
};

}  // namespace

std::span<const ProgramEntry> programs() { return kPrograms; }

std::unique_ptr<fw::Framework> make_program(const std::string& name, pf::Platform& platform) {
    for (const ProgramEntry& p : kPrograms) {
        if (name == p.name) return p.make(platform);
    }
    return nullptr;
}

}  // namespace lessons
