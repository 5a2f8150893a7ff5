/*
 * Turns udev devices into HidrawNode records: DescribeHidrawNode() climbs from a node to its HID
 * and USB parents, and ListHidrawNodes() applies it to everything udev enumerates. A parent
 * belongs to its child device, so it is not unreferenced here, and strings are copied before the
 * child is released.
 */
#include "platform/hidraw_nodes.h"

#include <libudev.h>

#include <cstdio>
#include <cstdlib>

namespace platform {

namespace {

// Lets a missing udev value become an empty string, as std::string cannot be built from null.
std::string Text(const char* value) { return value != nullptr ? value : ""; }

// HID_ID is "bus:vendor:product", each in hex: "0003:000003F7:00001100".
bool ParseHidId(const char* id, std::uint16_t& vendorId, std::uint16_t& productId) {
    unsigned bus = 0, vendor = 0, product = 0;
    // Read at full width so that the next check can reject an oversized id rather than truncate
    // it. "0003:000003F7:00001100" gives vendor 0x03F7 and product 0x1100.
    if (id == nullptr || std::sscanf(id, "%x:%x:%x", &bus, &vendor, &product) != 3) return false;
    if (vendor > 0xFFFF || product > 0xFFFF) return false;
    // The outputs are written after both checks, so a failed parse leaves them untouched.
    vendorId = static_cast<std::uint16_t>(vendor);
    productId = static_cast<std::uint16_t>(product);
    return true;
}

int InterfaceNumberOf(udev_device* hidraw) {
    udev_device* interface = udev_device_get_parent_with_subsystem_devtype(hidraw, "usb", "usb_interface");
    const char* number = interface != nullptr ? udev_device_get_sysattr_value(interface, "bInterfaceNumber") : nullptr;
    if (number == nullptr) return -1;
    char* end = nullptr;
    const long value = std::strtol(number, &end, 16);
    // The sysfs text is hexadecimal, so "0a" gives 10; text without digits leaves end at number
    // and gives -1.
    return end != number && value >= 0 && value <= 0xFF ? static_cast<int>(value) : -1;
}

}  // namespace

std::optional<HidrawNode> DescribeHidrawNode(udev_device* hidraw) {
    const char* devNode = udev_device_get_devnode(hidraw);
    udev_device* hid = udev_device_get_parent_with_subsystem_devtype(hidraw, "hid", nullptr);
    if (devNode == nullptr || hid == nullptr) return std::nullopt;
    HidrawNode node;
    if (!ParseHidId(udev_device_get_property_value(hid, "HID_ID"), node.vendorId, node.productId)) return std::nullopt;
    node.devNode = devNode;
    node.sysPath = Text(udev_device_get_syspath(hidraw));
    node.hidSysPath = Text(udev_device_get_syspath(hid));
    node.interfaceNumber = InterfaceNumberOf(hidraw);
    node.serial = Text(udev_device_get_property_value(hid, "HID_UNIQ"));
    return node;
}

std::vector<HidrawNode> ListHidrawNodes() {
    std::vector<HidrawNode> nodes;
    udev* context = udev_new();
    if (context == nullptr) return nodes;
    udev_enumerate* enumeration = udev_enumerate_new(context);
    if (enumeration != nullptr && udev_enumerate_add_match_subsystem(enumeration, "hidraw") >= 0 &&
        udev_enumerate_scan_devices(enumeration) >= 0) {
        udev_list_entry* entry = nullptr;
        udev_list_entry_foreach(entry, udev_enumerate_get_list_entry(enumeration)) {
            udev_device* device = udev_device_new_from_syspath(context, udev_list_entry_get_name(entry));
            // A device can vanish between the scan and this lookup, so it is skipped.
            if (device == nullptr) continue;
            if (std::optional<HidrawNode> node = DescribeHidrawNode(device)) nodes.push_back(std::move(*node));
            udev_device_unref(device);
        }
    }
    // Also reached with a null enumeration, which libudev's unref accepts.
    udev_enumerate_unref(enumeration);
    udev_unref(context);
    return nodes;
}

}  // namespace platform
