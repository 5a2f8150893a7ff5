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

// The report descriptor of the box's HID interface: vendor reports with id 4, 63 bytes each
// way.
std::vector<std::uint8_t> BoxHidReportDescriptor();

// A USB HID device in the testbed as hidapi finds it: the USB device, its interface, the HID
// device with its report descriptor and the hidraw node answered by `connection`.
class EmulatedHidDevice {
public:
    EmulatedHidDevice(Testbed& testbed, std::unique_ptr<HidConnection> connection, std::uint16_t vendorId,
                      std::uint16_t productId, BusPlace place, int hidrawIndex);
    ~EmulatedHidDevice();
    EmulatedHidDevice(const EmulatedHidDevice&) = delete;
    EmulatedHidDevice& operator=(const EmulatedHidDevice&) = delete;

    std::shared_ptr<HidrawHandler> handler() const { return handler_; }

private:
    Testbed& testbed_;
    std::string hidrawName_;
    std::vector<std::string> sysPaths_;  // the USB device first
    std::shared_ptr<HidrawHandler> handler_;
};

}  // namespace emulated
