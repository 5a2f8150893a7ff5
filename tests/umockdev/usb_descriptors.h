#pragma once

#include <cstdint>
#include <vector>

namespace emulated {

// What sysfs's binary `descriptors` attribute holds for a device: its device descriptor,
// then its one configuration with the interface and endpoint descriptors.
struct UsbDeviceShape {
    std::uint16_t vendorId = 0;
    std::uint16_t productId = 0;
    std::uint8_t interfaceClass = 0xFF;
    std::uint8_t endpointType = 2;  // 2 bulk, 3 interrupt
    std::uint8_t outEndpoint = 0x01;
    std::uint8_t inEndpoint = 0x81;
    std::uint16_t maxPacket = 64;
};

std::vector<std::uint8_t> UsbDescriptors(const UsbDeviceShape& shape);

// String descriptor `index`: 0 lists US English, 1 the manufacturer, 2 the product; empty
// for any other index.
std::vector<std::uint8_t> UsbStringDescriptor(std::uint8_t index);

}  // namespace emulated
