#pragma once

#include <cstdint>
#include <deque>
#include <mutex>
#include <set>
#include <string>

#include <chrono>

#include "sim/sim_box.h"
#include "tests/umockdev/readiness_fifo.h"

typedef struct _UMockdevIoctlBase UMockdevIoctlBase;
typedef struct _UMockdevIoctlClient UMockdevIoctlClient;
typedef struct _UMockdevIoctlData UMockdevIoctlData;

namespace emulated {

// The kernel's usbfs side of one emulated USB device node: the ioctls libusb issues (claim
// and release, capabilities, submit, reap and discard of URBs), with bulk transfers answered
// by `device` and control transfers by the device's string descriptors. It keeps the
// kernel's rules: an IN URB completes when its buffer is full or a short packet came, and
// waits for the device's packets until then; a discarded URB completes with what it had
// taken, and those bytes are gone from the device; an OUT URB of a slow device completes
// when the device takes the packet; a client that closes its file (or is killed) loses its
// URBs, and what its IN URBs had taken, while the device keeps what it has not yet sent. A claim is `device`'s open and claim; one it refuses
// fails with the errno the kernel gives (EBUSY for a busy interface), so a box that refuses
// its first claims after an arrival is played here too.
class UsbdevfsHandler {
public:
    UsbdevfsHandler(sim::SimBox& device, std::uint16_t vendorId, std::uint16_t productId, const std::string& nodePath);
    ~UsbdevfsHandler();
    UsbdevfsHandler(const UsbdevfsHandler&) = delete;
    UsbdevfsHandler& operator=(const UsbdevfsHandler&) = delete;

    UMockdevIoctlBase* base() const { return base_; }
    // The device left the bus: what is pending is lost and every later call fails.
    void disconnect();
    // The names of the requests clients made, as "SUBMITURB".
    std::set<std::string> requestsSeen() const;
    // Moves the waiting URBs on with what the device has sent or taken since; called often.
    void service();
    // The kernel's own failures, once, for the next bulk URB on `endpoint`: its submit refused
    // with `error` (EIO, ENODEV), or the URB completed at once with `status` (-EPROTO: a bus
    // error) and nothing taken from or given to the device.
    void refuseNextSubmit(std::uint8_t endpoint, int error);
    void failNextUrb(std::uint8_t endpoint, int status);

private:
    struct Urb {
        UMockdevIoctlClient* client = nullptr;  // our references, all three
        UMockdevIoctlData* data = nullptr;
        UMockdevIoctlData* buffer = nullptr;    // null for a URB without data
        int taken = 0;                          // IN: bytes received so far
        std::chrono::steady_clock::time_point due{};  // OUT: when the device takes the packet
    };

    static void Release(const Urb& urb);

    static int OnIoctl(UMockdevIoctlBase* base, UMockdevIoctlClient* client, void* self);
    void handle(UMockdevIoctlClient* client);
    void forgetVanishedLocked();
    void submit(UMockdevIoctlClient* client);
    void reap(UMockdevIoctlClient* client);
    void discard(UMockdevIoctlClient* client);
    void claim(UMockdevIoctlClient* client);
    void capabilities(UMockdevIoctlClient* client);
    void completeLocked(Urb urb);
    void updateReadinessLocked();
    // Whether the URB is done; completes it then.
    bool advanceLocked(Urb& urb);
    void finishLocked(Urb& urb, int result);

    sim::SimBox& device_;
    std::uint16_t vendorId_;
    std::uint16_t productId_;
    UMockdevIoctlBase* base_;
    ReadinessFifo fifo_;
    mutable std::mutex mutex_;
    bool gone_ = false;
    std::deque<Urb> pending_;
    std::deque<Urb> completed_;
    std::set<std::string> seen_;
    struct KernelFault {
        std::uint8_t endpoint = 0;
        bool atSubmit = false;
        int code = 0;  // the errno of a refused submit, the status of a failed URB
    };
    std::deque<KernelFault> kernelFaults_;
};

}  // namespace emulated
