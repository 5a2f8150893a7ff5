/*
 * Builds a tab-separated line of speed, manufacturer and product for a USB device with one
 * particular vendor and product id, and gives an empty string for other devices.
 */
#include <cstdio>

#include "link/box_bulk_link.h"

namespace {

constexpr std::uint16_t kDescribedVendor = 0x0E8D;
constexpr std::uint16_t kDescribedProduct = 0x201C;

const char* speedName(UsbSpeed speed) {
    switch (speed) {
        case UsbSpeed::Low: return "Speed_1.5M";
        case UsbSpeed::Full: return "Speed_12M";
        case UsbSpeed::High: return "Speed_480M";
        case UsbSpeed::Super: return "Speed_5G";
        case UsbSpeed::SuperPlus: return "Speed_10G";
        case UsbSpeed::Unknown: break;
    }
    return "Speed:Unknown";
}

}  // namespace

std::string DescribeUsbDevice(BulkTransport& transport, std::size_t index) {
    const auto descriptor = transport.deviceDescriptor(index);
    if (!descriptor) {
        std::fputs("failed to get device descriptor", stderr);
        return {};
    }
    // Tested before the strings are read, because LibusbBulkTransport opens the device to read
    // them.
    if (descriptor->vendorId != kDescribedVendor || descriptor->productId != kDescribedProduct) return {};
    std::string text = std::string(speedName(transport.deviceSpeed(index))) + "\t";
    // Missing strings drop their fields: a high-speed device with neither gives just "Speed_480M"
    // and a tab.
    if (const auto strings = transport.deviceStrings(index)) {
        if (strings->manufacturer) text += "Manufacturer:" + *strings->manufacturer + "\t";
        if (strings->product) text += "Product:" + *strings->product + "\t";
    }
    // Only probes that each configuration can be read; a failure prints a message and leaves the
    // text unchanged.
    for (std::uint8_t c = 0; c < descriptor->configurationCount; ++c) {
        if (!transport.readConfigDescriptor(index, c)) std::fputs(" Couldn't retrieve descriptors\n", stdout);
    }
    return text;
}
