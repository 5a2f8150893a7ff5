#pragma once

#include <cstdint>

#include "link/progress_sink.h"

class KestrinBox;

// Where a box type's device image starts and which programming sequence takes it.
struct BurnPlan {
    bool f40x;
    std::uint32_t address;
};
BurnPlan BurnPlanOf(std::uint32_t boxType);

// Programs the box's image into the device by the box type's plan, the progress on `progress`
// while it runs. The programming's result: 0, or its failing step's negative value.
int BurnImageByPlan(KestrinBox& box, ProgressSink& progress);
