/*
 * Answers I2C frames in two halves: write() checks a frame, runs its command through answerLocked
 * and leaves the finished reply in pending_, and read() copies that reply out. Mode, unlock state,
 * flash and settings persist between frames, so a flash update has to go to IAP mode, unlock,
 * erase and then program, in that order. An injected fault is matched in write(), and damages the
 * reply only after the command has run, except NoAck, which stops it from running. One mutex
 * guards all of this.
 */
#include "sim/sim_coprocessor.h"

#include <algorithm>
#include <numeric>
#include <utility>

#include "base/byte_order.h"
#include "link/coprocessor_frames.h"

namespace sim {
namespace {

constexpr std::uint8_t kBusIdle = 0xFF;
constexpr std::uint8_t kVersion = 0x12;
constexpr std::size_t kChunkBytes = 16;
constexpr std::size_t kConsoleBytes = 16;

namespace command = iap_command;

constexpr std::uint8_t kFailed = 1;

// Checksum modulo 256. The first byte is the command in a request and the status in a reply, so
// the length byte is not covered.
std::uint8_t sum(std::uint8_t first, const std::uint8_t* bytes, std::size_t count) {
    return static_cast<std::uint8_t>(std::accumulate(bytes, bytes + count, static_cast<unsigned>(first)));
}

}  // namespace

SimCoprocessor::SimCoprocessor(SimCoprocessorConfig config) : config_(config), flash_(config.flashBytes, kBusIdle) {}

void SimCoprocessor::inject(const CoprocessorInjection& injection) {
    std::lock_guard lock(mutex_);
    faults_.push_back(injection);
}

bool SimCoprocessor::applicationMode() const {
    std::lock_guard lock(mutex_);
    return config_.applicationMode;
}

std::vector<std::uint8_t> SimCoprocessor::flash() const {
    std::lock_guard lock(mutex_);
    return flash_;
}

std::vector<std::uint8_t> SimCoprocessor::commands() const {
    std::lock_guard lock(mutex_);
    return commands_;
}

std::array<std::uint8_t, 16> SimCoprocessor::settings() const {
    std::lock_guard lock(mutex_);
    return settings_;
}

bool SimCoprocessor::inFlashLocked(std::uint32_t address, std::uint32_t bytes) const {
    // Subtracts instead of adding, so an address near the top of the range cannot wrap. With the
    // default flash, 0x08012C00 is offset 0xEC00 and leaves 1024 bytes, so a page fits; 16 bytes
    // further only 1008 are left and it is refused.
    return address >= config_.flashBase && address - config_.flashBase <= config_.flashBytes &&
           bytes <= config_.flashBytes - (address - config_.flashBase);
}

std::vector<std::uint8_t> SimCoprocessor::answerLocked(std::uint8_t c, const std::uint8_t* payload, std::size_t count,
                                                       std::uint8_t& status) {
    const bool iap = !config_.applicationMode;
    // A payload too short for an address gives 0; the commands that use the address reject such a
    // count themselves.
    const std::uint32_t address = count >= 4 ? ReadU32Le(payload) : 0;
    status = 0;
    switch (c) {
        case command::kStatus:
            // The chip id goes high byte first, unlike the little-endian addresses: 0x0103 is sent
            // as 01 03.
            return {static_cast<std::uint8_t>(config_.chipId >> 8), static_cast<std::uint8_t>(config_.chipId), kVersion};
        case command::kWorkMode: return {static_cast<std::uint8_t>(config_.applicationMode ? 1 : 0)};
        case command::kGoIap:
            config_.applicationMode = false;
            // Each change of mode locks the flash again, so an unlock does not outlast it.
            unlocked_ = false;
            return {0};
        case command::kRun:
            config_.applicationMode = true;
            unlocked_ = false;
            return {};
        case command::kUnlock:
            if (iap) unlocked_ = true;
            else status = kFailed;
            return {};
        case command::kErase:
            if (!iap || !unlocked_ || count != 4 || address % kPageBytes != 0 || !inFlashLocked(address, kPageBytes)) {
                status = kFailed;
            } else {
                std::fill_n(flash_.begin() + (address - config_.flashBase), kPageBytes, kBusIdle);
            }
            return {};
        case command::kProgram:
            if (!iap || !unlocked_ || count != 4 + kChunkBytes || !inFlashLocked(address, kChunkBytes)) {
                status = kFailed;
            } else {
                // Bits can only go from 1 to 0: 0x3C written over 0xF0 leaves 0x30. The intended
                // value appears only where the byte was erased to 0xFF.
                for (std::size_t i = 0; i < kChunkBytes; ++i) flash_[address - config_.flashBase + i] &= payload[4 + i];
            }
            return {};
        case command::kEndOfPage:
            // Only checks the request; kProgram has already put the bytes in flash.
            if (!iap || !unlocked_ || count != 4 || !inFlashLocked(address, kPageBytes)) status = kFailed;
            return {};
        case command::kFinish:
            if (!iap) status = kFailed;
            unlocked_ = false;
            return {};
        case command::kConsoleRead: {
            if (iap) {
                status = kFailed;
                return {};
            }
            std::vector<std::uint8_t> data(kConsoleBytes, 0);
            // Only the first four settings bytes are read back; the console value follows them and
            // the rest stays 0.
            std::copy_n(settings_.begin(), 4, data.begin());
            WriteU32Le(&data[4], static_cast<std::uint32_t>(config_.consoleValue));
            return data;
        }
        case command::kConsoleSet:
            if (iap || count != kConsoleBytes) status = kFailed;
            else std::copy_n(payload, kConsoleBytes, settings_.begin());
            return {};
        default: status = kFailed; return {};
    }
}

bool SimCoprocessor::write(const std::uint8_t* data, std::size_t length) {
    std::lock_guard lock(mutex_);
    pending_.clear();
    if (length < 3) return false;
    const std::uint8_t c = data[2];
    // Recorded before any check, so refused and unacknowledged frames show up in commands() too.
    commands_.push_back(c);
    auto fault = std::find_if(faults_.begin(), faults_.end(), [&](const CoprocessorInjection& i) { return i.command == c; });
    CoprocessorInjection armed{};
    const bool faulted = fault != faults_.end();
    if (faulted) {
        armed = *fault;
        faults_.erase(fault);
        if (armed.fault == CoprocessorFault::NoAck) return false;
    }
    // The length byte counts the command and payload: an erase carries 5 in a 7-byte frame, and
    // both 5 - 1 and 7 - 3 give 4. A zero is handled apart because subtracting 1 would wrap, and
    // the minimum keeps the checksum inside the buffer.
    const std::size_t count = data[0] == 0 ? 0 : std::min<std::size_t>(data[0] - 1u, length - 3);
    std::uint8_t status = 0;
    std::vector<std::uint8_t> reply;
    if (data[0] == 0 || data[0] - 1u != length - 3 || sum(c, data + 3, count) != data[1]) {
        // A malformed frame is still acknowledged; the refusal shows only in the status of the
        // reply.
        status = kFailed;
    } else {
        reply = answerLocked(c, data + 3, count, status);
    }
    pending_ = {static_cast<std::uint8_t>(reply.size() + 1), sum(status, reply.data(), reply.size()), status};
    pending_.insert(pending_.end(), reply.begin(), reply.end());
    if (!faulted) return true;
    switch (armed.fault) {
        case CoprocessorFault::NoReply: noReplyNext_ = true; break;
        case CoprocessorFault::BadChecksum: ++pending_[1]; break;
        case CoprocessorFault::BadStatus:
            pending_[2] = kFailed;
            // The checksum is made to match again, so the status is the only thing wrong with the
            // frame.
            pending_[1] = sum(kFailed, reply.data(), reply.size());
            break;
        case CoprocessorFault::ShortFrame: ++pending_[0]; break;
        case CoprocessorFault::CountByte: pending_[0] = armed.value; break;
        default: break;
    }
    return true;
}

bool SimCoprocessor::read(std::uint8_t* out, std::size_t length) {
    std::lock_guard lock(mutex_);
    // Fails one read and leaves pending_ in place, so a repeated read gets the reply. pending_ is
    // not emptied by reading; the next write replaces it.
    if (std::exchange(noReplyNext_, false)) return false;
    std::fill_n(out, length, kBusIdle);
    if (pending_.empty()) {
        if (length > 0) out[0] = 0;
        return true;
    }
    std::copy_n(pending_.begin(), std::min(length, pending_.size()), out);
    return true;
}

}  // namespace sim
