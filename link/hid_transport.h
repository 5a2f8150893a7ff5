#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// The HID side of the platform beneath CHIDDevice: the kernel's hidraw nodes in the program,
// a simulated box in tests. Nothing above CHIDDevice sees it.

struct HidInterfaceInfo {
    std::string path;  // opaque; what open() takes
    std::uint16_t vendorId = 0;
    std::uint16_t productId = 0;
    int interfaceNumber = -1;     // of the USB interface the node belongs to; -1 when not on USB
    std::uint16_t usagePage = 0;  // of the node's first top-level collection; 0 when unknown
};

struct HidReportLengths {
    std::uint16_t input = 0;  // bytes, report id included
    std::uint16_t output = 0;
    std::uint16_t feature = 0;
};

// What read() and write() give instead of a byte count.
namespace hid_io {
inline constexpr int kFailed = -1;
inline constexpr int kGone = -2;      // the device left; every later call fails too
inline constexpr int kTimedOut = -3;  // write only: a read that times out gives 0
}  // namespace hid_io

// One open HID device. read() and write() may run on two threads at once.
class HidConnection {
public:
    virtual ~HidConnection() = default;
    // Bytes read (one report, report id first), 0 on time-out, hid_io::kFailed or kGone.
    virtual int read(std::uint8_t* buffer, std::size_t length, int timeoutMs) = 0;
    // Bytes written (report id first), or hid_io::kTimedOut, kFailed or kGone.
    virtual int write(const std::uint8_t* report, std::size_t length, int timeoutMs) = 0;
    virtual int getFeature(std::uint8_t* buffer, std::size_t length) = 0;
    virtual int setFeature(const std::uint8_t* report, std::size_t length) = 0;
    virtual HidReportLengths reportLengths() const = 0;
    // The serial-number string, empty when the device has none.
    virtual std::wstring serialNumber() = 0;
};

class HidTransport {
public:
    virtual ~HidTransport() = default;
    // The HID interfaces present now, in a stable order.
    virtual std::vector<HidInterfaceInfo> enumerate() = 0;
    // Null when the device cannot be opened.
    virtual std::unique_ptr<HidConnection> open(const std::string& path) = 0;
};
