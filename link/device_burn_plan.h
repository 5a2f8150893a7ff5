#pragma once

#include <cstdint>

// Where a box type's device image starts and which programming sequence takes it.
struct BurnPlan {
    bool f40x;
    std::uint32_t address;
};
BurnPlan BurnPlanOf(std::uint32_t boxType);
