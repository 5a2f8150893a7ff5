#pragma once

#include <cstdint>

// The charging frames of the two ports on the Needle, Digits and WattMeter screens: on each
// 200 ms tick the frame advances, and each port whose current is above 10 mA shows it; a port
// that falls to 10 mA or less has its 40 x 41 cell cleared to black once.
namespace bqn5214 {

struct ChargingPlaces {
    std::uint16_t qcX, qcY;
    std::uint16_t pdX, pdY;
};

class ChargingAnimation {
public:
    explicit ChargingAnimation(const ChargingPlaces& places) : places_(places) {}
    void step();

private:
    void stepPort(int port, std::uint16_t current, std::uint16_t x, std::uint16_t y);

    ChargingPlaces places_;
    std::uint32_t counter_ = 0;
    bool cleared_[2] = {false, false};
};

}  // namespace bqn5214
