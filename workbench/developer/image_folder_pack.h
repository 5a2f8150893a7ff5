#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

// The display tester's resource image: a directory of 128-byte entries from kDirectory, the
// files' data in 256-byte blocks from kData.
namespace IMAGE_PACK_ENTRY {
inline constexpr std::size_t kType = 0;         // three letters and a zero byte
inline constexpr std::size_t kName = 4;         // 96 bytes, lower case, zero-terminated
inline constexpr std::size_t kLength = 100;     // u32 bytes
inline constexpr std::size_t kBlocks = 104;     // u32 blocks of 256 bytes
inline constexpr std::size_t kFirstBlock = 108; // u32
inline constexpr std::size_t kSize = 128;
inline constexpr std::size_t kNameSize = 96;
}  // namespace IMAGE_PACK_ENTRY

inline constexpr std::size_t kImagePackDirectory = 1536;
inline constexpr std::size_t kImagePackData = 65536;
inline constexpr std::size_t kImagePackBlock = 256;
inline constexpr std::size_t kImagePackSize = 4 * 1024 * 1024;

// Packs the folder's descriptions, pictures, texts and .bin files, in name order, into the
// image (at least kImagePackSize bytes; the first kImagePackDirectory are left alone). The
// image's length, kImagePackData + 256 x the blocks used; 0 when the buffer is too small.
std::size_t ScanImageFolder(const std::string& folder, std::span<std::uint8_t> image);
