#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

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

// Why a description, picture, text or .bin file of the folder is not in the image.
enum class LeftOutReason : std::uint8_t {
    kNoRoom,         // its blocks would take the data to 4 MiB
    kDirectoryFull,  // the directory holds its 500 entries
    kNameTooLong,    // 96 characters or more
    kUnreadable,     // its length or its bytes could not be read
};

struct LeftOutFile {
    std::string name;
    LeftOutReason reason;

    bool operator==(const LeftOutFile&) const = default;
};

enum class ImagePackStatus : std::uint8_t {
    kPacked,
    kBufferTooSmall,  // under kImagePackSize bytes
    kNoFolder,        // missing, not a folder, or its listing failed
};

struct ImagePack {
    ImagePackStatus status = ImagePackStatus::kPacked;
    std::size_t length = 0;              // kImagePackData + 256 x the blocks used, when packed
    std::vector<LeftOutFile> leftOut;    // in name order
};

// Packs the folder's descriptions, pictures, texts and .bin files, in name order, into the
// image (at least kImagePackSize bytes; the first kImagePackDirectory are left alone). A file
// that does not fit is left out and the scan goes on. The directory past the last entry and
// each data block's padding are zero, whatever the buffer held before.
ImagePack ScanImageFolder(const std::string& folder, std::span<std::uint8_t> image);
