#include <algorithm>
#include <cstring>

#include "link/byte_order.h"
#include "sim/sim_box.h"

// The BulkTransport face of the simulated box.
namespace sim {

bool SimBox::init() { return true; }

int SimBox::getDeviceList() {
    std::lock_guard lock(mutex_);
    listed_.clear();
    if (state_ != BusState::Absent) listed_.push_back({{0x2E3C, productIdLocked(), 1, 2, 1}, true});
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
    if (state_ == BusState::Absent || vendorId != 0x2E3C || productId != productIdLocked()) {
        return usb_result::kNotFound;
    }
    if (refuseLocked(false)) return refusal_.code;
    open_ = true;
    handleLost_ = false;
    replies_.clear();
    lateHeld_ = false;
    return 0;
}

int SimBox::claimInterface(int interfaceNumber) {
    std::lock_guard lock(mutex_);
    if (!open_) return usb_result::kNoDevice;
    if (interfaceNumber != 0) return usb_result::kNotFound;
    if (refuseLocked(true) || takeFaultLocked(Fault::ClaimRefused)) return usb_result::kBusy;
    return 0;
}

void SimBox::close() {
    std::lock_guard lock(mutex_);
    open_ = false;
}

int SimBox::bulkOut(std::uint8_t endpoint, const std::uint8_t* data, int length, unsigned) {
    std::lock_guard lock(mutex_);
    tickLocked();
    if (!open_ || handleLost_) {
        traceLocked("OUT no device", data, static_cast<std::size_t>(std::max(length, 0)));
        return usb_result::kNoDevice;
    }
    if (endpoint != 0x01 || length != static_cast<int>(bulk_packet::kSize)) return usb_result::kPipe;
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
        faults_.erase(faults_.begin() + (fault - faults_.data()));
        traceLocked("OUT error", data, bulk_packet::kSize);
        return usb_result::kIo;
    }
    traceLocked(std::string("OUT ") + name + " " + std::to_string(sub), data, bulk_packet::kSize);
    replyLocked(answerLocked(tag, sub, data), fault);
    return length;
}

int SimBox::bulkIn(std::uint8_t endpoint, std::uint8_t* data, int length, unsigned) {
    std::lock_guard lock(mutex_);
    tickLocked();
    if (!open_ || handleLost_) {
        traceLocked("IN no device", nullptr, 0);
        return usb_result::kNoDevice;
    }
    if (endpoint != 0x81) return usb_result::kPipe;
    if (lateHeld_ || replies_.empty()) {
        lateHeld_ = false;
        traceLocked("IN timeout", nullptr, 0);
        return usb_result::kTimeout;
    }
    std::vector<std::uint8_t> reply = std::move(replies_.front());
    replies_.pop_front();
    if (static_cast<int>(reply.size()) > length) {
        traceLocked("IN overflow", reply.data(), reply.size());
        return usb_result::kOverflow;
    }
    std::string text = "IN ";
    if (reply.size() >= 4 && ReadU32Le(reply.data()) == kReplyOk) text += "ok ";
    else if (reply.size() >= 4 && ReadU32Le(reply.data()) == kReplyErr) text += "err ";
    text += std::to_string(reply.size());
    traceLocked(text, reply.data(), reply.size());
    std::memcpy(data, reply.data(), reply.size());
    return static_cast<int>(reply.size());
}

}  // namespace sim
