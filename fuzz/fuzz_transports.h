#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "fuzz/chunked_input.h"
#include "link/bulk_transport.h"
#include "link/hid_transport.h"

// The box's bulk side for the harnesses. With an input, it takes every packet and answers each
// IN transfer with the input's next chunk; an input used up times out. Without one, no box is
// on the bus: nothing opens and every transfer finds no device.
class FuzzBulk final : public BulkTransport {
public:
    explicit FuzzBulk(ChunkReader* input) : input_(input) {}
    bool init() override { return present(); }
    int getDeviceList() override { return 0; }
    std::optional<UsbDeviceDescriptor> deviceDescriptor(std::size_t) override { return std::nullopt; }
    UsbSpeed deviceSpeed(std::size_t) override { return UsbSpeed::Unknown; }
    std::optional<UsbDeviceStrings> deviceStrings(std::size_t) override { return std::nullopt; }
    bool readConfigDescriptor(std::size_t, std::uint8_t) override { return false; }
    void freeDeviceList() override {}
    int open(std::uint16_t, std::uint16_t) override { return present() ? 0 : usb_result::kNotFound; }
    int claimInterface(int) override { return present() ? 0 : usb_result::kNoDevice; }
    void close() override {}
    int bulkOut(std::uint8_t, const std::uint8_t*, int length, unsigned) override {
        if (!present()) return usb_result::kNoDevice;
        ++packetsOut;
        return length;
    }
    int bulkIn(std::uint8_t, std::uint8_t* data, int length, unsigned) override {
        if (!present()) return usb_result::kNoDevice;
        const auto chunk = input_->next();
        if (!chunk) return usb_result::kTimeout;
        return CopyChunk(*chunk, data, static_cast<std::size_t>(length));
    }
    int packetsOut = 0;

private:
    bool present() const { return input_ != nullptr; }
    ChunkReader* input_;
};

// One HID interface whose connections all play `State`: each harness's Connection takes it.
template <typename Connection, typename State>
class OneInterfaceHid final : public HidTransport {
public:
    OneInterfaceHid(State& state, std::uint16_t vendorId, std::uint16_t productId)
        : state_(state), vendorId_(vendorId), productId_(productId) {}
    std::vector<HidInterfaceInfo> enumerate() override { return {{"fuzz", vendorId_, productId_}}; }
    std::unique_ptr<HidConnection> open(const std::string&) override { return std::make_unique<Connection>(state_); }

private:
    State& state_;
    std::uint16_t vendorId_;
    std::uint16_t productId_;
};

// No HID interface on the bus.
class NoHid final : public HidTransport {
public:
    std::vector<HidInterfaceInfo> enumerate() override { return {}; }
    std::unique_ptr<HidConnection> open(const std::string&) override { return nullptr; }
};
