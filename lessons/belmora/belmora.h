// Belmora: its main menu and the proof-method section.
#pragma once

#include "lessons/belmora/sections.h"

namespace lessons {

class Belmora : public BelmoraSections {
public:
    explicit Belmora(pf::Platform& platform);

protected:
    void MAIN_MENU() override;
};

}  // namespace lessons
