#include "link/libusb_bulk_transport.h"

#include <libusb.h>
#include <sys/time.h>

#include <atomic>
#include <memory>

#include "platform/operation_context.h"

static_assert(usb_result::kIo == LIBUSB_ERROR_IO);
static_assert(usb_result::kAccess == LIBUSB_ERROR_ACCESS);
static_assert(usb_result::kNoDevice == LIBUSB_ERROR_NO_DEVICE);
static_assert(usb_result::kNotFound == LIBUSB_ERROR_NOT_FOUND);
static_assert(usb_result::kBusy == LIBUSB_ERROR_BUSY);
static_assert(usb_result::kTimeout == LIBUSB_ERROR_TIMEOUT);
static_assert(usb_result::kOverflow == LIBUSB_ERROR_OVERFLOW);
static_assert(usb_result::kPipe == LIBUSB_ERROR_PIPE);
static_assert(usb_result::kOther == LIBUSB_ERROR_OTHER);

namespace {

constexpr int kStringBufferBytes = 256;

// How long one round of event handling waits before the transfer looks at its operation's stop.
constexpr long kEventRoundUs = 50'000;

// Whichever thread handles the context's events runs this; the waiting thread reads the flag
// between its rounds.
void LIBUSB_CALL OnTransferDone(libusb_transfer* transfer) {
    std::atomic_ref(*static_cast<int*>(transfer->user_data)).store(1);
}

// The codes libusb_bulk_transfer gives for each way a transfer ends.
int ResultOf(const libusb_transfer& transfer) {
    switch (transfer.status) {
        case LIBUSB_TRANSFER_COMPLETED: return transfer.actual_length;
        case LIBUSB_TRANSFER_TIMED_OUT: return LIBUSB_ERROR_TIMEOUT;
        case LIBUSB_TRANSFER_STALL: return LIBUSB_ERROR_PIPE;
        case LIBUSB_TRANSFER_OVERFLOW: return LIBUSB_ERROR_OVERFLOW;
        case LIBUSB_TRANSFER_NO_DEVICE: return LIBUSB_ERROR_NO_DEVICE;
        case LIBUSB_TRANSFER_ERROR:
        case LIBUSB_TRANSFER_CANCELLED: return LIBUSB_ERROR_IO;
        default: return LIBUSB_ERROR_OTHER;
    }
}

std::optional<std::string> readString(libusb_device_handle* handle, std::uint8_t index) {
    if (index == 0) return std::nullopt;
    unsigned char text[kStringBufferBytes] = {};
    const int n = libusb_get_string_descriptor_ascii(handle, index, text, sizeof text);
    if (n < 0) return std::nullopt;
    return std::string(reinterpret_cast<const char*>(text), static_cast<std::size_t>(n));
}

}  // namespace

LibusbBulkTransport::~LibusbBulkTransport() {
    close();
    freeDeviceList();
    if (initialised_) libusb_exit(nullptr);
}

bool LibusbBulkTransport::init() {
    if (!initialised_) initialised_ = libusb_init(nullptr) == 0;
    return initialised_;
}

int LibusbBulkTransport::getDeviceList() {
    freeDeviceList();
    const ssize_t n = libusb_get_device_list(nullptr, &list_);
    if (n < 0) {
        list_ = nullptr;
        return static_cast<int>(n);
    }
    listCount_ = static_cast<std::size_t>(n);
    return static_cast<int>(n);
}

libusb_device* LibusbBulkTransport::deviceAt(std::size_t index) const {
    return index < listCount_ ? list_[index] : nullptr;
}

std::optional<UsbDeviceDescriptor> LibusbBulkTransport::deviceDescriptor(std::size_t index) {
    libusb_device* device = deviceAt(index);
    libusb_device_descriptor d{};
    if (device == nullptr || libusb_get_device_descriptor(device, &d) != 0) return std::nullopt;
    return UsbDeviceDescriptor{d.idVendor, d.idProduct, d.iManufacturer, d.iProduct, d.bNumConfigurations};
}

UsbSpeed LibusbBulkTransport::deviceSpeed(std::size_t index) {
    libusb_device* device = deviceAt(index);
    if (device == nullptr) return UsbSpeed::Unknown;
    switch (libusb_get_device_speed(device)) {
        case LIBUSB_SPEED_LOW: return UsbSpeed::Low;
        case LIBUSB_SPEED_FULL: return UsbSpeed::Full;
        case LIBUSB_SPEED_HIGH: return UsbSpeed::High;
        case LIBUSB_SPEED_SUPER: return UsbSpeed::Super;
        case LIBUSB_SPEED_SUPER_PLUS: return UsbSpeed::SuperPlus;
        default: return UsbSpeed::Unknown;
    }
}

std::optional<UsbDeviceStrings> LibusbBulkTransport::deviceStrings(std::size_t index) {
    libusb_device* device = deviceAt(index);
    libusb_device_descriptor d{};
    libusb_device_handle* handle = nullptr;
    if (device == nullptr || libusb_get_device_descriptor(device, &d) != 0 || libusb_open(device, &handle) != 0) {
        return std::nullopt;
    }
    UsbDeviceStrings strings{readString(handle, d.iManufacturer), readString(handle, d.iProduct)};
    libusb_close(handle);
    return strings;
}

bool LibusbBulkTransport::readConfigDescriptor(std::size_t index, std::uint8_t configIndex) {
    libusb_device* device = deviceAt(index);
    libusb_config_descriptor* config = nullptr;
    if (device == nullptr || libusb_get_config_descriptor(device, configIndex, &config) != 0) return false;
    libusb_free_config_descriptor(config);
    return true;
}

void LibusbBulkTransport::freeDeviceList() {
    if (list_ != nullptr) libusb_free_device_list(list_, 1);
    list_ = nullptr;
    listCount_ = 0;
}

// The first listed device with these ids, as libusb_open_device_with_vid_pid takes it, but
// with the reason an open fails: a node the user may not open looks otherwise like no box.
int LibusbBulkTransport::open(std::uint16_t vendorId, std::uint16_t productId) {
    close();
    libusb_device** list = nullptr;
    const ssize_t count = libusb_get_device_list(nullptr, &list);
    if (count < 0) return static_cast<int>(count);
    int rc = LIBUSB_ERROR_NOT_FOUND;
    for (ssize_t i = 0; i < count; ++i) {
        libusb_device_descriptor d{};
        if (libusb_get_device_descriptor(list[i], &d) != 0 || d.idVendor != vendorId || d.idProduct != productId) {
            continue;
        }
        rc = libusb_open(list[i], &handle_);
        break;
    }
    libusb_free_device_list(list, 1);
    if (rc != 0) handle_ = nullptr;
    return rc;
}

int LibusbBulkTransport::claimInterface(int interfaceNumber) {
    if (handle_ == nullptr) return usb_result::kNoDevice;
    return libusb_claim_interface(handle_, interfaceNumber);
}

void LibusbBulkTransport::close() {
    if (handle_ != nullptr) libusb_close(handle_);
    handle_ = nullptr;
}

// libusb_bulk_transfer's own loop, with a look at the operation's stop between short rounds: a
// close during a 5 to 8 s acknowledgement wait ends the wait at once, as a time-out that hands
// back nothing. The default context is shared with any other transport, so the rounds wait on
// this transfer's flag and another thread handling the events ends them as well.
int LibusbBulkTransport::transfer(std::uint8_t endpoint, std::uint8_t* data, int length, unsigned timeoutMs) {
    if (handle_ == nullptr) return usb_result::kNoDevice;
    if (platform::StopRequested()) return usb_result::kTimeout;
    const std::unique_ptr<libusb_transfer, void (*)(libusb_transfer*)> transfer(libusb_alloc_transfer(0),
                                                                                 libusb_free_transfer);
    if (!transfer) return LIBUSB_ERROR_NO_MEM;
    int completed = 0;
    libusb_fill_bulk_transfer(transfer.get(), handle_, endpoint, data, length, OnTransferDone, &completed,
                              timeoutMs);
    const int submitted = libusb_submit_transfer(transfer.get());
    if (submitted < 0) return submitted;
    bool cancelled = false;
    bool stopped = false;
    while (std::atomic_ref(completed).load() == 0) {
        if (!cancelled && platform::StopRequested()) {
            stopped = cancelled = true;
            libusb_cancel_transfer(transfer.get());
        }
        timeval round{0, kEventRoundUs};
        const int rc = libusb_handle_events_timeout_completed(nullptr, &round, &completed);
        // As libusb's own loop: a failing event loop takes the transfer back rather than spin.
        if (rc < 0 && rc != LIBUSB_ERROR_INTERRUPTED && !cancelled) {
            cancelled = true;
            libusb_cancel_transfer(transfer.get());
        }
    }
    if (stopped && transfer->status == LIBUSB_TRANSFER_CANCELLED) return usb_result::kTimeout;
    return ResultOf(*transfer);
}

int LibusbBulkTransport::bulkOut(std::uint8_t endpoint, const std::uint8_t* data, int length, unsigned timeoutMs) {
    // libusb takes a non-const buffer for both directions; an OUT transfer only reads it.
    return transfer(endpoint, const_cast<std::uint8_t*>(data), length, timeoutMs);
}

int LibusbBulkTransport::bulkIn(std::uint8_t endpoint, std::uint8_t* data, int length, unsigned timeoutMs) {
    return transfer(endpoint, data, length, timeoutMs);
}
