#pragma once

#include <cstdint>
#include <functional>

#include "link/bulk_transport.h"
#include "sim/sim_box.h"
#include "sim/sim_clock.h"

namespace sim {

// The simulated box at the pace a person watches: a transfer during which the simulated clock
// ran well ahead of the wall clock (a block the box writes, a read that waits for its
// time-out) returns only once the wall clock has caught up, or at once when its operation is
// asked to stop. `wallMs` gives the wall clock in the simulated clock's milliseconds.
class WallPacedTransport final : public BulkTransport {
public:
    WallPacedTransport(SimBox& box, const SimClock& clock, std::function<std::uint64_t()> wallMs)
        : box_(box), clock_(clock), wallMs_(std::move(wallMs)) {}

    bool init() override { return box_.init(); }
    int getDeviceList() override { return box_.getDeviceList(); }
    std::optional<UsbDeviceDescriptor> deviceDescriptor(std::size_t index) override { return box_.deviceDescriptor(index); }
    UsbSpeed deviceSpeed(std::size_t index) override { return box_.deviceSpeed(index); }
    std::optional<UsbDeviceStrings> deviceStrings(std::size_t index) override { return box_.deviceStrings(index); }
    bool readConfigDescriptor(std::size_t index, std::uint8_t configIndex) override {
        return box_.readConfigDescriptor(index, configIndex);
    }
    void freeDeviceList() override { box_.freeDeviceList(); }
    int open(std::uint16_t vendorId, std::uint16_t productId) override { return box_.open(vendorId, productId); }
    int claimInterface(int interfaceNumber) override { return box_.claimInterface(interfaceNumber); }
    void close() override { box_.close(); }
    int bulkOut(std::uint8_t endpoint, const std::uint8_t* data, int length, unsigned timeoutMs) override;
    int bulkIn(std::uint8_t endpoint, std::uint8_t* data, int length, unsigned timeoutMs) override;

private:
    void catchUp() const;

    SimBox& box_;
    const SimClock& clock_;
    std::function<std::uint64_t()> wallMs_;
};

}  // namespace sim
