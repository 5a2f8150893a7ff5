/*
 * Opens the box's bulk link, either with one try or with a short series of retries after the box
 * was plugged in. Both ways end a failure in the same helper, which reports a refused access
 * through a notice that prints once.
 */
#include "link/bulk_link_opening.h"

#include <cstdio>
#include <utility>

#include "platform/sleep.h"

namespace {

constexpr int kArrivalTries = 5;
constexpr std::uint32_t kArrivalRetryMs = 80;

bool PassesSoonAfterArrival(int error) {
    return error == usb_result::kAccess || error == usb_result::kNotFound || error == usb_result::kBusy;
}

// Returns false in every case, so callers can return its result as their own.
bool OpenFailed(const KestrinBox& box, UsbAccessNotice& notice) {
    if (box.LastOpenError() == usb_result::kAccess) notice.report();
    return false;
}

}  // namespace

const char* const kUsbAccessLine =
    "rvt: no access to the adapter box's USB device: install the udev rule res/udev/70-rvt-box.rules "
    "as /etc/udev/rules.d/70-rvt-box.rules (scripts/setup does) and plug the box in again";

UsbAccessNotice::UsbAccessNotice(Printer print) : print_(std::move(print)) {}

void UsbAccessNotice::report() {
    // The atomic exchange lets just one of several concurrent callers print.
    if (!reported_.exchange(true)) print_(kUsbAccessLine);
}

UsbAccessNotice& ProcessUsbAccessNotice() {
    static UsbAccessNotice notice([](const std::string& line) { std::fprintf(stderr, "%s\n", line.c_str()); });
    return notice;
}

bool OpenBulkLinkOnce(KestrinBox& box, UsbAccessNotice& notice) {
    return box.OpenBulkLink(true) || OpenFailed(box, notice);
}

bool OpenBulkLinkAfterArrival(KestrinBox& box, UsbAccessNotice& notice) {
    for (int tries = 1; !box.OpenBulkLink(true); ++tries) {
        // The last try is tested before the sleep, so five tries sleep four times, 320 ms in
        // total.
        if (tries == kArrivalTries || !PassesSoonAfterArrival(box.LastOpenError())) return OpenFailed(box, notice);
        platform::sleepMs(kArrivalRetryMs);
    }
    return true;
}
