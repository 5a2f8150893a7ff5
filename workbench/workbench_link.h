#pragma once

#include <optional>
#include <string>

#include "link/kestrin_box.h"
#include "platform/device_events.h"
#include "workbench/link_status.h"

// The workbench's box link, as its worker follows it. Each call waits on the box, so none
// runs on the UI thread; the window shows what they report.
struct LinkReport {
    std::optional<LinkStatus> status;  // none: the line stays as it is
    std::string description;           // the box's, after kOnline from the bulk link
    bool infoFailed = false;           // the information read after an open failed
};

// The start: the HID link tried, then the bulk link when the HID one is not open.
LinkReport StartWorkbenchLink(KestrinBox& box);

// The HID link tried again unless its state already differs from `expectOpen`.
LinkReport UpdateLinkStatus(KestrinBox& box, bool expectOpen);

// A device arriving or leaving: the box's bulk link follows the box, any other device makes
// the HID link be tried again.
LinkReport FollowWorkbenchDeviceChange(KestrinBox& box, const platform::DeviceEvent& event);

// True while the HID link is open in mode 1, where the box supplies the readings.
bool LinkSuppliesReadings(const KestrinBox& box);
