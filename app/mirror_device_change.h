#pragma once

#include <string>

#include "link/bulk_link_opening.h"
#include "link/kestrin_box.h"
#include "platform/device_events.h"

// A device change of the box itself, in its application or its boot loader.
bool IsBoxDeviceChange(const platform::DeviceEvent& event);

// What the link became through one device change.
// HeldElsewhere: the box is there, but another program (a second window of ours) holds it.
enum class BoxLinkChange { Closed, NotOpened, HeldElsewhere, InfoUnreadable, Ready };

// The window's handling of the box arriving or leaving, in two halves. The worker's: on
// removal the link closed; on arrival the link opened, with the tries an arrival needs, and
// the box information read. It waits on the box, so it never runs on the UI thread.
BoxLinkChange FollowBoxDeviceChange(KestrinBox& box, bool arrived, UsbAccessNotice& notice = ProcessUsbAccessNotice());

// The UI thread's: the panel's stop flag raised once the link is closed and cleared once the
// box is ready. Returns the message to show, or an empty text.
std::string ApplyBoxLinkChange(BoxLinkChange change);
