#include <algorithm>
#include <cstring>

#include "base/byte_order.h"
#include "link/box_bulk_link.h"
#include "platform/operation_context.h"

namespace {

// A box that keeps sending is not drained for ever.
constexpr int kMaxDrainReads = 64;

}  // namespace

std::uint32_t BoxBulkLink::Reply::status() const {
    return length >= static_cast<int>(bulk_reply::kStatusBytes) ? ReadU32Le(&bytes[bulk_reply::kStatus]) : 0;
}

BoxBulkLink::BoxBulkLink(BulkTransport& bulk) : bulk_(bulk) {}

bool BoxBulkLink::OpenBulkLink(bool open) {
    std::lock_guard lock(bulkMutex_);
    if (bulkOpen_.exchange(false)) ++linkGeneration_;
    infoValid_ = false;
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
    int rc = bulk_.open(box_usb::kVendorId, box_usb::kApplicationProduct);
    if (rc != 0) {
        // A box not listed under one id is looked for under the other; any other refusal of
        // the first is the one worth telling.
        const int alt = bulk_.open(box_usb::kVendorId, box_usb::kBootLoaderProduct);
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
    // The box's IN buffer outlives a closed handle: an earlier client's unread reply is there.
    drainLocked();
    return true;
}

void BoxBulkLink::describeDevicesLocked() {
    std::string description;
    const int count = bulk_.getDeviceList();
    for (std::size_t i = 0; count > 0 && i < static_cast<std::size_t>(count); ++i) {
        description = DescribeUsbDevice(bulk_, i);
        if (!description.empty()) break;
    }
    if (count >= 0) bulk_.freeDeviceList();
    std::lock_guard lock(infoMutex_);
    description_ = std::move(description);
}

std::string BoxBulkLink::UsbDescription() const {
    std::lock_guard lock(infoMutex_);
    return description_;
}

BOX_INFO BoxBulkLink::BoxInfo() const {
    std::lock_guard lock(infoMutex_);
    return info_;
}

void BoxBulkLink::drainLocked(unsigned quietMs) {
    std::array<std::uint8_t, bulk_reply::kSize> scratch{};
    for (int i = 0; i < kMaxDrainReads; ++i) {
        if (bulk_.bulkIn(kEndpointIn, scratch.data(), static_cast<int>(scratch.size()), quietMs) < 0) break;
    }
}

int BoxBulkLink::readReplyLocked(Reply& reply, int length, unsigned timeoutMs) {
    reply.length = 0;
    int got = bulk_.bulkIn(kEndpointIn, reply.bytes.data(), length, timeoutMs);
    // A box that ends whole-packet replies with a zero-length packet leaves it behind a read
    // of the reply's own length; it carries nothing of this reply.
    if (got == 0) got = bulk_.bulkIn(kEndpointIn, reply.bytes.data(), length, timeoutMs);
    // A reply that did not come whole, or came longer or shorter, leaves the box out of step:
    // what is still on its way must not pass for the next command's answer.
    if (got != length) drainLocked();
    if (got < 0) return got;
    reply.length = got;
    return 0;
}

int BoxBulkLink::exchangeLocked(const std::uint8_t* packet, Reply& reply, int length, unsigned timeoutMs) {
    reply.length = 0;
    if (!bulkOpen_) return usb_result::kNoDevice;
    // A box that stops taking packets holds the command no longer than its reply could take:
    // the timer's poll runs on the window's thread.
    const unsigned outTimeoutMs = std::min(kOutTimeoutMs, timeoutMs);
    const int sent = bulk_.bulkOut(kEndpointOut, packet, bulk_packet::kSize, outTimeoutMs);
    if (sent < 0) return sent;
    if (sent != static_cast<int>(bulk_packet::kSize)) return usb_result::kIo;
    return readReplyLocked(reply, length, timeoutMs);
}

int BoxBulkLink::okExchangeLocked(const std::uint8_t* packet, Reply& reply, unsigned timeoutMs) {
    const int rc = exchangeLocked(packet, reply, static_cast<int>(bulk_reply::kSize), timeoutMs);
    if (rc < 0) return rc;
    if (reply.status() == kReplyOk) return 0;
    drainIfStrayLocked(reply);
    return -1;
}

void BoxBulkLink::drainIfStrayLocked(const Reply& reply) {
    // A refusal is the box's own answer; any other status may be a stale reply with the real
    // one behind it.
    if (reply.length == static_cast<int>(bulk_reply::kSize) && reply.status() != kReplyOk &&
        reply.status() != kReplyErr) {
        drainLocked();
    }
}

int BoxBulkLink::statusCommand(const BulkCommand& command, unsigned timeoutMs) {
    const auto packet = BuildBulkPacket(command);
    std::lock_guard lock(bulkMutex_);
    Reply reply;
    return okExchangeLocked(packet.data(), reply, timeoutMs);
}

int BoxBulkLink::SysEnterIap() { return statusCommand({kTagSys, sys_command::kEnterIap}, kSysTimeoutMs); }
int BoxBulkLink::SysReset() { return statusCommand({kTagSys, sys_command::kReset}, kSysTimeoutMs); }

int BoxBulkLink::SysCommand5(std::uint32_t value) {
    BulkCommand command{kTagSys, sys_command::kCommand5};
    command.value = value;
    return statusCommand(command, kSysTimeoutMs);
}

int BoxBulkLink::SysGetInfo() {
    const auto packet = BuildBulkPacket({kTagSys, sys_command::kInfo});
    std::lock_guard lock(bulkMutex_);
    Reply reply;
    const int rc = okExchangeLocked(packet.data(), reply, kSysTimeoutMs);
    if (rc < 0) return rc;
    // A reply too short to hold the information is refused instead of read past.
    if (reply.length < static_cast<int>(box_info::kReplyOffset + box_info::kSize)) return -1;
    {
        std::lock_guard info(infoMutex_);
        std::copy_n(reply.bytes.begin() + box_info::kReplyOffset, box_info::kSize, info_.bytes.begin());
    }
    infoValid_ = true;
    return 0;
}

int BoxBulkLink::SysReadMemory(std::uint32_t address, std::span<std::uint8_t> out) {
    BulkCommand command{kTagSys, sys_command::kReadMemory};
    command.length = static_cast<std::uint32_t>(out.size());
    command.address = address;
    const auto packet = BuildBulkPacket(command);
    std::lock_guard lock(bulkMutex_);
    if (!bulkOpen_) return usb_result::kNoDevice;
    const int sent = bulk_.bulkOut(kEndpointOut, packet.data(), bulk_packet::kSize, kOutTimeoutMs);
    if (sent < 0) return sent;
    if (sent != static_cast<int>(bulk_packet::kSize)) return usb_result::kIo;
    int total = 0;
    while (total < static_cast<int>(out.size())) {
        const int want = std::min(kMemoryTransferBytes, static_cast<int>(out.size()) - total);
        // A stop ends the read between transfers; each one is bounded by its time-out.
        const int got = platform::StopRequested() ? usb_result::kIo
                                           : bulk_.bulkIn(kEndpointIn, out.data() + total, want, kMemoryTimeoutMs);
        // A transfer that failed or ended short leaves the read incomplete: the bytes so far
        // are no dump, and what is still on its way must not pass for the next answer.
        if (got < want) {
            drainLocked();
            return got < 0 ? got : usb_result::kIo;
        }
        total += got;
    }
    return total;
}

int BoxBulkLink::readCommand(const BulkCommand& command, BulkReadData& out, std::uint32_t maxLength) {
    if (command.length > maxLength) return -1;
    const auto packet = BuildBulkPacket(command);
    std::lock_guard lock(bulkMutex_);
    if (!bulkOpen_) return -1;
    Reply reply;
    if (okExchangeLocked(packet.data(), reply, kBusTimeoutMs) < 0) return -1;
    if (reply.length < static_cast<int>(bulk_reply::kDataWord + 2)) return -1;
    std::copy_n(reply.bytes.begin() + bulk_reply::kData, bulk_reply::kDataBytes, out.data.begin());
    out.word = ReadU16Le(&reply.bytes[bulk_reply::kDataWord]);
    return 0;
}

int BoxBulkLink::writeCommand(const BulkCommand& command, const std::uint8_t* data, std::uint32_t length) {
    if (length > bulk_packet::kMaxWriteData || (length > 0 && data == nullptr)) return -1;
    auto packet = BuildBulkPacket(command);
    if (length > 0) std::memcpy(&packet[bulk_packet::kData], data, length);
    std::lock_guard lock(bulkMutex_);
    if (!bulkOpen_) return -1;
    Reply reply;
    return okExchangeLocked(packet.data(), reply, kBusTimeoutMs) < 0 ? -1 : 0;
}

int BoxBulkLink::I2cRead(std::uint32_t address, std::uint32_t length, BulkReadData& out) {
    return readCommand({kTagI2c, i2c_command::kRead, address, 0, length}, out);
}

int BoxBulkLink::I2cWrite(std::uint32_t address, std::uint32_t length, const std::uint8_t* data) {
    return writeCommand({kTagI2c, i2c_command::kWrite, address, 0, length}, data, length);
}

int BoxBulkLink::SmbusRegisterRead(std::uint32_t command, std::uint32_t subIndex, BulkReadData& out) {
    return readCommand({kTagI2c, i2c_command::kSmbusRegisterRead, command, subIndex}, out, kMaxSmbusReadBytes);
}

int BoxBulkLink::SmbusBlockRead(std::uint32_t command, std::uint32_t length, BulkReadData& out) {
    return readCommand({kTagI2c, i2c_command::kSmbusBlockRead, command, 0, length}, out, kMaxSmbusReadBytes);
}

int BoxBulkLink::SmbusBlockWrite(std::uint32_t command, std::uint32_t length, const std::uint8_t* data) {
    return writeCommand({kTagI2c, i2c_command::kSmbusBlockWrite, command, 0, length}, data, length);
}

int BoxBulkLink::SwdCommand0() { return writeCommand({kTagSwd, swd_command::kCommand0}, nullptr, 0); }
int BoxBulkLink::SwdCommand5() { return writeCommand({kTagSwd, swd_command::kCommand5}, nullptr, 0); }

int BoxBulkLink::SwdRead(std::uint32_t address, BulkReadData& out, std::uint32_t length) {
    return readCommand({kTagSwd, swd_command::kRead, address, 0, length}, out);
}

int BoxBulkLink::SwdWrite(std::uint32_t address, const std::uint8_t* data, std::uint32_t length) {
    return writeCommand({kTagSwd, swd_command::kWrite, address, 0, length}, data, length);
}
