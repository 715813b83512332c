// What sets one program apart from the other three: the title its main menu
// shows, and the few framework routines whose behaviour differs between the
// programs.  Each program passes its own description to the framework; the
// title is only ever shown, never used to choose a behaviour.
#pragma once

namespace fw {

struct ProgramTraits {
    const char* title = "";  // UTF-8
    // The script l set at size 56 (38 inside a fraction), not 16.
    bool large_script_l = false;
    // The angle mark folds arc limits a hair outside 0..1 back into it.
    bool folds_arc_limits = false;
    // A dotted arc can draw only NAKA degrees of its half, and empties NAKA.
    bool partial_arcs = false;
};

inline constexpr ProgramTraits kBelmora{.title = "Belmora", .partial_arcs = true};
inline constexpr ProgramTraits kCadrisk{.title = "Cadrisk", .large_script_l = true};
inline constexpr ProgramTraits kEsquell{.title = "Esquell", .folds_arc_limits = true, .partial_arcs = true};
inline constexpr ProgramTraits kFrandle{.title = "Frandle"};

}  // namespace fw
