/*
 * Turns an arrival or departure of the box into a link state, and that state into the stop flag
 * and a message. FollowBoxDeviceChange does the waiting and leaves the flag alone; its result is
 * then passed to ApplyBoxLinkChange.
 */
#include "app/mirror_device_change.h"

#include "app/mirror_program_stop.h"
#include "platform/usb_interface_name.h"

bool IsBoxDeviceChange(const platform::DeviceEvent& event) {
    return platform::IsBoxInterface(platform::DeviceInterfaceName(event), box_usb::kVendorId,
                                    {box_usb::kApplicationProduct, box_usb::kBootLoaderProduct});
}

BoxLinkChange FollowBoxDeviceChange(KestrinBox& box, bool arrived, UsbAccessNotice& notice) {
    if (!arrived) {
        box.OpenBulkLink(false);
        return BoxLinkChange::Closed;
    }
    if (!OpenBulkLinkAfterArrival(box, notice)) {
        // The error belongs to the last open, so it is read before anything opens the link again.
        return box.LastOpenError() == usb_result::kBusy ? BoxLinkChange::HeldElsewhere : BoxLinkChange::NotOpened;
    }
    return box.SysGetInfo() == 0 ? BoxLinkChange::Ready : BoxLinkChange::InfoUnreadable;
}

std::string ApplyBoxLinkChange(BoxLinkChange change) {
    switch (change) {
        case BoxLinkChange::Closed: TheMirrorProgramStop().requestStop(); return {};
        case BoxLinkChange::NotOpened:
        // The flag is left as it was: a stop raised by an earlier departure stands.
        case BoxLinkChange::HeldElsewhere: return {};
        // The stop flag stays raised.
        case BoxLinkChange::InfoUnreadable: return "Link to powersuply failed!";
        case BoxLinkChange::Ready: TheMirrorProgramStop().release(); return {};
    }
    return {};
}
