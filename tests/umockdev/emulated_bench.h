#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "sim/sim_box.h"
#include "sim/sim_clock.h"
#include "sim/sim_hid_box.h"
#include "tests/umockdev/emulated_hid_device.h"
#include "tests/umockdev/emulated_usb_box.h"
#include "tests/umockdev/testbed.h"

namespace emulated {

// The simulated box (and the instrument behind it) seen through the kernel's interfaces: its
// bulk side as a usbfs device, its HID side as a hidraw node, its arrivals and departures as
// uevents. The simulated clock follows the wall clock.
class EmulatedBench {
public:
    // The simulated box for a bus on the wall clock: it leaves late enough after its reply to
    // enter the boot loader, reset or quit that a test's thread held up by a loaded machine
    // still reads that reply first.
    static sim::SimBoxConfig Box(sim::BusState state = sim::BusState::Application);
    static sim::SimHidConfig Hid(std::uint8_t mode);
    static sim::SimHidConfig NoHid();

    explicit EmulatedBench(sim::SimBoxConfig usb = Box(), sim::SimHidConfig hid = NoHid(),
                           HidInterfaces interfaces = HidInterfaces::ChannelOnly);
    ~EmulatedBench();
    EmulatedBench(const EmulatedBench&) = delete;
    EmulatedBench& operator=(const EmulatedBench&) = delete;

    sim::SimBox& usb() { return usb_; }
    sim::SimHidBox& hid() { return hid_; }

    // Whether the testbed shows the bulk device now, and with which product id (0: none).
    std::uint16_t usbProductShown() const;
    // The bulk device's usbfs node, "/dev/bus/usb/001/002"; empty while none is shown.
    std::string usbNode() const;
    // The usbfs side of the bulk device shown now, for the kernel's own faults; null while none
    // is shown.
    std::shared_ptr<UsbdevfsHandler> usbKernel() const;
    // How often the bulk device left the testbed so far: a departure and the next arrival can
    // come closer together than a test's polls.
    std::size_t usbDepartures() const;
    // The hidraw side of the box's HID channel shown now, for the kernel's own faults; null
    // while none is shown.
    std::shared_ptr<HidrawHandler> hidKernel() const;
    // Polls `done` until it holds or `limit` passes.
    static bool WaitFor(const std::function<bool()>& done, std::chrono::milliseconds limit = std::chrono::seconds(5));
    // The same in steps of `stepMs`, running `between` after each step: a bench that follows
    // the box's device changes as a window would.
    static bool WaitFollowing(const std::function<bool()>& done, std::uint32_t limitMs, std::uint32_t stepMs,
                              const std::function<void()>& between);

    // Every usbfs request and hidraw call clients made so far.
    std::set<std::string> usbRequestsSeen() const;
    std::set<std::string> hidRequestsSeen() const;
    // Input reports the emulated hidraw nodes dropped, as the kernel would.
    std::size_t hidReportsDropped() const;

private:
    void pump();
    void followLocked();
    void showUsbLocked(std::uint16_t productId);
    void showHidLocked();

    Testbed testbed_;
    sim::SimClock clock_;
    sim::SimBox usb_;
    sim::SimHidBox hid_;
    HidInterfaces hidInterfaces_;
    std::chrono::steady_clock::time_point start_;
    mutable std::mutex mutex_;
    std::unique_ptr<EmulatedUsbDevice> usbDevice_;
    std::uint16_t usbProduct_ = 0;
    std::string usbNode_;
    std::size_t usbDepartures_ = 0;
    std::unique_ptr<EmulatedHidDevice> hidDevice_;
    // Handlers of devices that left: a client may still hold their nodes.
    std::vector<std::shared_ptr<UsbdevfsHandler>> usbHandlers_;
    std::vector<std::shared_ptr<HidrawHandler>> hidHandlers_;
    int nextAddress_ = 2;
    int nextHidraw_ = 0;
    std::atomic<bool> running_{true};
    std::thread pump_;
};

}  // namespace emulated
