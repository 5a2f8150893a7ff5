/*
 * Simulates a HID box that takes reports through write() and queues its replies in input_, each
 * with a due time on the simulated clock, for read() to deliver. The configured report length
 * picks the protocol: large reports go to largeLocked, the others to commandLocked or, during a
 * download, straight into loaded_. A mode change is a scheduled departure and return that
 * tickLocked carries out, and leaving raises generation_, which ends connections opened before.
 * One mutex guards the state, and cv_ links the reader with waitDelivered().
 */
#include "sim/sim_hid_box.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <utility>

#include "base/byte_order.h"

namespace sim {
namespace {

// A read with nothing to deliver gives up after this much real time, so readers stay responsive.
constexpr int kReadSliceMs = 5;
// Real time, so that waitDelivered() cannot hang on a reader that has stopped reading.
constexpr auto kDeliverBound = std::chrono::milliseconds(500);
constexpr std::uint32_t kChunkBytes = 32;

std::string hex(std::uint32_t v) {
    char text[16];
    std::snprintf(text, sizeof text, "0x%X", v);
    return text;
}

// Reply bytes 0..2 that decode to the box type: the direct form for 0x401..0x450, else the
// version-word form with the high byte of the word fixed at 0x30.
void encodeBoxType(std::uint32_t type, std::uint8_t* reply) {
    // Type 0x412 takes the direct form and becomes 00 04 12.
    if (type >= 1025 && type <= 1104) {
        reply[0] = 0;
        reply[1] = static_cast<std::uint8_t>(type >> 8);
        reply[2] = static_cast<std::uint8_t>(type);
        return;
    }
    // Type 7 becomes 0x3037, sent as 30 30 37.
    const std::uint16_t v = static_cast<std::uint16_t>(type + 0x3030);
    reply[0] = static_cast<std::uint8_t>(v >> 8);
    reply[1] = 0x30;
    reply[2] = static_cast<std::uint8_t>(v);
}

}  // namespace

SimHidBox::SimHidBox(SimClock& clock, SimHidConfig config) : clock_(clock), config_(config) {
    // Gives 3, 10, 17 and so on modulo 256. Neighbouring bytes differ, so a piece copied to the
    // wrong offset shows.
    for (std::size_t i = 0; i < info_.size(); ++i) info_[i] = static_cast<std::uint8_t>(i * 7 + 3);
}

SimHidBox::~SimHidBox() = default;

void SimHidBox::inject(const HidInjection& injection) {
    std::lock_guard lock(mutex_);
    // These two are lasting switches and are not tied to a command; the other faults are queued
    // and used up once.
    if (injection.fault == HidFault::NeverLeave) neverLeave_ = true;
    else if (injection.fault == HidFault::NeverReturn) neverReturn_ = true;
    else {
        HidInjection armed = injection;
        // The caller counts from now, the matching counts from the start. If a command was seen 3
        // times, occurrence 0 is stored as 3 and strikes the next one.
        armed.occurrence += seen_[injection.command];
        faults_.push_back(armed);
    }
}

void SimHidBox::attachI2c(I2cPeer& peer) {
    std::lock_guard lock(mutex_);
    // Only the pointer is kept, so the peer must live as long as the box can receive I2C commands.
    // If two peers share an address, the one attached first answers.
    peers_.push_back(&peer);
}

void SimHidBox::setMemory(std::uint32_t address, const std::vector<std::uint8_t>& bytes) {
    std::lock_guard lock(mutex_);
    memory_.set(address, bytes);
}

I2cPeer* SimHidBox::peerLocked(std::uint8_t address) const {
    const auto it = std::find_if(peers_.begin(), peers_.end(), [&](I2cPeer* p) { return p->address() == address; });
    return it == peers_.end() ? nullptr : *it;
}

// Must run before seen_ is raised for the current report, because until then seen_[command] is
// that report's own zero-based number. A match is removed, so it strikes once.
bool SimHidBox::takeFaultLocked(HidFault fault, std::uint8_t command) {
    const int occurrence = seen_[command];
    const auto it = std::find_if(faults_.begin(), faults_.end(), [&](const HidInjection& i) {
        return i.fault == fault && i.command == command && i.occurrence == occurrence;
    });
    if (it == faults_.end()) return false;
    faults_.erase(it);
    return true;
}

void SimHidBox::scheduleLeaveLocked(std::uint8_t nextMode) {
    if (neverLeave_) return;
    leaving_ = true;
    // The new mode is applied only on return; until then mode() gives the old one. With
    // neverLeave_ set, the request has no effect and the mode never changes.
    nextMode_ = nextMode;
    leaveAt_ = clock_.now() + config_.leaveDelayMs;
}

void SimHidBox::leaveLocked() {
    config_.present = false;
    // Readers and writers that hold the old number get kGone from here on, even after the box is
    // back. Replies not yet read are dropped with the connection.
    ++generation_;
    input_.clear();
    loading_ = false;
    events_.push_back({false, config_.vendorId, config_.productId, true});
    cv_.notify_all();
}

void SimHidBox::queueLocked(std::vector<std::uint8_t> report, std::uint64_t extraDelayMs) {
    input_.push_back({std::move(report), clock_.now() + config_.reportDelayMs + extraDelayMs});
    cv_.notify_all();
}

// Reports reach the reader in the order the box made them.
bool SimHidBox::dueLocked() const { return !input_.empty() && input_.front().dueAt <= clock_.now(); }

void SimHidBox::plugMouse() {
    std::lock_guard lock(mutex_);
    if (config_.mousePresent) return;
    config_.mousePresent = true;
    events_.push_back({true, kMouseVendorId, kMouseProductId, true});
}

void SimHidBox::unplugMouse() {
    std::lock_guard lock(mutex_);
    if (!config_.mousePresent) return;
    config_.mousePresent = false;
    events_.push_back({false, kMouseVendorId, kMouseProductId, true});
}

void SimHidBox::unplug() {
    std::lock_guard lock(mutex_);
    // Cancels a scheduled departure or return, so the box stays away until plugIn().
    leaving_ = false;
    returning_ = false;
    if (config_.present) leaveLocked();
}

void SimHidBox::plugIn() {
    std::lock_guard lock(mutex_);
    if (config_.present) return;
    // The box comes back in the mode it had when it left, and connections from before stay dead.
    config_.present = true;
    events_.push_back({true, config_.vendorId, config_.productId, true});
}

void SimHidBox::tickLocked() {
    const std::uint64_t now = clock_.now();
    // The return is timed from the tick that notices the departure: if leaveAt_ is 100, the tick
    // comes at 130 and the return delay is 200, the box is back at 330. With a delay of 0, both
    // happen in one tick.
    if (leaving_ && now >= leaveAt_) {
        leaving_ = false;
        leaveLocked();
        returning_ = !neverReturn_;
        returnAt_ = now + config_.returnDelayMs;
    }
    if (returning_ && now >= returnAt_) {
        returning_ = false;
        config_.present = true;
        config_.mode = nextMode_;
        events_.push_back({true, config_.vendorId, config_.productId, true});
    }
}

// read() does not tick, so a caller that only reads needs this for a departure or return to take
// place.
void SimHidBox::poll() {
    std::lock_guard lock(mutex_);
    tickLocked();
}

std::vector<platform::DeviceEvent> SimHidBox::takeEvents() {
    std::lock_guard lock(mutex_);
    // Hands over the queue and empties it, so an event is reported once.
    return std::exchange(events_, {});
}

void SimHidBox::waitDelivered() {
    std::unique_lock lock(mutex_);
    // The clock moved: a waiting read looks again for reports that have come due.
    cv_.notify_all();
    // Waits until nothing is due and the last report handed out has been dealt with. The second
    // part is needed because a report leaves the queue before its reader has acted on it.
    cv_.wait_for(lock, kDeliverBound, [&] { return !dueLocked() && !inFlight_; });
}

void SimHidBox::pushAsync(const std::vector<std::uint8_t>& payload) {
    std::lock_guard lock(mutex_);
    std::vector<std::uint8_t> r(config_.reportLength, 0);
    r[0] = hid_report::kReportId;
    r[1] = hid_report::kAsyncMarker;
    // A payload longer than the report less its two leading bytes is cut; a shorter one is padded
    // with zeros.
    std::copy_n(payload.begin(), std::min(payload.size(), r.size() - 2), r.begin() + 2);
    queueLocked(std::move(r));
}

std::array<std::uint8_t, SimHidBox::kInfoBytes> SimHidBox::plainInfo() const {
    std::lock_guard lock(mutex_);
    return info_;
}

std::vector<std::string> SimHidBox::commands() const {
    std::lock_guard lock(mutex_);
    return commands_;
}

std::size_t SimHidBox::dataReports() const {
    std::lock_guard lock(mutex_);
    return dataReports_;
}

std::map<std::uint32_t, std::vector<std::uint8_t>> SimHidBox::flash() const {
    std::lock_guard lock(mutex_);
    return flash_;
}

std::uint8_t SimHidBox::mode() const {
    std::lock_guard lock(mutex_);
    return config_.mode;
}

std::map<std::uint8_t, std::vector<std::uint8_t>> SimHidBox::i2cMemory() const {
    std::lock_guard lock(mutex_);
    return i2c_;
}

int SimHidBox::read(std::uint64_t generation, std::uint8_t* buffer, std::size_t length, int timeoutMs) {
    std::unique_lock lock(mutex_);
    // Coming back for more shows that the reader has finished with the previous report, which
    // releases waitDelivered().
    inFlight_ = false;
    cv_.notify_all();
    // Whatever time-out is asked, the call may return 0 after a few real milliseconds, so a caller
    // that wants to wait longer has to loop.
    cv_.wait_for(lock, std::chrono::milliseconds(std::min(timeoutMs, kReadSliceMs)),
                 [&] { return dueLocked() || generation != generation_; });
    // A lost connection is reported ahead of any report now in the queue, which belongs to a later
    // one.
    if (generation != generation_) return hid_io::kGone;
    if (!dueLocked()) return 0;
    std::vector<std::uint8_t> r = std::move(input_.front().bytes);
    input_.pop_front();
    // What does not fit in the buffer is lost, not kept for the next read.
    const std::size_t n = std::min(length, r.size());
    std::copy_n(r.begin(), n, buffer);
    inFlight_ = true;
    return static_cast<int>(n);
}

void SimHidBox::connectionClosed() {
    std::lock_guard lock(mutex_);
    // Without this, waitDelivered() would wait out its bound for a reader that will not return.
    inFlight_ = false;
    cv_.notify_all();
}

int SimHidBox::write(std::uint64_t generation, const std::uint8_t* report, std::size_t length) {
    std::lock_guard lock(mutex_);
    // A departure that has come due takes effect first, so this write already fails with kGone.
    tickLocked();
    if (generation != generation_ || !config_.present) return hid_io::kGone;
    if (length != config_.reportLength) return hid_io::kFailed;
    if (config_.reportLength == hid_report::kLargeSize) {
        const std::uint8_t code = largeCodeLocked(report);
        const bool refused = takeFaultLocked(HidFault::WriteFails, code);
        // Counted before the report is handled, the reverse of the small protocol below. The reply
        // faults of large reports therefore look one back, in takeCountedFaultLocked.
        ++seen_[code];
        if (refused) return hid_io::kFailed;
        largeLocked(report);
        return static_cast<int>(length);
    }
    // While loading, a report has no command byte: it is not parsed, not counted in seen_ and
    // cannot meet a fault. A load size of 100 ends with the fourth report, and loaded_ then holds
    // all 128 bytes, padding included.
    if (loading_) {
        loaded_.insert(loaded_.end(), report + hid_report::kRawData, report + hid_report::kRawData + kChunkBytes);
        ++dataReports_;
        if (loaded_.size() >= loadSize_) {
            loading_ = false;
            std::vector<std::uint8_t> reply(hid_reply::kSize, 0);
            WriteU32Le(&reply[hid_reply::kData], loadSize_);
            // 0xFF stands for no command, which makes queueReplyLocked skip the fault checks.
            queueReplyLocked(0xFF, std::move(reply));
        }
        return static_cast<int>(length);
    }
    const std::uint8_t command = report[hid_report::kCommand];
    // The command is not carried out but still counts, so faults set for later occurrences keep
    // their place.
    if (takeFaultLocked(HidFault::WriteFails, command)) {
        ++seen_[command];
        return hid_io::kFailed;
    }
    if (takeFaultLocked(HidFault::WriteTimesOut, command)) {
        ++seen_[command];
        return hid_io::kTimedOut;
    }
    commandLocked(report);
    // Raised only after commandLocked, whose fault checks need this report's own number.
    ++seen_[command];
    return static_cast<int>(length);
}

// The kernel hands on no empty report: a cut one keeps at least its id.
void SimHidBox::cutShortLocked(std::vector<std::uint8_t>& report) const {
    // A count beyond the size leaves the report whole. The report must not be empty, as clamp
    // needs its lower bound not to exceed the upper.
    report.resize(std::clamp<std::size_t>(config_.shortReplyBytes, 1, report.size()));
}

void SimHidBox::queueReplyLocked(std::uint8_t command, std::vector<std::uint8_t> reply) {
    // Tested first because it drops the reply, leaving nothing for the other faults to alter.
    // Those can combine on one reply.
    if (command != 0xFF && takeFaultLocked(HidFault::NoReply, command)) return;
    if (command != 0xFF && takeFaultLocked(HidFault::BadReply, command)) {
        // Spoils the echo, flag and status but leaves the data bytes as they were.
        reply[hid_reply::kEcho] = 0xEE;
        reply[hid_reply::kFlag] = 1;
        reply[hid_reply::kStatus] = 1;
    }
    const bool late = command != 0xFF && takeFaultLocked(HidFault::LateReply, command);
    std::vector<std::uint8_t> r(hid_report::kSize, 0);
    r[0] = hid_report::kReportId;
    // The reply moves up one byte to make room for the report id, so hid_reply offsets are one
    // less than positions in the report. A cut made below counts the id as well.
    std::copy_n(reply.begin(), std::min(reply.size(), hid_reply::kSize), r.begin() + 1);
    if (command != 0xFF && takeFaultLocked(HidFault::ShortReply, command)) cutShortLocked(r);
    // dueLocked() looks only at the front, so a late reply also holds back those queued after it.
    queueLocked(std::move(r), late ? config_.lateReplyMs : 0);
}

void SimHidBox::commandLocked(const std::uint8_t* report) {
    namespace c = hid_command;
    const std::uint8_t command = report[hid_report::kCommand];
    const std::uint32_t p1 = ReadU32Le(report + hid_report::kParam1);
    const std::uint32_t p2 = ReadU32Le(report + hid_report::kParam2);
    // All zeros stands for success, so the cases below fill in only what differs.
    std::vector<std::uint8_t> reply(hid_reply::kSize, 0);
    switch (command) {
        case c::kHello:
            commands_.push_back("hello");
            reply[hid_reply::kData] = config_.mode;
            break;
        case c::kUnlock:
        case c::kUnlockF40x:
            commands_.push_back(command == c::kUnlock ? "unlock" : "unlock51");
            // The reply is still queued, but leaveLocked clears the queue, so it must be read
            // before the leave delay has run out. Outside application mode the command only
            // answers.
            if (command == c::kUnlockF40x && config_.mode == box_mode::kApplication) {
                scheduleLeaveLocked(box_mode::kBootLoader);
            }
            break;
        case c::kGoIap:
            commands_.push_back("goiap");
            scheduleLeaveLocked(box_mode::kBootLoader);
            // No reply at all, unlike kQuit, which answers before the box goes.
            return;
        case c::kQuit:
            commands_.push_back("quit");
            scheduleLeaveLocked(box_mode::kApplication);
            break;
        case c::kErase:
            commands_.push_back("erase " + hex(p1) + " " + std::to_string(p2));
            // A failed erase reads back a programmed word; its echo and status still say done.
            WriteU32Le(&reply[hid_reply::kData], takeFaultLocked(HidFault::EraseFails, command) ? 0 : 0xFFFFFFFF);
            break;
        case c::kLoadcode:
        case c::kLoadcodeBoot:
            commands_.push_back((command == c::kLoadcode ? "loadcode " : "loadcode46 ") + hex(p1) + " " +
                                std::to_string(p2));
            // From the next report on, write() treats the input as raw data. Whether this command
            // is acknowledged is configurable; the reply at the end of the data comes in both
            // cases.
            loading_ = true;
            loadAddress_ = p1;
            loadSize_ = p2;
            loaded_.clear();
            if (!config_.loadcodeAck) return;
            break;
        case c::kProgram:
            commands_.push_back("program " + hex(p1) + " " + std::to_string(p2));
            // Stores the loaded bytes only for the address they were loaded for. With another
            // address nothing is stored, yet the reply still reports success.
            if (p1 == loadAddress_) flash_[p1] = loaded_;
            break;
        case c::kInfo:
            encodeBoxType(config_.boxType, reply.data());
            // info_ goes out in three pieces over two commands, the first one here and the other
            // two under kInfoMore. plainInfo() gives the bytes as they are before XorWithKey.
            XorWithKey(&reply[hid_info::kFirstFrom], info_.data(), hid_info::kFirstBytes);
            break;
        case c::kInfoMore:
            XorWithKey(&reply[hid_info::kSecondFrom], &info_[hid_info::kSecondAt], hid_info::kSecondBytes);
            XorWithKey(&reply[hid_info::kThirdFrom], &info_[hid_info::kThirdAt], hid_info::kThirdBytes);
            break;
        case c::kI2cWrite: {
            if (I2cPeer* peer = peerLocked(report[hid_report::kI2cAddress])) {
                // The length comes from the report itself, so it is limited to the bytes that
                // follow in it.
                const std::size_t n = std::min<std::size_t>(report[hid_report::kI2cLength], hid_report::kSize - hid_report::kI2cData);
                // A peer that does not acknowledge shows only in the echo byte; flag and status
                // stay 0.
                if (!peer->write(report + hid_report::kI2cData, n)) reply[hid_reply::kEcho] = 0xFF;
                break;
            }
            const std::uint8_t n = std::min<std::uint8_t>(report[hid_report::kI2cLength], hid_report::kSize - hid_report::kI2cData);
            // Without a peer the address acts as plain storage, and a new write replaces the
            // earlier bytes entirely.
            i2c_[report[hid_report::kI2cAddress]].assign(report + hid_report::kI2cData, report + hid_report::kI2cData + n);
            break;
        }
        case c::kI2cRead: {
            if (I2cPeer* peer = peerLocked(report[hid_report::kI2cAddress])) {
                const std::size_t n = std::min<std::size_t>(report[hid_report::kI2cLength], hid_reply::kDataBytes);
                if (!peer->read(&reply[hid_reply::kData], n)) reply[hid_reply::kEcho] = 0xFF;
                break;
            }
            // Reading an address never written creates an empty entry, which i2cMemory() then
            // lists, and returns zeros. The requested length is not used on this path.
            const auto& stored = i2c_[report[hid_report::kI2cAddress]];
            std::copy_n(stored.begin(), std::min<std::size_t>(stored.size(), hid_reply::kDataBytes), reply.begin() + hid_reply::kData);
            break;
        }
        case c::kReadMemory:
            commands_.push_back("read " + hex(p1));
            for (std::uint32_t i = 0; i < 32; ++i) reply[hid_reply::kData + i] = memory_.at(p1 + i);
            break;
        case c::kReadings:
            reply[hid_reply::kEcho] = c::kReadings;
            WriteU32Le(&reply[hid_readings::kMain], config_.mainReading);
            WriteU32Le(&reply[hid_readings::kQc], config_.qcReading);
            WriteU32Le(&reply[hid_readings::kPd], config_.pdReading);
            break;
        case c::kReadLcd:
            for (std::size_t i = 0; i < 16; ++i) {
                // Sixteen words counting up from the low half of p1: 0x10 gives 0x10 to 0x1F, and
                // after 0xFFFF the count goes on at 0.
                WriteU16Le(&reply[hid_reply::kData + 2 * i], static_cast<std::uint16_t>((p1 & 0xFFFF) + i));
            }
            break;
        default:
            reply[hid_reply::kEcho] = 0xFF;
            reply[hid_reply::kFlag] = 1;
            reply[hid_reply::kStatus] = 1;
            break;
    }
    queueReplyLocked(command, std::move(reply));
}

// Gives the number under which large reports are counted and matched with faults. Anything that is
// neither data nor a tagged command is 0, the hello included, so a fault for the hello is injected
// with command 0.
std::uint8_t SimHidBox::largeCodeLocked(const std::uint8_t* report) const {
    namespace b = burn_report;
    if (report[0] != b::kMarker) return 0;
    if (std::equal(b::kDataTag.begin(), b::kDataTag.end(), report + b::kTag)) return kBurnDataReport;
    if (std::equal(b::kCommandTag.begin(), b::kCommandTag.end(), report + b::kTag)) return report[b::kSubCommand + 1];
    return 0;
}

// The report that asked is the one counted already.
bool SimHidBox::takeCountedFaultLocked(HidFault fault, std::uint8_t code) {
    // write() has already raised the count for this code. For a burned page the reply follows the
    // last data report, but the number looked up is still that of the write command which opened
    // the page.
    const int occurrence = seen_[code] - 1;
    const auto it = std::find_if(faults_.begin(), faults_.end(), [&](const HidInjection& i) {
        return i.fault == fault && i.command == code && i.occurrence == occurrence;
    });
    if (it == faults_.end()) return false;
    faults_.erase(it);
    return true;
}

void SimHidBox::queueLargeLocked(std::vector<std::uint8_t> report, std::uint8_t code) {
    if (takeCountedFaultLocked(HidFault::ShortReply, code)) cutShortLocked(report);
    queueLocked(std::move(report));
}

void SimHidBox::burnReplyLocked(std::uint8_t code) {
    namespace b = burn_report;
    // code names the command being answered, which for a page is not the report that has just
    // arrived.
    if (takeCountedFaultLocked(HidFault::NoReply, code)) return;
    std::vector<std::uint8_t> r(hid_report::kLargeSize, 0);
    r[0] = b::kMarker;
    const bool refused = takeCountedFaultLocked(HidFault::BadReply, code);
    const auto& tag = refused ? b::kRefusalTag : std::array<std::uint8_t, 3>{'A', 'C', 'K'};
    std::copy(tag.begin(), tag.end(), r.begin() + b::kTag);
    queueLargeLocked(std::move(r), code);
}

void SimHidBox::largeLocked(const std::uint8_t* report) {
    namespace b = burn_report;
    const std::uint8_t code = largeCodeLocked(report);
    if (code == kBurnDataReport) {
        // Data outside an open page is ignored without a reply.
        if (!burning_) return;
        // The last report may carry more than the page still needs; the surplus is left out so
        // that the page cannot outgrow kPageBytes.
        const std::size_t n = std::min(b::kDataBytes, b::kPageBytes - burnPage_.size());
        burnPage_.insert(burnPage_.end(), report + b::kData, report + b::kData + n);
        // The page is closed by the number of reports, not by the bytes gathered.
        if (++burnReports_ < b::kDataReportsPerPage) return;
        burning_ = false;
        flash_[burnAddress_] = burnPage_;
        burnReplyLocked(b::kWritePage);
        return;
    }
    if (code == b::kWritePage) {
        burning_ = true;
        burnReports_ = 0;
        burnAddress_ = ReadU32Le(report + b::kAddress);
        // The command report already carries the start of the page, and the data reports append to
        // it. No reply is sent until the page is complete.
        burnPage_.assign(report + b::kPageHead, report + b::kPageHead + b::kPageHeadBytes);
        commands_.push_back("write512 " + hex(burnAddress_));
        return;
    }
    if (code == b::kFinish) {
        commands_.push_back("finish512");
        burnReplyLocked(code);
        return;
    }
    if (code == b::kRun) {
        // Only logged: there is no reply, and the box neither leaves nor changes its mode.
        commands_.push_back("run512");
        return;
    }
    // Both the magic and the word must match; any other report is dropped in silence, so its
    // sender sees a read time-out.
    if (!std::equal(hid_large::kHelloMagic.begin(), hid_large::kHelloMagic.end(), report) ||
        ReadU32Le(report + hid_large::kHelloWord) != hid_large::kHelloWordValue) {
        return;
    }
    commands_.push_back("hello512");
    std::vector<std::uint8_t> r(hid_report::kLargeSize, 0);
    // Numbered as every report of this generation, or the kernel drops it.
    r[0] = burn_report::kMarker;
    WriteU32Le(&r[hid_large::kInfoOffset + hid_large::kMode], config_.mode);
    WriteU32Le(&r[hid_large::kInfoOffset + 4], config_.version);
    WriteU32Le(&r[hid_large::kInfoOffset + hid_large::kBoxType], config_.boxType);
    queueLargeLocked(std::move(r), code);
}

}  // namespace sim
