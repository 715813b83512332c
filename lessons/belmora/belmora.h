// Belmora: its main menu and sections.
#pragma once

#include "framework/framework.h"

namespace lessons {

class Belmora : public fw::Framework {
public:
    explicit Belmora(pf::Platform& platform);

protected:
    void MAIN_MENU() override;
};

}  // namespace lessons
