/*
 * Stands between the code under test and another BulkTransport. Each override hands its arguments
 * to inner_ and returns the answer unchanged, with no state or buffering of its own, so a derived
 * class that replaces a few calls leaves the rest behaving as before.
 */
#pragma once

#include "link/bulk_transport.h"

namespace box_testing {

// Passes every call on to another transport; a test overrides the calls it watches or holds.
class ForwardingTransport : public BulkTransport {
public:
    // Only a reference is kept, so the wrapped transport must outlive this object, and destroying
    // this object does not destroy it.
    explicit ForwardingTransport(BulkTransport& inner) : inner_(inner) {}

    bool init() override { return inner_.init(); }
    int getDeviceList() override { return inner_.getDeviceList(); }
    std::optional<UsbDeviceDescriptor> deviceDescriptor(std::size_t i) override { return inner_.deviceDescriptor(i); }
    UsbSpeed deviceSpeed(std::size_t i) override { return inner_.deviceSpeed(i); }
    std::optional<UsbDeviceStrings> deviceStrings(std::size_t i) override { return inner_.deviceStrings(i); }
    bool readConfigDescriptor(std::size_t i, std::uint8_t c) override { return inner_.readConfigDescriptor(i, c); }
    void freeDeviceList() override { inner_.freeDeviceList(); }
    int open(std::uint16_t vendorId, std::uint16_t productId) override { return inner_.open(vendorId, productId); }
    int claimInterface(int n) override { return inner_.claimInterface(n); }
    void close() override { inner_.close(); }
    int bulkOut(std::uint8_t endpoint, const std::uint8_t* data, int length, unsigned timeoutMs) override {
        return inner_.bulkOut(endpoint, data, length, timeoutMs);
    }
    int bulkIn(std::uint8_t endpoint, std::uint8_t* data, int length, unsigned timeoutMs) override {
        return inner_.bulkIn(endpoint, data, length, timeoutMs);
    }

private:
    // Private, so an override in a derived class reaches the wrapped transport by calling the
    // ForwardingTransport version of the method.
    BulkTransport& inner_;
};

}  // namespace box_testing
