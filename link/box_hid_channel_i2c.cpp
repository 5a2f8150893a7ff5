/*
 * Carries one I2C read or write to the box as one HID report and one reply. Both directions hold
 * hidGuard_ for the exchange, check the length before building the zeroed report, and return 0 or
 * -1 whatever step failed.
 */
#include <algorithm>

#include "link/box_hid_channel.h"

namespace {

constexpr std::uint32_t kI2cReplyMs = 1550;

}  // namespace

int BoxHidChannel::HidI2cRead(std::uint32_t address, std::uint32_t length, BulkReadData& out) {
    std::lock_guard guard(hidGuard_);
    // A read is bounded by the 32 data bytes of the bulk reply, since out has the same shape for
    // both links.
    if (length > bulk_reply::kDataBytes || hid_.IsOpen() == 0) return -1;
    dropStaleReports();
    std::array<std::uint8_t, hid_report::kSize> r{};
    r[hid_report::kId] = hid_report::kReportId;
    r[hid_report::kCommand] = hid_command::kI2cRead;
    r[hid_report::kI2cAddress] = static_cast<std::uint8_t>(address);
    r[hid_report::kI2cLength] = static_cast<std::uint8_t>(length);
    std::uint8_t reply[hid_reply::kSize];
    if (hid_.Write(r.data(), r.size()) != kHidOk || !waitReplyThrough(reply, kI2cReplyMs, hid_reply::kData + length) ||
        reply[hid_reply::kEcho] != 0) {
        return -1;
    }
    // Cleared only after a good reply: a failed read leaves the caller's data as it was.
    out = {};
    std::copy_n(reply + hid_reply::kData, length, out.data.begin());
    return 0;
}

int BoxHidChannel::HidI2cWrite(std::uint32_t address, std::uint32_t length, const std::uint8_t* data) {
    std::lock_guard guard(hidGuard_);
    // Up to 36 bytes; data may be null only when length is 0, because the copy below is then
    // skipped.
    if (length > bulk_packet::kMaxWriteData || (length > 0 && data == nullptr) || hid_.IsOpen() == 0) return -1;
    dropStaleReports();
    std::array<std::uint8_t, hid_report::kSize> r{};
    r[hid_report::kId] = hid_report::kReportId;
    r[hid_report::kCommand] = hid_command::kI2cWrite;
    r[hid_report::kI2cAddress] = static_cast<std::uint8_t>(address);
    r[hid_report::kI2cLength] = static_cast<std::uint8_t>(length);
    if (length > 0) std::copy_n(data, length, r.begin() + hid_report::kI2cData);
    std::uint8_t reply[hid_reply::kSize];
    if (hid_.Write(r.data(), r.size()) != kHidOk || !waitReplyThrough(reply, kI2cReplyMs, hid_reply::kThroughEcho) ||
        reply[hid_reply::kEcho] != 0) {
        return -1;
    }
    return 0;
}
