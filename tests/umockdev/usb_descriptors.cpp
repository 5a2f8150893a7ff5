/*
 * Builds the bytes a USB device returns for its descriptors: one block with the device descriptor
 * followed by its only configuration, and the strings apart. The string indexes written in the
 * device descriptor, 1 and 2, are those UsbStringDescriptor answers, so both must change together.
 */
#include "tests/umockdev/usb_descriptors.h"

#include <string_view>

namespace emulated {

namespace {

// Low byte first, as USB orders it: 0x0200 goes out as 00 02.
void PutU16(std::vector<std::uint8_t>& out, std::uint16_t value) {
    out.push_back(static_cast<std::uint8_t>(value & 0xFF));
    out.push_back(static_cast<std::uint8_t>(value >> 8));
}

constexpr std::string_view kManufacturer = "Kestrin";
constexpr std::string_view kProduct = "Adapter box";

}  // namespace

std::vector<std::uint8_t> UsbDescriptors(const UsbDeviceShape& shape) {
    std::vector<std::uint8_t> d{18, 1};
    PutU16(d, 0x0200);  // USB 2.0
    d.insert(d.end(), {0, 0, 0, 64});  // class per interface, control packet 64
    PutU16(d, shape.vendorId);
    PutU16(d, shape.productId);
    PutU16(d, 0x0100);
    d.insert(d.end(), {1, 2, 0, 1});  // manufacturer, product, no serial, one configuration

    // The total covers the configuration, interface and two endpoint descriptors, 32 bytes;
    // another descriptor must be added to it.
    constexpr std::uint16_t kConfigLength = 9 + 9 + 7 + 7;
    d.insert(d.end(), {9, 2});
    PutU16(d, kConfigLength);
    d.insert(d.end(), {1, 1, 0, 0x80, 50});  // one interface, value 1, bus powered, 100 mA
    d.insert(d.end(), {9, 4, 0, 0, 2, shape.interfaceClass, 0, 0, 0});
    for (std::uint8_t endpoint : {shape.outEndpoint, shape.inEndpoint}) {
        d.insert(d.end(), {7, 5, endpoint, shape.endpointType});
        PutU16(d, shape.maxPacket);
        // Type 3 is an interrupt endpoint, which needs a non-zero polling interval.
        d.push_back(shape.endpointType == 3 ? 1 : 0);
    }
    return d;
}

std::vector<std::uint8_t> UsbStringDescriptor(std::uint8_t index) {
    // Index 0 lists the languages: 0x0409, US English.
    if (index == 0) return {4, 3, 0x09, 0x04};
    if (index > 2) return {};
    const std::string_view text = index == 1 ? kManufacturer : kProduct;
    // Two header bytes plus two per character: 11 characters give 24.
    std::vector<std::uint8_t> d{static_cast<std::uint8_t>(2 + 2 * text.size()), 3};
    for (char c : text) PutU16(d, static_cast<std::uint8_t>(c));
    return d;
}

}  // namespace emulated
