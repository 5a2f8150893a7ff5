/*
 * Moves a setup's row back and forth; with lastRow 2 the rows after 0 are 1, 2, 1, 0, 1.
 */
#include "screens/common/setup_walk.h"

std::int32_t StepSetupWalk(SetupWalk& walk, std::int32_t lastRow) {
    if (walk.row >= lastRow) walk.backward = true;
    if (walk.row <= 0) walk.backward = false;
    walk.row += walk.backward ? -1 : 1;
    return walk.row;
}
