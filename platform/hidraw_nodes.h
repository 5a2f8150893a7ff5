#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct udev_device;

namespace platform {

// A hidraw node as udev and its parents in sysfs describe it.
struct HidrawNode {
    std::string devNode;  // "/dev/hidraw0"
    std::string sysPath;
    std::string hidSysPath;  // the HID device above it, which holds the report descriptor
    std::uint16_t vendorId = 0;
    std::uint16_t productId = 0;
    int interfaceNumber = -1;  // of its USB interface; -1 when not on USB
    std::string serial;        // the HID device's unique id, which USB HID fills with the serial
};

// nullopt for a node without a device node or without a HID device that states its identity.
std::optional<HidrawNode> DescribeHidrawNode(udev_device* hidraw);

// Every hidraw node present now, in udev's order (by sysfs path); empty without udev.
std::vector<HidrawNode> ListHidrawNodes();

}  // namespace platform
