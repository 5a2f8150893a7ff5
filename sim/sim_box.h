#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "link/bulk_transport.h"
#include "platform/device_events.h"
#include "sim/i2c_peer.h"
#include "sim/sim_clock.h"
#include "sim/sim_instrument.h"
#include "sim/sim_smart_battery.h"
#include "sim/sparse_memory.h"

namespace sim {

enum class BusState { Absent, BootLoader, Application };

struct SimBoxConfig {
    BusState state = BusState::Application;
    std::uint8_t version = 16;
    std::uint16_t deviceId = 0x341F;
    // The device id the boot loader reports; 0: the application's.
    std::uint16_t bootLoaderDeviceId = 0;
    std::uint16_t blockSize = 1024;
    std::uint64_t leaveDelayMs = 10;  // after the reply to enter-boot-loader or reset
    std::uint64_t returnDelayMs = 100;
    bool describedDevice = false;  // also list the device whose description the link builds
    // Entries the packet trace keeps at least, oldest dropped first; 0 keeps every entry.
    std::size_t traceLimit = 0;
    // End a reply of whole packets with a zero-length packet (USB does not require one).
    bool zeroLengthPackets = false;
    // A slow box: each OUT packet is taken only after packetDelayMs, each reply and block
    // acknowledgement comes replyDelayMs after what it answers.
    std::uint64_t packetDelayMs = 0;
    std::uint64_t replyDelayMs = 0;
    // How long the boot loader takes to write a download block before it acknowledges it.
    std::uint64_t blockWriteMs = 0;
    // How long after its read gave up a late reply comes.
    std::uint64_t lateReplyMs = 50;
    // The clock follows the wall clock and whoever carries the transfers waits out the delays
    // (the emulated kernel); otherwise the delays move the simulated clock on.
    bool wallClock = false;
};

// Faults, each armed once for the next packet that matches.
enum class Fault {
    TransferError,  // the OUT transfer fails with an I/O error
    Timeout,        // no reply comes
    Err,            // the reply says "err"
    WrongLength,    // the reply has Injection::length bytes
    LateReply,      // the reply comes SimBoxConfig::lateReplyMs after its read gave up
    DuplicateReply, // the reply comes twice
    ClaimRefused,   // claiming interface 0 fails (no match needed)
    NeverLeave,     // the next enter-boot-loader or reset leaves the box on the bus
    NeverReturn,    // the box leaves the next time and stays away until plugIn
    UnplugInDownload,  // the box leaves at data packet Injection::occurrence (from 0)
    BlockSizeZero,  // the next BOX_INFO reports a block size of 0
    StatusWord,     // the reply's status word is Injection::status
    // After the box's next arrival, the first Injection::refusals opens or claims fail with
    // Injection::code, as a real box just enumerated does: kAccess and kNotFound fail the
    // open (node not yet given to the user, device not yet listed), kBusy the claim.
    RefusedAfterArrival,
};

// Which packet a fault waits for: a command by tag and sub-command, or the acknowledgement
// of download block `occurrence`.
struct Injection {
    Fault fault = Fault::Err;
    std::uint32_t tag = 0;
    std::uint32_t subCommand = 0;
    bool blockAck = false;
    int occurrence = 0;
    std::size_t length = 0;
    std::uint32_t status = 0;
    int refusals = 1;
    int code = 0;
};

// One transfer as the box saw it: "OUT sys 4", "OUT data", "IN ok 64", "IN err 64",
// "IN 192", "IN timeout", "OUT error".
struct TraceEntry {
    std::string text;
    std::vector<std::uint8_t> bytes;
};

// How far an IN transfer got with the packets the box has sent so far.
enum class InStep { Ended, Waiting, Overflow, NoDevice, Pipe };

// The simulated adapter box on the bulk link, with the 6240 behind it, a smart battery on its
// SMBus ("i2c" 1, 5, 6) and devices on its I2C bus ("i2c" 7, 8) when attached; an I2C target
// that is not attached fails its transfer ("err"); "swd" targets echo what was last written
// to them. "sys" 1 answers with the raw bytes of its
// memory, no status word, up to 4096 bytes. It keeps the wire's
// rules: a reply goes out as 64-byte packets (full speed), a zero-length packet only when
// configured; an IN transfer ends when its buffer is full or a short packet arrives, so a
// read longer than the reply waits for its time-out, and a longer reply leaves the rest for
// the next read; the box's IN buffer outlives a closed handle and empties only when the box
// leaves the bus; a read that times out loses the packets it had taken. On the thread of an
// operation asked to stop, a transfer is never started, as libusb's transport does: it ends
// at once as a time-out, the box sees nothing and its IN buffer keeps what it held. A whole
// download that is an image for its device id (sim_firmware_image.h) gives the application
// the image's version from its next start on; any other download leaves the version as it was.
class SimBox final : public BulkTransport {
public:
    static constexpr int kPacketBytes = 64;

    static constexpr std::uint16_t kDescribedVendor = 0x0E8D;
    static constexpr std::uint16_t kDescribedProduct = 0x201C;

    SimBox(SimClock& clock, SimBoxConfig config = {});

    static constexpr std::size_t kMaxMemoryReply = 4096;

    SimInstrument& instrument() { return instrument_; }
    // Both outlive the box.
    void attachBattery(SimSmartBattery& battery);
    void attachI2c(I2cPeer& peer);
    // What "sys" 1 reads at address; bytes never set read 0.
    void setMemory(std::uint32_t address, const std::vector<std::uint8_t>& bytes);
    void inject(const Injection& injection);
    // Applies due transitions; the device-change handling calls this between its checks.
    void poll();
    // The cable pulled (the box stays away until plugIn) and put back; a box whose image was
    // cut comes back in its boot loader whatever `state` says.
    void unplug();
    void plugIn(BusState state = BusState::Application);
    // Another program (a second instance) has claimed the box's interface: every claim fails
    // with kBusy, as usbfs refuses it, until that program lets go.
    void setClaimedElsewhere(bool claimed);
    std::vector<platform::DeviceEvent> takeEvents();
    std::vector<TraceEntry> trace() const;
    std::vector<std::string> traceTexts() const;
    void clearTrace();
    BusState state() const;
    // Bytes of the last complete download.
    std::vector<std::uint8_t> downloaded() const;
    std::size_t transfers() const;
    // Bytes the box has sent that no read has taken.
    std::size_t pendingInBytes() const;

    // For a carrier that waits on the wall clock (the emulated kernel): moves the packets due
    // now into a transfer that holds `taken` of `length` bytes.
    InStep continueIn(std::uint8_t endpoint, std::uint8_t* data, int length, int& taken);
    // The host gave up a read: a late reply is on its way from now.
    void inAbandoned();
    std::uint64_t packetDelayMs() const { return config_.packetDelayMs; }

    bool init() override;
    int getDeviceList() override;
    std::optional<UsbDeviceDescriptor> deviceDescriptor(std::size_t index) override;
    UsbSpeed deviceSpeed(std::size_t index) override;
    std::optional<UsbDeviceStrings> deviceStrings(std::size_t index) override;
    bool readConfigDescriptor(std::size_t index, std::uint8_t configIndex) override;
    void freeDeviceList() override;
    int open(std::uint16_t vendorId, std::uint16_t productId) override;
    int claimInterface(int interfaceNumber) override;
    void close() override;
    int bulkOut(std::uint8_t endpoint, const std::uint8_t* data, int length, unsigned timeoutMs) override;
    int bulkIn(std::uint8_t endpoint, std::uint8_t* data, int length, unsigned timeoutMs) override;

private:
    struct Download {
        bool active = false;
        std::uint32_t length = 0;
        std::uint32_t received = 0;
        std::uint32_t packets = 0;
        std::uint32_t block = 0;
        std::vector<std::uint8_t> bytes;
    };
    struct InPacket {
        std::vector<std::uint8_t> bytes;
        std::uint64_t dueMs = 0;
        bool late = false;  // due only once a read has given up on it
    };
    struct Listed {
        UsbDeviceDescriptor descriptor;
        bool box = false;
    };

    std::uint16_t productIdLocked() const;
    void tickLocked();
    void leaveLocked(BusState next);
    void scheduleLeaveLocked(BusState next);
    bool takeFaultLocked(Fault fault);
    void arriveLocked();
    BusState arrivalStateLocked(BusState wanted) const;
    bool refuseLocked(bool claim);
    const Injection* matchLocked(std::uint32_t tag, std::uint32_t sub, bool blockAck, int occurrence);
    void replyLocked(std::vector<std::uint8_t> reply, const Injection* fault, std::uint64_t extraDelayMs = 0);
    std::vector<std::uint8_t> answerLocked(std::uint32_t tag, std::uint32_t sub, const std::uint8_t* packet);
    std::vector<std::uint8_t> memoryReplyLocked(const std::uint8_t* packet) const;
    // err when no attached device takes the command.
    std::vector<std::uint8_t> busReplyLocked(std::uint32_t sub, const std::uint8_t* packet);
    void dataPacketLocked(const std::uint8_t* packet);
    void downloadEndedLocked(bool lastBlockRefused);
    void traceLocked(std::string text, const std::uint8_t* data, std::size_t length);
    InStep takeDueLocked(std::uint8_t* data, int length, int& taken);
    void armLateLocked();
    void traceInLocked(const std::uint8_t* data, int taken);

    SimClock& clock_;
    SimBoxConfig config_;
    SimInstrument instrument_;
    mutable std::mutex mutex_;
    BusState state_;
    bool claimedElsewhere_ = false;
    bool neverLeave_ = false;
    bool neverReturn_ = false;
    bool blockSizeZero_ = false;
    Injection armedRefusal_{.fault = Fault::RefusedAfterArrival, .refusals = 0};  // for the next arrival
    Injection refusal_{.fault = Fault::RefusedAfterArrival, .refusals = 0};       // since the last arrival
    std::uint64_t leaveAt_ = 0;
    std::uint64_t returnAt_ = 0;
    bool leaving_ = false;
    bool returning_ = false;
    BusState next_ = BusState::Application;
    bool open_ = false;
    bool handleLost_ = false;
    std::deque<InPacket> in_;
    Download download_;
    // A download began and has not ended: the application is cut, so the box restarts, after
    // a reset or a replug, in its boot loader.
    bool imageCut_ = false;
    std::vector<std::uint8_t> lastDownload_;
    std::uint8_t version_;           // of the running application
    std::uint8_t installedVersion_;  // of the application in flash
    std::vector<Injection> faults_;
    std::vector<platform::DeviceEvent> events_;
    std::vector<TraceEntry> trace_;
    std::vector<Listed> listed_;
    std::map<std::uint32_t, std::vector<std::uint8_t>> memory_;  // swd targets
    SparseMemory boxMemory_;
    SimSmartBattery* battery_ = nullptr;
    std::vector<I2cPeer*> peers_;
    std::size_t transfers_ = 0;
};

}  // namespace sim
