/*
 * Builds the interface name for a USB device event, and recognises a device by searching such a
 * name for its ids as text.
 */
#include "platform/usb_interface_name.h"

#include <cstdio>

namespace platform {

std::string DeviceInterfaceName(const DeviceEvent& event) {
    char name[64];
    // Ids are padded to four digits: 0x4D8 becomes "VID_04D8".
    std::snprintf(name, sizeof name, "\\\\?\\USB#VID_%04X&PID_%04X#", event.vendorId, event.productId);
    return name;
}

bool IsBoxInterface(std::string_view interfaceName, std::uint16_t vendorId,
                    std::initializer_list<std::uint16_t> productIds) {
    std::string upper(interfaceName);
    for (char& c : upper) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    const auto holds = [&upper](const char* field, std::uint16_t id) {
        char text[16];
        std::snprintf(text, sizeof text, "%s_%04X", field, id);
        return upper.find(text) != std::string::npos;
    };
    if (!holds("VID", vendorId)) return false;
    for (std::uint16_t product : productIds) {
        if (holds("PID", product)) return true;
    }
    // Also reached with an empty product list: the vendor alone is not enough.
    return false;
}

}  // namespace platform
