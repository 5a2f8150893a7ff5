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

#include "link/hid_transport.h"
#include "tests/umockdev/readiness_fifo.h"

typedef struct _UMockdevIoctlBase UMockdevIoctlBase;
typedef struct _UMockdevIoctlClient UMockdevIoctlClient;

namespace emulated {

// The kernel's hidraw side of one emulated node: writes go to `connection` as output reports,
// its input reports wait for the client's reads, and the descriptor-size ioctl answers from
// `reportDescriptor`.
class HidrawHandler {
public:
    HidrawHandler(std::unique_ptr<HidConnection> connection, std::vector<std::uint8_t> reportDescriptor,
                  const std::string& nodePath);
    ~HidrawHandler();
    HidrawHandler(const HidrawHandler&) = delete;
    HidrawHandler& operator=(const HidrawHandler&) = delete;

    UMockdevIoctlBase* base() const { return base_; }
    // The device left: reads and writes fail from now on.
    void disconnect();
    // "read", "write" and the names of the ioctls clients made, as "HIDIOCGRDESCSIZE".
    std::set<std::string> requestsSeen() const;

private:
    static int OnIoctl(UMockdevIoctlBase* base, UMockdevIoctlClient* client, void* self);
    static int OnRead(UMockdevIoctlBase* base, UMockdevIoctlClient* client, void* self);
    static int OnWrite(UMockdevIoctlBase* base, UMockdevIoctlClient* client, void* self);
    void ioctl(UMockdevIoctlClient* client);
    void read(UMockdevIoctlClient* client);
    void write(UMockdevIoctlClient* client);
    void readReports();

    std::unique_ptr<HidConnection> connection_;
    std::vector<std::uint8_t> descriptor_;
    UMockdevIoctlBase* base_;
    ReadinessFifo fifo_;
    mutable std::mutex mutex_;
    bool gone_ = false;
    std::deque<std::vector<std::uint8_t>> input_;
    std::set<std::string> seen_;
    std::atomic<bool> running_{true};
    std::thread reader_;
};

}  // namespace emulated
