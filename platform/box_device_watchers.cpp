/*
 * Starts and stops the USB and hidraw watchers together, USB first.
 */
#include "platform/box_device_watchers.h"

namespace platform {

void BoxDeviceWatchers::start() {
    usb_.start();
    hidraw_.start();
}

void BoxDeviceWatchers::stop() {
    usb_.stop();
    hidraw_.stop();
}

}  // namespace platform
