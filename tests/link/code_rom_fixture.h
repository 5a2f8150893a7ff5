#pragma once

#include <sys/mman.h>

#include <cstdint>
#include <map>
#include <span>
#include <vector>

#include "link/code_rom.h"

namespace box_testing {

// Generated stand-ins for the built-in images, of the stored lengths; installed for its
// lifetime.
class GeneratedCodeRoms final : public CodeRomSource {
public:
    static constexpr std::pair<int, std::size_t> kStoredLengths[] = {
        {166, 193952}, {173, 183712}, {191, 228816}, {192, 83456}, {206, 405440}, {209, 213040},
        {212, 140112}, {218, 230720}, {221, 39728},  {224, 189984}, {228, 32800}, {229, 19584},
        {232, 375376}, {234, 29040},  {236, 200512}, {240, 32720}, {241, 13296},
    };

    GeneratedCodeRoms() {
        for (const auto& [id, length] : kStoredLengths) {
            auto& bytes = images_[id];
            bytes.resize(length);
            // Never 0xFF at the end, so the padding shows where the image stops.
            for (std::size_t i = 0; i < length; ++i) bytes[i] = static_cast<std::uint8_t>((i * 7 + id) % 251);
        }
        setCodeRomSource(this);
    }
    ~GeneratedCodeRoms() override { setCodeRomSource(nullptr); }

    std::span<const std::uint8_t> codeRom(int resourceId) override {
        const auto it = images_.find(resourceId);
        if (it == images_.end()) return {};
        return it->second;
    }
    const std::vector<std::uint8_t>& image(int resourceId) const { return images_.at(resourceId); }

private:
    std::map<int, std::vector<std::uint8_t>> images_;
};

// One built-in image for every slot, a byte longer than 4 GiB, so no padded buffer fits an
// image length: address space reserved and never touched. Installed for its lifetime.
class OverlongCodeRom final : public CodeRomSource {
public:
    static constexpr std::size_t kLength = (std::size_t{1} << 32) + 1;

    OverlongCodeRom() {
        void* reserved = mmap(nullptr, kLength, PROT_READ, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
        if (reserved != MAP_FAILED) bytes_ = static_cast<const std::uint8_t*>(reserved);
        setCodeRomSource(this);
    }
    ~OverlongCodeRom() override {
        setCodeRomSource(nullptr);
        if (bytes_ != nullptr) munmap(const_cast<std::uint8_t*>(bytes_), kLength);
    }
    // False when the address space could not be had.
    bool reserved() const { return bytes_ != nullptr; }

    std::span<const std::uint8_t> codeRom(int) override {
        if (bytes_ == nullptr) return {};
        return {bytes_, kLength};
    }

private:
    const std::uint8_t* bytes_ = nullptr;
};

}  // namespace box_testing
