#pragma once

#include <string>

// The workbench's link-status line.
enum class LinkStatus {
    kOffline,        // no HID link
    kOnline,         // the box's link is open: followed by its description
    kIapMode,        // the box's HID link in its boot loader
    kDeviceOffline,  // the box was unplugged
};

// `chinese`: the workbench's language is 4.
std::string LinkStatusText(LinkStatus status, bool chinese, const std::string& description = {});
