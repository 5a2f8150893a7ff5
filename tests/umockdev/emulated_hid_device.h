#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "link/hid_transport.h"
#include "tests/umockdev/emulated_usb_box.h"
#include "tests/umockdev/hidraw_handler.h"
#include "tests/umockdev/testbed.h"

namespace emulated {

// The report descriptor of the box's HID interface: vendor reports of `reportLength` bytes
// with their id, each way.
std::vector<std::uint8_t> BoxHidReportDescriptor(std::uint16_t reportLength);

// Which HID interfaces the USB device shows: the box's channel alone, or a keyboard-like
// interface (a boot keyboard that never types) as interface 0 and the channel as interface 1.
enum class HidInterfaces { ChannelOnly, KeyboardFirst };

// A USB HID device in the testbed as udev lists it: the USB device, for each interface its
// USB interface, the HID device with its report descriptor and the hidraw node. The channel's
// node is answered by `connection`. Nodes are numbered from `firstHidraw`, one per interface.
// The kernel's layout it keeps: each hidraw node sits below its HID device, which sits below
// its USB interface (bInterfaceNumber in hex); the HID device carries HID_ID, HID_UNIQ and the
// report_descriptor attribute; leaving, each entry's "remove" goes out before its parent's.
class EmulatedHidDevice {
public:
    EmulatedHidDevice(Testbed& testbed, std::unique_ptr<HidConnection> connection, std::uint16_t vendorId,
                      std::uint16_t productId, BusPlace place, int firstHidraw,
                      HidInterfaces interfaces = HidInterfaces::ChannelOnly);
    ~EmulatedHidDevice();
    EmulatedHidDevice(const EmulatedHidDevice&) = delete;
    EmulatedHidDevice& operator=(const EmulatedHidDevice&) = delete;

    static int NodeCount(HidInterfaces interfaces) { return interfaces == HidInterfaces::KeyboardFirst ? 2 : 1; }

    // The channel's node.
    std::shared_ptr<HidrawHandler> handler() const { return handlers_.back(); }

private:
    void addInterface(const std::string& usb, int number, std::unique_ptr<HidConnection> connection,
                      std::vector<std::uint8_t> descriptor, int hidrawIndex);

    Testbed& testbed_;
    std::uint16_t vendorId_;
    std::uint16_t productId_;
    std::string usbName_;
    std::vector<std::string> sysPaths_;  // the USB device first
    std::vector<std::shared_ptr<HidrawHandler>> handlers_;  // the channel's last
};

}  // namespace emulated
