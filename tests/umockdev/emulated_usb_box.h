#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <string>

#include "link/bulk_transport.h"
#include "tests/umockdev/testbed.h"
#include "tests/umockdev/usb_descriptors.h"
#include "tests/umockdev/usbdevfs_handler.h"

namespace emulated {

// Where a device sits on the emulated bus; each arrival takes a new address, as on a real one.
struct BusPlace {
    int bus = 1;
    int address = 2;

    std::string devName() const;   // "bus/usb/001/002"
    std::string sysName() const;   // "1-2"
};

// The sysfs entry of a USB device as libusb and udev read it, descriptors included; its path.
std::string AddUsbDeviceEntry(Testbed& testbed, const UsbDeviceShape& shape, BusPlace place);

// A USB device in the testbed: its sysfs entry with descriptors, and its usbfs node answered
// by `device`. Destroying it unplugs it ("remove" uevent first).
class EmulatedUsbDevice {
public:
    EmulatedUsbDevice(Testbed& testbed, sim::SimBox& device, const UsbDeviceShape& shape, BusPlace place);
    ~EmulatedUsbDevice();
    EmulatedUsbDevice(const EmulatedUsbDevice&) = delete;
    EmulatedUsbDevice& operator=(const EmulatedUsbDevice&) = delete;

    const std::string& sysPath() const { return sysPath_; }
    // Stays valid after the device left: a client may still hold the node.
    std::shared_ptr<UsbdevfsHandler> handler() const { return handler_; }

private:
    Testbed& testbed_;
    std::string sysPath_;
    std::shared_ptr<UsbdevfsHandler> handler_;
};

}  // namespace emulated
