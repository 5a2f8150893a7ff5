#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

class KestrinBox;

// I2C_IAP_FRAME: one request to a co-processor and the reply read back from it.
// Request: length (payload bytes + 1), checksum ((command + payload) mod 256), command, payload.
// Reply: length (data bytes + 1, 0 invalid), checksum ((status + data) mod 256), status (0
// success), data.
namespace iap_frame {
constexpr std::size_t kLength = 0;
constexpr std::size_t kChecksum = 1;
constexpr std::size_t kCommand = 2;
constexpr std::size_t kStatus = 2;
constexpr std::size_t kPayload = 3;
constexpr std::size_t kHeaderBytes = 3;
}  // namespace iap_frame

// The commands both co-processors number alike (16 and 17 the CH103 only, 9 the 030 only).
namespace iap_command {
constexpr std::uint8_t kStatus = 0;
constexpr std::uint8_t kWorkMode = 1;
constexpr std::uint8_t kGoIap = 2;
constexpr std::uint8_t kRun = 3;
constexpr std::uint8_t kUnlock = 4;
constexpr std::uint8_t kErase = 5;
constexpr std::uint8_t kProgram = 7;
constexpr std::uint8_t kEndOfPage = 8;
constexpr std::uint8_t kFinish = 9;
constexpr std::uint8_t kConsoleRead = 16;
constexpr std::uint8_t kConsoleSet = 17;
}  // namespace iap_command

// Reply bytes read per command.
namespace iap_reply_bytes {
constexpr std::uint32_t kStatus = 6;
constexpr std::uint32_t kWorkMode = 4;
constexpr std::uint32_t kAck = 3;
constexpr std::uint32_t kConsoleRead = 19;
}  // namespace iap_reply_bytes

// Work-mode byte of the reply to command 1.
constexpr std::uint8_t kCoprocessorApplication = 1;
constexpr std::uint8_t kCoprocessorIap = 0;

struct IapReply {
    std::uint8_t status = 0;
    std::vector<std::uint8_t> data;
};

// Builds a request into out (at least count + 3 bytes); returns count + 3, or 0 when out is
// too small or the payload too long for the length byte.
std::size_t PackIapFrame(std::span<std::uint8_t> out, std::uint8_t command, std::span<const std::uint8_t> payload);

// The reply's length, with status and data delivered; -1 for a length of 0, a length past
// the bytes read, or a checksum mismatch.
int CheckIapFrame(std::span<const std::uint8_t> reply, IapReply& out);

// How one frame ended.
enum class IapStep { Ok, WriteFailed, ReadFailed, BadReply };

// One frame: write the request, wait, read replyBytes (none when 0), check it. BadReply also
// for a non-zero status or fewer than dataNeeded data bytes. The whole frame holds the
// co-processor guard, so that no other frame's reply is read in between.
IapStep IapExchange(KestrinBox& box, std::uint8_t address, std::uint8_t command, std::span<const std::uint8_t> payload,
                    std::uint32_t waitMs, std::uint32_t replyBytes, std::size_t dataNeeded, IapReply& reply);
// The same, skipped (nothing) while another frame holds the guard.
std::optional<IapStep> TryIapExchange(KestrinBox& box, std::uint8_t address, std::uint8_t command,
                                      std::span<const std::uint8_t> payload, std::uint32_t waitMs,
                                      std::uint32_t replyBytes, std::size_t dataNeeded, IapReply& reply);
