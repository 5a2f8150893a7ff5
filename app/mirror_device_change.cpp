#include "app/mirror_device_change.h"

#include <cstdio>

#include "app/mirror_program_stop.h"

std::string DeviceInterfaceName(const platform::DeviceEvent& event) {
    char name[64];
    std::snprintf(name, sizeof name, "\\\\?\\USB#VID_%04X&PID_%04X#", event.vendorId, event.productId);
    return name;
}

bool IsBoxInterface(std::string_view interfaceName) {
    std::string upper(interfaceName);
    for (char& c : upper) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    const auto holds = [&upper](const char* field, std::uint16_t id) {
        char text[16];
        std::snprintf(text, sizeof text, "%s_%04X", field, id);
        return upper.find(text) != std::string::npos;
    };
    const bool vendor = holds("VID", box_usb::kVendorId);
    const bool product = holds("PID", box_usb::kApplicationProduct) || holds("PID", box_usb::kBootLoaderProduct);
    return vendor && product;
}

BoxLinkChange FollowBoxDeviceChange(KestrinBox& box, bool arrived, UsbAccessNotice& notice) {
    if (!arrived) {
        box.OpenBulkLink(false);
        return BoxLinkChange::Closed;
    }
    if (!OpenBulkLinkAfterArrival(box, notice)) return BoxLinkChange::NotOpened;
    return box.SysGetInfo() == 0 ? BoxLinkChange::Ready : BoxLinkChange::InfoUnreadable;
}

std::string ShowBoxDeviceChange(BoxLinkChange change) {
    switch (change) {
        case BoxLinkChange::Closed: TheMirrorProgramStop().requestStop(); return {};
        case BoxLinkChange::NotOpened: return {};
        // The stop flag stays raised.
        case BoxLinkChange::InfoUnreadable: return "Link to powersuply failed!";
        case BoxLinkChange::Ready: TheMirrorProgramStop().release(); return {};
    }
    return {};
}
