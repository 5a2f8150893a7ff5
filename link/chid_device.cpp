/*
 * Finds, opens and exchanges reports with one accepted HID interface. Reads, writes and feature
 * calls hold the mutex shared and so may run side by side, while Open, Close and Reset hold it
 * exclusively because they replace the connection. A transfer that finds the device gone only sets
 * a flag; the connection itself is dropped later by IsOpen, Close or Reset.
 */
#include "link/chid_device.h"

#include <algorithm>
#include <chrono>
#include <climits>
#include <mutex>

#include "link/hid_records.h"

namespace {

// A serial-number string is read into 512 bytes of UTF-16.
constexpr std::size_t kSerialCharacters = 256;

}  // namespace

CHIDDevice::CHIDDevice(HidTransport& transport) : transport_(transport) {}

CHIDDevice::~CHIDDevice() = default;

bool CHIDDevice::IsAcceptedIdentity(std::uint16_t vendorId, std::uint16_t productId) {
    if (vendorId == hid_usb::kVendorId) {
        // For the main vendor only the high byte of the product id has to match the family, so the
        // low byte may vary.
        return (productId >> 8) == (hid_usb::kFamilyProduct >> 8) || productId == hid_usb::kBootLoaderProduct;
    }
    return vendorId == hid_usb::kOtherVendorId && productId == hid_usb::kOtherProduct;
}

// Waits for transfers in progress, then returns 0, the buffer count just cleared.
std::uint16_t CHIDDevice::Reset() {
    std::unique_lock lock(mutex_);
    resetLocked();
    return inputBuffers_;
}

// The caller holds mutex_ exclusively. opened_ and the timeouts are kept, so the identity of the
// last device can still be read after a close.
void CHIDDevice::resetLocked() {
    connection_.reset();
    gone_ = false;
    inputLength_ = 0;
    outputLength_ = 0;
    featureLength_ = 0;
    inputBuffers_ = 0;
}

std::vector<HidInterfaceInfo> CHIDDevice::presentInterfaces() {
    std::vector<HidInterfaceInfo> interfaces = transport_.enumerate();
    if (interfaces.size() > kMaxInterfaces) interfaces.resize(kMaxInterfaces);
    return interfaces;
}

// Opening is part of the test: an interface with the right identity that cannot be opened is
// treated as absent.
std::unique_ptr<HidConnection> CHIDDevice::acceptCandidate(const HidInterfaceInfo& info) {
    if (!IsAcceptedIdentity(info.vendorId, info.productId)) return nullptr;
    return transport_.open(info.path);
}

// The index counts accepted interfaces only, whereas InterfacePath counts every present one, so
// the same number may mean different interfaces. With index 1 the first accepted connection is
// closed again at the end of its loop pass.
std::unique_ptr<HidConnection> CHIDDevice::openAccepted(int index, HidInterfaceInfo& info) {
    int accepted = 0;
    for (const HidInterfaceInfo& candidate : presentInterfaces()) {
        std::unique_ptr<HidConnection> connection = acceptCandidate(candidate);
        if (!connection) continue;
        if (accepted++ == index) {
            info = candidate;
            return connection;
        }
    }
    return nullptr;
}

bool CHIDDevice::InterfacePath(int index, std::string& path) {
    if (index < 0 || index >= kMaxInterfaces) return false;
    const std::vector<HidInterfaceInfo> interfaces = presentInterfaces();
    if (static_cast<std::size_t>(index) >= interfaces.size()) return false;
    path = interfaces[static_cast<std::size_t>(index)].path;
    return true;
}

// Opens each matching interface for a moment to count it.
int CHIDDevice::CountDevices() {
    int count = 0;
    for (const HidInterfaceInfo& candidate : presentInterfaces()) {
        if (acceptCandidate(candidate)) ++count;
    }
    return count;
}

// The wanted count has no effect: hidraw's queue cannot be resized, so the count is always
// read from the kernel, as the class does on Windows versions without a default.
int CHIDDevice::Open(int index, std::uint16_t /*wantedInputBuffers*/) {
    std::unique_lock lock(mutex_);
    if (connection_) return kHidAlreadyOpen;
    HidInterfaceInfo info;
    std::unique_ptr<HidConnection> connection = openAccepted(index, info);
    if (!connection) return kHidNoDevice;

    // The identity is the kept device's, not the last candidate's.
    opened_ = info;
    const HidReportLengths lengths = connection->reportLengths();
    // A length reported as 0 leaves the field as it was.
    if (lengths.input != 0) inputLength_ = lengths.input;
    if (lengths.output != 0) outputLength_ = lengths.output;
    if (lengths.feature != 0) featureLength_ = lengths.feature;
    inputBuffers_ = kHidrawQueueReports;
    connection_ = std::move(connection);
    return kHidOk;
}

int CHIDDevice::Close() {
    std::unique_lock lock(mutex_);
    if (!connection_) return kHidNotOpen;
    // Read before the reset, which clears the flag. The caller learns that the device had
    // vanished, yet the object is closed either way.
    const bool gone = gone_;
    resetLocked();
    return gone ? kHidInvalidHandle : kHidOk;
}

int CHIDDevice::IsOpen() {
    {
        std::shared_lock lock(mutex_);
        if (!gone_) return connection_ ? 1 : 0;
    }
    // A shared lock cannot be upgraded, so it is released first. Another thread may have closed or
    // reopened the device in between, which is why gone_ is tested again.
    std::unique_lock lock(mutex_);
    if (gone_) resetLocked();
    return connection_ ? 1 : 0;
}

// Runs under the shared lock, where other threads may be using the connection, so it must not be
// destroyed here.
int CHIDDevice::noteGone(int result) {
    if (result == hid_io::kGone) gone_ = true;
    return result;
}

int CHIDDevice::Read(std::uint8_t* buffer, std::size_t length, std::size_t count, std::size_t& bytesRead,
                     std::span<std::size_t> reportBytes) {
    // Replaces a read timeout set earlier through SetTimeouts; ReadWithin takes its own limit and
    // leaves the stored one alone.
    readTimeoutMs_ = kReadTimeoutMs;
    return ReadWithin(buffer, length, count, bytesRead, kReadTimeoutMs, reportBytes);
}

int CHIDDevice::ReadWithin(std::uint8_t* buffer, std::size_t length, std::size_t count, std::size_t& bytesRead,
                           std::uint32_t timeoutMs, std::span<std::size_t> reportBytes) {
    std::shared_lock lock(mutex_);
    const std::size_t reportLength = inputLength_;
    // The count is checked first so that count x length cannot overflow.
    if (count > inputBuffers_ || length < count * reportLength) return kHidBadLength;
    // An empty span means the caller does not want the single report sizes.
    if (!reportBytes.empty() && reportBytes.size() < count) return kHidBadLength;
    // Cleared before the connection is checked, so the buffer is zeroed even when the result is
    // kHidNotOpen, but not after kHidBadLength.
    std::fill_n(buffer, length, std::uint8_t{0});
    if (!connection_ || gone_) return kHidNotOpen;

    // One deadline covers all the reports: with 1000 ms, a first report that takes 700 leaves 300
    // for the rest.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    for (std::size_t i = 0; i < count; ++i) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        const int leftMs = static_cast<int>(std::max<std::chrono::milliseconds::rep>(left.count(), 0));
        const int got = noteGone(connection_->read(buffer + i * reportLength, reportLength, leftMs));
        if (got < 0) return kHidFailed;
        // Reports read before the timeout stay in the buffer, but bytesRead is not set.
        if (got == 0) return kHidTimeout;
        if (!reportBytes.empty()) reportBytes[i] = static_cast<std::size_t>(got);
    }
    // Counts full report slots even if a report came in shorter: two reports of 65 give 130. The
    // true sizes are in reportBytes.
    bytesRead = count * reportLength;
    return kHidOk;
}

int CHIDDevice::Write(const std::uint8_t* report, std::size_t length) {
    std::shared_lock lock(mutex_);
    // Tested before the connection, so after a close, when the output length is 0, any non-empty
    // report gives kHidBadLength.
    if (length > outputLength_) return kHidBadLength;
    if (!connection_ || gone_) return kHidNotOpen;

    std::vector<std::uint8_t> whole;
    // A short report is padded with zeros to the full length: 10 bytes of 65 are followed by 55
    // zeros.
    if (length < outputLength_) {
        whole.assign(outputLength_, 0);
        std::copy_n(report, length, whole.begin());
        report = whole.data();
        length = whole.size();
    }
    // Without the limit, a timeout above INT_MAX would turn negative in the conversion to int.
    const int written = noteGone(connection_->write(report, length, static_cast<int>(std::min<std::uint32_t>(writeTimeoutMs_, INT_MAX))));
    if (written == hid_io::kTimedOut) return kHidTimeout;
    return written == static_cast<int>(length) ? kHidOk : kHidFailed;
}

int CHIDDevice::GetFeature(std::uint8_t* buffer, std::size_t length) {
    std::shared_lock lock(mutex_);
    if (!connection_) return kHidNotOpen;
    if (length == 0) return kHidFailed;  // no room for the report id
    // The first byte is the report id set by the caller and must survive the clearing.
    std::fill_n(buffer + 1, length - 1, std::uint8_t{0});
    return connection_->getFeature(buffer, length) < 0 ? kHidFailed : kHidOk;
}

int CHIDDevice::SetFeature(const std::uint8_t* report, std::size_t length) {
    std::shared_lock lock(mutex_);
    if (!connection_) return kHidNotOpen;
    if (length == 0) return kHidFailed;
    return connection_->setFeature(report, length) < 0 ? kHidFailed : kHidOk;
}

bool CHIDDevice::FlushQueue() {
    std::shared_lock lock(mutex_);
    if (!connection_ || gone_) return false;
    std::vector<std::uint8_t> report(std::max<std::size_t>(inputLength_, 1));
    // Bounded by the queue's size, so a device that keeps sending cannot hold the caller.
    for (std::uint16_t i = 0; i < kHidrawQueueReports; ++i) {
        // A wait of 0 takes only what is already queued.
        const int got = noteGone(connection_->read(report.data(), report.size(), 0));
        if (got < 0) return false;
        if (got == 0) break;
    }
    return true;
}

// Uses a connection of its own, closed on return, and numbers the interfaces as Open does.
int CHIDDevice::GetSerial(int index, char* text, std::size_t length) {
    HidInterfaceInfo info;
    const std::unique_ptr<HidConnection> connection = openAccepted(index, info);
    if (!connection) return kHidNoDevice;
    std::wstring serial = connection->serialNumber();
    if (serial.size() > kSerialCharacters) serial.resize(kSerialCharacters);
    // Copies up to and including the terminator if there is room: "ABC" writes four bytes into a
    // text of 8, but in a text of 3 no terminator follows.
    for (std::size_t i = 0; i < length; ++i) {
        const wchar_t c = i < serial.size() ? serial[i] : L'\0';
        // Only the low byte of each character is kept, so U+0141 becomes 0x41.
        text[i] = static_cast<char>(static_cast<std::uint32_t>(c) & 0xFF);
        if (c == L'\0') break;
    }
    return kHidOk;
}

void CHIDDevice::GetTimeouts(std::uint32_t& readMs, std::uint32_t& writeMs) const {
    readMs = readTimeoutMs_;
    writeMs = writeTimeoutMs_;
}

void CHIDDevice::SetTimeouts(std::uint32_t readMs, std::uint32_t writeMs) {
    readTimeoutMs_ = readMs;
    writeTimeoutMs_ = writeMs;
}

void CHIDDevice::GetReportLengths(std::uint16_t& input, std::uint16_t& output, std::uint16_t& feature,
                                  std::uint16_t& inputBuffers) const {
    std::shared_lock lock(mutex_);
    input = inputLength_;
    output = outputLength_;
    feature = featureLength_;
    // With no device open the count is 0, and the default is given instead.
    inputBuffers = inputBuffers_ != 0 ? inputBuffers_ : kDefaultInputBuffers;
}

std::uint16_t CHIDDevice::VendorId() const {
    std::shared_lock lock(mutex_);
    return opened_.vendorId;
}

std::uint16_t CHIDDevice::ProductId() const {
    std::shared_lock lock(mutex_);
    return opened_.productId;
}

HidInterfaceInfo CHIDDevice::OpenedInterface() const {
    std::shared_lock lock(mutex_);
    // Returned as a copy, so a later Open does not change what the caller holds.
    return opened_;
}
