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

// The HID link's hello and its information read; a failure's word is shown (the worker's
// box is queued to the window).
void ConnectHidLink(KestrinBox& box);
void ReadHidBoxInfo(KestrinBox& box);

// The HID link tried again unless its state already differs from `expectOpen`.
LinkReport UpdateLinkStatus(KestrinBox& box, bool expectOpen);

// True for the box's own hidraw node: a hidraw change of an accepted HID identity.
bool IsBoxHidNode(const platform::DeviceEvent& event);

// The box's hidraw node arriving tries the HID link (a programming sequence waits for that);
// leaving closes it, "Device Offline!" unless the bulk link is open, but not under a running
// HID operation, which sees the box leave by itself.
LinkReport FollowBoxHidNode(KestrinBox& box, bool arrived);

// A device arriving or leaving: the bulk box's USB device opens or closes the bulk link, the
// box's hidraw node the HID link (FollowBoxHidNode); any other device leaves both alone.
LinkReport FollowWorkbenchDeviceChange(KestrinBox& box, const platform::DeviceEvent& event);

// True while the HID link is open in mode 1, where the box supplies the readings.
bool LinkSuppliesReadings(const KestrinBox& box);
