#pragma once

#include <cstdint>

// The device-update dialog's own texts in one language.
struct DeviceUpdateTexts {
    const char* offline;  // the HID link is down
    const char* iapMode;  // the box runs its boot loader
    const char* online;
    const char* removed;  // the box left the bus
    const char* exitButton;
    const char* updateButton;
    const char* closeWait;  // a close waits for the operation to stop; the step follows
};

extern const char* const kDeviceUpdateCaption;

// Language 4 is Chinese; every other language English.
const DeviceUpdateTexts& DeviceUpdateTextsFor(std::uint16_t language);
