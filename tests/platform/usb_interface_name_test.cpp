/*
 * Checks that an interface name is matched by vendor and product id in either letter case.
 */
#include <gtest/gtest.h>

#include "platform/usb_interface_name.h"

namespace {

TEST(UsbInterfaceName, OnlyTheVendorWithOneOfTheProductsMatches) {
    const struct {
        const char* name;
        bool box;
    } cases[] = {
        {"\\\\?\\usb#vid_2e3c&pid_5780#0001#{a5dcbf10-6530-11d2-901f-00c04fb951ed}", true},
        {"\\\\?\\USB#VID_2E3C&PID_5785#0001", true},
        {"\\\\?\\usb#vid_2e3c&pid_5781#0001", false},
        {"\\\\?\\usb#vid_2e3d&pid_5780#0001", false},
        {"", false},
    };
    for (const auto& c : cases) EXPECT_EQ(platform::IsBoxInterface(c.name, 0x2E3C, {0x5780, 0x5785}), c.box) << c.name;
    // The ids come out as four upper-case hex digits each, and the name ends at the # where an
    // instance part would follow.
    EXPECT_EQ(platform::DeviceInterfaceName({true, 0x2E3C, 0x5785}), "\\\\?\\USB#VID_2E3C&PID_5785#");
}

}  // namespace
