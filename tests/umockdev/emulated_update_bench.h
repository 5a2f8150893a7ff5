#pragma once

#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

#include "link/kestrin_box.h"
#include "link/libusb_bulk_transport.h"
#include "platform/device_watcher.h"
#include "platform/sleep.h"
#include "tests/app/box_update_step_matrix.h"
#include "tests/app/update_bench.h"
#include "tests/umockdev/emulated_bench.h"

namespace emulated {

// The update's step matrix bench over the real libusb transport and device watcher, against
// the box emulated at the kernel's usbfs interface, on the wall clock. As the window does, it
// follows the box's arrivals and departures outside the update, here between its sleeps.
class EmulatedUpdateBench final : public update_matrix::Bench,
                                  private platform::DeviceEventSink,
                                  private platform::Sleeper {
public:
    EmulatedUpdateBench();
    ~EmulatedUpdateBench() override;

    sim::SimBox& usb() override { return bench_.usb(); }
    int run(const BoxUpdateProfile& profile) override;
    std::vector<std::string> boxes() const override { return prompts_.boxes(); }
    std::uint64_t sleptMs() const override { return slept_.load(); }
    void bringBack(bool sentToBootLoader) override;

    // The kernel's side of the device shown now; null while none is.
    std::shared_ptr<UsbdevfsHandler> kernel() const { return bench_.usbKernel(); }

private:
    void deviceChanged(const platform::DeviceEvent& event) override;
    void sleepMs(std::uint32_t ms) override;
    void followDeviceChanges();
    // Sleeps, following the box, until `done` holds or `limitMs` passes.
    bool waitFor(const std::function<bool()>& done, std::uint32_t limitMs);

    EmulatedBench bench_;
    LibusbBulkTransport transport_;
    sim::SimClock clock_;
    sim::SimHidBox noHid_{clock_, EmulatedBench::NoHid()};
    KestrinBox box_{transport_, noHid_};
    testing_support::RecordingPrompts prompts_;
    box_testing::GeneratedCodeRoms roms_;
    update_testing::FakeWindow window_;
    UsbAccessNotice notice_{[](const std::string&) {}};
    std::mutex eventsMutex_;
    std::vector<platform::DeviceEvent> events_;
    std::atomic<std::uint64_t> slept_{0};
    bool following_ = false;  // only the update's thread follows
    platform::DeviceWatcher watcher_{*this};
};

// The kernel's own failures of the first packet and the first reply a step exchanges: a submit
// refused with EIO or ENODEV, a URB ended by a bus error. None for a step that exchanges
// nothing.
std::vector<update_matrix::Arming> KernelArmingsFor(const update_matrix::Step& step);

// The box's faults, the bus's, a close and the kernel's own, for step `k` of a clean run.
std::vector<update_matrix::Arming> EveryArmingFor(const std::vector<update_matrix::Step>& steps, std::size_t k);

// The kinds of fault the CI's run of the matrix over the kernel takes one of at every step.
extern const std::vector<std::string> kKernelFaultKinds;

}  // namespace emulated
