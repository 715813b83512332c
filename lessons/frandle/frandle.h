// Frandle: its main menu and sections.
#pragma once

#include "framework/framework.h"

namespace lessons {

class Frandle : public fw::Framework {
public:
    explicit Frandle(pf::Platform& platform);

protected:
    void MAIN_MENU() override;
};

}  // namespace lessons
