/*
 * Plays the box's end of the bulk link. A command is answered with a reply vector, an armed fault
 * may alter or swallow it, and the result is queued in in_ as packets with a due time. The box
 * moves between boot loader, application and absence by deadlines on the simulated clock, which
 * transfers and poll() check. The public methods here take mutex_, which is not recursive; those
 * ending in Locked expect it held and must not call the public ones.
 */
#include "sim/sim_box.h"

#include <algorithm>
#include <utility>

#include "base/byte_order.h"
#include "sim/sim_firmware_image.h"

namespace sim {
namespace {

// A reply of full size, zero except for the little-endian status word at its start; callers fill
// in the data behind it.
std::vector<std::uint8_t> statusReply(std::uint32_t status) {
    std::vector<std::uint8_t> r(bulk_reply::kSize, 0);
    WriteU32Le(r.data(), status);
    return r;
}

}  // namespace

SimBox::SimBox(SimClock& clock, SimBoxConfig config)
    : clock_(clock), config_(config), state_(config.state), version_(config.version), installedVersion_(config.version) {}

void SimBox::attachBattery(SimSmartBattery& battery) {
    std::lock_guard lock(mutex_);
    battery_ = &battery;
}

void SimBox::attachI2c(I2cPeer& peer) {
    std::lock_guard lock(mutex_);
    peers_.push_back(&peer);
}

void SimBox::setMemory(std::uint32_t address, const std::vector<std::uint8_t>& bytes) {
    std::lock_guard lock(mutex_);
    boxMemory_.set(address, bytes);
}

// A longer request is cut: asking for 5000 bytes returns 4096. A length of 0 gives an empty
// vector, which replyLocked sends as a zero-length packet. Addresses wrap past 0xFFFFFFFF because
// the sum is 32 bits wide.
std::vector<std::uint8_t> SimBox::memoryReplyLocked(const std::uint8_t* p) const {
    const std::uint32_t address = ReadU32Le(p + bulk_packet::kAddress);
    std::vector<std::uint8_t> bytes(std::min<std::size_t>(ReadU32Le(p + bulk_packet::kLength), kMaxMemoryReply), 0);
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = boxMemory_.at(address + static_cast<std::uint32_t>(i));
    return bytes;
}

// The battery gets the SMBus commands first. Without one they fall through to the peer lookup and
// end in err, since a peer takes plain reads and writes and nothing else.
std::vector<std::uint8_t> SimBox::busReplyLocked(std::uint32_t sub, const std::uint8_t* p) {
    const std::uint32_t target = ReadU32Le(p + bulk_packet::kParam1);
    const std::uint32_t length = std::min<std::uint32_t>(ReadU32Le(p + bulk_packet::kLength), bulk_packet::kMaxWriteData);
    auto ok = statusReply(kReplyOk);
    const auto err = statusReply(kReplyErr);
    const auto place = [&](const SmbusReply& r) {
        std::copy(r.begin(), r.end(), ok.begin() + bulk_reply::kData);
        return ok;
    };
    // The same word is a register number for the battery, where its low byte counts, and a bus
    // address for the peers, which is compared in full.
    const auto command = static_cast<std::uint8_t>(target);
    if (battery_ != nullptr) {
        if (sub == i2c_command::kSmbusRegisterRead) {
            const auto r = battery_->readRegister(command, static_cast<std::uint8_t>(ReadU32Le(p + bulk_packet::kParam2)));
            return r ? place(*r) : err;
        }
        if (sub == i2c_command::kSmbusBlockRead) {
            const auto r = battery_->readBlock(command, length);
            return r ? place(*r) : err;
        }
        if (sub == i2c_command::kSmbusBlockWrite) return battery_->writeBlock(command, p + bulk_packet::kData, length) ? ok : err;
    }
    const auto peer = std::find_if(peers_.begin(), peers_.end(), [&](I2cPeer* d) { return d->address() == target; });
    // No device acknowledges an address nobody has: the transfer fails, as on the real bus.
    if (peer == peers_.end()) return err;
    if (sub == i2c_command::kWrite) return (*peer)->write(p + bulk_packet::kData, length) ? ok : err;
    if (sub == i2c_command::kRead) {
        const std::uint32_t n = std::min<std::uint32_t>(length, bulk_reply::kDataBytes);
        if (!(*peer)->read(ok.data() + bulk_reply::kData, n)) return err;
        WriteU16Le(&ok[bulk_reply::kDataWord], static_cast<std::uint16_t>(length));
        return ok;
    }
    return err;
}

// The first four faults are kept as single states, so arming one again does not add up, and a new
// refusal replaces the one waiting. The others queue in faults_ and are searched in the order they
// were armed.
void SimBox::inject(const Injection& injection) {
    std::lock_guard lock(mutex_);
    switch (injection.fault) {
        case Fault::NeverLeave: neverLeave_ = true; return;
        case Fault::NeverReturn: neverReturn_ = true; return;
        case Fault::BlockSizeZero: blockSizeZero_ = true; return;
        case Fault::RefusedAfterArrival: armedRefusal_ = injection; return;
        default: faults_.push_back(injection); return;
    }
}

std::uint16_t SimBox::productIdLocked() const {
    return state_ == BusState::BootLoader ? box_usb::kBootLoaderProduct : box_usb::kApplicationProduct;
}

void SimBox::leaveLocked(BusState next) {
    // The departure event must be recorded while state_ still holds the old state, because the
    // product id is derived from it.
    events_.push_back({false, box_usb::kVendorId, productIdLocked()});
    state_ = BusState::Absent;
    refusal_.refusals = 0;
    handleLost_ = true;
    in_.clear();
    download_ = {};
    leaving_ = false;
    next_ = next;
    // Reading the flag also clears it, so one armed NeverReturn suppresses one return; returnAt_
    // is then ignored.
    returning_ = !std::exchange(neverReturn_, false);
    returnAt_ = clock_.now() + config_.returnDelayMs;
}

void SimBox::scheduleLeaveLocked(BusState next) {
    // An armed NeverLeave is used up here. The command has been accepted and its ok still goes
    // out, but no departure is scheduled.
    if (std::exchange(neverLeave_, false)) return;
    leaving_ = true;
    next_ = next;
    leaveAt_ = clock_.now() + config_.leaveDelayMs;
}

// The leave comes first because it sets the deadline that the second check reads. With the default
// returnDelayMs of 100 the box comes back 100 ms after the leave was noticed; with 0 both can
// happen in one call.
void SimBox::poll() {
    std::lock_guard lock(mutex_);
    if (leaving_ && clock_.now() >= leaveAt_) leaveLocked(next_);
    if (returning_ && clock_.now() >= returnAt_) {
        returning_ = false;
        state_ = arrivalStateLocked(next_);
        arriveLocked();
    }
}

// Expects state_ to be set already, as the version and the event's product id depend on it. An
// installed version becomes the running one on arrival as application, not in the boot loader. The
// armed refusal moves to refusal_ and is cleared, so it serves a single arrival.
void SimBox::arriveLocked() {
    if (state_ == BusState::Application) version_ = installedVersion_;
    refusal_ = armedRefusal_;
    armedRefusal_.refusals = 0;
    events_.push_back({true, box_usb::kVendorId, productIdLocked()});
}

BusState SimBox::arrivalStateLocked(BusState wanted) const {
    return imageCut_ ? BusState::BootLoader : wanted;
}

bool SimBox::refuseLocked(bool claim) {
    // Busy refusals are spent by claims and other codes by opens. With kAccess and 2 refusals, two
    // opens fail and the third passes, while claims in between are neither refused nor counted.
    if (refusal_.refusals <= 0 || (refusal_.code == usb_result::kBusy) != claim) return false;
    --refusal_.refusals;
    return true;
}

void SimBox::unplug() {
    std::lock_guard lock(mutex_);
    if (state_ != BusState::Absent) leaveLocked(state_);
    // leaveLocked has just scheduled a return, which a pulled cable must not have. For a box
    // already absent this cancels the return still pending.
    returning_ = false;
}

void SimBox::setClaimedElsewhere(bool claimed) {
    std::lock_guard lock(mutex_);
    claimedElsewhere_ = claimed;
}

void SimBox::plugIn(BusState state) {
    std::lock_guard lock(mutex_);
    if (state_ != BusState::Absent || state == BusState::Absent) return;
    returning_ = false;
    state_ = arrivalStateLocked(state);
    arriveLocked();
}

// Counts a transfer and lets it cost 1 ms of simulated time. A departure that falls due is applied
// here, but a return is left to poll().
void SimBox::tickLocked() {
    ++transfers_;
    clock_.advance(1);
    if (leaving_ && clock_.now() >= leaveAt_) leaveLocked(next_);
}

std::vector<platform::DeviceEvent> SimBox::takeEvents() {
    std::lock_guard lock(mutex_);
    // Hands over the events and leaves the list empty, so an event is reported once.
    return std::exchange(events_, {});
}

std::vector<TraceEntry> SimBox::trace() const {
    std::lock_guard lock(mutex_);
    return trace_;
}

std::vector<std::string> SimBox::traceTexts() const {
    std::lock_guard lock(mutex_);
    std::vector<std::string> texts;
    for (const auto& e : trace_) texts.push_back(e.text);
    return texts;
}

void SimBox::clearTrace() {
    std::lock_guard lock(mutex_);
    trace_.clear();
}

BusState SimBox::state() const {
    std::lock_guard lock(mutex_);
    return state_;
}

std::vector<std::uint8_t> SimBox::downloaded() const {
    std::lock_guard lock(mutex_);
    return lastDownload_;
}

std::size_t SimBox::transfers() const {
    std::lock_guard lock(mutex_);
    return transfers_;
}

void SimBox::traceLocked(std::string text, const std::uint8_t* data, std::size_t length) {
    // Dropped in halves, so that a long run keeps between one and two limits of entries.
    const std::size_t limit = config_.traceLimit;
    if (limit != 0 && trace_.size() >= 2 * limit) {
        // With a limit of 100, the entry that finds 200 stored drops the oldest 100 and becomes
        // number 101.
        trace_.erase(trace_.begin(), trace_.begin() + static_cast<std::ptrdiff_t>(limit));
    }
    trace_.push_back({std::move(text), std::vector<std::uint8_t>(data, data + length)});
}

bool SimBox::takeFaultLocked(Fault fault) {
    const auto it = std::find_if(faults_.begin(), faults_.end(), [&](const Injection& i) { return i.fault == fault; });
    if (it == faults_.end()) return false;
    faults_.erase(it);
    return true;
}

// The result points into faults_ and is valid until that vector changes. Block faults compare the
// block number and ignore tag and sub-command; command faults do the opposite. The two skipped
// kinds do not alter a reply.
const Injection* SimBox::matchLocked(std::uint32_t tag, std::uint32_t sub, bool blockAck, int occurrence) {
    for (const auto& i : faults_) {
        if (i.fault == Fault::ClaimRefused || i.fault == Fault::UnplugInDownload) continue;
        if (blockAck ? (i.blockAck && i.occurrence == occurrence) : (!i.blockAck && i.tag == tag && i.subCommand == sub)) {
            return &i;
        }
    }
    return nullptr;
}

void SimBox::replyLocked(std::vector<std::uint8_t> reply, const Injection* fault, std::uint64_t extraDelayMs) {
    bool late = false;
    int copies = 1;
    if (fault != nullptr) {
        // Copied first, because the erase moves later elements into the place the pointer refers
        // to. The fault is used up even when it swallows the reply.
        const Injection f = *fault;
        faults_.erase(faults_.begin() + (fault - faults_.data()));
        switch (f.fault) {
            case Fault::Timeout: return;
            case Fault::Err: reply = statusReply(kReplyErr); break;
            case Fault::WrongLength: reply.resize(f.length, 0); break;
            case Fault::LateReply: late = true; break;
            case Fault::DuplicateReply: copies = 2; break;
            case Fault::StatusWord: WriteU32Le(reply.data(), f.status); break;
            default: break;
        }
    }
    const std::uint64_t due = clock_.now() + config_.replyDelayMs + extraDelayMs;
    for (int copy = 0; copy < copies; ++copy) {
        // A reply of 100 bytes becomes packets of 64 and 36, and the short one ends the transfer.
        // One of 192 becomes three full packets, with a zero-length one after them if configured.
        // An empty reply needs the zero-length packet in either case, or nothing would be sent.
        for (std::size_t at = 0; at < reply.size(); at += kPacketBytes) {
            const std::size_t n = std::min<std::size_t>(kPacketBytes, reply.size() - at);
            in_.push_back({{reply.begin() + static_cast<std::ptrdiff_t>(at), reply.begin() + static_cast<std::ptrdiff_t>(at + n)}, due, late});
        }
        if (reply.empty() || (reply.size() % kPacketBytes == 0 && config_.zeroLengthPackets)) {
            in_.push_back({{}, due, late});
        }
    }
}

std::vector<std::uint8_t> SimBox::answerLocked(std::uint32_t tag, std::uint32_t sub, const std::uint8_t* p) {
    const bool application = state_ == BusState::Application;
    auto ok = statusReply(kReplyOk);
    if (tag == kTagSys) {
        switch (sub) {
            // The departure is scheduled rather than done at once, since leaving empties in_ and
            // would take this ok with it.
            case sys_command::kEnterIap: scheduleLeaveLocked(BusState::BootLoader); return ok;
            case sys_command::kReset: scheduleLeaveLocked(BusState::Application); return ok;
            case sys_command::kInfo:
                ok[box_info::kReplyOffset + box_info::kMode] =
                    application ? box_mode::kApplication : box_mode::kBootLoader;
                ok[box_info::kReplyOffset + box_info::kVersion] = version_;
                WriteU16Le(&ok[box_info::kReplyOffset + box_info::kDeviceId],
                           application || config_.bootLoaderDeviceId == 0 ? config_.deviceId
                                                                          : config_.bootLoaderDeviceId);
                WriteU16Le(&ok[box_info::kReplyOffset + box_info::kBlockSize],
                           std::exchange(blockSizeZero_, false) ? 0 : config_.blockSize);
                return ok;
            case sys_command::kCommand5: return ok;
            case sys_command::kReadMemory:
                if (!application) return statusReply(kReplyErr);
                return memoryReplyLocked(p);
            case sys_command::kDownload:
                if (application || config_.blockSize == 0) return statusReply(kReplyErr);
                download_ = {};
                download_.active = true;
                // Set as soon as the download is accepted, so a reset or replug before its end
                // brings the box back in the boot loader.
                imageCut_ = true;
                download_.length = ReadU32Le(p + bulk_packet::kLength);
                return ok;
            case sys_command::kState: {
                if (!application) return statusReply(kReplyErr);
                const auto r = instrument_.stateRecord();
                return {r.begin(), r.end()};
            }
            case sys_command::kTelemetry: {
                if (!application) return statusReply(kReplyErr);
                const auto r = instrument_.telemetryRecord(clock_.now());
                return {r.begin(), r.end()};
            }
            default: return statusReply(kReplyErr);
        }
    }
    if (tag != kTagI2c && tag != kTagSwd) return statusReply(kReplyErr);
    if (tag == kTagI2c) return busReplyLocked(sub, p);
    const std::uint32_t target = ReadU32Le(p + bulk_packet::kParam1);
    const std::uint32_t length = ReadU32Le(p + bulk_packet::kLength);
    if (sub == swd_command::kWrite) {
        // A write replaces the target's whole content, so a shorter one leaves no tail of the
        // last. Reading a target never written yields zeros.
        memory_[target].assign(p + bulk_packet::kData, p + bulk_packet::kData + std::min<std::uint32_t>(length, bulk_packet::kMaxWriteData));
    } else if (sub == swd_command::kRead) {
        const auto& stored = memory_[target];
        std::copy_n(stored.begin(), std::min<std::size_t>(stored.size(), bulk_reply::kDataBytes), ok.begin() + bulk_reply::kData);
        WriteU16Le(&ok[bulk_reply::kDataWord], static_cast<std::uint16_t>(length));
    } else if (sub != swd_command::kCommand0 && sub != swd_command::kCommand5) {
        return statusReply(kReplyErr);
    }
    return ok;
}

void SimBox::dataPacketLocked(const std::uint8_t* packet) {
    Download& d = download_;
    d.bytes.insert(d.bytes.end(), packet, packet + bulk_packet::kSize);
    d.received += bulk_packet::kSize;
    ++d.packets;
    // With 1024-byte blocks and a length of 2500, acknowledgements fall due at 1024, 2048 and 2500
    // bytes; packets in between get no reply.
    const std::uint32_t blockEnd = std::min(d.length, (d.block + 1) * config_.blockSize);
    if (d.received < blockEnd) return;
    const int block = static_cast<int>(d.block++);
    const Injection* fault = matchLocked(0, 0, true, block);
    const bool refused = fault != nullptr && fault->fault == Fault::Err;
    if (d.received >= d.length) downloadEndedLocked(refused);
    // A block the box refuses ends the download; the next packet is a command again.
    if (refused) d.active = false;
    // Passed as ok even for a refused block: replyLocked turns it into err from the same fault,
    // and removes that fault.
    replyLocked(statusReply(kReplyOk), fault, config_.blockWriteMs);
}

void SimBox::downloadEndedLocked(bool lastBlockRefused) {
    lastDownload_ = download_.bytes;
    // Whole packets were collected, so this cuts the padding behind the announced length.
    lastDownload_.resize(download_.length);
    download_.active = false;
    imageCut_ = false;
    const auto firmware = ReadSimFirmwareImage(lastDownload_);
    // The new version is noted as installed but not yet running; arriveLocked takes it over at the
    // next application start.
    if (!lastBlockRefused && firmware && firmware->deviceId == config_.deviceId) installedVersion_ = firmware->version;
}

}  // namespace sim
