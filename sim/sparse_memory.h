#pragma once

#include <cstdint>
#include <map>
#include <vector>

namespace sim {

// A device's memory as its host reads it: bytes never set read 0.
class SparseMemory {
public:
    void set(std::uint32_t address, const std::vector<std::uint8_t>& bytes) {
        for (std::size_t i = 0; i < bytes.size(); ++i) bytes_[address + static_cast<std::uint32_t>(i)] = bytes[i];
    }
    std::uint8_t at(std::uint32_t address) const {
        const auto it = bytes_.find(address);
        return it == bytes_.end() ? 0 : it->second;
    }

private:
    std::map<std::uint32_t, std::uint8_t> bytes_;
};

}  // namespace sim
