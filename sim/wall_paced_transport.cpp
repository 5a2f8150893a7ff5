#include "sim/wall_paced_transport.h"

#include "platform/operation_context.h"

namespace sim {
namespace {

// Each transfer moves the simulated clock on by a millisecond: the few of an ordinary poll
// are not waited for.
constexpr std::uint64_t kAheadMs = 10;

}  // namespace

int WallPacedTransport::bulkOut(std::uint8_t endpoint, const std::uint8_t* data, int length, unsigned timeoutMs) {
    const int result = box_.bulkOut(endpoint, data, length, timeoutMs);
    catchUp();
    return result;
}

int WallPacedTransport::bulkIn(std::uint8_t endpoint, std::uint8_t* data, int length, unsigned timeoutMs) {
    const int result = box_.bulkIn(endpoint, data, length, timeoutMs);
    catchUp();
    return result;
}

void WallPacedTransport::catchUp() const {
    const std::uint64_t simulated = clock_.now();
    const std::uint64_t wall = wallMs_();
    if (simulated > wall + kAheadMs) platform::SleepUnlessStopped(static_cast<std::uint32_t>(simulated - wall));
}

}  // namespace sim
