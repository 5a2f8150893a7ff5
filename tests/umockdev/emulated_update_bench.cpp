/*
 * Runs a box update on the wall clock through the real libusb transport against an emulated usbfs
 * device. The watcher queues the box's arrivals and departures, and the update's own sleeps drain
 * the queue, which is how the link is closed and opened again while the box restarts. Between
 * runs, bringBack replugs the box and waits until the link is ready. The functions after the bench
 * list the faults for a step, each a closure that finds the current device only when it runs.
 */
#include "tests/umockdev/emulated_update_bench.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <thread>

#include "app/mirror_device_change.h"
#include "lcd/display_cache.h"
#include "platform/operation_context.h"
#include "platform/operation_end.h"
#include "update/box_update.h"

namespace emulated {

namespace {

// Longer than the box's leaving and returning: what it was sent to do is done by then.
constexpr std::uint32_t kSettleMs = 400;
constexpr std::uint32_t kReplugLimitMs = 10'000;
constexpr std::uint32_t kPollMs = 10;

// The emulated bench's box, with only the device id and the block size taken from the update
// tests' box.
sim::SimBoxConfig UpdatedBox() {
    sim::SimBoxConfig config = EmulatedBench::Box();
    const sim::SimBoxConfig shape = update_testing::boxConfig(sim::BusState::Application);
    config.deviceId = shape.deviceId;
    config.blockSize = shape.blockSize;
    return config;
}

}  // namespace

// The sleeper is installed before anything that may wait. The link must be open and the box's
// information read before a run starts.
EmulatedUpdateBench::EmulatedUpdateBench() : bench_(UpdatedBox()) {
    EXPECT_TRUE(Testbed::InMockEnvironment()) << "run under umockdev-wrapper";
    platform::setSleeper(this);
    EXPECT_TRUE(watcher_.start());
    EXPECT_TRUE(box_.OpenBulkLink(true));
    EXPECT_EQ(box_.SysGetInfo(), 0);
    // The first arrival is the one just opened.
    followDeviceChanges();
    // Drops what the opening exchanged, so that a run's trace starts with the update's own
    // traffic.
    usb().clearTrace();
    // The cache is global and outlives the bench; zeroing it keeps one run's contents from
    // reaching the next.
    g_DisplayCache.fill(0);
}

// No more events come once the watcher has stopped. The sleeper stays until the link is closed,
// and must be gone before this object is.
EmulatedUpdateBench::~EmulatedUpdateBench() {
    watcher_.stop();
    box_.OpenBulkLink(false);
    platform::setSleeper(nullptr);
}

int EmulatedUpdateBench::run(const BoxUpdateProfile& profile) {
    const OperationEnd end = RunBoxUpdate(box_, profile, window_);
    platform::ShowOperationEnd(end);
    return end.code;
}

void EmulatedUpdateBench::deviceChanged(const platform::DeviceEvent& event) {
    std::lock_guard lock(eventsMutex_);
    events_.push_back(event);
}

void EmulatedUpdateBench::sleepMs(std::uint32_t ms) {
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
    // Adds the time asked for, not the time measured: three sleeps of 10 ms count 30 even if they
    // took longer. Sleeps made while following a change come through here too and are counted.
    slept_ += ms;
    followDeviceChanges();
}

void EmulatedUpdateBench::followDeviceChanges() {
    // The opening's own tries sleep too.
    if (following_) return;
    // Set before any call that can sleep, since such a sleep leads back into this function.
    following_ = true;
    platform::OperationContext outside;
    const platform::OperationScope scope(outside);
    std::vector<platform::DeviceEvent> events;
    {
        std::lock_guard lock(eventsMutex_);
        // Taken out under the lock and handled without it, so the watcher is not held up while the
        // link opens.
        events.swap(events_);
    }
    for (const platform::DeviceEvent& e : events) {
        // Changes of other devices are dropped here, as the queue has already been emptied.
        if (IsBoxDeviceChange(e)) FollowBoxDeviceChange(box_, e.arrived, notice_);
    }
    following_ = false;
}

bool EmulatedUpdateBench::waitFor(const std::function<bool()>& done, std::uint32_t limitMs) {
    return EmulatedBench::WaitFollowing(done, limitMs, kPollMs, [this] { followDeviceChanges(); });
}

void EmulatedUpdateBench::bringBack(bool sentToBootLoader) {
    // Always runs the full kSettleMs, following events, so that a restart still under way can
    // finish first.
    waitFor([] { return false; }, kSettleMs);
    const sim::BusState away = sentToBootLoader ? sim::BusState::BootLoader : sim::BusState::Application;
    // Read before the unplugging, which would make it Absent. What is on the bus wins;
    // `sentToBootLoader` decides only for a box that is away. Absent with true gives BootLoader,
    // while a box seen in Application returns in Application whatever the flag says.
    const sim::BusState state = usb().state() == sim::BusState::Absent ? away : usb().state();
    usb().unplug();
    // The link must have closed as well as the device gone, so that the old departure is not
    // followed after the new arrival.
    EXPECT_TRUE(waitFor([&] { return bench_.usbProductShown() == 0 && !box_.IsBulkOpen(); }, kReplugLimitMs))
        << "the box left";
    usb().plugIn(state);
    // Nothing here opens the link: that happens as the wait follows the arrival.
    EXPECT_TRUE(waitFor([&] { return box_.IsBulkReady(); }, kReplugLimitMs)) << "the box is back";
    usb().clearTrace();
}

std::vector<update_matrix::Arming> KernelArmingsFor(const update_matrix::Step& step) {
    namespace kind = update_matrix::kind;
    // Without a packet sent there is nothing for these faults to hit.
    if (step.sent.empty()) return {};
    struct Failure {
        const char* name;
        const char* kind;
        bool atSubmit;
        // Positive for a refused submit, negative for the status of a URB that ends in error.
        int code;
    };
    const Failure failures[] = {
        {"refused with EIO", kind::kIo, true, EIO},
        {"refused with ENODEV", kind::kNoDevice, true, ENODEV},
        {"ended by a bus error", kind::kIo, false, -EPROTO},
    };
    std::vector<update_matrix::Arming> armings;
    struct Transfer {
        std::uint8_t endpoint;
        const char* what;
    };
    const Transfer transfers[] = {{KestrinBox::kEndpointOut, "its first packet"},
                                  {KestrinBox::kEndpointIn, "its first reply"}};
    // Two transfers by three failures give six armings, the packet's three first, with names such
    // as "the kernel: its first packet refused with EIO".
    for (const Transfer& t : transfers) {
        for (const Failure& f : failures) {
            armings.push_back({std::string("the kernel: ") + t.what + " " + f.name, f.kind,
                               [endpoint = t.endpoint, f](update_matrix::Bench& b, platform::OperationContext&) {
                                   auto& bench = dynamic_cast<EmulatedUpdateBench&>(b);
                                   // A box away takes the fault when it is back, at the link's opening.
                                   EmulatedBench::WaitFor([&] { return bench.kernel() != nullptr; });
                                   const auto kernel = bench.kernel();
                                   // The wait can run out with no device shown; the fault is then
                                   // not armed.
                                   if (kernel == nullptr) return;
                                   if (f.atSubmit) kernel->refuseNextSubmit(endpoint, f.code);
                                   else kernel->failNextUrb(endpoint, f.code);
                               }});
        }
    }
    return armings;
}

std::vector<update_matrix::Arming> EveryArmingFor(const std::vector<update_matrix::Step>& steps, std::size_t k) {
    // The first step has no predecessor, so null is passed for it.
    std::vector<update_matrix::Arming> armings = update_matrix::ArmingsFor(steps[k], k > 0 ? &steps[k - 1] : nullptr);
    for (update_matrix::Arming& a : KernelArmingsFor(steps[k])) armings.push_back(std::move(a));
    return armings;
}

// KernelArmingsFor makes only the I/O and no-device kinds; the other four must come from the
// matrix's own armings.
const std::vector<std::string> kKernelFaultKinds = {
    update_matrix::kind::kShortReply, update_matrix::kind::kTimeout,  update_matrix::kind::kIo,
    update_matrix::kind::kNoDevice,   update_matrix::kind::kNodeGone, update_matrix::kind::kClose,
};

}  // namespace emulated
