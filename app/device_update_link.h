#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "app/device_update_texts.h"
#include "link/bulk_link_opening.h"
#include "link/kestrin_box.h"
#include "platform/device_events.h"

// The device-update dialog's view of the links. Each routine waits on the box: never call
// one on the UI thread. A result's text is what the status edit shows next; none: it stays.

// The box's interfaces, compared as the name stands: it holds "VID_2E3C" and "PID_5780" or
// "PID_5785".
bool IsDeviceUpdateBox(std::string_view interfaceName);

// An arrival while the HID link is up changes nothing, and so does a removal while it is down
// (but for "Offline" when no link is left); otherwise the HID link is tried again and its
// mode shown. The box information is read too, unless an operation runs (the window's or an
// HID operation on the box): its exchanges on the channel would take each other's replies.
std::optional<std::string> UpdateLinkStatus(KestrinBox& box, bool removal, const DeviceUpdateTexts& texts,
                                            bool operationRuns);

// At start: the HID link, then the bulk link when the HID link is down.
std::optional<std::string> OpenDeviceUpdateLinks(KestrinBox& box, const DeviceUpdateTexts& texts,
                                                 UsbAccessNotice& notice = ProcessUsbAccessNotice());

// One device arriving or leaving: the bulk box's USB device opens or closes the bulk link; the
// box's own hidraw node arriving tries the HID link (a burn waits for that), leaving closes it
// ("Device Offline!" unless the bulk link is open) but not under a running operation, which
// sees the box leave by itself; any other device changes nothing.
std::optional<std::string> FollowDeviceUpdateChange(KestrinBox& box, const platform::DeviceEvent& event,
                                                    const DeviceUpdateTexts& texts, bool operationRuns,
                                                    UsbAccessNotice& notice = ProcessUsbAccessNotice());
