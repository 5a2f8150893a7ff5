#include "sim/sim_hid_box.h"

// The HidTransport face of the simulated box: enumeration and the open connection.
namespace sim {
namespace {

constexpr const char* kPath = "sim:hid/0";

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

}  // namespace

std::vector<HidInterfaceInfo> SimHidBox::enumerate() {
    std::lock_guard lock(mutex_);
    if (!config_.present) return {};
    return {{kPath, config_.vendorId, config_.productId}};
}

std::unique_ptr<HidConnection> SimHidBox::open(const std::string& path) {
    std::lock_guard lock(mutex_);
    if (!config_.present || path != kPath) return nullptr;
    return std::make_unique<SimHidConnection>(*this, generation_);
}

}  // namespace sim
