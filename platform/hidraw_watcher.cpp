/*
 * Follows hidraw nodes through a udev monitor. start() records the nodes present and launches
 * run(), which polls the monitor and an eventfd and passes each device to handle(). present_ is
 * filled before the thread starts and is then used by that thread alone, so it has no lock. stop()
 * joins before releasing the handles the thread polls.
 */
#include "platform/hidraw_watcher.h"

#include <libudev.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <optional>

#include "platform/hidraw_nodes.h"

namespace platform {

HidrawWatcher::HidrawWatcher(DeviceEventSink& sink) : sink_(sink) {}

HidrawWatcher::~HidrawWatcher() { stop(); }

bool HidrawWatcher::start() {
    if (thread_.joinable()) return true;
    udev_ = udev_new();
    // The "udev" source delivers events after udev has processed its rules, unlike the raw
    // "kernel" source.
    if (udev_ != nullptr) monitor_ = udev_monitor_new_from_netlink(udev_, "udev");
    wake_ = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    // The monitor listens before the listing, so a node that arrives between is not missed.
    if (monitor_ == nullptr || wake_ < 0 || udev_monitor_filter_add_match_subsystem_devtype(monitor_, "hidraw", nullptr) < 0 ||
        udev_monitor_enable_receiving(monitor_) < 0) {
        // stop() also clears up a partial start: it skips an absent thread and a negative
        // descriptor, and libudev's unref calls accept null.
        stop();
        return false;
    }
    present_.clear();
    for (const HidrawNode& node : ListHidrawNodes()) present_[node.sysPath] = {node.vendorId, node.productId};
    thread_ = std::thread(&HidrawWatcher::run, this);
    return true;
}

void HidrawWatcher::stop() {
    if (thread_.joinable()) {
        const std::uint64_t one = 1;
        // Nothing reads the eventfd, so it stays readable and a signal sent before the thread
        // reaches poll is still seen.
        [[maybe_unused]] const ssize_t written = ::write(wake_, &one, sizeof one);
        thread_.join();
    }
    if (wake_ >= 0) ::close(wake_);
    wake_ = -1;
    udev_monitor_unref(monitor_);
    monitor_ = nullptr;
    udev_unref(udev_);
    udev_ = nullptr;
}

void HidrawWatcher::run() {
    pollfd fds[2] = {{udev_monitor_get_fd(monitor_), POLLIN, 0}, {wake_, POLLIN, 0}};
    for (;;) {
        // Waits without a time limit; a signal interrupting the call just restarts it.
        if (::poll(fds, 2, -1) < 0) {
            if (errno == EINTR) continue;
            return;
        }
        // Tested before the monitor, so a stop takes precedence over events still queued.
        if (fds[1].revents != 0) return;
        if ((fds[0].revents & POLLIN) == 0) continue;
        if (udev_device* device = udev_monitor_receive_device(monitor_)) {
            handle(device);
            udev_device_unref(device);
        }
    }
}

void HidrawWatcher::handle(udev_device* device) {
    const char* action = udev_device_get_action(device);
    const char* sysPath = udev_device_get_syspath(device);
    if (action == nullptr || sysPath == nullptr) return;
    if (std::strcmp(action, "add") == 0) {
        const std::optional<HidrawNode> node = DescribeHidrawNode(device);
        // A node already listed at start was there before: its late "add" is no arrival.
        if (!node || !present_.emplace(sysPath, Identity{node->vendorId, node->productId}).second) return;
        sink_.deviceChanged(DeviceEvent{true, node->vendorId, node->productId, true});
    } else if (std::strcmp(action, "remove") == 0) {
        const auto found = present_.find(sysPath);
        // A node that was never recorded, such as one that could not be described, leaves without
        // an event.
        if (found == present_.end()) return;
        // Copied first, because erase invalidates the iterator.
        const Identity identity = found->second;
        present_.erase(found);
        sink_.deviceChanged(DeviceEvent{false, identity.vendorId, identity.productId, true});
    }
}

}  // namespace platform
