#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "link/box_records.h"
#include "link/hid_records.h"
#include "link/hid_transport.h"
#include "platform/device_events.h"
#include "sim/i2c_peer.h"
#include "sim/sim_clock.h"
#include "sim/sparse_memory.h"

namespace sim {

struct SimHidConfig {
    bool present = true;
    std::uint16_t vendorId = hid_usb::kVendorId;
    std::uint16_t productId = hid_usb::kFamilyProduct;
    std::uint16_t reportLength = 64;  // 64, or 512 for the second generation
    std::uint8_t mode = box_mode::kApplication;
    std::uint32_t boxType = 0x113;
    std::uint16_t version = 0x0203;
    std::uint64_t leaveDelayMs = 20;  // after restart into the boot loader or quit
    std::uint64_t returnDelayMs = 200;
    bool loadcodeAck = true;  // answers the loadcode command itself
    // Every input report reaches the reader this much (simulated) time after the box made it.
    std::uint64_t reportDelayMs = 0;
    // A LateReply answer comes this long after its command: after the caller gave up waiting
    // (the LCD read, the longest wait but the I2C one, waits 1500 ms).
    std::uint64_t lateReplyMs = 1550;
    // A ShortReply answer keeps this many bytes of its report, report id included.
    std::size_t shortReplyBytes = 4;
    // A mouse on the same bus: listed, never an accepted identity.
    bool mousePresent = false;
    // The readings reply: voltage in the low and current in the high half of each word.
    std::uint32_t mainReading = 12000u | 1500u << 16;
    std::uint32_t qcReading = 9000u | 2000u << 16;
    std::uint32_t pdReading = 20000u | 3000u << 16;
};

enum class HidFault {
    NoReply,     // the command gets no answer
    BadReply,    // the answer carries a failure status and a wrong echo byte
    WriteFails,  // writing the command's report fails
    WriteTimesOut,  // the command's report is not taken within the write time-out
    NeverLeave,  // restart and quit keep the device on the bus
    NeverReturn, // the device leaves and stays away
    LateReply,   // the answer comes lateReplyMs after the command, when the caller gave up
    ShortReply,  // the answer's report is cut to shortReplyBytes, as a transfer cut short brings it
    EraseFails,  // an erase answers with a word read back that is not erased
};

// The mouse beside the box.
inline constexpr std::uint16_t kMouseVendorId = 0x046D;
inline constexpr std::uint16_t kMouseProductId = 0xC077;
inline constexpr std::uint16_t kMouseReportLength = 5;

// Armed once for the occurrence-th (from 0) report of a command sent after the injection.
// For the 512-byte burn reports the command is the burn operation (burn_report::kWritePage,
// kFinish, kRun) or SimHidBox::kBurnDataReport; BadReply answers them "ERR".
struct HidInjection {
    HidFault fault = HidFault::NoReply;
    std::uint8_t command = 0;
    int occurrence = 0;
};

// The box's HID interface: hello, scrambled information, the IAP state machine with a flash
// image, I2C (to attached devices, else an echo), memory reads (command 37), LCD reads,
// asynchronous reports and the 512-byte generation with its page burn, which keeps the pages
// a whole "WR_" and its eight "DAT" reports wrote and answers each page and the finish.
// The rules of the real interface it keeps: a read hands out one report, cut to the caller's
// buffer (the rest is lost), and waits no longer than its time-out; a write takes only whole
// reports of the report length; a box that left loses its queued reports, and every read and
// write of a connection opened before fails as gone, also after the box returns. Input reports
// come late, reportDelayMs of simulated time after the box made them; a LateReply answer comes
// after the caller's time-out, and answers that nobody waits for stay queued until read; a
// ShortReply answer is delivered with only the bytes it kept, as hidraw hands out a report the
// device cut short. An
// F40x target in its application leaves for its boot loader after unlock 51, as after goiap.
// A mouse can sit on the same bus: listed by enumerate(), opened like any node, its reads
// bring nothing and its writes fail; it arrives and leaves on its own. Every arrival and
// leave is a hidraw device event with the device's own identity.
class SimHidBox final : public HidTransport {
public:
    static constexpr std::size_t kInfoBytes = 88;
    static constexpr std::uint8_t kBurnDataReport = 'D';

    SimHidBox(SimClock& clock, SimHidConfig config = {});
    ~SimHidBox() override;

    std::vector<HidInterfaceInfo> enumerate() override;
    std::unique_ptr<HidConnection> open(const std::string& path) override;

    void inject(const HidInjection& injection);
    // Outlives the box.
    void attachI2c(I2cPeer& peer);
    // What command 37 reads at address; bytes never set read 0.
    void setMemory(std::uint32_t address, const std::vector<std::uint8_t>& bytes);
    // The cable pulled (the box stays away until plugIn) and put back.
    void unplug();
    void plugIn();
    void plugMouse();
    void unplugMouse();
    void poll();
    std::vector<platform::DeviceEvent> takeEvents();
    // Waits (bounded) until every queued input report has reached the reader's caller.
    void waitDelivered();
    void pushAsync(const std::vector<std::uint8_t>& payload);
    // The information block before scrambling.
    std::array<std::uint8_t, kInfoBytes> plainInfo() const;
    // "hello", "unlock", "goiap", "erase 0x8000000 2048", "loadcode ...", "program ...", "quit".
    std::vector<std::string> commands() const;
    std::size_t dataReports() const;
    std::map<std::uint32_t, std::vector<std::uint8_t>> flash() const;
    std::uint8_t mode() const;
    std::map<std::uint8_t, std::vector<std::uint8_t>> i2cMemory() const;

    // The connection's side.
    int read(std::uint64_t generation, std::uint8_t* buffer, std::size_t length, int timeoutMs);
    int write(std::uint64_t generation, const std::uint8_t* report, std::size_t length);
    void connectionClosed();
    std::uint16_t reportLength() const { return config_.reportLength; }

private:
    struct Pending {
        std::vector<std::uint8_t> bytes;
        std::uint64_t dueAt = 0;
    };
    void queueLocked(std::vector<std::uint8_t> report, std::uint64_t extraDelayMs = 0);
    bool dueLocked() const;
    void cutShortLocked(std::vector<std::uint8_t>& report) const;
    void queueReplyLocked(std::uint8_t command, std::vector<std::uint8_t> reply);
    void scheduleLeaveLocked(std::uint8_t nextMode);
    void leaveLocked();
    void tickLocked();
    bool takeFaultLocked(HidFault fault, std::uint8_t command);
    void commandLocked(const std::uint8_t* report);
    void largeLocked(const std::uint8_t* report);
    std::uint8_t largeCodeLocked(const std::uint8_t* report) const;
    bool takeCountedFaultLocked(HidFault fault, std::uint8_t code);
    void queueLargeLocked(std::vector<std::uint8_t> report, std::uint8_t code);
    void burnReplyLocked(std::uint8_t code);
    I2cPeer* peerLocked(std::uint8_t address) const;

    SimClock& clock_;
    SimHidConfig config_;
    mutable std::mutex mutex_;
    std::condition_variable cv_;
    std::uint64_t generation_ = 0;
    std::deque<Pending> input_;
    bool inFlight_ = false;
    std::vector<HidInjection> faults_;
    std::map<std::uint8_t, int> seen_;
    std::vector<platform::DeviceEvent> events_;
    bool neverLeave_ = false;
    bool neverReturn_ = false;
    bool leaving_ = false;
    bool returning_ = false;
    std::uint64_t leaveAt_ = 0;
    std::uint64_t returnAt_ = 0;
    std::uint8_t nextMode_ = 0;
    std::array<std::uint8_t, kInfoBytes> info_{};
    std::vector<std::string> commands_;
    bool loading_ = false;
    std::uint32_t loadAddress_ = 0;
    std::uint32_t loadSize_ = 0;
    std::vector<std::uint8_t> loaded_;
    std::size_t dataReports_ = 0;
    std::map<std::uint32_t, std::vector<std::uint8_t>> flash_;
    std::map<std::uint8_t, std::vector<std::uint8_t>> i2c_;
    std::vector<I2cPeer*> peers_;
    SparseMemory memory_;
    bool burning_ = false;
    std::uint32_t burnAddress_ = 0;
    std::size_t burnReports_ = 0;
    std::vector<std::uint8_t> burnPage_;
};

}  // namespace sim
