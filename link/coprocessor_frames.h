#pragma once

#include <cstddef>
#include <cstdint>

// The co-processors behind the box, reached over its I2C bus.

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
