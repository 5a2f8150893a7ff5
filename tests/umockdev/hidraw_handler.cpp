#include "tests/umockdev/hidraw_handler.h"

#include <sys/ioctl.h>
#include <linux/hidraw.h>
#include <umockdev.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "tests/umockdev/ioctl_data.h"

namespace emulated {

namespace {

constexpr int kReadSliceMs = 20;
constexpr std::size_t kLongestReport = 512;

}  // namespace

HidrawHandler::HidrawHandler(std::unique_ptr<HidConnection> connection, std::vector<std::uint8_t> reportDescriptor,
                             const std::string& nodePath)
    : connection_(std::move(connection)),
      descriptor_(std::move(reportDescriptor)),
      base_(umockdev_ioctl_base_new()),
      fifo_(nodePath, ReadinessFifo::Wait::Readable) {
    g_signal_connect(base_, "handle-ioctl", G_CALLBACK(&HidrawHandler::OnIoctl), this);
    g_signal_connect(base_, "handle-read", G_CALLBACK(&HidrawHandler::OnRead), this);
    g_signal_connect(base_, "handle-write", G_CALLBACK(&HidrawHandler::OnWrite), this);
    reader_ = std::thread([this] { readReports(); });
}

HidrawHandler::~HidrawHandler() {
    g_signal_handlers_disconnect_by_data(base_, this);
    disconnect();
    g_object_unref(base_);
}

void HidrawHandler::disconnect() {
    running_ = false;
    if (reader_.joinable()) reader_.join();
    std::lock_guard lock(mutex_);
    gone_ = true;
    input_.clear();
    // A reader waiting on the node wakes and learns that the device is gone.
    fifo_.setReady(true);
}

std::set<std::string> HidrawHandler::requestsSeen() const {
    std::lock_guard lock(mutex_);
    return seen_;
}

// The device's input reports, gathered as the kernel would, until the client reads them.
void HidrawHandler::readReports() {
    std::vector<std::uint8_t> report(kLongestReport);
    while (running_) {
        const int got = connection_->read(report.data(), report.size(), kReadSliceMs);
        if (got < 0) return;
        if (got == 0) continue;
        std::lock_guard lock(mutex_);
        input_.emplace_back(report.begin(), report.begin() + got);
        fifo_.setReady(true);
    }
}

int HidrawHandler::OnIoctl(UMockdevIoctlBase*, UMockdevIoctlClient* client, void* self) {
    static_cast<HidrawHandler*>(self)->ioctl(client);
    return TRUE;
}

int HidrawHandler::OnRead(UMockdevIoctlBase*, UMockdevIoctlClient* client, void* self) {
    static_cast<HidrawHandler*>(self)->read(client);
    return TRUE;
}

int HidrawHandler::OnWrite(UMockdevIoctlBase*, UMockdevIoctlClient* client, void* self) {
    static_cast<HidrawHandler*>(self)->write(client);
    return TRUE;
}

void HidrawHandler::read(UMockdevIoctlClient* client) {
    std::lock_guard lock(mutex_);
    seen_.insert("read");
    if (gone_) {
        umockdev_ioctl_client_complete(client, -1, ENODEV);
        return;
    }
    if (input_.empty()) {
        umockdev_ioctl_client_complete(client, -1, EAGAIN);
        return;
    }
    UMockdevIoctlData* buffer = umockdev_ioctl_client_get_arg(client);
    const std::vector<std::uint8_t> report = std::move(input_.front());
    input_.pop_front();
    fifo_.setReady(!input_.empty());
    // hidraw hands out one report a read, cut to the caller's buffer.
    const std::size_t n = std::min(report.size(), static_cast<std::size_t>(std::max(buffer->data_len, 0)));
    std::memcpy(buffer->data, report.data(), n);
    umockdev_ioctl_client_complete(client, static_cast<glong>(n), 0);
}

void HidrawHandler::write(UMockdevIoctlClient* client) {
    {
        std::lock_guard lock(mutex_);
        seen_.insert("write");
        if (gone_) {
            umockdev_ioctl_client_complete(client, -1, ENODEV);
            return;
        }
    }
    UMockdevIoctlData* buffer = umockdev_ioctl_client_get_arg(client);
    const int written = connection_->write(buffer->data, static_cast<std::size_t>(std::max(buffer->data_len, 0)));
    umockdev_ioctl_client_complete(client, written < 0 ? -1 : written, written < 0 ? EIO : 0);
}

void HidrawHandler::ioctl(UMockdevIoctlClient* client) {
    const unsigned long request = umockdev_ioctl_client_get_request(client);
    UMockdevIoctlData* arg = umockdev_ioctl_client_get_arg(client);
    std::lock_guard lock(mutex_);
    if (gone_) {
        umockdev_ioctl_client_complete(client, -1, ENODEV);
        return;
    }
    // hid_open_path asks for the descriptor's size to tell a hidraw node; the descriptor
    // itself it reads from sysfs.
    if (request != HIDIOCGRDESCSIZE) {
        std::fprintf(stderr, "hidraw emulation: request 0x%lx not handled\n", request);
        umockdev_ioctl_client_complete(client, -1, ENOTTY);
        return;
    }
    seen_.insert("HIDIOCGRDESCSIZE");
    const int size = static_cast<int>(descriptor_.size());
    const bool written = WriteToArgument(arg, &size, sizeof size);
    umockdev_ioctl_client_complete(client, written ? 0 : -1, written ? 0 : EFAULT);
}

}  // namespace emulated
