#pragma once

#include <atomic>
#include <functional>
#include <string>

#include "link/kestrin_box.h"

// The line a user needs when the box's USB device may not be opened: without the udev rule the
// box looks as if it were not there. Said once per notice however often the open is refused.
class UsbAccessNotice {
public:
    using Printer = std::function<void(const std::string& line)>;

    explicit UsbAccessNotice(Printer print);
    void report();

private:
    Printer print_;
    std::atomic<bool> reported_{false};
};

extern const char* const kUsbAccessLine;

// The process's notice, printed on standard error.
UsbAccessNotice& ProcessUsbAccessNotice();

// One try, as at start-up, where the box has long been on the bus; a refused access is told.
bool OpenBulkLinkOnce(KestrinBox& box, UsbAccessNotice& notice = ProcessUsbAccessNotice());

// Right after an arrival: the node not yet given to the user (ACCESS), the device not yet
// listed (NOT_FOUND) or still held (BUSY) pass within milliseconds, so those are tried again a
// few times with sleeps between. Only an access still refused after the last try is told.
// Waits on the box: never call it on the UI thread.
bool OpenBulkLinkAfterArrival(KestrinBox& box, UsbAccessNotice& notice = ProcessUsbAccessNotice());
