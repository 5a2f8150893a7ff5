/*
 * Reports USB changes either from libusb's hotplug callback, served by handleEvents() on its own
 * thread, or from a DeviceListPoller; start() picks one. A non-null context_ marks a started
 * watcher in both modes. Both workers use that context, so stop() ends them before it calls
 * libusb_exit.
 */
#include "platform/device_watcher.h"

#include <libusb.h>

namespace platform {

namespace {

// How long one round of event handling waits before it looks at the running flag again;
// deregistering the callback wakes it sooner.
constexpr int kEventRoundMs = 200;

// The callback only records the change; the sink queues it on.
int LIBUSB_CALL OnHotplug(libusb_context*, libusb_device* device, libusb_hotplug_event event, void* user) {
    libusb_device_descriptor descriptor{};
    if (libusb_get_device_descriptor(device, &descriptor) == LIBUSB_SUCCESS) {
        static_cast<DeviceEventSink*>(user)->deviceChanged(
            DeviceEvent{event == LIBUSB_HOTPLUG_EVENT_DEVICE_ARRIVED, descriptor.idVendor, descriptor.idProduct});
    }
    return 0;  // stay registered
}

std::vector<UsbDeviceEntry> ListDevices(libusb_context* context) {
    std::vector<UsbDeviceEntry> entries;
    libusb_device** list = nullptr;
    const ssize_t count = libusb_get_device_list(context, &list);
    for (ssize_t i = 0; i < count; ++i) {
        libusb_device_descriptor descriptor{};
        if (libusb_get_device_descriptor(list[i], &descriptor) != LIBUSB_SUCCESS) continue;
        entries.push_back(UsbDeviceEntry{libusb_get_bus_number(list[i]), libusb_get_device_address(list[i]),
                                         descriptor.idVendor, descriptor.idProduct});
    }
    // The 1 also drops the reference held on each listed device; a negative count means there is
    // no list to free.
    if (count >= 0) libusb_free_device_list(list, 1);
    return entries;
}

}  // namespace

DeviceWatcher::DeviceWatcher(DeviceEventSink& sink) : sink_(sink) {}

DeviceWatcher::~DeviceWatcher() { stop(); }

bool DeviceWatcher::start() {
    if (context_ != nullptr) return true;
    if (libusb_init(&context_) != LIBUSB_SUCCESS) {
        // stop() and a later start() read null as not started.
        context_ = nullptr;
        return false;
    }
    if (libusb_has_capability(LIBUSB_CAP_HAS_HOTPLUG) != 0) {
        const int events = LIBUSB_HOTPLUG_EVENT_DEVICE_ARRIVED | LIBUSB_HOTPLUG_EVENT_DEVICE_LEFT;
        int handle = 0;
        // Registered without the enumerate flag, so devices already attached are not reported as
        // arrivals.
        if (libusb_hotplug_register_callback(context_, static_cast<libusb_hotplug_event>(events),
                                             LIBUSB_HOTPLUG_NO_FLAGS, LIBUSB_HOTPLUG_MATCH_ANY,
                                             LIBUSB_HOTPLUG_MATCH_ANY, LIBUSB_HOTPLUG_MATCH_ANY, OnHotplug,
                                             &sink_, &handle) == LIBUSB_SUCCESS) {
            hotplugHandle_ = handle;
            // Set before the thread starts, since handleEvents() returns as soon as it reads
            // false.
            running_ = true;
            thread_ = std::thread(&DeviceWatcher::handleEvents, this);
            return true;
        }
    }
    // Reached when hotplug is unsupported and also when registering the callback failed. The
    // lambda copies the context pointer, which stays valid until stop() has joined the poller.
    libusb_context* context = context_;
    poller_ = std::make_unique<DeviceListPoller>(sink_, [context] { return ListDevices(context); }, kPollPeriod);
    poller_->start();
    return true;
}

void DeviceWatcher::stop() {
    if (context_ == nullptr) return;
    if (thread_.joinable()) {
        // The flag goes first: deregistering wakes the event wait, and the loop must then find it
        // false, or it could begin another round of up to 200 ms.
        running_ = false;
        libusb_hotplug_deregister_callback(context_, hotplugHandle_);
        thread_.join();
        hotplugHandle_ = 0;
    }
    if (poller_) {
        poller_->stop();
        poller_.reset();
    }
    // By now no thread is using the context.
    libusb_exit(context_);
    context_ = nullptr;
}

void DeviceWatcher::handleEvents() {
    while (running_) {
        // The second field is in microseconds: 200 * 1000 = 200000, or 0.2 s.
        timeval round{0, kEventRoundMs * 1000};
        libusb_handle_events_timeout_completed(context_, &round, nullptr);
    }
}

}  // namespace platform
