/*
 * Animates two charging marks from one counter. Each step() advances it once and then lets both
 * ports draw or clear their cell, so ports charging together show the same frame.
 */
#include "screens/bqn5214/charging_animation.h"

#include <iterator>

#include "gfx/generated_assets.h"
#include "gfx/image_565.h"
#include "lcd/panel.h"
#include "lcd/shared_readings.h"
#include "screens/bqn5214/palette.h"

namespace bqn5214 {

namespace {

constexpr std::uint16_t kChargingAboveMa = 10;
constexpr std::uint16_t kFrameWidth = 40;
constexpr std::uint16_t kFrameHeight = 41;

const std::uint8_t* const kFrames[] = {g_BQN5214Charging0, g_BQN5214Charging1, g_BQN5214Charging2,
                                       g_BQN5214Charging3, g_BQN5214Charging4};

}  // namespace

void ChargingAnimation::step() {
    // Counts on even when both ports are idle; the first step therefore shows frame 1, not 0.
    ++counter_;
    stepPort(0, g_QcCurrent, places_.qcX, places_.qcY);
    stepPort(1, g_Pd1Current, places_.pdX, places_.pdY);
}

void ChargingAnimation::stepPort(int port, std::uint16_t current, std::uint16_t x, std::uint16_t y) {
    if (current > kChargingAboveMa) {
        GfxImage565(x, y, kFrames[counter_ % std::size(kFrames)]);
        cleared_[port] = false;
    } else if (!cleared_[port]) {
        // The flag starts false, so an idle port also has its cell cleared on the first step;
        // after that nothing is drawn until it charges.
        LcdFill565(x, y, kFrameWidth, kFrameHeight, kBlack);
        cleared_[port] = true;
    }
}

}  // namespace bqn5214
