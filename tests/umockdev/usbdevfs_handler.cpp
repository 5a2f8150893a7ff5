/*
 * Answers the usbfs ioctls that umockdev intercepts from a client such as libusb, using the
 * simulated box in place of hardware. Each request enters through the signal callback and is
 * dispatched under one mutex; the methods ending in Locked rely on that mutex being held. A
 * submitted URB either finishes at once or waits in the pending queue, where the periodic service
 * call moves it on. Finished URBs sit in the completed queue until their own client reaps them,
 * and the readiness FIFO follows whether that queue holds anything.
 */
#include "tests/umockdev/usbdevfs_handler.h"

#include <sys/ioctl.h>
#include <linux/usbdevice_fs.h>
#include <umockdev.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <vector>

#include "tests/umockdev/ioctl_data.h"
#include "tests/umockdev/usb_descriptors.h"

namespace emulated {

namespace {

constexpr unsigned kNoTimeout = 0;
// A control URB's buffer starts with the 8-byte setup packet; the reply's data goes in behind it,
// from offset 8.
constexpr std::size_t kSetupBytes = 8;
constexpr std::uint8_t kGetDescriptor = 6;
constexpr std::uint8_t kStringDescriptor = 3;

// The status a completed URB carries for one of the transport's results.
int UrbStatus(int result) {
    switch (result) {
        case usb_result::kNoDevice: return -ESHUTDOWN;
        case usb_result::kPipe: return -EPIPE;
        case usb_result::kOverflow: return -EOVERFLOW;
        // Every other failure reaches the client looking like a bus error.
        default: return -EPROTO;
    }
}

// The errno a refused claim carries, which libusb maps back: EBUSY to BUSY, ENOENT to
// NOT_FOUND, ENODEV to NO_DEVICE. A refused access is the node's mode, not a claim's answer;
// the box refuses it at the claim as a busy interface.
int ClaimErrno(int result) {
    switch (result) {
        case usb_result::kNotFound: return ENOENT;
        case usb_result::kNoDevice: return ENODEV;
        default: return EBUSY;
    }
}

// This is also the list of accepted requests: handle() answers ENOTTY wherever it returns null. A
// new request therefore needs an entry here as well as a case in handle().
const char* RequestName(unsigned long request) {
    switch (request) {
        case USBDEVFS_SUBMITURB: return "SUBMITURB";
        case USBDEVFS_REAPURBNDELAY: return "REAPURBNDELAY";
        case USBDEVFS_DISCARDURB: return "DISCARDURB";
        case USBDEVFS_CLAIMINTERFACE: return "CLAIMINTERFACE";
        case USBDEVFS_RELEASEINTERFACE: return "RELEASEINTERFACE";
        case USBDEVFS_GET_CAPABILITIES: return "GET_CAPABILITIES";
        default: return nullptr;
    }
}

usbdevfs_urb* UrbOf(UMockdevIoctlData* data) { return reinterpret_cast<usbdevfs_urb*>(data->data); }

}  // namespace

// An Urb is a plain struct whose copies share one set of references. Moving it between the queues
// takes no new ones, so this must run once for each URB, when it leaves the last queue.
void UsbdevfsHandler::Release(const Urb& urb) {
    if (urb.buffer != nullptr) g_object_unref(urb.buffer);
    g_object_unref(urb.data);
    g_object_unref(urb.client);
}

UsbdevfsHandler::UsbdevfsHandler(sim::SimBox& device, std::uint16_t vendorId, std::uint16_t productId,
                                 const std::string& nodePath)
    : device_(device),
      vendorId_(vendorId),
      productId_(productId),
      base_(umockdev_ioctl_base_new()),
      fifo_(nodePath, ReadinessFifo::Wait::Writable) {
    g_signal_connect(base_, "handle-ioctl", G_CALLBACK(&UsbdevfsHandler::OnIoctl), this);
}

UsbdevfsHandler::~UsbdevfsHandler() {
    // First of all, so that no ioctl can call into a handler whose queues are being emptied.
    g_signal_handlers_disconnect_by_data(base_, this);
    for (auto* list : {&pending_, &completed_}) {
        for (const Urb& urb : *list) Release(urb);
    }
    g_object_unref(base_);
}

void UsbdevfsHandler::disconnect() {
    std::lock_guard lock(mutex_);
    gone_ = true;
    // As the kernel does, the URBs still waiting end with "shut down" and can be reaped.
    for (Urb& urb : pending_) {
        UrbOf(urb.data)->status = -ESHUTDOWN;
        UrbOf(urb.data)->actual_length = 0;
        completed_.push_back(urb);
    }
    // This drops only the structs: the references now belong to the copies in completed_.
    pending_.clear();
    updateReadinessLocked();
}

std::set<std::string> UsbdevfsHandler::requestsSeen() const {
    std::lock_guard lock(mutex_);
    return seen_;
}

int UsbdevfsHandler::OnIoctl(UMockdevIoctlBase*, UMockdevIoctlClient* client, void* self) {
    static_cast<UsbdevfsHandler*>(self)->handle(client);
    // TRUE tells umockdev that the ioctl is dealt with here, including when the answer was an
    // error.
    return TRUE;
}

void UsbdevfsHandler::forgetVanishedLocked() {
    // As the kernel does when a file closes: its URBs are killed, an IN one losing what it had
    // taken, and none is left to take a later client's packets. umockdev sends no signal for a
    // client that closed its node here, but the client shows it.
    for (auto* list : {&pending_, &completed_}) {
        for (auto it = list->begin(); it != list->end();) {
            if (umockdev_ioctl_client_get_connected(it->client)) {
                ++it;
                continue;
            }
            // Bit 0x80 of the endpoint address marks an IN endpoint. A completed URB has already
            // ended its exchange with the device, so it is merely released.
            if (list == &pending_ && (UrbOf(it->data)->endpoint & 0x80) != 0) device_.inAbandoned();
            Release(*it);
            it = list->erase(it);
        }
    }
    updateReadinessLocked();
}

void UsbdevfsHandler::handle(UMockdevIoctlClient* client) {
    const unsigned long request = umockdev_ioctl_client_get_request(client);
    std::lock_guard lock(mutex_);
    const char* name = RequestName(request);
    if (name == nullptr) {
        std::fprintf(stderr, "usbfs emulation: request 0x%lx not handled\n", request);
        umockdev_ioctl_client_complete(client, -1, ENOTTY);
        return;
    }
    // Noted before the check for a departed device, so requests refused with ENODEV are listed
    // too.
    seen_.insert(name);
    // Reaping stays open after the device has gone, because the client still has to collect the
    // URBs that disconnect() ended.
    if (gone_ && request != USBDEVFS_REAPURBNDELAY) {
        umockdev_ioctl_client_complete(client, -1, ENODEV);
        return;
    }
    switch (request) {
        case USBDEVFS_SUBMITURB: submit(client); break;
        case USBDEVFS_REAPURBNDELAY: reap(client); break;
        case USBDEVFS_DISCARDURB: discard(client); break;
        case USBDEVFS_CLAIMINTERFACE: claim(client); break;
        case USBDEVFS_GET_CAPABILITIES: capabilities(client); break;
        // Only RELEASEINTERFACE gets here, as unknown requests were turned away above. It succeeds
        // without the device being told.
        default: umockdev_ioctl_client_complete(client, 0, 0); break;
    }
}

void UsbdevfsHandler::submit(UMockdevIoctlClient* client) {
    UMockdevIoctlData* data = ResolvePointer(umockdev_ioctl_client_get_arg(client), 0, sizeof(usbdevfs_urb));
    if (data == nullptr) {
        umockdev_ioctl_client_complete(client, -1, EFAULT);
        return;
    }
    usbdevfs_urb* urb = UrbOf(data);
    const int length = urb->buffer_length;
    // A URB of length zero is valid and keeps a null buffer; only a positive length whose buffer
    // cannot be resolved is a fault.
    UMockdevIoctlData* buffer =
        length > 0 ? ResolvePointer(data, offsetof(usbdevfs_urb, buffer), static_cast<std::size_t>(length)) : nullptr;
    if (length < 0 || (length > 0 && buffer == nullptr)) {
        g_object_unref(data);
        umockdev_ioctl_client_complete(client, -1, EFAULT);
        return;
    }
    if (urb->type == USBDEVFS_URB_TYPE_BULK) {
        // The first fault queued for this endpoint is taken and removed, so several for one
        // endpoint are played in the order they were added, one per bulk URB.
        const auto fault = std::find_if(kernelFaults_.begin(), kernelFaults_.end(),
                                        [&](const KernelFault& f) { return f.endpoint == urb->endpoint; });
        if (fault != kernelFaults_.end()) {
            const KernelFault f = *fault;
            kernelFaults_.erase(fault);
            // A fault at submit fails the ioctl itself, and nothing is queued for reaping. The
            // other kind lets the submit succeed and shows its code only in the reaped URB's
            // status.
            if (f.atSubmit) {
                if (buffer != nullptr) g_object_unref(buffer);
                g_object_unref(data);
                umockdev_ioctl_client_complete(client, -1, f.code);
                return;
            }
            g_object_ref(client);
            Urb failed{client, data, buffer};
            urb->status = f.code;
            urb->actual_length = 0;
            completeLocked(failed);
            umockdev_ioctl_client_complete(client, 0, 0);
            return;
        }
    }
    auto* bytes = buffer != nullptr ? buffer->data : nullptr;
    // Held, so that no later client can take this one's address and with it these URBs.
    g_object_ref(client);
    Urb entry{client, data, buffer};
    if (urb->type == USBDEVFS_URB_TYPE_CONTROL) {
        // The length is tested first, so the setup bytes are read only when all eight exist. The
        // bytes 80 06 02 03 ask the device for string descriptor 2, since the index comes before
        // the type.
        const bool stringRequest = length >= static_cast<int>(kSetupBytes) && bytes[0] == 0x80 &&
                                   bytes[1] == kGetDescriptor && bytes[3] == kStringDescriptor;
        const std::vector<std::uint8_t> reply = stringRequest ? UsbStringDescriptor(bytes[2]) : std::vector<std::uint8_t>{};
        // Stays in force for any control request other than a known string, which then ends with
        // -EPIPE as a stalled endpoint does.
        int result = usb_result::kPipe;
        if (!reply.empty()) {
            // The reply is cut to what the client has room for: a length of 12 leaves 4 bytes, so
            // an 18-byte descriptor gives 4. The count reported leaves out the setup packet.
            const std::size_t room = static_cast<std::size_t>(length) - kSetupBytes;
            result = static_cast<int>(std::min(room, reply.size()));
            std::memcpy(bytes + kSetupBytes, reply.data(), static_cast<std::size_t>(result));
        }
        finishLocked(entry, result);
    } else if (urb->type == USBDEVFS_URB_TYPE_BULK) {
        const bool out = (urb->endpoint & 0x80) == 0;
        entry.due = std::chrono::steady_clock::now() +
                    std::chrono::milliseconds(out ? device_.packetDelayMs() : 0);
        // Tried at once, so data already waiting completes the URB within its own submit.
        // Otherwise the copy stored here carries the bytes taken so far on to service().
        if (!advanceLocked(entry)) pending_.push_back(entry);
    } else {
        finishLocked(entry, usb_result::kPipe);
    }
    // The submit succeeds even when the URB has already failed: that result travels in the URB's
    // status and is seen on reaping.
    umockdev_ioctl_client_complete(client, 0, 0);
}

void UsbdevfsHandler::service() {
    std::lock_guard lock(mutex_);
    // Before any URB advances, or one whose client has gone could still take packets from the
    // device.
    forgetVanishedLocked();
    for (auto it = pending_.begin(); it != pending_.end();) {
        if (advanceLocked(*it)) it = pending_.erase(it);
        else ++it;
    }
}

void UsbdevfsHandler::refuseNextSubmit(std::uint8_t endpoint, int error) {
    std::lock_guard lock(mutex_);
    kernelFaults_.push_back({endpoint, true, error});
}

void UsbdevfsHandler::failNextUrb(std::uint8_t endpoint, int status) {
    std::lock_guard lock(mutex_);
    kernelFaults_.push_back({endpoint, false, status});
}

bool UsbdevfsHandler::advanceLocked(Urb& entry) {
    usbdevfs_urb* urb = UrbOf(entry.data);
    auto* bytes = entry.buffer != nullptr ? entry.buffer->data : nullptr;
    if ((urb->endpoint & 0x80) == 0) {
        // The device is handed the data only once its delay has passed; until then the URB stays
        // pending and can still be discarded.
        if (std::chrono::steady_clock::now() < entry.due) return false;
        finishLocked(entry, device_.bulkOut(urb->endpoint, bytes, urb->buffer_length, kNoTimeout));
        return true;
    }
    // The count in entry.taken lasts from one call to the next, so a transfer arriving in several
    // packets goes on where it stopped.
    switch (device_.continueIn(urb->endpoint, bytes, urb->buffer_length, entry.taken)) {
        case sim::InStep::Waiting: return false;
        case sim::InStep::Ended: finishLocked(entry, entry.taken); return true;
        case sim::InStep::Overflow: finishLocked(entry, usb_result::kOverflow); return true;
        case sim::InStep::NoDevice: finishLocked(entry, usb_result::kNoDevice); return true;
        case sim::InStep::Pipe: finishLocked(entry, usb_result::kPipe); return true;
    }
    return true;
}

// A result of zero or more is a byte count, a negative one an error. Thus 18 gives status 0 and
// length 18, while kPipe gives -EPIPE and length 0.
void UsbdevfsHandler::finishLocked(Urb& entry, int result) {
    usbdevfs_urb* urb = UrbOf(entry.data);
    urb->status = result < 0 ? UrbStatus(result) : 0;
    urb->actual_length = result < 0 ? 0 : result;
    completeLocked(entry);
}

void UsbdevfsHandler::completeLocked(Urb urb) {
    completed_.push_back(urb);
    updateReadinessLocked();
}

// Has to follow every change to completed_, or a client polling the node would miss a finished URB
// or wake for none.
void UsbdevfsHandler::updateReadinessLocked() { fifo_.setReady(!completed_.empty()); }

void UsbdevfsHandler::reap(UMockdevIoctlClient* client) {
    // Takes the oldest finished URB of this client and passes over those of others.
    auto it = completed_.begin();
    while (it != completed_.end() && it->client != client) ++it;
    if (it == completed_.end()) {
        // EAGAIN means nothing has finished yet. Once the device has gone and this client's URBs
        // are drained, ENODEV tells it to stop asking.
        umockdev_ioctl_client_complete(client, -1, gone_ ? ENODEV : EAGAIN);
        return;
    }
    // Copied before the erase; from here this call owns the references and releases them on both
    // ways out.
    const Urb urb = *it;
    completed_.erase(it);
    updateReadinessLocked();
    UMockdevIoctlData* slot = ResolvePointer(umockdev_ioctl_client_get_arg(client), 0, sizeof(void*));
    if (slot == nullptr) {
        Release(urb);
        umockdev_ioctl_client_complete(client, -1, EFAULT);
        return;
    }
    // The client learns which of its URBs finished: its own address, with status and data.
    umockdev_ioctl_data_set_ptr(slot, 0, urb.data);
    umockdev_ioctl_client_complete(client, 0, 0);
    g_object_unref(slot);
    Release(urb);
}

void UsbdevfsHandler::discard(UMockdevIoctlClient* client) {
    UMockdevIoctlData* arg = umockdev_ioctl_client_get_arg(client);
    gulong address = 0;
    // For this request the argument is itself the URB's address in the client, not a pointer to be
    // followed.
    std::memcpy(&address, arg->data, sizeof address);
    for (auto it = pending_.begin(); it != pending_.end(); ++it) {
        // Both must match, since two processes can use the same address for different URBs.
        if (it->client != client || it->data->client_addr != address) continue;
        Urb urb = *it;
        pending_.erase(it);
        // What the URB took is the caller's, and gone from the device.
        UrbOf(urb.data)->status = -ENOENT;
        UrbOf(urb.data)->actual_length = urb.taken;
        if ((UrbOf(urb.data)->endpoint & 0x80) != 0) device_.inAbandoned();
        completeLocked(urb);
        umockdev_ioctl_client_complete(client, 0, 0);
        return;
    }
    // A URB that has already completed is no longer pending, so discarding it gives EINVAL, and it
    // can still be reaped.
    umockdev_ioctl_client_complete(client, -1, EINVAL);
}

void UsbdevfsHandler::claim(UMockdevIoctlClient* client) {
    UMockdevIoctlData* number = ResolvePointer(umockdev_ioctl_client_get_arg(client), 0, sizeof(unsigned int));
    if (number == nullptr) {
        umockdev_ioctl_client_complete(client, -1, EFAULT);
        return;
    }
    unsigned int interfaceNumber = 0;
    std::memcpy(&interfaceNumber, number->data, sizeof interfaceNumber);
    g_object_unref(number);
    // The device is opened as part of the claim, so a refusal of either step reaches the client as
    // the claim's errno.
    int result = device_.open(vendorId_, productId_);
    if (result == 0) result = device_.claimInterface(static_cast<int>(interfaceNumber));
    umockdev_ioctl_client_complete(client, result == 0 ? 0 : -1, result == 0 ? 0 : ClaimErrno(result));
}

void UsbdevfsHandler::capabilities(UMockdevIoctlClient* client) {
    // With no packet size limit announced, libusb can submit a large bulk transfer as one URB
    // instead of splitting it.
    const std::uint32_t caps = USBDEVFS_CAP_ZERO_PACKET | USBDEVFS_CAP_BULK_CONTINUATION | USBDEVFS_CAP_NO_PACKET_SIZE_LIM;
    const bool written = WriteToArgument(umockdev_ioctl_client_get_arg(client), &caps, sizeof caps);
    umockdev_ioctl_client_complete(client, written ? 0 : -1, written ? 0 : EFAULT);
}

}  // namespace emulated
