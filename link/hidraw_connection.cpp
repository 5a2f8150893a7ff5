#include "link/internal/hidraw_connection.h"

#include <fcntl.h>
#include <linux/hidraw.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <optional>
#include <span>

#include "link/hid_report_descriptor.h"

namespace {

// The size field of an ioctl number holds 14 bits.
constexpr std::size_t kMaxIoctlBytes = (1u << 14) - 1;

// Retries a call that a signal interrupted.
template <typename Call>
auto Retrying(Call call) {
    for (;;) {
        const auto result = call();
        if (result >= 0 || errno != EINTR) return result;
    }
}

// The node's own descriptor copy, as the kernel parsed it.
std::optional<HidReportLayout> ReadReportLayout(int fd) {
    int size = 0;
    if (::ioctl(fd, HIDIOCGRDESCSIZE, &size) < 0 || size < 0 || size > HID_MAX_DESCRIPTOR_SIZE) return std::nullopt;
    hidraw_report_descriptor descriptor{};
    descriptor.size = static_cast<__u32>(size);
    if (::ioctl(fd, HIDIOCGRDESC, &descriptor) < 0) return std::nullopt;
    return ParseHidReportDescriptor(std::span(descriptor.value, descriptor.size));
}

int SystemPoll(pollfd* fds, nfds_t count, int timeoutMs) { return ::poll(fds, count, timeoutMs); }

std::atomic<HidrawPoll> g_poll{&SystemPoll};

// Waits for `events`; 1 ready, 0 timed out, hid_io::kGone or kFailed.
int WaitFor(int fd, short events, int timeoutMs) {
    pollfd p{fd, events, 0};
    const HidrawPoll poll = g_poll.load();
    const int ready = Retrying([&] { return poll(&p, 1, timeoutMs); });
    if (ready < 0) return hid_io::kFailed;
    if (ready == 0) return 0;
    // A node that left still hands out the reports it queued before.
    if ((p.revents & events) != 0) return 1;
    return (p.revents & (POLLERR | POLLHUP | POLLNVAL)) != 0 ? hid_io::kGone : hid_io::kFailed;
}

class HidrawConnection final : public HidConnection {
public:
    HidrawConnection(int fd, const HidReportLayout& layout, std::wstring serial)
        : fd_(fd), usesReportIds_(layout.usesReportIds), lengths_(ReportLengthsOf(layout)), serial_(std::move(serial)) {}
    ~HidrawConnection() override { ::close(fd_); }
    HidrawConnection(const HidrawConnection&) = delete;
    HidrawConnection& operator=(const HidrawConnection&) = delete;

    int read(std::uint8_t* buffer, std::size_t length, int timeoutMs) override {
        if (length == 0) return hid_io::kFailed;
        const int ready = WaitFor(fd_, POLLIN, timeoutMs);
        if (ready <= 0) return ready;
        // hidraw leaves out the id byte of unnumbered reports; callers see a 0 there.
        std::uint8_t* into = usesReportIds_ ? buffer : buffer + 1;
        const std::size_t room = usesReportIds_ ? length : length - 1;
        const ssize_t got = Retrying([&] { return ::read(fd_, into, room); });
        if (got < 0) {
            if (errno == EAGAIN) return 0;  // taken by another reader of the node
            // hidraw fails a read with EIO only once the device has left.
            return errno == EIO || errno == ENODEV ? hid_io::kGone : hid_io::kFailed;
        }
        if (usesReportIds_) return static_cast<int>(got);
        buffer[0] = 0;
        return static_cast<int>(got) + 1;
    }

    // The kernel's hidraw reports its node always writable, and the write waits in the kernel
    // until the device takes the report or the USB core's own 5 s time-out fails it with
    // ETIMEDOUT: a shorter time-out cannot cut that wait.
    int write(const std::uint8_t* report, std::size_t length, int timeoutMs) override {
        const int ready = WaitFor(fd_, POLLOUT, timeoutMs);
        if (ready == 0) return hid_io::kTimedOut;
        if (ready < 0) return ready;
        const ssize_t written = Retrying([&] { return ::write(fd_, report, length); });
        if (written >= 0) return static_cast<int>(written);
        if (errno == ETIMEDOUT) return hid_io::kTimedOut;
        return errno == ENODEV || errno == ESHUTDOWN ? hid_io::kGone : hid_io::kFailed;
    }

    int getFeature(std::uint8_t* buffer, std::size_t length) override {
        if (length > kMaxIoctlBytes) return hid_io::kFailed;
        return Retrying([&] { return ::ioctl(fd_, HIDIOCGFEATURE(length), buffer); });
    }

    int setFeature(const std::uint8_t* report, std::size_t length) override {
        if (length > kMaxIoctlBytes) return hid_io::kFailed;
        return Retrying([&] { return ::ioctl(fd_, HIDIOCSFEATURE(length), report); });
    }

    HidReportLengths reportLengths() const override { return lengths_; }

    std::wstring serialNumber() override { return serial_; }

private:
    int fd_;
    bool usesReportIds_;
    HidReportLengths lengths_;
    std::wstring serial_;
};

}  // namespace

void SetHidrawPoll(HidrawPoll poll) { g_poll = poll != nullptr ? poll : &SystemPoll; }

std::unique_ptr<HidConnection> OpenHidrawNode(const std::string& devNode, std::wstring serial) {
    // Non-blocking, so that a read that poll() found ready but another reader emptied
    // cannot hang.
    const int fd = ::open(devNode.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return nullptr;
    // Without the descriptor the report layout, and so the id byte, is unknown.
    const std::optional<HidReportLayout> layout = ReadReportLayout(fd);
    if (!layout) {
        ::close(fd);
        return nullptr;
    }
    return std::make_unique<HidrawConnection>(fd, *layout, std::move(serial));
}
