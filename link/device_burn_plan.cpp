/*
 * Builds the plan from the box type's table row; f40x is set for IapF40x alone.
 */
#include "link/device_burn_plan.h"

#include "link/box_types.h"

BurnPlan BurnPlanOf(std::uint32_t boxType) {
    const BoxTypeRow& row = BoxTypeOf(boxType);
    return {row.burn == BurnSequence::IapF40x, row.burnStart};
}
