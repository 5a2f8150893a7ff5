#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "sim/i2c_peer.h"

namespace sim {

struct SimCoprocessorConfig {
    std::uint8_t address = 0x35;  // 7-bit I2C address; 0x25 for the 030
    std::uint16_t chipId = 0x0103;  // the 030 answers 0x0030, 0x0131 or 0x0181
    bool applicationMode = true;
    std::uint32_t flashBase = 0x08004000;
    std::uint32_t flashBytes = 60 * 1024;
    std::int32_t consoleValue = 1234;  // the s32 at data bytes 4..7 of a console read
};

// One-shot faults, for the next frame of a command (the reply the read after it fetches).
enum class CoprocessorFault {
    NoReply,      // the read is not acknowledged
    NoAck,        // the write is not acknowledged
    BadChecksum,  // the reply's checksum byte is off by one
    BadStatus,    // the reply's status is 1
    ShortFrame,   // the reply's length byte says one data byte more than was sent
    CountByte,    // the reply's length byte is `value`
};

struct CoprocessorInjection {
    CoprocessorFault fault = CoprocessorFault::NoReply;
    std::uint8_t command = 0;
    std::uint8_t value = 0;
};

// A co-processor with its in-application programmer, answering I2C_IAP_FRAME requests: a write
// is {length, checksum, command, payload}, the read after it fetches {length, checksum,
// status, data} and then the bus idle high. It keeps a flash chip's rules: pages of 1 KiB are
// erased to 0xFF, programming can only clear bits, nothing is written before the unlock or
// outside its flash, and the programmer's commands work only in IAP mode, the console's only
// in application mode. Reads with no frame before them fetch a zero length.
class SimCoprocessor final : public I2cPeer {
public:
    static constexpr std::uint32_t kPageBytes = 1024;

    explicit SimCoprocessor(SimCoprocessorConfig config = {});

    std::uint8_t address() const override { return config_.address; }
    bool write(const std::uint8_t* data, std::size_t length) override;
    bool read(std::uint8_t* out, std::size_t length) override;

    void inject(const CoprocessorInjection& injection);
    bool applicationMode() const;
    std::vector<std::uint8_t> flash() const;
    // Every request frame's command, in order.
    std::vector<std::uint8_t> commands() const;
    // The settings block of the last console set.
    std::array<std::uint8_t, 16> settings() const;

private:
    std::vector<std::uint8_t> answerLocked(std::uint8_t command, const std::uint8_t* payload, std::size_t count,
                                           std::uint8_t& status);
    bool inFlashLocked(std::uint32_t address, std::uint32_t bytes) const;

    SimCoprocessorConfig config_;
    mutable std::mutex mutex_;
    bool unlocked_ = false;
    bool noReplyNext_ = false;
    std::vector<std::uint8_t> flash_;
    std::vector<std::uint8_t> pending_;
    std::vector<std::uint8_t> commands_;
    std::vector<CoprocessorInjection> faults_;
    std::array<std::uint8_t, 16> settings_{};
};

}  // namespace sim
