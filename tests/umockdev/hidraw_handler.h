#pragma once

#include <atomic>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include <poll.h>

#include "link/hid_transport.h"
#include "tests/umockdev/readiness_fifo.h"

typedef struct _UMockdevIoctlBase UMockdevIoctlBase;
typedef struct _UMockdevIoctlClient UMockdevIoctlClient;

namespace emulated {

// The kernel's hidraw side of one emulated node: writes go to `connection` as output reports,
// its input reports wait for the client's reads, and the descriptor ioctls answer from
// `reportDescriptor`.
//
// The kernel's rules it keeps (drivers/hid/hidraw.c, hid-core.c):
// - Input reports wait in a ring of HIDRAW_BUFFER_SIZE slots that keeps one slot free: 63
//   reports. A report that finds the ring full is dropped; the queued ones stay.
// - A numbered report whose id the descriptor declares no input report for never arrives.
// - A read hands out one report, cut to the caller's buffer (the rest is lost); with nothing
//   queued it fails with EAGAIN (the clients open the node non-blocking).
// - The node is always writable; a write is one output report, and a transfer that fails or
//   times out comes back as EIO or ETIMEDOUT.
// - Once the device left, reads still hand out the queued reports and then fail with EIO;
//   writes and ioctls fail with ENODEV. The kernel's poll() then reports POLLOUT, POLLHUP and
//   POLLERR, and POLLIN only while reports are queued; the FIFO behind the emulated node can
//   only show itself readable, so Poll() gives the kernel's answer for a node that left.
// - HIDIOCGRDESC copies at most the size the caller states, and refuses a size of
//   HID_MAX_DESCRIPTOR_SIZE or more with EINVAL.
class HidrawHandler {
public:
    // The ring's usable slots: HIDRAW_BUFFER_SIZE less the one kept free.
    static constexpr std::size_t kQueuedReports = 63;

    HidrawHandler(std::unique_ptr<HidConnection> connection, std::vector<std::uint8_t> reportDescriptor,
                  const std::string& nodePath);
    ~HidrawHandler();
    HidrawHandler(const HidrawHandler&) = delete;
    HidrawHandler& operator=(const HidrawHandler&) = delete;

    UMockdevIoctlBase* base() const { return base_; }
    // The device left: reads fail once the queue is empty, writes and ioctls fail at once.
    void disconnect();
    // The kernel's own faults, once: the device's next input report lost on the way (a read
    // then times out), the next write failing with `error` before it reaches the device.
    void loseNextReport();
    void failNextWrite(int error);
    // The device dropped off the bus as the kernel sees it, its node not yet removed: as after
    // disconnect(), while the device itself still answers.
    void dropDevice();
    // poll() as the kernel's hidraw answers it, for the nodes of every handler alive.
    static int Poll(pollfd* fds, nfds_t count, int timeoutMs);
    // "read", "write" and the names of the ioctls clients made, as "HIDIOCGRDESCSIZE".
    std::set<std::string> requestsSeen() const;
    // Input reports the full ring or an undeclared id dropped so far.
    std::size_t reportsDropped() const;

private:
    static int OnIoctl(UMockdevIoctlBase* base, UMockdevIoctlClient* client, void* self);
    static int OnRead(UMockdevIoctlBase* base, UMockdevIoctlClient* client, void* self);
    static int OnWrite(UMockdevIoctlBase* base, UMockdevIoctlClient* client, void* self);
    void ioctl(UMockdevIoctlClient* client);
    void read(UMockdevIoctlClient* client);
    void write(UMockdevIoctlClient* client);
    void readReports();
    void queueLocked(std::vector<std::uint8_t> report);
    void copyDescriptor(UMockdevIoctlClient* client);

    std::unique_ptr<HidConnection> connection_;
    std::vector<std::uint8_t> descriptor_;
    bool numbered_ = false;
    std::set<std::uint8_t> inputIds_;
    UMockdevIoctlBase* base_;
    ReadinessFifo fifo_;
    mutable std::mutex mutex_;
    bool gone_ = false;
    bool loseReport_ = false;
    int writeError_ = 0;
    std::deque<std::vector<std::uint8_t>> input_;
    std::size_t dropped_ = 0;
    std::set<std::string> seen_;
    std::atomic<bool> running_{true};
    std::thread reader_;
};

}  // namespace emulated
