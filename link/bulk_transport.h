#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

// The USB side beneath the box's bulk link: libusb in the program, a simulated box in tests.
// Results follow libusb: a byte count or 0 on success, one of the negative codes below on failure.
namespace usb_result {
constexpr int kIo = -1;
constexpr int kAccess = -3;
constexpr int kNoDevice = -4;
constexpr int kNotFound = -5;
constexpr int kBusy = -6;
constexpr int kTimeout = -7;
constexpr int kOverflow = -8;
constexpr int kPipe = -9;
constexpr int kOther = -99;
}  // namespace usb_result

enum class UsbSpeed { Unknown, Low, Full, High, Super, SuperPlus };

struct UsbDeviceDescriptor {
    std::uint16_t vendorId = 0;
    std::uint16_t productId = 0;
    std::uint8_t manufacturerIndex = 0;  // string descriptor indexes, 0 when absent
    std::uint8_t productIndex = 0;
    std::uint8_t configurationCount = 0;
};

// Manufacturer and product texts of one device, read while it was briefly open.
struct UsbDeviceStrings {
    std::optional<std::string> manufacturer;
    std::optional<std::string> product;
};

class BulkTransport {
public:
    virtual ~BulkTransport() = default;

    virtual bool init() = 0;

    // The device list, kept until freeDeviceList or the next getDeviceList. Count or negative.
    virtual int getDeviceList() = 0;
    virtual std::optional<UsbDeviceDescriptor> deviceDescriptor(std::size_t index) = 0;
    virtual UsbSpeed deviceSpeed(std::size_t index) = 0;
    // Null when the device cannot be opened.
    virtual std::optional<UsbDeviceStrings> deviceStrings(std::size_t index) = 0;
    virtual bool readConfigDescriptor(std::size_t index, std::uint8_t configIndex) = 0;
    virtual void freeDeviceList() = 0;

    // One open device at a time. 0, or why it failed: kNotFound when no such device is listed.
    virtual int open(std::uint16_t vendorId, std::uint16_t productId) = 0;
    virtual int claimInterface(int interfaceNumber) = 0;
    virtual void close() = 0;

    // Bytes moved, or a negative result; a time-out of 0 would wait for ever.
    virtual int bulkOut(std::uint8_t endpoint, const std::uint8_t* data, int length, unsigned timeoutMs) = 0;
    virtual int bulkIn(std::uint8_t endpoint, std::uint8_t* data, int length, unsigned timeoutMs) = 0;
};
