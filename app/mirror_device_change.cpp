#include "app/mirror_device_change.h"

#include <cstdio>

#include "app/mirror_program_stop.h"

std::string DeviceInterfaceName(const platform::DeviceEvent& event) {
    char name[64];
    std::snprintf(name, sizeof name, "\\\\?\\usb#vid_%04x&pid_%04x#", event.vendorId, event.productId);
    return name;
}

bool IsBoxInterface(std::string_view interfaceName) {
    std::string upper(interfaceName);
    for (char& c : upper) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    const bool vendor = upper.find("VID_2E3C") != std::string::npos;
    const bool product = upper.find("PID_5780") != std::string::npos || upper.find("PID_5785") != std::string::npos;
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
