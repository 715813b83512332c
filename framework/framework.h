// The lesson framework: the routines every lesson program is built on.  They
// take and return the global parameter variables (framework/globals.h).
#pragma once

#include "framework/framework_base.h"

namespace fw {

class Framework : public FrameworkBase {
public:
    using FrameworkBase::FrameworkBase;

    // --- text routines (prompts, key wait, text, boxes, fractions) ---------

    // --- geometry routines (marks, grids, polygons, arcs, axes) ------------
};

}  // namespace fw
