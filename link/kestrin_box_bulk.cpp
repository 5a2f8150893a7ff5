/*
 * Runs the box's bulk commands as strict pairs of one packet out and one reply in. The public
 * calls fill a BulkCommand and pass it to statusCommand, readCommand or writeCommand, which build
 * the packet, take bulkMutex_ and go through exchangeLocked; SysGetInfo does the same steps
 * itself. The lock spans the whole pair, so two threads cannot receive each other's replies. A
 * reply that timed out leaves drainPending_ set, and the next exchange first empties the endpoint.
 * OpenBulkLink has to succeed before a bulk command can.
 */
#include <algorithm>
#include <cstring>

#include "link/byte_order.h"
#include "link/kestrin_box.h"

namespace {

// Bulk IN requests use a buffer of whole 64-byte packets, large enough for every reply, so a
// longer reply shows as a wrong length instead of an overflow.
constexpr int kReadCapacity = 512;
// Bounds the drain, so a box that keeps sending cannot hold the lock for ever.
constexpr int kMaxDrainReads = 8;

}  // namespace

// A reply too short for a status reads as 0, so bytes that never arrived are not taken for one.
std::uint32_t KestrinBox::Reply::status() const {
    return length >= static_cast<int>(bulk_reply::kStatusBytes) ? ReadU32Le(&bytes[bulk_reply::kStatus]) : 0;
}

KestrinBox::KestrinBox(BulkTransport& bulk, HidTransport& hid) : bulk_(bulk), hid_(hid) {}

// Closes the HID side while every member still exists.
KestrinBox::~KestrinBox() { HidClose(); }

// Both opening and closing start by dropping the old link state, so a failed open leaves the link
// marked closed. The result is true only for a link that is open and claimed.
bool KestrinBox::OpenBulkLink(bool open) {
    std::lock_guard lock(bulkMutex_);
    // The count rises only if the link was open, and again on success below: reopening an open
    // link adds 2, opening a closed one adds 1, closing a closed one adds 0.
    if (bulkOpen_.exchange(false)) ++linkGeneration_;
    infoValid_ = false;
    drainPending_ = false;
    if (!open) {
        bulk_.close();
        return false;
    }
    if (!bulk_.init()) {
        lastOpenError_ = usb_result::kOther;
        return false;
    }
    describeDevicesLocked();
    bulk_.close();
    int rc = bulk_.open(kVendorId, kProductId);
    if (rc != 0) {
        // A box not listed under one id is looked for under the other; any other refusal of
        // the first is the one worth telling.
        const int alt = bulk_.open(kVendorId, kProductIdAlt);
        // If the first id is refused for access and the second is not found, the access error
        // stays; if the first is not found, the second's result counts, good or bad.
        if (alt == 0 || rc == usb_result::kNotFound) rc = alt;
    }
    if (rc == 0) rc = bulk_.claimInterface(0);
    lastOpenError_ = rc;
    if (rc != 0) {
        bulk_.close();
        return false;
    }
    bulkOpen_ = true;
    ++linkGeneration_;
    return true;
}

void KestrinBox::describeDevicesLocked() {
    description_.clear();
    const int count = bulk_.getDeviceList();
    // A negative count means no list was obtained, so there is none to free; a count of 0 still
    // reaches freeDeviceList.
    if (count < 0) return;
    for (std::size_t i = 0; i < static_cast<std::size_t>(count); ++i) {
        description_ = DescribeUsbDevice(bulk_, i);
        if (!description_.empty()) break;
    }
    bulk_.freeDeviceList();
}

std::string KestrinBox::UsbDescription() const {
    std::lock_guard lock(bulkMutex_);
    return description_;
}

BOX_INFO KestrinBox::BoxInfo() const {
    std::lock_guard lock(bulkMutex_);
    return info_;
}

void KestrinBox::drainLateRepliesLocked() {
    std::array<std::uint8_t, kReadCapacity> scratch{};
    for (int i = 0; i < kMaxDrainReads; ++i) {
        // Any negative result ends the drain, a time-out being the usual sign that nothing is
        // queued. An empty packet does not end it.
        if (bulk_.bulkIn(kEndpointIn, scratch.data(), kReadCapacity, kDrainTimeoutMs) < 0) break;
    }
    drainPending_ = false;
}

int KestrinBox::exchangeLocked(const std::uint8_t* packet, Reply& reply, unsigned timeoutMs) {
    reply.length = 0;
    if (!bulkOpen_) return usb_result::kNoDevice;
    // Must come before the send: afterwards the drain could swallow this command's own reply.
    if (drainPending_) drainLateRepliesLocked();
    const int sent = bulk_.bulkOut(kEndpointOut, packet, bulk_packet::kSize, kOutTimeoutMs);
    if (sent < 0) return sent;
    if (sent != static_cast<int>(bulk_packet::kSize)) return usb_result::kIo;
    const int got = bulk_.bulkIn(kEndpointIn, reply.bytes.data(), kReadCapacity, timeoutMs);
    if (got < 0) {
        // The box may still answer; that answer must not pass for the next command's.
        if (got == usb_result::kTimeout) drainPending_ = true;
        return got;
    }
    reply.length = got;
    return 0;
}

// Passes a transport error through unchanged and gives -1 when the box answered with a status
// other than kReplyOk.
int KestrinBox::statusCommand(const BulkCommand& command, unsigned timeoutMs) {
    const auto packet = BuildBulkPacket(command);
    std::lock_guard lock(bulkMutex_);
    Reply reply;
    const int rc = exchangeLocked(packet.data(), reply, timeoutMs);
    if (rc < 0) return rc;
    return reply.status() == kReplyOk ? 0 : -1;
}

int KestrinBox::SysEnterIap() { return statusCommand({kTagSys, 0}, kSysTimeoutMs); }
int KestrinBox::SysReset() { return statusCommand({kTagSys, 3}, kSysTimeoutMs); }

int KestrinBox::SysCommand5(std::uint32_t value) {
    BulkCommand command{kTagSys, 5};
    command.value = value;
    return statusCommand(command, kSysTimeoutMs);
}

int KestrinBox::SysGetInfo() {
    const auto packet = BuildBulkPacket({kTagSys, 4});
    std::lock_guard lock(bulkMutex_);
    Reply reply;
    const int rc = exchangeLocked(packet.data(), reply, kSysTimeoutMs);
    if (rc < 0) return rc;
    if (reply.status() != kReplyOk) return -1;
    // A reply too short to hold the information is refused instead of read past.
    if (reply.length < static_cast<int>(box_info::kReplyOffset + box_info::kSize)) return -1;
    // Reached only after every check, so a failed request leaves the earlier block in info_.
    std::copy_n(reply.bytes.begin() + box_info::kReplyOffset, box_info::kSize, info_.bytes.begin());
    infoValid_ = true;
    return 0;
}

// Unlike statusCommand, every failure becomes -1, and out is left untouched by it. The requested
// length only goes into the packet: a read of 4 bytes still copies all kDataBytes into out.data.
int KestrinBox::readCommand(const BulkCommand& command, BulkReadData& out) {
    if (command.length > kMaxReadBytes) return -1;
    const auto packet = BuildBulkPacket(command);
    std::lock_guard lock(bulkMutex_);
    if (!bulkOpen_) return -1;
    Reply reply;
    if (exchangeLocked(packet.data(), reply, kBusTimeoutMs) < 0 || reply.status() != kReplyOk) return -1;
    if (reply.length < static_cast<int>(bulk_reply::kDataWord + 2)) return -1;
    std::copy_n(reply.bytes.begin() + bulk_reply::kData, bulk_reply::kDataBytes, out.data.begin());
    out.word = ReadU16Le(&reply.bytes[bulk_reply::kDataWord]);
    return 0;
}

int KestrinBox::writeCommand(const BulkCommand& command, const std::uint8_t* data, std::uint32_t length) {
    // Checked before the copy, since length bounds what is written into the fixed packet. Null
    // data is accepted with length 0, which the two SWD commands without data rely on.
    if (length > bulk_packet::kMaxWriteData || (length > 0 && data == nullptr)) return -1;
    auto packet = BuildBulkPacket(command);
    if (length > 0) std::memcpy(&packet[bulk_packet::kData], data, length);
    std::lock_guard lock(bulkMutex_);
    if (!bulkOpen_) return -1;
    Reply reply;
    if (exchangeLocked(packet.data(), reply, kBusTimeoutMs) < 0 || reply.status() != kReplyOk) return -1;
    return 0;
}

// The box type is tested first, so on the HID route this call neither takes bulkMutex_ nor asks
// whether the bulk link is open.
int KestrinBox::I2cRead(std::uint32_t address, std::uint32_t length, BulkReadData& out) {
    if (BoxType() == kI2cOverHidBoxType) return hidI2cRead(address, length, out);
    return readCommand({kTagI2c, 8, address, 0, length}, out);
}

int KestrinBox::I2cWrite(std::uint32_t address, std::uint32_t length, const std::uint8_t* data) {
    if (BoxType() == kI2cOverHidBoxType) return hidI2cWrite(address, length, data);
    return writeCommand({kTagI2c, 7, address, 0, length}, data, length);
}

int KestrinBox::SmbusRegisterRead(std::uint32_t command, std::uint32_t subIndex, BulkReadData& out) {
    // subIndex fills the field that the other reads set to 0, and length keeps its default.
    return readCommand({kTagI2c, 1, command, subIndex}, out);
}

int KestrinBox::SmbusBlockRead(std::uint32_t command, std::uint32_t length, BulkReadData& out) {
    return readCommand({kTagI2c, 6, command, 0, length}, out);
}

int KestrinBox::SmbusBlockWrite(std::uint32_t command, std::uint32_t length, const std::uint8_t* data) {
    return writeCommand({kTagI2c, 5, command, 0, length}, data, length);
}

// Sent through writeCommand rather than statusCommand, so it waits kBusTimeoutMs for the reply and
// reports any failure as -1.
int KestrinBox::SwdCommand0() { return writeCommand({kTagSwd, 0}, nullptr, 0); }
int KestrinBox::SwdCommand5() { return writeCommand({kTagSwd, 5}, nullptr, 0); }

int KestrinBox::SwdRead(std::uint32_t address, BulkReadData& out, std::uint32_t length) {
    return readCommand({kTagSwd, 1, address, 0, length}, out);
}

int KestrinBox::SwdWrite(std::uint32_t address, const std::uint8_t* data, std::uint32_t length) {
    return writeCommand({kTagSwd, 2, address, 0, length}, data, length);
}

// Uses its own mutex, so setting a callback does not wait for a bulk exchange in progress.
void KestrinBox::SetLinkCallback(LinkCallback callback) {
    std::lock_guard lock(callbackMutex_);
    callback_ = std::move(callback);
}

// Only the pointer is stored, so the sink must stay alive until another one replaces it.
void KestrinBox::SetProgress(ProgressSink* progress) {
    std::lock_guard lock(callbackMutex_);
    progress_ = progress;
}
