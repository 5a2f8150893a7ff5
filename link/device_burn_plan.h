#pragma once

#include <cstdint>
#include <string>

#include "platform/progress_sink.h"

class KestrinBox;

// Where a box type's device image starts and which programming sequence takes it.
struct BurnPlan {
    bool f40x;
    std::uint32_t address;
};
BurnPlan BurnPlanOf(std::uint32_t boxType);

// How a burn ended: 0, or the failing step's negative value, with the text that names the
// step (the last status text on success).
struct BurnResult {
    int code = 0;
    std::string text;
};

// Programs the box's image into the device by the box type's plan, the progress and the
// status texts on `progress` while it runs.
BurnResult BurnImageByPlan(KestrinBox& box, ProgressSink& progress);
