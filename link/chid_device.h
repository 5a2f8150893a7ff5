#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <shared_mutex>
#include <span>
#include <string>
#include <vector>

#include "link/hid_transport.h"

// Status codes of CHIDDevice's operations.
inline constexpr int kHidOk = 0;
inline constexpr int kHidNoDevice = 1;
inline constexpr int kHidNotOpen = 2;
inline constexpr int kHidAlreadyOpen = 3;
inline constexpr int kHidTimeout = 4;
inline constexpr int kHidFailed = 5;
inline constexpr int kHidInvalidHandle = 7;  // the device left while open
inline constexpr int kHidBadLength = 8;

// One of the adapter box's HID interfaces, opened by its index among the accepted devices.
// Read and Write may run on two threads at once; Open and Close wait for both to finish.
// A read or write that finds the device gone fails, and leaves the handle invalid: Read and
// Write then give kHidNotOpen, IsOpen resets the object and gives 0, Close gives
// kHidInvalidHandle.
class CHIDDevice {
public:
    // Time-outs in ms before the first read.
    static constexpr std::uint32_t kInitialTimeoutMs = 1000;
    static constexpr std::uint32_t kReadTimeoutMs = 3000;
    // InterfacePath names interfaces 0..63 only; the walks see the same interfaces.
    static constexpr int kMaxInterfaces = 64;
    // The kernel's hidraw queue per open file (HIDRAW_BUFFER_SIZE): fixed, not settable.
    static constexpr std::uint16_t kHidrawQueueReports = 64;
    // What the report-length access gives while the input buffer count is 0.
    static constexpr std::uint16_t kDefaultInputBuffers = 32;

    explicit CHIDDevice(HidTransport& transport);
    virtual ~CHIDDevice();
    CHIDDevice(const CHIDDevice&) = delete;
    CHIDDevice& operator=(const CHIDDevice&) = delete;

    // Closes any connection, clears the report lengths; returns the input buffer count (0:
    // Linux has no per-version default, the count is read from the kernel on Open).
    std::uint16_t Reset();
    bool InterfacePath(int index, std::string& path);
    int CountDevices();
    // index counts accepted devices from 0; wantedInputBuffers cannot change hidraw's queue.
    int Open(int index, std::uint16_t wantedInputBuffers);
    int Close();
    int IsOpen();
    // count reports of the input report length each, into consecutive slots of buffer. As on
    // Windows, each slot is whole (zeros past a report the device cut short) and bytesRead
    // counts whole slots; reportBytes, when not empty, takes each report's own length, report id
    // included, and must hold count entries. Only bytes within a report's own length are its.
    int Read(std::uint8_t* buffer, std::size_t length, std::size_t count, std::size_t& bytesRead,
             std::span<std::size_t> reportBytes = {});
    // The same within the given time; a reader that must notice a close soon reads in short steps.
    int ReadWithin(std::uint8_t* buffer, std::size_t length, std::size_t count, std::size_t& bytesRead,
                   std::uint32_t timeoutMs, std::span<std::size_t> reportBytes = {});
    // One output report, report id first; a shorter one is padded with zeros to a whole report.
    int Write(const std::uint8_t* report, std::size_t length);
    int GetFeature(std::uint8_t* buffer, std::size_t length);
    int SetFeature(const std::uint8_t* report, std::size_t length);
    bool FlushQueue();
    // Low byte of each serial-number character, at most length characters, then a 0 when room.
    int GetSerial(int index, char* text, std::size_t length);

    void GetTimeouts(std::uint32_t& readMs, std::uint32_t& writeMs) const;
    // Write waits up to the write time-out for the device to take the report; see the
    // transport for what bounds the transfer itself.
    void SetTimeouts(std::uint32_t readMs, std::uint32_t writeMs);
    void GetReportLengths(std::uint16_t& input, std::uint16_t& output, std::uint16_t& feature,
                          std::uint16_t& inputBuffers) const;

    // Identity of the device opened last; 0 before the first Open.
    std::uint16_t VendorId() const;
    std::uint16_t ProductId() const;
    // The interface opened last: its path, identity, interface number and usage page.
    HidInterfaceInfo OpenedInterface() const;

    static bool IsAcceptedIdentity(std::uint16_t vendorId, std::uint16_t productId);

private:
    std::vector<HidInterfaceInfo> presentInterfaces();
    std::unique_ptr<HidConnection> acceptCandidate(const HidInterfaceInfo& info);
    // The index-th accepted device, opened; every other candidate is closed again.
    std::unique_ptr<HidConnection> openAccepted(int index, HidInterfaceInfo& info);
    void resetLocked();
    // Marks the handle invalid when the connection's result says the device left.
    int noteGone(int result);

    HidTransport& transport_;
    // Shared by Read, Write and the feature calls; exclusive for Open, Close and Reset.
    mutable std::shared_mutex mutex_;
    HidInterfaceInfo opened_;
    std::unique_ptr<HidConnection> connection_;
    std::atomic<bool> gone_{false};
    std::atomic<std::uint32_t> readTimeoutMs_{kInitialTimeoutMs};
    std::atomic<std::uint32_t> writeTimeoutMs_{kInitialTimeoutMs};
    std::uint16_t inputLength_ = 0;
    std::uint16_t outputLength_ = 0;
    std::uint16_t featureLength_ = 0;
    std::uint16_t inputBuffers_ = 0;
};
