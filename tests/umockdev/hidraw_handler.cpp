/*
 * Answers a client's reads, writes and ioctls on an emulated hidraw node from a real or simulated
 * HID connection. A background thread moves input reports from the connection into a queue, and
 * umockdev's signals lead to the member functions that empty the queue, pass writes on or answer
 * ioctls. The FIFO behind the node is kept readable while reports wait or the device is gone, so
 * clients can poll it. mutex_ guards the queue, the fault flags and the records of what happened;
 * g_nodesMutex guards the table through which Poll() finds a handler.
 */
#include "tests/umockdev/hidraw_handler.h"

#include <sys/ioctl.h>
#include <sys/stat.h>
#include <linux/hidraw.h>
#include <umockdev.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <map>
#include <optional>
#include <utility>

#include "link/hid_report_descriptor.h"
#include "tests/umockdev/ioctl_data.h"

namespace emulated {

namespace {

// Bounds one wait of the reader thread, so a cleared running_ is noticed after about one slice.
constexpr int kReadSliceMs = 20;
constexpr std::size_t kLongestReport = 512;

// The device's own answer to a write, as the kernel returns it to the writer.
int WriteErrno(int result) {
    if (result == hid_io::kTimedOut) return ETIMEDOUT;
    if (result == hid_io::kGone) return ENODEV;
    return EIO;
}

// The handlers alive, by their FIFO's device and inode, which a client's descriptor shares.
using NodeKey = std::pair<dev_t, ino_t>;
std::mutex g_nodesMutex;
std::map<NodeKey, HidrawHandler*> g_nodes;

// Gives nullopt for a descriptor that cannot be examined, such as -1; Poll() then leaves that
// entry as poll() filled it.
std::optional<NodeKey> KeyOf(int fd) {
    struct stat st {};
    if (::fstat(fd, &st) != 0) return std::nullopt;
    return NodeKey{st.st_dev, st.st_ino};
}

std::optional<NodeKey> KeyOf(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return std::nullopt;
    return NodeKey{st.st_dev, st.st_ino};
}

}  // namespace

HidrawHandler::HidrawHandler(std::unique_ptr<HidConnection> connection, std::vector<std::uint8_t> reportDescriptor,
                             const std::string& nodePath)
    : connection_(std::move(connection)),
      descriptor_(std::move(reportDescriptor)),
      base_(umockdev_ioctl_base_new()),
      fifo_(nodePath, ReadinessFifo::Wait::Readable) {
    // A descriptor that does not parse leaves numbered_ false, and queueLocked() then accepts
    // reports whatever their first byte.
    if (const std::optional<HidReportLayout> layout = ParseHidReportDescriptor(descriptor_)) {
        numbered_ = layout->usesReportIds;
        for (const HidReportBits& report : layout->reports) {
            if (report.input != 0) inputIds_.insert(report.reportId);
        }
    }
    g_signal_connect(base_, "handle-ioctl", G_CALLBACK(&HidrawHandler::OnIoctl), this);
    g_signal_connect(base_, "handle-read", G_CALLBACK(&HidrawHandler::OnRead), this);
    g_signal_connect(base_, "handle-write", G_CALLBACK(&HidrawHandler::OnWrite), this);
    // The thread starts after numbered_ and inputIds_ are filled, because queueLocked() reads them
    // and nothing writes them later.
    reader_ = std::thread([this] { readReports(); });
    if (const auto key = KeyOf(nodePath)) {
        std::lock_guard lock(g_nodesMutex);
        g_nodes[*key] = this;
    }
}

HidrawHandler::~HidrawHandler() {
    {
        std::lock_guard lock(g_nodesMutex);
        // Matches by handler rather than by key: the node's path may no longer exist, and an entry
        // a later handler took over must stay.
        std::erase_if(g_nodes, [this](const auto& entry) { return entry.second == this; });
    }
    g_signal_handlers_disconnect_by_data(base_, this);
    disconnect();
    g_object_unref(base_);
}

void HidrawHandler::disconnect() {
    running_ = false;
    // Joined before mutex_ is taken, since the reader locks it for each report and a join under
    // the lock could wait forever.
    if (reader_.joinable()) reader_.join();
    std::lock_guard lock(mutex_);
    gone_ = true;
    // A reader waiting on the node wakes and learns that the device is gone.
    fifo_.setReady(true);
}

void HidrawHandler::loseNextReport() {
    std::lock_guard lock(mutex_);
    loseReport_ = true;
}

void HidrawHandler::failNextWrite(int error) {
    std::lock_guard lock(mutex_);
    writeError_ = error;
}

// Unlike disconnect(), leaves the reader running and the connection in use; queueLocked() discards
// what arrives from now on, while reports already queued stay readable.
void HidrawHandler::dropDevice() {
    std::lock_guard lock(mutex_);
    gone_ = true;
    fifo_.setReady(true);
}

int HidrawHandler::Poll(pollfd* fds, nfds_t count, int timeoutMs) {
    const int ready = ::poll(fds, count, timeoutMs);
    if (ready < 0) return ready;
    int answered = 0;
    for (nfds_t i = 0; i < count; ++i) {
        const auto key = KeyOf(fds[i].fd);
        // Held while the handler is used, so its destructor cannot get past removing the entry.
        // The order is g_nodesMutex, then the handler's mutex_; taking them the other way round
        // elsewhere could deadlock.
        std::lock_guard lock(g_nodesMutex);
        const auto node = key ? g_nodes.find(*key) : g_nodes.end();
        if (node != g_nodes.end()) {
            HidrawHandler& h = *node->second;
            std::lock_guard handlerLock(h.mutex_);
            if (h.gone_) {
                const short in = h.input_.empty() ? 0 : POLLIN;
                // POLLHUP and POLLERR are reported unasked, the others only if requested. With a
                // report queued and POLLIN | POLLOUT asked, all four are set; with an empty queue
                // and POLLIN asked, just the two error bits.
                fds[i].revents = static_cast<short>(((in | POLLOUT) & fds[i].events) | POLLHUP | POLLERR);
            }
        }
        // Counted afresh, because the rewrite above can give events to an entry for which poll()
        // had none.
        if (fds[i].revents != 0) ++answered;
    }
    return answered;
}

std::set<std::string> HidrawHandler::requestsSeen() const {
    std::lock_guard lock(mutex_);
    return seen_;
}

std::size_t HidrawHandler::reportsDropped() const {
    std::lock_guard lock(mutex_);
    return dropped_;
}

// The device's input reports, gathered as the kernel would, until the client reads them.
void HidrawHandler::readReports() {
    std::vector<std::uint8_t> report(kLongestReport);
    while (running_) {
        const int got = connection_->read(report.data(), report.size(), kReadSliceMs);
        if (got < 0) return;
        if (got == 0) continue;
        std::lock_guard lock(mutex_);
        // The flag is spent on a real report, as time-outs have already continued above. A report
        // lost this way does not count in dropped_.
        if (std::exchange(loseReport_, false)) continue;
        queueLocked({report.begin(), report.begin() + got});
    }
}

// The caller holds mutex_. The first byte is taken as the report id only if the descriptor uses
// ids: with input id 1 declared, a report starting with 2 is dropped and counted.
void HidrawHandler::queueLocked(std::vector<std::uint8_t> report) {
    // A device that left sends nothing more.
    if (gone_) return;
    const bool declared = !numbered_ || (!report.empty() && inputIds_.count(report[0]) != 0);
    if (!declared || input_.size() >= kQueuedReports) {
        ++dropped_;
        return;
    }
    input_.push_back(std::move(report));
    fifo_.setReady(true);
}

int HidrawHandler::OnIoctl(UMockdevIoctlBase*, UMockdevIoctlClient* client, void* self) {
    static_cast<HidrawHandler*>(self)->ioctl(client);
    // TRUE tells umockdev the request was handled; each path through ioctl() completes the client,
    // as do those of read() and write().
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
    if (input_.empty()) {
        umockdev_ioctl_client_complete(client, -1, gone_ ? EIO : EAGAIN);
        return;
    }
    UMockdevIoctlData* buffer = umockdev_ioctl_client_get_arg(client);
    const std::vector<std::uint8_t> report = std::move(input_.front());
    input_.pop_front();
    // Set after the pop, so taking the last report makes the node unreadable again, unless the
    // device is gone and readers must still wake to get EIO.
    fifo_.setReady(!input_.empty() || gone_);
    // A 64-byte report read into 16 bytes returns 16, and the other 48 go with the popped report.
    // A negative length counts as 0 instead of turning into a huge size.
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
        // Taken and cleared in one step, so one write fails. A device that is gone is answered
        // earlier and leaves the error pending.
        if (const int error = std::exchange(writeError_, 0); error != 0) {
            umockdev_ioctl_client_complete(client, -1, error);
            return;
        }
    }
    // The lock is released by now, so a slow transfer holds up neither the reader thread nor
    // Poll().
    UMockdevIoctlData* buffer = umockdev_ioctl_client_get_arg(client);
    // The kernel's own bound on the transfer stands behind the device's answer.
    const int written = connection_->write(buffer->data, static_cast<std::size_t>(std::max(buffer->data_len, 0)), 0);
    umockdev_ioctl_client_complete(client, written < 0 ? -1 : written, written < 0 ? WriteErrno(written) : 0);
}

// HIDIOCGRDESC: the caller states the size it wants in the first field.
void HidrawHandler::copyDescriptor(UMockdevIoctlClient* client) {
    UMockdevIoctlData* target = ResolvePointer(umockdev_ioctl_client_get_arg(client), 0, sizeof(hidraw_report_descriptor));
    if (target == nullptr) {
        umockdev_ioctl_client_complete(client, -1, EFAULT);
        return;
    }
    hidraw_report_descriptor descriptor{};
    std::memcpy(&descriptor.size, target->data, sizeof descriptor.size);
    const bool fits = descriptor.size < HID_MAX_DESCRIPTOR_SIZE;
    if (fits) {
        // With a 30-byte descriptor, a stated size of 10 copies 10 bytes and a size of 100 copies
        // 30.
        const std::size_t n = std::min<std::size_t>(descriptor.size, descriptor_.size());
        std::memcpy(target->data + offsetof(hidraw_report_descriptor, value), descriptor_.data(), n);
    }
    g_object_unref(target);
    umockdev_ioctl_client_complete(client, fits ? 0 : -1, fits ? 0 : EINVAL);
}

void HidrawHandler::ioctl(UMockdevIoctlClient* client) {
    const unsigned long request = umockdev_ioctl_client_get_request(client);
    UMockdevIoctlData* arg = umockdev_ioctl_client_get_arg(client);
    std::lock_guard lock(mutex_);
    if (gone_) {
        umockdev_ioctl_client_complete(client, -1, ENODEV);
        return;
    }
    if (request == HIDIOCGRDESC) {
        seen_.insert("HIDIOCGRDESC");
        copyDescriptor(client);
        return;
    }
    // Requests other than the two descriptor ioctls fail with ENOTTY and are not added to seen_;
    // the line on stderr shows which one a client tried.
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
