#include "tests/umockdev/emulated_usb_box.h"

#include <cstdio>

namespace emulated {

namespace {

std::string Hex4(std::uint16_t value) {
    char text[5];
    std::snprintf(text, sizeof text, "%04x", value);
    return text;
}

}  // namespace

std::string BusPlace::devName() const {
    char text[32];
    std::snprintf(text, sizeof text, "bus/usb/%03d/%03d", bus, address);
    return text;
}

std::string AddUsbDeviceEntry(Testbed& testbed, const UsbDeviceShape& shape, BusPlace place) {
    const std::string bus = std::to_string(place.bus);
    const std::string address = std::to_string(place.address);
    const std::string path = testbed.addDevice(
        "usb", place.sysName(), "",
        {{"idVendor", Hex4(shape.vendorId)},
         {"idProduct", Hex4(shape.productId)},
         {"bcdDevice", "0100"},
         {"busnum", bus},
         {"devnum", address},
         {"speed", "12"},
         {"bConfigurationValue", "1"},
         {"bNumConfigurations", "1"},
         {"manufacturer", "Kestrin"},
         {"product", "Adapter box"}},
        {{"DEVTYPE", "usb_device"},
         {"DEVNAME", "/dev/" + place.devName()},
         {"BUSNUM", bus},
         {"DEVNUM", address},
         {"PRODUCT", Hex4(shape.vendorId) + "/" + Hex4(shape.productId) + "/100"}});
    testbed.setBinaryAttribute(path, "descriptors", UsbDescriptors(shape));
    return path;
}

std::string BusPlace::sysName() const { return std::to_string(bus) + "-" + std::to_string(address); }

EmulatedUsbDevice::EmulatedUsbDevice(Testbed& testbed, sim::SimBox& device, const UsbDeviceShape& shape,
                                     BusPlace place)
    : testbed_(testbed) {
    const std::string devName = place.devName();
    // The node first, so that a client who hears of the device can open it at once.
    handler_ = std::make_shared<UsbdevfsHandler>(device, shape.vendorId, shape.productId,
                                                 testbed.devNodePath(devName));
    testbed.attachIoctl(devName, handler_->base());
    sysPath_ = AddUsbDeviceEntry(testbed, shape, place);
    // umockdev announced the device before its descriptors existed; a reader who found none
    // takes it now (one who already has it ignores a second "add").
    testbed.uevent(sysPath_, "add");
}

EmulatedUsbDevice::~EmulatedUsbDevice() {
    handler_->disconnect();
    testbed_.removeDevice(sysPath_);
}

}  // namespace emulated
