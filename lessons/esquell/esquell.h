// Esquell: its main menu and sections.
#pragma once

#include "framework/framework.h"

namespace lessons {

class Esquell : public fw::Framework {
public:
    explicit Esquell(pf::Platform& platform);

protected:
    void MAIN_MENU() override;
};

}  // namespace lessons
