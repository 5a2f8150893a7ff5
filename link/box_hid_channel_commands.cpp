/*
 * Runs single command exchanges with the box over HID: a raw command with data, the box
 * information, a read of LCD pixels, plus two thin passes to the record and XOR helpers. Each
 * exchange holds hidGuard_ from the send to the end of its decoding, so another thread taking that
 * guard cannot slip a command in between. The reply wait is told how far the reply must reach, and
 * the bytes are decoded only after it succeeds.
 */
#include <algorithm>

#include "base/byte_order.h"
#include "link/box_hid_channel.h"

namespace {

constexpr std::uint32_t kInfoReplyMs = 500;
constexpr std::uint32_t kCommandDataReplyMs = 350;
constexpr std::uint32_t kLcdReplyMs = 1500;

// RGB565 to 0x00RRGGBB with the low bits of each colour zero.
std::uint32_t expand565(std::uint16_t p) {
    // White, 0xFFFF, gives 0xF80000 | 0xFC00 | 0xF8 = 0x00F8FCF8.
    return (static_cast<std::uint32_t>(p >> 11) << 19) | (static_cast<std::uint32_t>((p >> 5) & 0x3F) << 10) |
           (static_cast<std::uint32_t>(p & 0x1F) << 3);
}

}  // namespace

bool BoxHidChannel::HidCommandData(std::uint8_t command, const std::uint8_t* data, std::size_t length,
                                std::uint8_t* out, std::size_t outLength) {
    std::lock_guard guard(hidGuard_);
    // The bounds come before the copies: length must fit the data area of r, outLength that of
    // reply.
    if (hid_.IsOpen() == 0 || length > hid_report::kMaxCommandData || outLength > hid_reply::kDataBytes) return false;
    dropStaleReports();
    std::array<std::uint8_t, hid_report::kSize> r{};
    r[hid_report::kId] = hid_report::kReportId;
    r[hid_report::kCommand] = command;
    if (length > 0) std::copy_n(data, length, r.begin() + hid_report::kCommandData);
    if (hid_.Write(r.data(), r.size()) != kHidOk) return false;
    std::uint8_t reply[hid_reply::kSize];
    if (!waitReplyThrough(reply, kCommandDataReplyMs, hid_reply::kData + outLength) || reply[hid_reply::kEcho] != 0) {
        return false;
    }
    if (out != nullptr) std::copy_n(reply + hid_reply::kData, outLength, out);
    return true;
}

bool BoxHidChannel::HidGetBoxInfo(OperationEnd* end) {
    std::lock_guard guard(hidGuard_);
    // A burn that waits for its box to come back owns what the box says meanwhile.
    if (hidGuard_.otherOperationRuns()) return false;
    std::uint8_t reply[hid_reply::kSize];
    if (!HidSendCommand(hid_command::kInfo, 0, 0, false) ||
        !waitReplyThrough(reply, kInfoReplyMs, hid_info::kFirstFrom + hid_info::kFirstBytes)) {
        if (end != nullptr) *end = {-1, "Get box information failed!", platform::MessageKind::Error};
        return false;
    }
    // The version bytes are taken out now because the second exchange reuses reply.
    const std::uint16_t a = ReadU16Le(reply);
    const std::uint8_t b = reply[2];
    boxType_ = DecodeBoxType(a, b);
    hidVersionWord_ = a;
    hidVersionByte_ = b;
    XorWithKey(hidInfo_.data(), reply + hid_info::kFirstFrom, hid_info::kFirstBytes);

    if (!HidSendCommand(hid_command::kInfoMore, 0, 0, false) ||
        !waitReplyThrough(reply, kInfoReplyMs, hid_info::kThirdFrom + hid_info::kThirdBytes)) {
        return false;
    }
    XorWithKey(hidInfo_.data() + hid_info::kSecondAt, reply + hid_info::kSecondFrom, hid_info::kSecondBytes);
    XorWithKey(hidInfo_.data() + hid_info::kThirdAt, reply + hid_info::kThirdFrom, hid_info::kThirdBytes);
    // Set only when both replies are in, as the second one fills the later parts of hidInfo_.
    hidInfoValid_ = true;
    return true;
}

bool BoxHidChannel::HidReadLcd(std::uint16_t x, std::uint16_t y, std::array<std::uint32_t, 16>& out) {
    std::lock_guard guard(hidGuard_);
    std::uint8_t reply[hid_reply::kSize];
    // x goes in the low half and y in the high half: x 16, y 2 is sent as 0x00020010.
    const std::uint32_t p1 = x | (static_cast<std::uint32_t>(y) << 16);
    if (!HidSendCommand(hid_command::kReadLcd, p1, 0, false) ||
        !waitReplyThrough(reply, kLcdReplyMs, hid_reply::kData + 2 * out.size())) {
        report("Response of BOX_CMD_ReadLCD comand error!");
        return false;
    }
    // Sixteen pixels of two bytes each, so the wait above asked for 32 data bytes.
    for (std::size_t i = 0; i < out.size(); ++i) out[i] = expand565(ReadU16Le(reply + hid_reply::kData + 2 * i));
    return true;
}

void BoxHidChannel::ApplyStateRecordHid(const std::uint8_t* record) { ApplyStateRecord(record); }

void BoxHidChannel::XorDescramble(std::uint8_t* out, const std::uint8_t* data, std::size_t length) const {
    XorWithKey(out, data, length);
}
