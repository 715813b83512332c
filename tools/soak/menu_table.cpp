#include "tools/soak/menu_table.h"

namespace soak {

const std::vector<Menus>& menu_table() {
    static const std::vector<Menus> t = {
        {"belmora", 7, {7, 6, 3, 4, 4, 0}},
        {"cadrisk", 7, {8, 7, 6, 8, 3, 0}},
        {"esquell", 5, {7, 4, 10, 0}},
        {"frandle", 4, {7, 8, 0}},
    };
    return t;
}

const Menus* menus_of(const std::string& program) {
    for (const Menus& m : menu_table()) {
        if (m.program == program) return &m;
    }
    return nullptr;
}

}  // namespace soak
