/*
 * Plays the simulated box onto the emulated bus in real time. A pump thread moves the simulated
 * clock up to the wall clock, polls both simulators and turns their arrival and departure events
 * into testbed devices created or removed. The test's threads read the shown devices, the
 * departure count and the handler lists under mutex_, which the pump holds for each round; the
 * functions ending in Locked expect it to be held already. The constructor shows the first devices
 * before the pump starts, and the destructor joins the pump before it removes them.
 */
#include "tests/umockdev/emulated_bench.h"

namespace emulated {

namespace {

// A change in the simulator can wait about this long before the bus shows it.
constexpr auto kPumpPeriod = std::chrono::milliseconds(5);
constexpr std::uint64_t kLeaveDelayMs = 250;

}  // namespace

sim::SimBoxConfig EmulatedBench::Box(sim::BusState state) {
    sim::SimBoxConfig config;
    config.state = state;
    config.leaveDelayMs = kLeaveDelayMs;
    config.wallClock = true;
    return config;
}

sim::SimHidConfig EmulatedBench::Hid(std::uint8_t mode) {
    sim::SimHidConfig config;
    config.mode = mode;
    config.leaveDelayMs = kLeaveDelayMs;
    return config;
}

sim::SimHidConfig EmulatedBench::NoHid() {
    sim::SimHidConfig config = Hid(box_mode::kApplication);
    // The mode given above has no node to show: the constructor skips the HID device when it is
    // not present.
    config.present = false;
    return config;
}

EmulatedBench::EmulatedBench(sim::SimBoxConfig usb, sim::SimHidConfig hid, HidInterfaces interfaces)
    : usb_(clock_, usb), hid_(clock_, hid), hidInterfaces_(interfaces), start_(std::chrono::steady_clock::now()) {
    {
        std::lock_guard lock(mutex_);
        if (usb.state != sim::BusState::Absent) {
            showUsbLocked(usb.state == sim::BusState::BootLoader ? box_usb::kBootLoaderProduct
                                                                 : box_usb::kApplicationProduct);
        }
        if (hid.present) showHidLocked();
        // The simulator's own record of the first arrival is already shown.
        usb_.takeEvents();
        // An arrival left in the queue would make followLocked() remove the device just shown and
        // put it back at another address, for USB also counting a departure that never happened.
        hid_.takeEvents();
    }
    // Started last, because the pump uses the other members from its first round.
    pump_ = std::thread([this] { pump(); });
}

EmulatedBench::~EmulatedBench() {
    running_ = false;
    // Joined before the lock is taken: the pump needs mutex_ to finish its round, so joining while
    // holding it could wait forever.
    pump_.join();
    std::lock_guard lock(mutex_);
    usbDevice_.reset();
    hidDevice_.reset();
}

bool EmulatedBench::WaitFor(const std::function<bool()>& done, std::chrono::milliseconds limit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    // The condition is tested before the deadline, so one that already holds succeeds even with a
    // limit of zero.
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

bool EmulatedBench::WaitFollowing(const std::function<bool()>& done, std::uint32_t limitMs, std::uint32_t stepMs,
                                  const std::function<void()>& between) {
    // The limit counts steps, not measured time, so what `between` takes is not included. With
    // limitMs 100 and stepMs 30 it sleeps four times, at 0, 30, 60 and 90, and gives up at 120
    // after a fifth look at `done`.
    for (std::uint32_t waited = 0; !done(); waited += stepMs) {
        if (waited >= limitMs) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(stepMs));
        between();
    }
    return true;
}

std::size_t EmulatedBench::usbDepartures() const {
    std::lock_guard lock(mutex_);
    return usbDepartures_;
}

std::uint16_t EmulatedBench::usbProductShown() const {
    std::lock_guard lock(mutex_);
    // usbProduct_ keeps its last value after a departure, so the device pointer decides whether it
    // still counts.
    return usbDevice_ ? usbProduct_ : 0;
}

std::string EmulatedBench::usbNode() const {
    std::lock_guard lock(mutex_);
    return usbDevice_ ? usbNode_ : std::string();
}

std::shared_ptr<UsbdevfsHandler> EmulatedBench::usbKernel() const {
    std::lock_guard lock(mutex_);
    // The shared pointer keeps the handler alive for the caller even if the pump removes the
    // device right afterwards.
    return usbDevice_ ? usbDevice_->handler() : nullptr;
}

std::shared_ptr<HidrawHandler> EmulatedBench::hidKernel() const {
    std::lock_guard lock(mutex_);
    return hidDevice_ ? hidDevice_->handler() : nullptr;
}

std::set<std::string> EmulatedBench::usbRequestsSeen() const {
    std::lock_guard lock(mutex_);
    std::set<std::string> seen;
    // Goes through the handlers of departed devices too, so requests made before the box changed
    // its product id are still counted.
    for (const auto& handler : usbHandlers_) seen.merge(handler->requestsSeen());
    return seen;
}

std::set<std::string> EmulatedBench::hidRequestsSeen() const {
    std::lock_guard lock(mutex_);
    std::set<std::string> seen;
    for (const auto& handler : hidHandlers_) seen.merge(handler->requestsSeen());
    return seen;
}

std::size_t EmulatedBench::hidReportsDropped() const {
    std::lock_guard lock(mutex_);
    std::size_t dropped = 0;
    for (const auto& handler : hidHandlers_) dropped += handler->reportsDropped();
    return dropped;
}

void EmulatedBench::pump() {
    while (running_) {
        {
            std::lock_guard lock(mutex_);
            followLocked();
        }
        // Sleeps with the lock released, which is when the test's threads get their turn at the
        // shared state.
        std::this_thread::sleep_for(kPumpPeriod);
    }
}

// Moves the simulated clock to the wall clock and plays the simulator's arrivals and
// departures on the emulated bus.
void EmulatedBench::followLocked() {
    // With 1200 ms on the wall and 1150 on the simulated clock, 50 are added; with 1300 on the
    // simulated clock nothing is added until the wall has passed it.
    const auto elapsed = std::chrono::steady_clock::now() - start_;
    const auto now = static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count());
    // Transfers move the simulated clock on too: only the time it has not yet seen is added.
    if (now > clock_.now()) clock_.advance(now - clock_.now());
    usb_.poll();
    hid_.poll();
    if (usbDevice_) usbDevice_->handler()->service();
    for (const platform::DeviceEvent& e : usb_.takeEvents()) {
        if (e.vendorId != box_usb::kVendorId) continue;
        // An arrival while a device is still shown counts as a departure as well, and the old
        // device goes before the new one appears. A departure and an arrival taken in the same
        // round count once, as the pointer is already null at the second.
        if (usbDevice_) ++usbDepartures_;
        usbDevice_.reset();
        if (e.arrived) showUsbLocked(e.productId);
    }
    for (const platform::DeviceEvent& e : hid_.takeEvents()) {
        hidDevice_.reset();
        if (e.arrived) showHidLocked();
    }
}

void EmulatedBench::showUsbLocked(std::uint16_t productId) {
    UsbDeviceShape shape;
    shape.vendorId = box_usb::kVendorId;
    shape.productId = productId;
    // Every arrival takes a fresh address, so a returning box has another node path and a client
    // holding the old node cannot reach the new device through it.
    const BusPlace place{1, nextAddress_++};
    usbDevice_ = std::make_unique<EmulatedUsbDevice>(testbed_, usb_, shape, place);
    usbProduct_ = productId;
    usbNode_ = "/dev/" + place.devName();
    usbHandlers_.push_back(usbDevice_->handler());
}

void EmulatedBench::showHidLocked() {
    const std::vector<HidInterfaceInfo> interfaces = hid_.enumerate();
    // With no interface, or one that does not open, nothing is shown and hidKernel() stays null.
    if (interfaces.empty()) return;
    std::unique_ptr<HidConnection> connection = hid_.open(interfaces.front().path);
    if (!connection) return;
    hidDevice_ = std::make_unique<EmulatedHidDevice>(testbed_, std::move(connection), interfaces.front().vendorId,
                                                     interfaces.front().productId, BusPlace{2, nextAddress_++},
                                                     nextHidraw_, hidInterfaces_);
    // Moves past the nodes just used: with a keyboard first these are hidraw0 and hidraw1, so a
    // returning box starts at hidraw2.
    nextHidraw_ += EmulatedHidDevice::NodeCount(hidInterfaces_);
    hidHandlers_.push_back(hidDevice_->handler());
}

}  // namespace emulated
