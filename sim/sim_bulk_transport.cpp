/*
 * Plays the simulated box as a USB device: a caller lists devices, opens and claims one, sends
 * fixed-size packets with bulkOut and collects answers with bulkIn. bulkOut works out the answer
 * at once and passes it to replyLocked, while the reading side takes packets from in_ when the
 * simulated clock reaches their due time. bulkIn moves that clock itself; continueIn and
 * inAbandoned split the same wait into steps for a caller that does its own waiting. The methods
 * suffixed Locked expect mutex_ to be held already.
 */
#include <algorithm>
#include <cstring>

#include "base/byte_order.h"
#include "platform/operation_context.h"
#include "sim/sim_box.h"

// The BulkTransport face of the simulated box.
namespace sim {

bool SimBox::init() { return true; }

// Takes a snapshot that the index-based calls below read, so an index holds until the next
// getDeviceList or freeDeviceList. The box comes first when present; without it the described
// device moves to index 0.
int SimBox::getDeviceList() {
    std::lock_guard lock(mutex_);
    listed_.clear();
    if (state_ != BusState::Absent) listed_.push_back({{box_usb::kVendorId, productIdLocked(), 1, 2, 1}, true});
    if (config_.describedDevice) listed_.push_back({{kDescribedVendor, kDescribedProduct, 1, 2, 1}, false});
    return static_cast<int>(listed_.size());
}

std::optional<UsbDeviceDescriptor> SimBox::deviceDescriptor(std::size_t index) {
    std::lock_guard lock(mutex_);
    if (index >= listed_.size()) return std::nullopt;
    return listed_[index].descriptor;
}

UsbSpeed SimBox::deviceSpeed(std::size_t index) {
    std::lock_guard lock(mutex_);
    // An index outside the list reports Full, the same as the box.
    return index < listed_.size() && !listed_[index].box ? UsbSpeed::High : UsbSpeed::Full;
}

std::optional<UsbDeviceStrings> SimBox::deviceStrings(std::size_t index) {
    std::lock_guard lock(mutex_);
    if (index >= listed_.size()) return std::nullopt;
    if (listed_[index].box) return UsbDeviceStrings{"Kestrin", "Adapter box"};
    return UsbDeviceStrings{"Sim Maker", "Sim Handset"};
}

bool SimBox::readConfigDescriptor(std::size_t index, std::uint8_t) {
    std::lock_guard lock(mutex_);
    return index < listed_.size();
}

void SimBox::freeDeviceList() {
    std::lock_guard lock(mutex_);
    listed_.clear();
}

int SimBox::open(std::uint16_t vendorId, std::uint16_t productId) {
    std::lock_guard lock(mutex_);
    // Checks the live state and not the snapshot, so a product id read from an older list fails
    // here if productIdLocked() has changed since.
    if (state_ == BusState::Absent || vendorId != box_usb::kVendorId || productId != productIdLocked()) {
        return usb_result::kNotFound;
    }
    if (refuseLocked(false)) return refusal_.code;
    open_ = true;
    // A lost handle stays lost until a new open succeeds; close() does not clear the flag.
    handleLost_ = false;
    return 0;
}

int SimBox::claimInterface(int interfaceNumber) {
    std::lock_guard lock(mutex_);
    if (!open_) return usb_result::kNoDevice;
    if (interfaceNumber != 0) return usb_result::kNotFound;
    // The injected fault is asked last, so it is not consulted when another reason already refuses
    // the claim.
    if (claimedElsewhere_ || refuseLocked(true) || takeFaultLocked(Fault::ClaimRefused)) return usb_result::kBusy;
    return 0;
}

void SimBox::close() {
    std::lock_guard lock(mutex_);
    open_ = false;
}

int SimBox::bulkOut(std::uint8_t endpoint, const std::uint8_t* data, int length, unsigned timeoutMs) {
    std::lock_guard lock(mutex_);
    // A stop request ends the call before the tick, with no time passed and nothing traced. A
    // closed handle skips this and still gets kNoDevice.
    if (open_ && platform::StopRequested()) return usb_result::kTimeout;
    tickLocked();
    if (!open_ || handleLost_) {
        // The length has not been checked yet, and a negative one would turn into a huge size.
        traceLocked("OUT no device", data, static_cast<std::size_t>(std::max(length, 0)));
        return usb_result::kNoDevice;
    }
    // Past this line data holds exactly one packet, which the fixed-offset reads and the traces
    // below rely on.
    if (endpoint != 0x01 || length != static_cast<int>(bulk_packet::kSize)) return usb_result::kPipe;
    if (config_.packetDelayMs > 0 && !config_.wallClock) {
        // The box NAKs the packet until it is ready for it.
        if (timeoutMs != 0 && config_.packetDelayMs > timeoutMs) {
            clock_.advance(timeoutMs);
            traceLocked("OUT timeout", data, bulk_packet::kSize);
            return usb_result::kTimeout;
        }
        clock_.advance(config_.packetDelayMs);
    }
    // During a download the packet is raw data, so it must not reach the tag parsing below. The
    // unplug is looked for first, and the packet it strikes is never passed to dataPacketLocked.
    if (download_.active) {
        const auto unplug = std::find_if(faults_.begin(), faults_.end(), [&](const Injection& i) {
            return i.fault == Fault::UnplugInDownload && i.occurrence == static_cast<int>(download_.packets);
        });
        if (unplug != faults_.end()) {
            faults_.erase(unplug);
            traceLocked("OUT no device", data, bulk_packet::kSize);
            neverReturn_ = true;
            leaveLocked(BusState::BootLoader);
            return usb_result::kNoDevice;
        }
        traceLocked("OUT data", data, bulk_packet::kSize);
        dataPacketLocked(data);
        return length;
    }
    const std::uint32_t tag = ReadU32Le(data + bulk_packet::kTag);
    const std::uint32_t sub = ReadU32Le(data + bulk_packet::kSubCommand);
    const char* name = tag == kTagSys ? "sys" : tag == kTagI2c ? "i2c" : tag == kTagSwd ? "swd" : "???";
    const Injection* fault = matchLocked(tag, sub, false, 0);
    if (fault != nullptr && fault->fault == Fault::TransferError) {
        // fault points into faults_, so the subtraction yields its index. The erase invalidates
        // the pointer, hence the immediate return.
        faults_.erase(faults_.begin() + (fault - faults_.data()));
        traceLocked("OUT error", data, bulk_packet::kSize);
        return usb_result::kIo;
    }
    traceLocked(std::string("OUT ") + name + " " + std::to_string(sub), data, bulk_packet::kSize);
    // fault may be null here. Otherwise it still points into faults_, and a change to that vector
    // before replyLocked uses it would leave it dangling.
    replyLocked(answerLocked(tag, sub, data), fault);
    return length;
}

int SimBox::bulkIn(std::uint8_t endpoint, std::uint8_t* data, int length, unsigned timeoutMs) {
    std::lock_guard lock(mutex_);
    if (open_ && platform::StopRequested()) return usb_result::kTimeout;
    tickLocked();
    if (!open_ || handleLost_) {
        traceLocked("IN no device", nullptr, 0);
        return usb_result::kNoDevice;
    }
    if (endpoint != 0x81) return usb_result::kPipe;
    // A time-out of 0 waits for ever: a day of simulated time is as long.
    const std::uint64_t deadline = clock_.now() + (timeoutMs != 0 ? timeoutMs : 24ull * 3600 * 1000);
    int taken = 0;
    for (;;) {
        const InStep step = takeDueLocked(data, length, taken);
        if (step == InStep::Ended) return taken;
        if (step == InStep::Overflow) return usb_result::kOverflow;
        // Waiting: the next packet, if one comes before the deadline.
        if (in_.empty() || in_.front().late || in_.front().dueMs > deadline) break;
        clock_.advance(in_.front().dueMs - clock_.now());
    }
    // A failed read uses up its whole time-out. Bytes copied by earlier full packets are not
    // reported to the caller.
    if (deadline > clock_.now()) clock_.advance(deadline - clock_.now());
    traceLocked("IN timeout", nullptr, 0);
    armLateLocked();
    return usb_result::kTimeout;
}

// Takes what is due now without ticking or moving the clock. The caller keeps taken between calls,
// so a transfer can grow over several of them.
InStep SimBox::continueIn(std::uint8_t endpoint, std::uint8_t* data, int length, int& taken) {
    std::lock_guard lock(mutex_);
    if (!open_ || handleLost_) return InStep::NoDevice;
    if (endpoint != 0x81) return InStep::Pipe;
    return takeDueLocked(data, length, taken);
}

// Closes a wait begun with continueIn in the way bulkIn ends its own time-out, so late replies are
// armed on both paths.
void SimBox::inAbandoned() {
    std::lock_guard lock(mutex_);
    traceLocked("IN timeout", nullptr, 0);
    armLateLocked();
}

std::size_t SimBox::pendingInBytes() const {
    std::lock_guard lock(mutex_);
    std::size_t bytes = 0;
    for (const InPacket& p : in_) bytes += p.bytes.size();
    return bytes;
}

InStep SimBox::takeDueLocked(std::uint8_t* data, int length, int& taken) {
    while (!in_.empty() && !in_.front().late && in_.front().dueMs <= clock_.now()) {
        const std::vector<std::uint8_t> packet = std::move(in_.front().bytes);
        in_.pop_front();
        const int n = static_cast<int>(packet.size());
        // The packet has already left the queue, so an overflow loses it.
        if (n > length - taken) {
            // Babble: a packet larger than the room left ends the transfer in error.
            traceLocked("IN overflow", packet.data(), packet.size());
            return InStep::Overflow;
        }
        std::copy(packet.begin(), packet.end(), data + taken);
        taken += n;
        // A short packet, even an empty one, ends the transfer, as does filling the buffer
        // exactly. A full packet with room left keeps it open.
        if (n < kPacketBytes || taken == length) {
            traceInLocked(data, taken);
            return InStep::Ended;
        }
    }
    return InStep::Waiting;
}

// Late packets get a due time only once a read has timed out, so that read cannot receive them.
// Packets armed before keep their time.
void SimBox::armLateLocked() {
    for (InPacket& p : in_) {
        if (!p.late) continue;
        p.late = false;
        p.dueMs = clock_.now() + config_.lateReplyMs;
    }
}

void SimBox::traceInLocked(const std::uint8_t* data, int taken) {
    std::string text = "IN ";
    if (taken >= 4 && ReadU32Le(data) == kReplyOk) text += "ok ";
    else if (taken >= 4 && ReadU32Le(data) == kReplyErr) text += "err ";
    text += std::to_string(taken);
    traceLocked(text, data, static_cast<std::size_t>(taken));
}

}  // namespace sim
