#include "app/device_update_link.h"

#include "app/mirror_device_change.h"
#include "platform/usb_interface_name.h"
#include "workbench/workbench_link.h"

namespace {

std::string OnlineText(const KestrinBox& box, const DeviceUpdateTexts& texts) {
    return std::string(texts.online) + box.UsbDescription();
}

}  // namespace

bool IsDeviceUpdateBox(std::string_view interfaceName) {
    const auto holds = [&](std::string_view part) { return interfaceName.find(part) != std::string_view::npos; };
    return holds("VID_2E3C") && (holds("PID_5780") || holds("PID_5785"));
}

std::optional<std::string> UpdateLinkStatus(KestrinBox& box, bool removal, const DeviceUpdateTexts& texts,
                                            bool operationRuns) {
    if (removal && !box.IsHidConnected()) {
        // The reader sees a HID box leave before the removal comes: with no link left, say so.
        if (box.IsBulkOpen()) return std::nullopt;
        return texts.offline;
    }
    if (!removal && box.IsHidConnected()) return std::nullopt;
    ConnectHidLink(box);
    if (!box.IsHidConnected()) return texts.offline;
    // The 512-byte report generation carries its information in the hello.
    if (!operationRuns && !box.HidOperationRuns() && box.ReportGeneration() == 0) ReadHidBoxInfo(box);
    if (box.HidMode() == box_mode::kBootLoader) return texts.iapMode;
    if (box.HidMode() == box_mode::kApplication) return texts.online;
    return std::nullopt;
}

std::optional<std::string> OpenDeviceUpdateLinks(KestrinBox& box, const DeviceUpdateTexts& texts,
                                                 UsbAccessNotice& notice) {
    std::optional<std::string> text = UpdateLinkStatus(box, false, texts, false);
    if (!box.IsHidConnected() && OpenBulkLinkOnce(box, notice)) text = OnlineText(box, texts);
    return text;
}

std::optional<std::string> FollowDeviceUpdateChange(KestrinBox& box, const platform::DeviceEvent& event,
                                                    const DeviceUpdateTexts& texts, bool operationRuns,
                                                    UsbAccessNotice& notice) {
    if (IsBoxHidNode(event)) {
        // A programming sequence waits for the box to come back in its boot loader on this link.
        if (event.arrived) return UpdateLinkStatus(box, false, texts, operationRuns);
        // A running operation keeps the channel until its current frame has failed: the close
        // waits for that, and the operation ends at its next step.
        box.HidClose();
        if (box.IsBulkOpen()) return std::nullopt;
        return texts.removed;
    }
    // Another device's coming and going is no news of the box.
    if (event.hidraw || !IsDeviceUpdateBox(platform::DeviceInterfaceName(event))) return std::nullopt;
    if (!event.arrived) {
        box.OpenBulkLink(false);
        return texts.removed;
    }
    if (!OpenBulkLinkAfterArrival(box, notice)) return std::nullopt;
    return OnlineText(box, texts);
}
