#pragma once

#include <cstdint>

// The four memory boxes along the bottom of the Needle and Wave OSC screens: a framed white
// face with "M<i>:", the memory's voltage and its current.
namespace bqn5214 {

struct MemoryBoxColours {
    std::uint16_t label;
    std::uint16_t voltage;
    std::uint16_t current;
};

constexpr int kMemoryCount = 4;

void DrawMemoryBox(int memory, const MemoryBoxColours& colours);

}  // namespace bqn5214
