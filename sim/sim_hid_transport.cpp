#include "sim/sim_hid_box.h"

#include <algorithm>
#include <chrono>
#include <thread>

// The HidTransport face of the simulated box: enumeration and the open connection.
namespace sim {
namespace {

constexpr const char* kPath = "sim:hid/0";
constexpr const char* kMousePath = "sim:hid/mouse";
constexpr int kMouseReadSliceMs = 5;

// The rules of a hidraw node it keeps:
// - A read hands out one report with the bytes the box sent, cut to the buffer: a reply the
//   box cut short comes short, never padded. With nothing due it gives 0 within its time-out
//   (at most a 5 ms slice of real time: the box runs on the simulated clock).
// - A write takes one whole report at once and gives its length, or fails; it times out only
//   by an injected fault.
// - Once the box left, every read and write fails as gone, also after the box returns.
// - Neither looks at an operation's stop: with a stop pending, a write still sends its whole
//   report and a read still ends only on a report or its time-out, with the same codes. Only
//   the channel's own waits give up on a stop.
class SimHidConnection final : public HidConnection {
public:
    SimHidConnection(SimHidBox& box, std::uint64_t generation) : box_(box), generation_(generation) {}
    ~SimHidConnection() override { box_.connectionClosed(); }
    int read(std::uint8_t* buffer, std::size_t length, int timeoutMs) override {
        return box_.read(generation_, buffer, length, timeoutMs);
    }
    // The simulated box takes a report at once or refuses it: the time-out only ever runs out
    // by an injected fault.
    int write(const std::uint8_t* report, std::size_t length, int) override {
        return box_.write(generation_, report, length);
    }
    int getFeature(std::uint8_t*, std::size_t) override { return -1; }
    int setFeature(const std::uint8_t*, std::size_t) override { return -1; }
    HidReportLengths reportLengths() const override {
        return {box_.reportLength(), box_.reportLength(), 0};
    }
    std::wstring serialNumber() override { return L"SIM0001"; }

private:
    SimHidBox& box_;
    std::uint64_t generation_;
};

// Nobody moves the mouse: reads wait (briefly) and bring nothing; it takes no output reports.
class SimMouseConnection final : public HidConnection {
public:
    int read(std::uint8_t*, std::size_t, int timeoutMs) override {
        std::this_thread::sleep_for(std::chrono::milliseconds(std::min(timeoutMs, kMouseReadSliceMs)));
        return 0;
    }
    int write(const std::uint8_t*, std::size_t, int) override { return hid_io::kFailed; }
    int getFeature(std::uint8_t*, std::size_t) override { return -1; }
    int setFeature(const std::uint8_t*, std::size_t) override { return -1; }
    HidReportLengths reportLengths() const override { return {kMouseReportLength, 0, 0}; }
    std::wstring serialNumber() override { return {}; }
};

}  // namespace

// The mouse comes first, as a node of lower number would.
std::vector<HidInterfaceInfo> SimHidBox::enumerate() {
    std::lock_guard lock(mutex_);
    std::vector<HidInterfaceInfo> list;
    if (config_.mousePresent) list.push_back({kMousePath, kMouseVendorId, kMouseProductId});
    if (config_.present) list.push_back({kPath, config_.vendorId, config_.productId});
    return list;
}

std::unique_ptr<HidConnection> SimHidBox::open(const std::string& path) {
    std::lock_guard lock(mutex_);
    if (path == kMousePath && config_.mousePresent) return std::make_unique<SimMouseConnection>();
    if (!config_.present || path != kPath) return nullptr;
    return std::make_unique<SimHidConnection>(*this, generation_);
}

}  // namespace sim
