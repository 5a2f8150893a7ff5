/*
 * Lists USB devices and moves bulk data to and from one opened device. After init, getDeviceList
 * fills the list that the index-taking queries read; open scans a list of its own, and
 * claimInterface and the bulk calls need the handle it leaves.
 */
#pragma once

#include "link/bulk_transport.h"

struct libusb_device;
struct libusb_device_handle;

// BulkTransport over libusb 1.0 and its default context. A transfer on a thread whose operation
// is asked to stop ends at once as a time-out.
class LibusbBulkTransport final : public BulkTransport {
public:
    LibusbBulkTransport() = default;
    ~LibusbBulkTransport() override;
    // A copy would close the same handle and free the same list a second time.
    LibusbBulkTransport(const LibusbBulkTransport&) = delete;
    LibusbBulkTransport& operator=(const LibusbBulkTransport&) = delete;

    bool init() override;
    int getDeviceList() override;
    std::optional<UsbDeviceDescriptor> deviceDescriptor(std::size_t index) override;
    UsbSpeed deviceSpeed(std::size_t index) override;
    std::optional<UsbDeviceStrings> deviceStrings(std::size_t index) override;
    bool readConfigDescriptor(std::size_t index, std::uint8_t configIndex) override;
    void freeDeviceList() override;
    int open(std::uint16_t vendorId, std::uint16_t productId) override;
    int claimInterface(int interfaceNumber) override;
    void close() override;
    int bulkOut(std::uint8_t endpoint, const std::uint8_t* data, int length, unsigned timeoutMs) override;
    int bulkIn(std::uint8_t endpoint, std::uint8_t* data, int length, unsigned timeoutMs) override;

private:
    // Null at or past listCount_, so queries without a list find nothing.
    libusb_device* deviceAt(std::size_t index) const;
    int transfer(std::uint8_t endpoint, std::uint8_t* data, int length, unsigned timeoutMs);

    // The destructor calls libusb_exit only if this is set, after closing the handle and freeing
    // the list.
    bool initialised_ = false;
    libusb_device** list_ = nullptr;
    std::size_t listCount_ = 0;
    libusb_device_handle* handle_ = nullptr;
};
