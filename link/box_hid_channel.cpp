#include <algorithm>
#include <chrono>

#include "base/byte_order.h"
#include "link/box_hid_channel.h"
#include "platform/operation_context.h"
#include "platform/sleep.h"

namespace {

constexpr std::uint32_t kHidTimeoutMs = 100;
constexpr std::uint32_t kReaderReadMs = 50;
constexpr std::uint32_t kHelloReplyMs = 1500;
// A report in the ring: the bytes it brought (report id included), then its whole slot.
constexpr std::size_t kRecordBytes = 1 + hid_report::kSize;
static_assert(hid_report::kSize <= 0xFF, "a report's length fits its record's first byte");

}  // namespace

BoxHidChannel::BoxHidChannel(HidTransport& hid, BoxStatus& status) : status_(status), hid_(hid) {}

BoxHidChannel::~BoxHidChannel() { HidClose(); }

void BoxHidChannel::report(const std::string& text) {
    status_.sendText(text);
    showText(text);
}

void BoxHidChannel::showText(const std::string& text) {
    // Another thread's texts while a burn gives the channel away are not the burn's.
    if (hidGuard_.otherOperationRuns()) return;
    status_.showText(text);
}

// Keeps the first accepted device with the channel's report lengths: a box may show other
// HID interfaces (a keyboard) before its channel.
bool BoxHidChannel::HidOpen() {
    std::lock_guard guard(hidGuard_);
    const int count = hid_.CountDevices();
    for (int index = 0; index < count; ++index) {
        if (hid_.Open(index, 0) != kHidOk) continue;
        std::uint16_t input = 0, output = 0, feature = 0, buffers = 0;
        hid_.GetReportLengths(input, output, feature, buffers);
        const bool small = input == hid_report::kSize && output == hid_report::kSize;
        const bool large = input == hid_report::kLargeSize && output == hid_report::kLargeSize;
        if (small || large) {
            hid_.SetTimeouts(kHidTimeoutMs, kHidTimeoutMs);
            hidConnected_ = 1;
            ++hidGeneration_;
            return true;
        }
        hid_.Close();
    }
    return false;
}

BoxHidChannel::HidOperation::HidOperation(BoxHidChannel& channel) : channel_(channel) {
    channel_.hidGuard_.beginOperation();
    ++channel_.hidOperations_;
}

BoxHidChannel::HidOperation::~HidOperation() {
    --channel_.hidOperations_;
    channel_.hidGuard_.endOperation();
}

void BoxHidChannel::HidClose() {
    std::lock_guard guard(hidGuard_);
    hidMode_ = -1;
    if (hidConnected_.exchange(0) != 0) ++hidGeneration_;
    // The reader leaves its loop after its current read; it must be gone before the device is.
    if (reader_.joinable() && reader_.get_id() != std::this_thread::get_id()) reader_.join();
    hid_.FlushQueue();
    hid_.Close();
}

int BoxHidChannel::HidConnect(OperationEnd* end) {
    std::lock_guard guard(hidGuard_);
    hidMode_ = -1;
    if (reader_.joinable()) {
        // A reader that ended when the box left has stopped by itself.
        if (readerRunning_) report("why did not stop the thread at last time");
        hidConnected_ = 0;
        reader_.join();
    }
    if (!HidOpen()) {
        HidClose();
        return -1;
    }
    std::uint16_t input = 0, output = 0, feature = 0, buffers = 0;
    hid_.GetReportLengths(input, output, feature, buffers);
    if (input == hid_report::kLargeSize) return connectLarge();

    generation_ = 0;
    ring_.reset();
    // Nothing of the last connection can come any more.
    replyOverdue_ = false;
    // A std::thread runs from its creation: no start-up wait is needed before the hello.
    reader_ = std::thread([this] { readerLoop(); });
    if (!HidSendCommand(hid_command::kHello, 0, 0, false)) {
        if (end != nullptr) *end = {-2, "Send command <<BOX_CMD_HELLO>> fail!", platform::MessageKind::Error};
        return -2;
    }
    std::uint8_t reply[hid_reply::kSize];
    if (!waitReplyThrough(reply, kHelloReplyMs, hid_reply::kThroughMode)) return -3;
    hidMode_ = reply[hid_reply::kData];
    return reply[hid_reply::kData];
}

void BoxHidChannel::MarkHidLost() {
    std::lock_guard guard(hidGuard_);
    // Closed too, so that the next HidConnect can open the device again.
    HidClose();
    hidMode_ = -2;
}

int BoxHidChannel::HidDisconnect() {
    HidClose();
    return 0;
}

void BoxHidChannel::readerLoop() {
    std::array<std::uint8_t, kRecordBytes> record{};
    std::uint8_t* const report = record.data() + 1;
    readerRunning_ = true;
    while (hidConnected_.load() != 0) {
        // Idle waits here are not part of any protocol timing, so they are real sleeps.
        if (readerPause_.load() != 0) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            continue;
        }
        std::size_t slot = 0;
        std::size_t got = 0;
        // Short reads, so that HidClose's join never waits out a long read.
        const int rc = hid_.ReadWithin(report, hid_report::kSize, 1, slot, kReaderReadMs, {&got, 1});
        if (rc == kHidTimeout) continue;
        if (rc != kHidOk) {
            // The box left: nothing will come any more, and the caller must see it gone.
            if (hid_.IsOpen() == 0) {
                hidMode_ = -1;
                if (hidConnected_.exchange(0) != 0) ++hidGeneration_;
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            continue;
        }
        if (got >= 2 && report[0] == hid_report::kReportId && report[1] == hid_report::kAsyncMarker) {
            status_.sendToCallback(kLinkEventReport, {report, got});
            continue;
        }
        record[0] = static_cast<std::uint8_t>(got);
        // A full ring drops the whole report, as the kernel's full queue does.
        ring_.push(record.data(), record.size());
    }
    readerRunning_ = false;
}

void BoxHidChannel::dropStaleReports() {
    if (replyOverdue_.exchange(false)) {
        // A reply that missed its time-out may still be on its way: wait until none comes.
        unsigned quiet = 0;
        for (unsigned waited = 0; quiet < kHidQuietMs && waited < kHidQuietBoundMs; ++waited) {
            // A stopped operation does not sit this out; the next command still waits for quiet.
            if (platform::StopRequested()) {
                replyOverdue_ = true;
                break;
            }
            platform::sleepMs(1);
            quiet = ring_.discard() != 0 ? 0 : quiet + 1;
        }
    }
    ring_.discard();
}

bool BoxHidChannel::HidSendCommand(std::uint8_t command, std::uint32_t p1, std::uint32_t p2, bool wait) {
    std::lock_guard guard(hidGuard_);
    if (hid_.IsOpen() == 0) return false;
    dropStaleReports();
    std::array<std::uint8_t, hid_report::kSize> r{};
    r[hid_report::kId] = hid_report::kReportId;
    r[hid_report::kCommand] = command;
    WriteU32Le(&r[hid_report::kParam1], p1);
    WriteU32Le(&r[hid_report::kParam2], p2);
    if (hid_.Write(r.data(), r.size()) != kHidOk) return false;
    return !wait || HidCheckReply(nullptr, 1000) == 0;
}

bool BoxHidChannel::HidSendRaw(const std::uint8_t* data, std::size_t length) {
    std::lock_guard guard(hidGuard_);
    if (hid_.IsOpen() == 0 || length > hid_report::kSize - hid_report::kRawData) return false;
    std::array<std::uint8_t, hid_report::kSize> r{};
    r[hid_report::kId] = hid_report::kReportId;
    std::copy_n(data, length, r.begin() + hid_report::kRawData);
    return hid_.Write(r.data(), r.size()) == kHidOk;
}

bool BoxHidChannel::HidWaitReport(std::uint8_t* reply, std::uint32_t ms, std::size_t& replyBytes) {
    std::lock_guard guard(hidGuard_);
    std::uint8_t record[kRecordBytes];
    for (std::uint32_t waited = 0;; ++waited) {
        if (ring_.pop(record, sizeof record)) {
            // The report id is not the reply's.
            replyBytes = record[0] > 0 ? record[0] - std::size_t{1} : 0;
            std::copy_n(record + 2, hid_reply::kSize, reply);
            return true;
        }
        // A stop gives up as a time-out does: the reply may still come.
        if (waited >= ms || platform::StopRequested()) {
            replyOverdue_ = true;
            return false;
        }
        platform::sleepMs(1);
    }
}

bool BoxHidChannel::HidWaitReport(std::uint8_t* reply, std::uint32_t ms) {
    return waitReplyThrough(reply, ms, hid_reply::kSize);
}

bool BoxHidChannel::waitReplyThrough(std::uint8_t* reply, std::uint32_t ms, std::size_t needed) {
    std::size_t got = 0;
    return HidWaitReport(reply, ms, got) && got >= needed;
}

int BoxHidChannel::HidCheckReply(std::uint8_t* out, std::uint32_t ms) {
    std::lock_guard guard(hidGuard_);
    std::uint8_t reply[hid_reply::kSize];
    // A caller that takes the data reads the whole reply.
    if (!waitReplyThrough(reply, ms, out != nullptr ? hid_reply::kSize : hid_reply::kThroughStatus)) return -1;
    if (out != nullptr) std::copy_n(reply + hid_reply::kData, hid_reply::kDataBytes, out);
    return reply[hid_reply::kFlag] != 0 ? reply[hid_reply::kStatus] : 0;
}
