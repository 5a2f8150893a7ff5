/*
 * Builds one fixed-layout image from a flat folder: the names are listed and sorted, matched
 * against the known endings, and the bytes of each file that fits are read straight into the
 * caller's buffer. Two running totals, blocks and entries, say where the next file's data and
 * directory entry go. They advance together, and only after a file has been read in full, so a
 * file that fails leaves no gap. The buffer is not cleared beforehand; padding, entries and the
 * rest of the directory are zeroed as they are reached.
 */
#include "workbench/developer/image_folder_pack.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <system_error>
#include <vector>

#include "base/byte_order.h"
#include "base/text_format.h"
#include "base/whole_file.h"

namespace {

namespace entry = IMAGE_PACK_ENTRY;
namespace fs = std::filesystem;

// 0x3F00 blocks of 256 bytes are 4 MiB less the 64 KiB ahead of the data. The test against it is
// >=, so at most 16127 blocks are used.
constexpr std::uint64_t kBlockLimit = 0x3F00;  // keeps the data below 4 MiB
// (65536 - 1536) / 128 = 500 entries.
constexpr std::size_t kEntriesMax = (kImagePackData - kImagePackDirectory) / entry::kSize;

struct Ending {
    const char* suffix;
    const char* tag;
};

constexpr Ending kEndings[] = {
    {".dtsi", "LCD"}, {".bmp", "BMP"}, {".jpg", "JPG"}, {".png", "PNG"}, {".txt", "TXT"}, {".bin", "BIN"},
};

// Expects a lower-case name. Null means an ending outside the table; the scan then skips the file
// without listing it in leftOut.
const char* typeTag(const std::string& lowerName) {
    for (const Ending& ending : kEndings) {
        if (lowerName.ends_with(ending.suffix)) return ending.tag;
    }
    return nullptr;
}

// The names of the folder's entries that are no folders, in byte order so an image is the
// same on every run; nothing when the folder cannot be listed.
std::optional<std::vector<std::string>> fileNames(const std::string& folder) {
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) return std::nullopt;
    std::vector<std::string> names;
    fs::directory_iterator it(folder, ec);
    for (const fs::directory_iterator end; !ec && it != end; it.increment(ec)) {
        std::error_code typeError;
        // An entry whose type cannot be read counts as no folder and stays in the list; the size
        // query in the scan then settles it.
        if (it->is_directory(typeError)) continue;
        names.push_back(it->path().filename().string());
    }
    // A failed increment also turns the iterator into the end one, so only ec tells a broken
    // listing from a finished one.
    if (ec) return std::nullopt;
    std::sort(names.begin(), names.end());
    return names;
}

void writeEntry(std::uint8_t* out, const char* tag, const std::string& lowerName, std::uint64_t length,
                std::uint64_t blocks, std::uint64_t firstBlock) {
    // The zero fill supplies the terminators after the tag and the name, so the name must be
    // shorter than kNameSize.
    std::fill_n(out, entry::kSize, 0);
    std::copy_n(tag, 3, out + entry::kType);
    std::copy(lowerName.begin(), lowerName.end(), out + entry::kName);
    WriteU32Le(out + entry::kLength, static_cast<std::uint32_t>(length));
    WriteU32Le(out + entry::kBlocks, static_cast<std::uint32_t>(blocks));
    WriteU32Le(out + entry::kFirstBlock, static_cast<std::uint32_t>(firstBlock));
}

}  // namespace

ImagePack ScanImageFolder(const std::string& folder, std::span<std::uint8_t> image) {
    ImagePack pack;
    if (image.size() < kImagePackSize) {
        pack.status = ImagePackStatus::kBufferTooSmall;
        return pack;
    }
    const auto names = fileNames(folder);
    if (!names) {
        pack.status = ImagePackStatus::kNoFolder;
        return pack;
    }
    std::uint64_t blocks = 0;
    std::size_t entries = 0;
    for (const std::string& name : *names) {
        const std::string lower = LowerCased(name);
        const char* tag = typeTag(lower);
        if (tag == nullptr) continue;
        const auto leaveOut = [&](LeftOutReason reason) { pack.leftOut.push_back({name, reason}); };
        if (name.size() >= entry::kNameSize) {
            leaveOut(LeftOutReason::kNameTooLong);
            continue;
        }
        if (entries == kEntriesMax) {
            leaveOut(LeftOutReason::kDirectoryFull);
            continue;
        }
        const std::string path = (fs::path(folder) / name).string();
        std::error_code ec;
        const std::uint64_t length = fs::file_size(path, ec);
        if (ec) {
            leaveOut(LeftOutReason::kUnreadable);
            continue;
        }
        // Rounds up: 256 bytes take 1 block, 257 take 2. An empty file takes none but still gets
        // an entry.
        const std::uint64_t fileBlocks = (length + kImagePackBlock - 1) / kImagePackBlock;
        // This bound also keeps the subspan below inside the buffer and the 32-bit entry fields
        // from overflowing.
        if (blocks + fileBlocks >= kBlockLimit) {
            leaveOut(LeftOutReason::kNoRoom);
            continue;
        }
        const std::size_t data = kImagePackData + static_cast<std::size_t>(blocks) * kImagePackBlock;
        const std::size_t size = static_cast<std::size_t>(length);
        if (ReadWholeFile(path, image.subspan(data, size)) != size) {
            leaveOut(LeftOutReason::kUnreadable);
            continue;
        }
        std::fill(image.begin() + static_cast<std::ptrdiff_t>(data + size),
                  image.begin() + static_cast<std::ptrdiff_t>(data + fileBlocks * kImagePackBlock), 0);
        writeEntry(image.data() + kImagePackDirectory + entries * entry::kSize, tag, lower, length, fileBlocks, blocks);
        blocks += fileBlocks;
        ++entries;
    }
    // No entry count is kept: the first zero entry ends the directory.
    std::fill(image.begin() + static_cast<std::ptrdiff_t>(kImagePackDirectory + entries * entry::kSize),
              image.begin() + static_cast<std::ptrdiff_t>(kImagePackData), 0);
    pack.length = kImagePackData + static_cast<std::size_t>(blocks) * kImagePackBlock;
    return pack;
}
