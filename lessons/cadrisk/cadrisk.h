// Cadrisk: its main menu and sections.
#pragma once

#include "framework/framework.h"

namespace lessons {

class Cadrisk : public fw::Framework {
public:
    explicit Cadrisk(pf::Platform& platform);

protected:
    void MAIN_MENU() override;
};

}  // namespace lessons
