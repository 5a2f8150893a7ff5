#include "workbench/workbench_link.h"

#include "link/box_records.h"
#include "link/bulk_link_opening.h"
#include "link/chid_device.h"
#include "platform/operation_end.h"
#include "platform/usb_interface_name.h"

namespace {

constexpr int kHidApplicationMode = 1;
constexpr int kHidBootLoaderMode = 0;

LinkReport BulkOnline(KestrinBox& box) {
    const bool infoFailed = box.SysGetInfo() != 0;
    return {LinkStatus::kOnline, box.UsbDescription(), infoFailed};
}

}  // namespace

void ConnectHidLink(KestrinBox& box) {
    OperationEnd end;
    box.HidConnect(&end);
    platform::ShowOperationEnd(end);
}

void ReadHidBoxInfo(KestrinBox& box) {
    OperationEnd end;
    box.HidGetBoxInfo(&end);
    platform::ShowOperationEnd(end);
}

LinkReport UpdateLinkStatus(KestrinBox& box, bool expectOpen) {
    if (box.IsHidConnected() != expectOpen) return {};
    ConnectHidLink(box);
    if (!box.IsHidConnected()) return {LinkStatus::kOffline, {}, false};
    LinkReport report;
    if (box.HidMode() == kHidBootLoaderMode) report.status = LinkStatus::kIapMode;
    if (box.HidMode() == kHidApplicationMode) report.status = LinkStatus::kOnline;
    // An operation's exchanges on the channel would take the information read's replies.
    if (box.ReportGeneration() == 0 && !box.HidOperationRuns()) ReadHidBoxInfo(box);
    return report;
}

LinkReport FollowBoxHidNode(KestrinBox& box, bool arrived) {
    // A programming sequence waits for the box to come back in its boot loader on this link.
    if (arrived) return UpdateLinkStatus(box, false);
    // A running operation keeps the channel until its current frame has failed: the close
    // waits for that, and the operation ends at its next step.
    box.HidClose();
    if (box.IsBulkOpen()) return {};
    return {LinkStatus::kDeviceOffline, {}, false};
}

LinkReport StartWorkbenchLink(KestrinBox& box) {
    LinkReport report = UpdateLinkStatus(box, false);
    if (!box.IsHidConnected() && OpenBulkLinkOnce(box)) report = BulkOnline(box);
    return report;
}

bool IsBoxHidNode(const platform::DeviceEvent& event) {
    return event.hidraw && CHIDDevice::IsAcceptedIdentity(event.vendorId, event.productId);
}

LinkReport FollowWorkbenchDeviceChange(KestrinBox& box, const platform::DeviceEvent& event) {
    if (IsBoxHidNode(event)) return FollowBoxHidNode(box, event.arrived);
    const bool isBox = !event.hidraw && platform::IsBoxInterface(platform::DeviceInterfaceName(event), box_usb::kVendorId,
                                                                 {box_usb::kApplicationProduct, box_usb::kBootLoaderProduct});
    // Another device's coming and going is no news of the box.
    if (!isBox) return {};
    if (!event.arrived) {
        box.OpenBulkLink(false);
        return {LinkStatus::kDeviceOffline, {}, false};
    }
    if (!OpenBulkLinkAfterArrival(box)) return {};
    return BulkOnline(box);
}

bool LinkSuppliesReadings(const KestrinBox& box) {
    return box.IsHidConnected() && box.HidMode() == kHidApplicationMode;
}
