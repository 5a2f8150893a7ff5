#include "workbench/workbench_link.h"

#include "link/box_records.h"
#include "link/bulk_link_opening.h"
#include "platform/usb_interface_name.h"

namespace {

constexpr int kHidApplicationMode = 1;
constexpr int kHidBootLoaderMode = 0;

LinkReport BulkOnline(KestrinBox& box) {
    const bool infoFailed = box.SysGetInfo() != 0;
    return {LinkStatus::kOnline, box.UsbDescription(), infoFailed};
}

}  // namespace

LinkReport UpdateLinkStatus(KestrinBox& box, bool expectOpen) {
    if (box.IsHidConnected() != expectOpen) return {};
    box.HidConnect();
    if (!box.IsHidConnected()) return {LinkStatus::kOffline, {}, false};
    LinkReport report;
    if (box.HidMode() == kHidBootLoaderMode) report.status = LinkStatus::kIapMode;
    if (box.HidMode() == kHidApplicationMode) report.status = LinkStatus::kOnline;
    if (box.ReportGeneration() == 0) box.HidGetBoxInfo();
    return report;
}

LinkReport StartWorkbenchLink(KestrinBox& box) {
    LinkReport report = UpdateLinkStatus(box, false);
    if (!box.IsHidConnected() && OpenBulkLinkOnce(box)) report = BulkOnline(box);
    return report;
}

LinkReport FollowWorkbenchDeviceChange(KestrinBox& box, const platform::DeviceEvent& event) {
    const bool isBox = platform::IsBoxInterface(platform::DeviceInterfaceName(event), box_usb::kVendorId,
                                                {box_usb::kApplicationProduct, box_usb::kBootLoaderProduct});
    if (!isBox) return UpdateLinkStatus(box, !event.arrived);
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
