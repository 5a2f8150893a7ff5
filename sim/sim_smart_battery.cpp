/*
 * Answers SMBus reads and writes as a smart battery would, with a checksum (PEC) on both
 * directions. A read first gathers its content from a paged data area, the test mode or the
 * register map, then frames it with the PEC and applies an armed fault. A write is checked, logged
 * and then changes the selected block, the test mode or a register, which later reads show. The
 * mutex guards this shared state, and the Locked helpers expect it to be held.
 */
#include "sim/sim_smart_battery.h"

#include <algorithm>
#include <string_view>

#include "base/checksums.h"

namespace sim {
namespace {

constexpr std::uint8_t kWriteAddress = 0x16;
constexpr std::uint8_t kReadAddress = 0x17;
constexpr std::size_t kBlockBytes = 32;
constexpr std::uint8_t kBusIdle = 0xFF;
constexpr std::uint8_t kTestModeCommand = 0x61;
constexpr std::uint8_t kTestStatusCommand = 0x60;

struct DataArea {
    std::uint8_t select;
    std::uint8_t data;
    int blocks;
};

// Writing the select command picks a block and reading the data command returns it. 0xA1 does
// both, so there the direction alone tells them apart.
constexpr DataArea kAreas[] = {
    {0x48, 0x49, 256}, {0x65, 0x66, 16}, {0x67, 0x68, 256}, {0xA1, 0xA1, 128}, {0x6C, 0x6D, 64},
};

const DataArea* areaBySelect(std::uint8_t command) {
    for (const auto& a : kAreas) {
        if (a.select == command) return &a;
    }
    return nullptr;
}

const DataArea* areaByData(std::uint8_t command) {
    for (const auto& a : kAreas) {
        if (a.data == command) return &a;
    }
    return nullptr;
}

std::vector<std::uint8_t> counted(std::string_view text) {
    // The whole vector is filled with the length and the text then overwrites all but the first
    // byte: "SIM-BAT" gives 7 and its seven characters.
    std::vector<std::uint8_t> bytes(text.size() + 1, static_cast<std::uint8_t>(text.size()));
    std::copy(text.begin(), text.end(), bytes.begin() + 1);
    return bytes;
}

}  // namespace

SimSmartBattery::SimSmartBattery() {
    setWord(0x08, 2981);  // 0.1 K
    setWord(0x09, 12600);
    setWord(0x0A, static_cast<std::uint16_t>(-350));
    setWord(0x0D, 87);
    setWord(0x0F, 4200);
    setWord(0x10, 5000);
    setWord(0x16, 0x00C0);
    setWord(0x17, 42);
    setBlock(0x20, counted("Kestrin"));
    setBlock(0x21, counted("SIM-BAT"));
    setBlock(0x22, {4, 'L', 'I', 'O', 'N'});
}

void SimSmartBattery::setWord(std::uint8_t command, std::uint16_t value, std::uint8_t subIndex) {
    std::lock_guard lock(mutex_);
    // Low byte first, as SMBus words travel: 12600 (0x3138) is kept as 0x38, 0x31.
    registers_[{command, subIndex}] = {static_cast<std::uint8_t>(value), static_cast<std::uint8_t>(value >> 8)};
}

void SimSmartBattery::setBlock(std::uint8_t command, const std::vector<std::uint8_t>& bytes, std::uint8_t subIndex) {
    std::lock_guard lock(mutex_);
    registers_[{command, subIndex}] = bytes;
}

void SimSmartBattery::inject(BatteryFault fault, std::uint8_t value) {
    std::lock_guard lock(mutex_);
    // Each fault hits one reply. With both armed, the missing reply comes first and the count byte
    // waits for the next one.
    if (fault == BatteryFault::NoReply) noReply_ = true;
    else countByte_ = value;
}

std::uint8_t SimSmartBattery::areaByte(std::uint8_t dataCommand, std::size_t offset) {
    // A fixed pattern lets a reader compute what to expect. The offset / 251 term matters because
    // offset * 7 alone repeats every 256 bytes: for 0x49, offset 0 gives 0x49 but offset 256 gives
    // 0x48.
    return static_cast<std::uint8_t>(dataCommand ^ (offset * 7 + offset / 251));
}

std::vector<std::pair<std::uint8_t, std::vector<std::uint8_t>>> SimSmartBattery::writes() const {
    std::lock_guard lock(mutex_);
    return writes_;
}

std::vector<std::uint8_t> SimSmartBattery::contentLocked(std::uint8_t command, std::uint8_t subIndex) const {
    // Area commands are looked up before the registers, so a value set for one of them is not read
    // back. With no block selected, or an index past the area, the reply is still a full block, of
    // zeros.
    if (const DataArea* area = areaByData(command)) {
        const auto it = selected_.find(command);
        std::vector<std::uint8_t> block(1 + kBlockBytes, 0);
        block[0] = kBlockBytes;
        if (it != selected_.end() && it->second < area->blocks) {
            for (std::size_t i = 0; i < kBlockBytes; ++i) block[1 + i] = areaByte(command, it->second * kBlockBytes + i);
        }
        return block;
    }
    if (command == kTestStatusCommand) return {testMode_, 0x5A};
    if (command >= 0x62 && command <= 0x64) {
        std::vector<std::uint8_t> block(1 + kBlockBytes, 0);
        block[0] = kBlockBytes;
        for (std::size_t i = 0; i < kBlockBytes; ++i) block[1 + i] = static_cast<std::uint8_t>(command + testMode_ + i);
        return block;
    }
    const auto it = registers_.find({command, subIndex});
    if (it != registers_.end()) return it->second;
    // A command nobody set reads as a zero word; it does not count as a missing reply.
    return {0, 0};
}

std::optional<SmbusReply> SimSmartBattery::replyLocked(std::uint8_t command, std::vector<std::uint8_t> content,
                                                       std::size_t length) {
    if (std::exchange(noReply_, false)) return std::nullopt;
    std::vector<std::uint8_t> header{kWriteAddress, command, kReadAddress};
    header.insert(header.end(), content.begin(), content.end());
    // The PEC covers both address bytes, the command and the content, and follows the content
    // directly. Idle bytes fill the rest up to length; a shorter length cuts the content or its
    // PEC off.
    content.push_back(Crc8Table(header));
    content.resize(std::max(length, content.size()), kBusIdle);
    SmbusReply reply{};
    std::copy_n(content.begin(), std::min(length, reply.size()), reply.begin());
    // Replaced after the PEC was computed, which therefore still covers the original byte. For a
    // word this is the low byte.
    if (countByte_) reply[0] = *std::exchange(countByte_, std::nullopt);
    return reply;
}

std::optional<SmbusReply> SimSmartBattery::readRegister(std::uint8_t command, std::uint8_t subIndex) {
    std::lock_guard lock(mutex_);
    return replyLocked(command, contentLocked(command, subIndex), SmbusReply{}.size());
}

std::optional<SmbusReply> SimSmartBattery::readBlock(std::uint8_t command, std::size_t length) {
    std::lock_guard lock(mutex_);
    return replyLocked(command, contentLocked(command, 0), length);
}

bool SimSmartBattery::writeBlock(std::uint8_t command, const std::uint8_t* data, std::size_t length) {
    std::lock_guard lock(mutex_);
    if (length == 0) return false;
    std::vector<std::uint8_t> covered{kWriteAddress, command};
    covered.insert(covered.end(), data, data + length - 1);
    // The last byte of data is the PEC over address, command and payload. A mismatch returns
    // before the log and the state are touched.
    if (Crc8Table(covered) != data[length - 1]) return false;
    std::vector<std::uint8_t> payload(data, data + length - 1);
    writes_.emplace_back(command, payload);
    // Only the first payload byte selects, and the block stays selected until the next select. An
    // empty select or a test mode write under two bytes is stored as a plain register.
    if (const DataArea* area = areaBySelect(command); area != nullptr && !payload.empty()) {
        selected_[area->data] = payload[0];
    } else if (command == kTestModeCommand && payload.size() >= 2) {
        testMode_ = payload[1];
    } else {
        registers_[{command, 0}] = payload;
    }
    return true;
}

}  // namespace sim
