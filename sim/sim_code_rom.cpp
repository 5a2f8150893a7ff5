#include "sim/sim_code_rom.h"

namespace sim {
namespace {

// About as much as a small box application: long enough for the download to be watched.
constexpr std::size_t kBodyBytes = 60 * 1024;

}  // namespace

SimCodeRom::SimCodeRom(SimFirmware firmware)
    : resourceId_([&] {
          const auto choice = SelectCodeRom(0, true, firmware.deviceId, 0);
          return choice ? choice->resourceId : 0;
      }()),
      image_(MakeSimFirmwareImage(firmware, kBodyBytes)) {}

std::span<const std::uint8_t> SimCodeRom::codeRom(int resourceId) {
    if (resourceId_ == 0 || resourceId != resourceId_) return {};
    return image_;
}

}  // namespace sim
