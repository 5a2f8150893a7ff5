#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "platform/device_events.h"

namespace platform {

// The device-interface name a device change carries, as Windows builds it for USB devices.
std::string DeviceInterfaceName(const DeviceEvent& event);

// The Windows program's rule for the adapter box: the name, upper-cased (a..z only), holds "VID_" with
// the vendor id and "PID_" with one of the product ids, in four upper-case hex digits.
bool IsBoxInterface(std::string_view interfaceName, std::uint16_t vendorId,
                    std::initializer_list<std::uint16_t> productIds);

}  // namespace platform
