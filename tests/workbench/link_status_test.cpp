/*
 * Checks the wording for each link state: the flag picks Chinese over English, and the device text
 * is joined to the online wording without a space, while the other states leave it out.
 */
#include <gtest/gtest.h>

#include "workbench/link_status.h"

namespace {

TEST(LinkStatus, TextsInBothLanguages) {
    const struct {
        LinkStatus status;
        const char* english;
        const char* chinese;
    } cases[] = {
        {LinkStatus::kOffline, "Offline", "设备离线"},
        {LinkStatus::kOnline, "OnlineBox 1.0", "设备在线Box 1.0"},
        {LinkStatus::kIapMode, "IAP Mode", "IAP 模式"},
        {LinkStatus::kDeviceOffline, "Device Offline!", "无设备连接!"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(LinkStatusText(c.status, false, "Box 1.0"), c.english);
        EXPECT_EQ(LinkStatusText(c.status, true, "Box 1.0"), c.chinese);
    }
}

}  // namespace
