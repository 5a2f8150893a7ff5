#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "link/hidraw_transport.h"
#include "link/kestrin_box.h"
#include "link/libusb_bulk_transport.h"
#include "platform/device_events.h"
#include "platform/hidraw_watcher.h"
#include "platform/sleep.h"
#include "tests/umockdev/emulated_bench.h"
#include "tests/workbench/tools/fault_matrix_steps.h"

namespace emulated {

// The tools' step matrix bench over the real hidraw and libusb transports and the hidraw
// watcher, against the box emulated at the kernel's hidraw and usbfs interfaces, on the wall
// clock. As the window does, it follows the box's HID arrivals and departures outside the
// operation, here in its sleeps.
class EmulatedToolBench final : public fault_matrix::Bench,
                                private platform::DeviceEventSink,
                                private platform::Sleeper {
public:
    explicit EmulatedToolBench(const fault_matrix::BenchShape& shape);
    ~EmulatedToolBench() override;

    KestrinBox& box() override { return box_; }
    sim::SimBox& usb() override { return bench_.usb(); }
    sim::SimHidBox& hid() override { return bench_.hid(); }
    sim::SimCoprocessor& ch103() override { return ch103_; }
    sim::SimCoprocessor& c030() override { return c030_; }
    DeveloperFiles& files() override { return files_; }
    ProgressSink& progress() override { return progress_; }
    std::vector<std::string> operationBoxes() const override;
    std::filesystem::path imageFolder() const override { return dir_.path() / "images"; }
    std::filesystem::path dumpFolder() const override { return dir_.path() / "out"; }
    void bringBack() override;

    EmulatedBench& kernel() { return bench_; }

private:
    void deviceChanged(const platform::DeviceEvent& event) override;
    void sleepMs(std::uint32_t ms) override;
    void followDeviceChanges();
    // Sleeps, following the box, until `done` holds or `limitMs` passes.
    bool waitFor(const std::function<bool()>& done, std::uint32_t limitMs);
    void makeFolders();

    fault_matrix::BenchShape shape_;
    sim::SimSmartBattery battery_;
    sim::SimCoprocessor ch103_{tool_testing::ch103Config()};
    sim::SimCoprocessor c030_{tool_testing::chip030Config()};
    EmulatedBench bench_;
    LibusbBulkTransport usbTransport_;
    HidrawTransport hidTransport_;
    KestrinBox box_{usbTransport_, hidTransport_};
    testing_support::RecordingPrompts prompts_;
    box_testing::RecordingProgress progress_;
    testing_support::TempDir dir_;
    DeveloperFiles files_;
    std::mutex eventsMutex_;
    std::vector<platform::DeviceEvent> events_;
    std::atomic<bool> following_{false};  // one thread at a time follows, the connecting's own waits not
    std::atomic<std::size_t> arrivals_{0};
    mutable std::mutex boxesMutex_;
    std::vector<std::size_t> handlerBoxes_;
    platform::HidrawWatcher watcher_{*this};
};

// The kernel's own faults for what step `k` exchanged over the operation's link: over hidraw
// the next input report lost (a read times out), the next write failing with EIO, the device
// dropped (ENODEV, POLLHUP); over usbfs a submit refused with EIO or ENODEV, a URB ended by a
// bus error. None for a step that exchanged nothing there.
std::vector<fault_matrix::Arming> KernelToolArmingsFor(const fault_matrix::Operation& op,
                                                       const std::vector<fault_matrix::Step>& steps, std::size_t k);

// The kernel's faults first, then sim/'s box's, the unplug and a stop.
std::vector<fault_matrix::Arming> EveryToolArmingFor(const fault_matrix::Operation& op,
                                                     const std::vector<fault_matrix::Step>& steps, std::size_t k);

// The kinds of fault the CI's run of the tools' matrix over the kernel takes one of at every step.
extern const std::vector<std::string> kToolKernelFaultKinds;

// The operations that run over the box's HID channel (its first generation) or dump its memory.
std::vector<fault_matrix::Operation> KernelMatrixOperations();

// Those of them the CI's run takes.
std::vector<fault_matrix::Operation> CiKernelMatrixOperations();

fault_matrix::BenchFactory EmulatedToolBenches();

}  // namespace emulated
