#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "link/code_rom.h"
#include "sim/sim_firmware_image.h"

namespace sim {

// The built-in image of a simulated box: one image of the simulation's own, in the slot that
// the box's device id selects while the bulk link is open. Every other slot is empty.
class SimCodeRom final : public CodeRomSource {
public:
    explicit SimCodeRom(SimFirmware firmware);

    std::span<const std::uint8_t> codeRom(int resourceId) override;

private:
    int resourceId_;
    std::vector<std::uint8_t> image_;
};

}  // namespace sim
