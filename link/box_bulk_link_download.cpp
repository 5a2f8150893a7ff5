#include <algorithm>
#include <cstring>
#include <optional>

#include "link/box_bulk_link.h"
#include "platform/operation_context.h"

namespace {

constexpr int kProgressHeaderSteps = 10;
constexpr std::uint8_t kPadByte = 0xFF;

}  // namespace

int BoxBulkLink::SysDownload(std::string_view name, const std::uint8_t* data, std::uint32_t length,
                            ProgressSink* progress) {
    std::lock_guard lock(bulkMutex_);
    return downloadLocked(name, data, length, progress);
}

// A block cut short would leave the box taking the next command for its data: a stop waits
// for its last packet.
bool BoxBulkLink::sendBlockLocked(const std::uint8_t* data, std::uint32_t length, std::uint32_t blockEnd,
                                 std::uint32_t& sent, std::array<std::uint8_t, bulk_packet::kSize>& packet) {
    const platform::UncutStep wholeBlock;
    while (sent < blockEnd) {
        // The last packet of an image that is not whole packets is padded, never cut.
        const std::uint32_t n = std::min<std::uint32_t>(bulk_packet::kSize, length - sent);
        packet.fill(kPadByte);
        std::memcpy(packet.data(), data + sent, n);
        if (bulk_.bulkOut(kEndpointOut, packet.data(), bulk_packet::kSize, kDataTimeoutMs) !=
            static_cast<int>(bulk_packet::kSize)) {
            return false;
        }
        sent += n;
    }
    return true;
}

int BoxBulkLink::downloadLocked(std::string_view name, const std::uint8_t* data, std::uint32_t length,
                               ProgressSink* progress) {
    const std::uint32_t bs = info_.BlockSize();
    // The block size comes from the box: 0 or a part packet would divide by zero or skip bytes.
    if (bs == 0 || bs % bulk_packet::kSize != 0 || data == nullptr || length == 0) return 0;
    const std::uint32_t blocks = (length + bs - 1) / bs;
    if (progress != nullptr) {
        progress->setRange(0, static_cast<int>(blocks) + kProgressHeaderSteps);
        progress->setPosition(0);
    }

    Reply reply;
    const auto header = BuildDownloadHeader(name, length);
    if (exchangeLocked(header.data(), reply, static_cast<int>(bulk_reply::kSize), kSysTimeoutMs) < 0 ||
        reply.status() == kReplyErr) {
        return 0;
    }
    drainIfStrayLocked(reply);
    if (progress != nullptr) progress->setPosition(kProgressHeaderSteps);

    std::array<std::uint8_t, bulk_packet::kSize> packet{};
    std::uint32_t sent = 0;
    for (std::uint32_t i = 0; i < blocks; ++i) {
        // A close stops between blocks: the box, in its boot loader, takes a new download.
        if (platform::StopRequested()) return 0;
        const std::uint32_t blockEnd = std::min(length, (i + 1) * bs);
        if (!sendBlockLocked(data, length, blockEnd, sent, packet)) return -2;
        // Once the last block is in, a stop waits for its acknowledgement: the reset after it is
        // what brings the box out of its boot loader.
        std::optional<platform::UncutStep> wholeImage;
        if (i + 1 == blocks) wholeImage.emplace();
        // Any acknowledgement but "err" lets the download go on; one of the wrong length or an
        // unknown status has been drained, so the next block's is its own.
        if (readReplyLocked(reply, static_cast<int>(bulk_reply::kSize), kDataTimeoutMs) < 0 ||
            reply.status() == kReplyErr) {
            return 0;
        }
        drainIfStrayLocked(reply);
        if (progress != nullptr) progress->setPosition(kProgressHeaderSteps + 1 + static_cast<int>(i));
    }
    return static_cast<int>(length);
}
