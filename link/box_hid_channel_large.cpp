#include <algorithm>

#include "base/byte_order.h"
#include "link/box_hid_channel.h"
#include "platform/operation_context.h"

bool BoxHidChannel::HidWriteReport512(const std::uint8_t* report) {
    std::lock_guard guard(hidGuard_);
    return hid_.IsOpen() != 0 && hid_.Write(report, hid_report::kLargeSize) == kHidOk;
}

bool BoxHidChannel::HidReadReport512(std::uint8_t* report) {
    std::lock_guard guard(hidGuard_);
    // A stopped operation does not wait for an answer it will not use.
    if (platform::StopRequested()) return false;
    std::size_t slot = 0;
    std::size_t got = 0;
    // The callers read fields all over the report: one cut short is no answer.
    return hid_.IsOpen() != 0 && hid_.Read(report, hid_report::kLargeSize, 1, slot, {&got, 1}) == kHidOk &&
           got == hid_report::kLargeSize;
}

int BoxHidChannel::connectLarge() {
    generation_ = 1;
    std::array<std::uint8_t, hid_report::kLargeSize> r{};
    std::copy(hid_large::kHelloMagic.begin(), hid_large::kHelloMagic.end(), r.begin());
    WriteU32Le(&r[hid_large::kHelloWord], hid_large::kHelloWordValue);
    if (!HidWriteReport512(r.data())) return -2;
    if (!HidReadReport512(r.data())) return -3;
    std::copy_n(r.begin() + hid_large::kInfoOffset, hid_large::kInfoBytes, largeInfo_.begin());
    hidMode_ = static_cast<int>(ReadU32Le(&largeInfo_[hid_large::kMode]));
    boxType_ = ReadU32Le(&largeInfo_[hid_large::kBoxType]);
    return hidMode_.load();
}
