#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

namespace sim {

// The SMBus replies the box passes back: the 32 data bytes and the word after them.
using SmbusReply = std::array<std::uint8_t, 34>;

// One-shot faults of the battery.
enum class BatteryFault {
    NoReply,    // the next read is not acknowledged: the box answers "err"
    CountByte,  // the next block read starts with `value` in place of its count
};

// The smart battery on the box's SMBus (write address 0x16, read 0x17). It keeps the bus's
// rules: every write ends in a PEC over the write address, the command and the data, and a
// write whose PEC is wrong is refused; every read ends in the PEC over the write address, the
// command, the read address and the bytes read, and a read longer than what the battery has
// to say goes on with the bus idle high (0xFF) after the PEC. Registers hold a word (two bytes)
// or a counted block; the data areas are read in 32-byte blocks after a select write of
// {block, 0}; command 0x61 sets the test mode that 0x60 and 0x62..0x64 answer by.
class SimSmartBattery {
public:
    SimSmartBattery();

    void setWord(std::uint8_t command, std::uint16_t value, std::uint8_t subIndex = 0);
    void setBlock(std::uint8_t command, const std::vector<std::uint8_t>& bytes, std::uint8_t subIndex = 0);
    void inject(BatteryFault fault, std::uint8_t value = 0);
    // The byte at offset of a data area by its data command (0x49, 0x66, 0x68, 0xA1, 0x6D).
    static std::uint8_t areaByte(std::uint8_t dataCommand, std::size_t offset);
    // Every write taken, command and data without the PEC.
    std::vector<std::pair<std::uint8_t, std::vector<std::uint8_t>>> writes() const;

    // "i2c" 1: the register's bytes and PEC; nothing when not acknowledged.
    std::optional<SmbusReply> readRegister(std::uint8_t command, std::uint8_t subIndex);
    // "i2c" 6: length bytes read after the command.
    std::optional<SmbusReply> readBlock(std::uint8_t command, std::size_t length);
    // "i2c" 5: the data and its PEC; false when refused.
    bool writeBlock(std::uint8_t command, const std::uint8_t* data, std::size_t length);

private:
    std::vector<std::uint8_t> contentLocked(std::uint8_t command, std::uint8_t subIndex) const;
    std::optional<SmbusReply> replyLocked(std::uint8_t command, std::vector<std::uint8_t> content, std::size_t length);

    mutable std::mutex mutex_;
    std::map<std::pair<std::uint8_t, std::uint8_t>, std::vector<std::uint8_t>> registers_;
    std::map<std::uint8_t, std::uint8_t> selected_;  // data command -> selected block
    std::uint8_t testMode_ = 0;
    bool noReply_ = false;
    std::optional<std::uint8_t> countByte_;
    std::vector<std::pair<std::uint8_t, std::vector<std::uint8_t>>> writes_;
};

}  // namespace sim
