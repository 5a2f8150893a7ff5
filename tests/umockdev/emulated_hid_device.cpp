#include "tests/umockdev/emulated_hid_device.h"

#include <cstdio>

#include "tests/umockdev/usb_descriptors.h"

namespace emulated {

namespace {

// A dynamic major, as the kernel gives hidraw: hidapi finds the node's strings through its
// device number.
constexpr unsigned kHidrawMajor = 241;

std::string Hex(std::uint32_t value, int digits) {
    char text[16];
    std::snprintf(text, sizeof text, "%0*X", digits, value);
    return text;
}

}  // namespace

std::vector<std::uint8_t> BoxHidReportDescriptor() {
    return {
        0x06, 0x00, 0xFF,  // usage page: vendor
        0x09, 0x01,        // usage 1
        0xA1, 0x01,        // collection: application
        0x85, 0x04,        //   report id 4
        0x15, 0x00,        //   logical minimum 0
        0x26, 0xFF, 0x00,  //   logical maximum 255
        0x75, 0x08,        //   8 bits
        0x95, 0x3F,        //   63 of them
        0x09, 0x01,        //   usage 1
        0x81, 0x02,        //   input
        0x09, 0x01,        //   usage 1
        0x91, 0x02,        //   output
        0xC0,              // end collection
    };
}

EmulatedHidDevice::EmulatedHidDevice(Testbed& testbed, std::unique_ptr<HidConnection> connection,
                                     std::uint16_t vendorId, std::uint16_t productId, BusPlace place,
                                     int hidrawIndex)
    : testbed_(testbed), hidrawName_("hidraw" + std::to_string(hidrawIndex)) {
    const std::vector<std::uint8_t> descriptor = BoxHidReportDescriptor();
    handler_ = std::make_shared<HidrawHandler>(std::move(connection), descriptor, testbed.devNodePath(hidrawName_));
    testbed.attachIoctl(hidrawName_, handler_->base());

    const std::string usb = AddUsbDeviceEntry(testbed, UsbDeviceShape{vendorId, productId, 3, 3, 0x02, 0x81, 64}, place);
    const std::string interface = testbed.addDevice(
        "usb", place.sysName() + ":1.0", usb,
        {{"bInterfaceNumber", "00"}, {"bInterfaceClass", "03"}, {"bInterfaceSubClass", "00"}, {"bInterfaceProtocol", "00"}},
        {{"DEVTYPE", "usb_interface"}, {"INTERFACE", "3/0/0"}});
    const std::string hidName = "0003:" + Hex(vendorId, 4) + ":" + Hex(productId, 4) + "." + Hex(hidrawIndex + 1, 4);
    const std::string hid = testbed.addDevice(
        "hid", hidName, interface, {},
        {{"HID_ID", "0003:" + Hex(vendorId, 8) + ":" + Hex(productId, 8)},
         {"HID_NAME", "Kestrin Adapter box"},
         {"HID_UNIQ", "SIM0001"},
         {"HID_PHYS", "usb-emulated-" + place.sysName() + "/input0"}});
    testbed.setBinaryAttribute(hid, "report_descriptor", descriptor);
    const std::string hidraw = testbed.addDevice("hidraw", hidrawName_, hid, {{"dev", std::to_string(kHidrawMajor) + ":" + std::to_string(hidrawIndex)}},
                                                 {{"DEVNAME", "/dev/" + hidrawName_}, {"MAJOR", std::to_string(kHidrawMajor)}, {"MINOR", std::to_string(hidrawIndex)}});
    // The kernel's link from the node to its HID device, where the report descriptor is read.
    testbed.setLink(hidraw, "device", "..");
    sysPaths_ = {usb, interface, hid, hidraw};
}

EmulatedHidDevice::~EmulatedHidDevice() {
    handler_->disconnect();
    for (auto it = sysPaths_.rbegin(); it != sysPaths_.rend(); ++it) testbed_.removeDevice(*it);
}

}  // namespace emulated
