#pragma once

#include <cstdint>

namespace platform {

// The linear congruential generator of the Microsoft C runtime's rand(): the simulated
// readings were tuned to its values and to RAND_MAX 32767.
class MsvcRandom {
public:
    static constexpr int kRandMax = 32767;

    explicit MsvcRandom(std::uint32_t seed = 1) : state_(seed) {}
    void seed(std::uint32_t s) { state_ = s; }
    int next() {
        state_ = state_ * 214013u + 2531011u;
        return static_cast<int>((state_ >> 16) & 0x7FFFu);
    }

private:
    std::uint32_t state_;
};

// The generator of the workbench simulation, unseeded as the C runtime starts (seed 1).
// Used only by the thread that runs the simulation tick.
MsvcRandom& simulationRandom();

}  // namespace platform
