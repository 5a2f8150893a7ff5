/*
 * Packs, sends and checks the request and reply frames exchanged over I2C with a co-processor
 * behind the box. The public exchange functions differ only in how they take the one guard and
 * whether a stop can end them; all run the same write, wait, read and check sequence while holding
 * it. An empty optional means that no step result exists, because of a stop or a guard already
 * taken, and is not a failure of the link.
 */
#include "workbench/tools/iap_frame.h"

#include <algorithm>
#include <array>
#include <mutex>
#include <numeric>

#include "link/kestrin_box.h"
#include "platform/sleep.h"

namespace {

// One co-processor bus behind the box: the console's poll and the flashers share it.
std::mutex g_coprocessorGuard;

// Sums the first byte and the data modulo 256: 0x10 with 0xF8 and 0x10 adds up to 0x118 and gives
// 0x18. A request starts the sum with its command, a reply with its status.
std::uint8_t checksum(std::uint8_t first, std::span<const std::uint8_t> bytes) {
    return static_cast<std::uint8_t>(std::accumulate(bytes.begin(), bytes.end(), static_cast<unsigned>(first)));
}

// The longest sleep between two questions to the stop check, and so about the longest delay the
// wait adds to a stop.
constexpr std::uint32_t kWaitSliceMs = 10;

// The frame's wait; false when a stop ended it.
bool waitFor(std::uint32_t waitMs, const IapStopCheck& stopped) {
    if (!stopped) {
        platform::sleepMs(waitMs);
        return true;
    }
    // A wait of 25 ms sleeps 10, 10 and 5 ms, asking before each slice. The question after the
    // loop catches a stop during the last slice, and is the only one for a wait of 0.
    while (waitMs > 0) {
        if (stopped()) return false;
        const std::uint32_t slice = std::min(waitMs, kWaitSliceMs);
        platform::sleepMs(slice);
        waitMs -= slice;
    }
    return !stopped();
}

// The caller must already hold g_coprocessorGuard, since nothing here takes it. Returns nothing
// only when a stop check is given and says stop.
std::optional<IapStep> exchangeHeld(KestrinBox& box, std::uint8_t address, std::uint8_t command,
                                    std::span<const std::uint8_t> payload, std::uint32_t waitMs,
                                    std::uint32_t replyBytes, std::size_t dataNeeded, IapReply& reply,
                                    const IapStopCheck& stopped = {}) {
    if (stopped && stopped()) return std::nullopt;
    std::array<std::uint8_t, bulk_packet::kMaxWriteData> request{};
    const std::size_t n = PackIapFrame(request, command, payload);
    if (n == 0 || box.I2cWrite(address, static_cast<std::uint32_t>(n), request.data()) != 0) return IapStep::WriteFailed;
    // A stop from here on comes after the request went out, so the device may have acted on it
    // although no step is returned.
    if (!waitFor(waitMs, stopped)) return std::nullopt;
    if (replyBytes == 0) return IapStep::Ok;
    BulkReadData in;
    if (box.I2cRead(address, replyBytes, in) != 0) return IapStep::ReadFailed;
    // replyBytes may exceed what the read buffer holds, so the view given to the check is cut to
    // the buffer.
    const std::size_t got = std::min<std::size_t>(replyBytes, in.data.size());
    if (CheckIapFrame(std::span(in.data.data(), got), reply) < 0) return IapStep::BadReply;
    // The reply is filled in before this test, so after a non-zero status the caller can still
    // read that status and its data beside BadReply.
    if (reply.status != 0 || reply.data.size() < dataNeeded) return IapStep::BadReply;
    return IapStep::Ok;
}

}  // namespace

std::size_t PackIapFrame(std::span<std::uint8_t> out, std::uint8_t command, std::span<const std::uint8_t> payload) {
    const std::size_t total = payload.size() + iap_frame::kHeaderBytes;
    // The length byte also counts the command, so 254 payload bytes give 255, the most one byte
    // can hold.
    if (out.size() < total || payload.size() > 254) return 0;
    out[iap_frame::kLength] = static_cast<std::uint8_t>(payload.size() + 1);
    out[iap_frame::kChecksum] = checksum(command, payload);
    out[iap_frame::kCommand] = command;
    std::copy(payload.begin(), payload.end(), out.begin() + iap_frame::kPayload);
    return total;
}

int CheckIapFrame(std::span<const std::uint8_t> reply, IapReply& out) {
    if (reply.size() < iap_frame::kHeaderBytes) return -1;
    const std::size_t length = reply[iap_frame::kLength];
    // The data the length claims must have been read: past the read lies no reply.
    if (length == 0 || iap_frame::kPayload + length - 1 > reply.size()) return -1;
    // The length counts the status byte, so a length of 5 means 4 data bytes and a length of 1
    // means none. The check above keeps this subspan inside the reply.
    const auto data = reply.subspan(iap_frame::kPayload, length - 1);
    if (checksum(reply[iap_frame::kStatus], data) != reply[iap_frame::kChecksum]) return -1;
    out.status = reply[iap_frame::kStatus];
    out.data.assign(data.begin(), data.end());
    return static_cast<int>(length);
}

IapStep IapExchange(KestrinBox& box, std::uint8_t address, std::uint8_t command, std::span<const std::uint8_t> payload,
                    std::uint32_t waitMs, std::uint32_t replyBytes, std::size_t dataNeeded, IapReply& reply) {
    std::lock_guard lock(g_coprocessorGuard);
    // Without a stop check the frame always ends with a step.
    return *exchangeHeld(box, address, command, payload, waitMs, replyBytes, dataNeeded, reply);
}

std::optional<IapStep> IapExchange(KestrinBox& box, std::uint8_t address, std::uint8_t command,
                                   std::span<const std::uint8_t> payload, std::uint32_t waitMs, std::uint32_t replyBytes,
                                   std::size_t dataNeeded, IapReply& reply, const IapStopCheck& stopped) {
    std::lock_guard lock(g_coprocessorGuard);
    return exchangeHeld(box, address, command, payload, waitMs, replyBytes, dataNeeded, reply, stopped);
}

std::optional<IapStep> TryIapExchange(KestrinBox& box, std::uint8_t address, std::uint8_t command,
                                      std::span<const std::uint8_t> payload, std::uint32_t waitMs,
                                      std::uint32_t replyBytes, std::size_t dataNeeded, IapReply& reply,
                                      const IapStopCheck& stopped) {
    // Gives up at once instead of queueing behind a running frame. The caller can't tell this from
    // a stop, as both return nothing.
    std::unique_lock lock(g_coprocessorGuard, std::try_to_lock);
    if (!lock.owns_lock()) return std::nullopt;
    return exchangeHeld(box, address, command, payload, waitMs, replyBytes, dataNeeded, reply, stopped);
}
