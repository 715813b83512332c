// What sets one program apart from the other three: the title its main menu
// shows, and the few framework routines whose behaviour differs between the
// programs.  Each program defines its own value (lessons/<program>/) and passes
// it to the framework; the title is only ever shown, never used to choose a
// behaviour.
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

}  // namespace fw
