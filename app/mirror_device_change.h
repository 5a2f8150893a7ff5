#pragma once

#include <string>
#include <string_view>

#include "link/bulk_link_opening.h"
#include "link/kestrin_box.h"
#include "platform/device_events.h"

// The device-interface name a device change carries, as the system builds it for USB devices.
std::string DeviceInterfaceName(const platform::DeviceEvent& event);

// The box's interfaces: the name, upper-cased, holds "VID_2E3C" and "PID_5780" or "PID_5785".
bool IsBoxInterface(std::string_view interfaceName);

// The window's handling of the box arriving or leaving: the link closed and the panel's stop
// flag raised on removal; on arrival the link opened, with the tries an arrival needs, and its
// information read, the stop flag cleared when that worked. Returns the message to show, or an
// empty text.
std::string HandleBoxDeviceChange(KestrinBox& box, bool arrived);
