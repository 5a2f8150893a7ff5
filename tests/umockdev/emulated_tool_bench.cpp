/*
 * Runs the tools' fault matrix on the wall clock, with the real transports talking to an emulated
 * kernel side. The watcher only queues device events; whichever thread sleeps through the
 * platform's sleeper then drains the queue and connects or closes the HID link. The constructor
 * installs the hidraw poll and the sleeper outside the object, and the destructor must take both
 * out again. The free functions below the bench build a step's list of faults as closures, which
 * look up the kernel's side only when they run, and choose the operations to run them on.
 */
#include "tests/umockdev/emulated_tool_bench.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <set>
#include <thread>

#include "link/internal/hidraw_connection.h"
#include "platform/operation_context.h"

namespace emulated {

namespace {

// The box's return on the wall clock, short, as its leaving cannot be.
constexpr std::uint64_t kReturnDelayMs = 100;
// Longer than the box's leaving and returning: what it was sent to do is done by then.
constexpr std::uint32_t kSettleMs = 400;
// An upper bound, not a delay: a wait ends as soon as its condition holds, so the full ten seconds
// pass only when something failed.
constexpr std::uint32_t kReplugLimitMs = 10'000;
constexpr std::uint32_t kPollMs = 10;

// Only the two delays change. The leave delay is the one the emulated bench uses for the same
// mode; the rest of the shape's configuration stands.
sim::SimHidConfig WallClockHid(sim::SimHidConfig config) {
    config.leaveDelayMs = EmulatedBench::Hid(config.mode).leaveDelayMs;
    config.returnDelayMs = kReturnDelayMs;
    return config;
}

}  // namespace

// A shape without a bulk link starts with its USB box absent from the bus. The poll and the
// sleeper go in before the watcher starts and the link opens, so that waits made while opening
// already come through sleepMs.
EmulatedToolBench::EmulatedToolBench(const fault_matrix::BenchShape& shape)
    : shape_(shape),
      bench_(EmulatedBench::Box(shape.bulkOpen ? sim::BusState::Application : sim::BusState::Absent),
             WallClockHid(shape.hid)) {
    EXPECT_TRUE(Testbed::InMockEnvironment()) << "run under umockdev-wrapper";
    bench_.usb().attachBattery(battery_);
    bench_.usb().attachI2c(ch103_);
    bench_.usb().attachI2c(c030_);
    bench_.hid().attachI2c(c030_);
    SetHidrawPoll(&HidrawHandler::Poll);
    platform::setSleeper(this);
    EXPECT_TRUE(watcher_.start());
    makeFolders();
    files_.imageFolder = imageFolder().string();
    files_.dumpFile = (dumpFolder() / "sysconfig.bin").string();
    if (shape.bulkOpen) {
        EXPECT_TRUE(box_.OpenBulkLink(true));
    }
}

// The watcher stops first, so that no event is queued while the links close. The links close while
// the poll and the sleeper are still installed, and the sleeper is cleared before the members it
// would use are destroyed.
EmulatedToolBench::~EmulatedToolBench() {
    watcher_.stop();
    box_.HidClose();
    box_.OpenBulkLink(false);
    platform::setSleeper(nullptr);
    SetHidrawPoll(nullptr);
}

// The boxes the operation itself raised: everything recorded, less those that came up while a
// device change was being followed.
std::vector<std::string> EmulatedToolBench::operationBoxes() const {
    std::vector<std::string> boxes = prompts_.boxes();
    std::lock_guard lock(boxesMutex_);
    // The indexes were stored in ascending order and are erased from the back, so that the
    // remaining ones stay valid. With boxes A, B, C, D and indexes 1 and 3, D goes and then B,
    // leaving A and C; erasing 1 first would put index 3 past the end.
    for (auto i = handlerBoxes_.rbegin(); i != handlerBoxes_.rend(); ++i) {
        boxes.erase(boxes.begin() + static_cast<std::ptrdiff_t>(*i));
    }
    return boxes;
}

// Nothing but queueing happens in the watcher's call: connecting can sleep and retry, and is left
// to followDeviceChanges.
void EmulatedToolBench::deviceChanged(const platform::DeviceEvent& event) {
    std::lock_guard lock(eventsMutex_);
    events_.push_back(event);
}

void EmulatedToolBench::sleepMs(std::uint32_t ms) {
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
    followDeviceChanges();
}

void EmulatedToolBench::followDeviceChanges() {
    // Connecting may itself sleep and so come back here through sleepMs; the flag ends that
    // recursion, and also turns away a second thread that sleeps meanwhile. Events that either
    // leaves behind stay queued for a later sleep.
    if (following_.exchange(true)) return;
    // The device-change handling runs on a thread of its own, outside any operation.
    platform::OperationContext outside;
    const platform::OperationScope scope(outside);
    std::vector<platform::DeviceEvent> events;
    {
        std::lock_guard lock(eventsMutex_);
        // The lock is held for the swap alone, so the watcher can go on queueing while the loop
        // below connects. What it adds then waits for the next call.
        events.swap(events_);
    }
    for (const platform::DeviceEvent& e : events) {
        // Boxes recorded between this count and the one after the call are put down to the
        // handler. With 2 before and 3 after, index 2 is stored.
        const std::size_t before = prompts_.boxes().size();
        if (e.arrived) box_.HidConnect();
        else box_.HidClose();
        {
            std::lock_guard lock(boxesMutex_);
            for (std::size_t i = before; i < prompts_.boxes().size(); ++i) handlerBoxes_.push_back(i);
        }
        // Counted after HidConnect has returned, so a higher count tells bringBack that the
        // attempt is over, though not that it succeeded.
        if (e.arrived) ++arrivals_;
    }
    following_ = false;
}

bool EmulatedToolBench::waitFor(const std::function<bool()>& done, std::uint32_t limitMs) {
    // The waiting thread has to follow the device changes itself; otherwise a condition that
    // depends on a queued event might never come true.
    return EmulatedBench::WaitFollowing(done, limitMs, kPollMs, [this] { followDeviceChanges(); });
}

// Folders that already exist are left as they are, so bringBack can call this again after any run.
void EmulatedToolBench::makeFolders() {
    std::filesystem::create_directories(imageFolder());
    std::filesystem::create_directories(dumpFolder());
}

void EmulatedToolBench::bringBack() {
    // The condition never holds, so this waits out the whole kSettleMs while still handling device
    // events.
    waitFor([] { return false; }, kSettleMs);
    hid().unplug();
    // Both sides must be gone: the emulated node, and the box's own link, which closes when the
    // departure is followed. Plugging in earlier would let a late departure close the new
    // connection.
    EXPECT_TRUE(waitFor([&] { return bench_.hidKernel() == nullptr && !box_.IsHidConnected(); }, kReplugLimitMs))
        << "the box's HID side left";
    if (shape_.hid.present) {
        // Read before plugging in, so that the new arrival cannot slip into the starting count.
        const std::size_t arrived = arrivals_;
        hid().plugIn();
        EXPECT_TRUE(waitFor([&] { return arrivals_ > arrived && box_.IsHidConnected(); }, kReplugLimitMs))
            << "the box's HID side is back";
    }
    if (shape_.bulkOpen) {
        // Following events closes only the HID link, so the bulk link is closed here before its
        // device goes.
        box_.OpenBulkLink(false);
        usb().unplug();
        EXPECT_TRUE(waitFor([&] { return bench_.usbProductShown() == 0; }, kReplugLimitMs)) << "the bulk device left";
        usb().plugIn(sim::BusState::Application);
        // The opening is part of the condition and is tried again at each poll, but only once the
        // device is listed.
        EXPECT_TRUE(waitFor([&] { return bench_.usbProductShown() != 0 && box_.OpenBulkLink(true); }, kReplugLimitMs))
            << "the bulk link opens again";
    }
    makeFolders();
}

std::vector<fault_matrix::Arming> KernelToolArmingsFor(const fault_matrix::Operation& op,
                                                       const std::vector<fault_matrix::Step>& steps, std::size_t k) {
    namespace kind = fault_matrix::kind;
    std::vector<fault_matrix::Arming> armings;
    // `k` must be a valid index into `steps`; it is not checked.
    const fault_matrix::Step& step = steps[k];
    // A box away takes the fault when it is back.
    const auto hidKernel = [](fault_matrix::Bench& b) {
        // The reference cast throws std::bad_cast for a bench of another type.
        EmulatedBench& bench = dynamic_cast<EmulatedToolBench&>(b).kernel();
        EmulatedBench::WaitFor([&] { return bench.hidKernel() != nullptr; });
        // Still null if the box did not come back in time; the faults below then arm nothing.
        return bench.hidKernel();
    };
    if (op.hidLink && !step.hid.empty()) {
        armings.push_back({"the kernel: the next input report lost", kind::kTimeout,
                           [hidKernel](fault_matrix::Bench& b, platform::ToolWorker&) {
                               if (const auto kernel = hidKernel(b)) kernel->loseNextReport();
                           }});
        armings.push_back({"the kernel: the next write fails with EIO", kind::kIo,
                           [hidKernel](fault_matrix::Bench& b, platform::ToolWorker&) {
                               if (const auto kernel = hidKernel(b)) kernel->failNextWrite(EIO);
                           }});
        armings.push_back({"the kernel: the device dropped off the bus (ENODEV)", kind::kNoDevice,
                           [hidKernel](fault_matrix::Bench& b, platform::ToolWorker&) {
                               if (const auto kernel = hidKernel(b)) kernel->dropDevice();
                           }});
    }
    // An operation over HID ends here with what it gathered above; the USB faults are for bulk
    // steps that exchanged something.
    if (op.hidLink || step.bulk.empty()) return armings;
    struct Failure {
        const char* name;
        const char* kind;
        std::uint8_t endpoint;
        bool atSubmit;
        // A positive errno for a refused submit, as a failing ioctl gives it; a negative one for a
        // URB that completes with an error status.
        int code;
    };
    const Failure failures[] = {
        {"its first packet refused with EIO", kind::kIo, KestrinBox::kEndpointOut, true, EIO},
        {"its first packet refused with ENODEV", kind::kNoDevice, KestrinBox::kEndpointOut, true, ENODEV},
        {"its first reply refused with EIO", kind::kIo, KestrinBox::kEndpointIn, true, EIO},
        {"its first reply refused with ENODEV", kind::kNoDevice, KestrinBox::kEndpointIn, true, ENODEV},
        {"its first packet ended by a bus error", kind::kIo, KestrinBox::kEndpointOut, false, -EPROTO},
        {"its first reply ended by a bus error", kind::kIo, KestrinBox::kEndpointIn, false, -EPROTO},
    };
    for (const Failure& f : failures) {
        // `f` is captured by value because the closure outlives this function's table.
        armings.push_back({std::string("the kernel: ") + f.name, f.kind, [f](fault_matrix::Bench& b, platform::ToolWorker&) {
                               const auto kernel = dynamic_cast<EmulatedToolBench&>(b).kernel().usbKernel();
                               if (kernel == nullptr) return;
                               if (f.atSubmit) kernel->refuseNextSubmit(f.endpoint, f.code);
                               else kernel->failNextUrb(f.endpoint, f.code);
                           }});
    }
    return armings;
}

std::vector<fault_matrix::Arming> EveryToolArmingFor(const fault_matrix::Operation& op,
                                                     const std::vector<fault_matrix::Step>& steps, std::size_t k) {
    std::vector<fault_matrix::Arming> armings = KernelToolArmingsFor(op, steps, k);
    for (fault_matrix::Arming& a : fault_matrix::ArmingsFor(op, steps[k])) armings.push_back(std::move(a));
    return armings;
}

// Short reply, node gone and stop are not made by KernelToolArmingsFor; they can only come from
// the armings EveryToolArmingFor adds after it.
const std::vector<std::string> kToolKernelFaultKinds = {
    fault_matrix::kind::kShortReply, fault_matrix::kind::kTimeout,  fault_matrix::kind::kIo,
    fault_matrix::kind::kNoDevice,   fault_matrix::kind::kNodeGone, fault_matrix::kind::kStop,
};

std::vector<fault_matrix::Operation> KernelMatrixOperations() {
    std::vector<fault_matrix::Operation> chosen;
    for (fault_matrix::Operation& op : fault_matrix::Operations()) {
        if (op.family == fault_matrix::Family::HidBurn || op.family == fault_matrix::Family::Dump) {
            chosen.push_back(std::move(op));
        }
    }
    return chosen;
}

std::vector<fault_matrix::Operation> CiKernelMatrixOperations() {
    // The F40x IAP from the application (whose steps take in the boot loader's), the page IAP
    // from the boot loader, the 512-byte report burn, and a dump over each link.
    const std::set<std::string> names = {"burn 0x401 from its application", "burn 0x433 from its boot loader",
                                         "burn 0xC100 by 512-byte reports", "dump over the bulk link (T5)",
                                         "dump over HID, box 0x433 (T5)"};
    // Names must match exactly. If one of the five no longer does, four are chosen and the count
    // check fails, instead of the run quietly getting shorter.
    std::vector<fault_matrix::Operation> chosen;
    for (fault_matrix::Operation& op : KernelMatrixOperations()) {
        if (names.count(op.name) != 0) chosen.push_back(std::move(op));
    }
    EXPECT_EQ(chosen.size(), names.size()) << "an operation of the CI's run was renamed";
    return chosen;
}

// Each call makes a fresh bench. As each one installs itself as the sleeper and clears it when
// destroyed, benches should live one after another.
fault_matrix::BenchFactory EmulatedToolBenches() {
    return [](const fault_matrix::BenchShape& shape) { return std::make_unique<EmulatedToolBench>(shape); };
}

}  // namespace emulated
