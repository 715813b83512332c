#include "lessons/registry.h"

#include "lessons/belmora/belmora.h"
#include "lessons/cadrisk/cadrisk.h"
#include "lessons/esquell/esquell.h"
#include "lessons/frandle/frandle.h"

namespace lessons {

namespace {

template <class Program>
constexpr ProgramEntry entry(const char* name) {
    return {name, [](pf::Platform& platform) -> std::unique_ptr<fw::Framework> {
                return std::make_unique<Program>(platform);
            },
            &Program::main_menu};
}

constexpr ProgramEntry kPrograms[] = {
    entry<Belmora>("belmora"),
    entry<Cadrisk>("cadrisk"),
    entry<Esquell>("esquell"),
    entry<Frandle>("frandle"),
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
