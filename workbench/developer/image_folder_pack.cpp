#include "workbench/developer/image_folder_pack.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>
#include <vector>

#include "base/byte_order.h"
#include "base/whole_file.h"

namespace {

namespace entry = IMAGE_PACK_ENTRY;
namespace fs = std::filesystem;

constexpr std::uint64_t kBlockLimit = 0x3F00;  // keeps the data below 4 MiB
constexpr std::size_t kEntriesMax = (kImagePackData - kImagePackDirectory) / entry::kSize;

struct Ending {
    const char* suffix;
    const char* tag;
};

constexpr Ending kEndings[] = {
    {".dtsi", "LCD"}, {".bmp", "BMP"}, {".jpg", "JPG"}, {".png", "PNG"}, {".txt", "TXT"}, {".bin", "BIN"},
};

const char* typeTag(const std::string& lowerName) {
    for (const Ending& ending : kEndings) {
        if (lowerName.ends_with(ending.suffix)) return ending.tag;
    }
    return nullptr;
}

// The regular files of the folder in byte order of their names, so an image is the same on
// every run.
std::vector<std::string> fileNames(const std::string& folder) {
    std::vector<std::string> names;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code typeError;
        if (it->is_directory(typeError)) continue;
        names.push_back(it->path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace

std::size_t ScanImageFolder(const std::string& folder, std::span<std::uint8_t> image) {
    if (image.size() < kImagePackSize) return 0;
    std::uint64_t blocks = 0;
    std::size_t entries = 0;
    for (const std::string& name : fileNames(folder)) {
        if (entries == kEntriesMax) break;
        if (name.size() >= entry::kNameSize) continue;
        std::string lower = name;
        std::transform(lower.begin(), lower.end(), lower.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        const char* tag = typeTag(lower);
        if (tag == nullptr) continue;
        const std::string path = (fs::path(folder) / name).string();
        std::error_code ec;
        const std::uint64_t length = fs::file_size(path, ec);
        if (ec) continue;
        const std::uint64_t fileBlocks = (length + kImagePackBlock - 1) / kImagePackBlock;
        if (blocks + fileBlocks >= kBlockLimit) break;

        std::uint8_t* out = image.data() + kImagePackDirectory + entries * entry::kSize;
        std::fill_n(out, entry::kSize, 0);
        std::copy_n(tag, 3, out + entry::kType);
        std::copy(lower.begin(), lower.end(), out + entry::kName);
        WriteU32Le(out + entry::kLength, static_cast<std::uint32_t>(length));
        WriteU32Le(out + entry::kBlocks, static_cast<std::uint32_t>(fileBlocks));
        WriteU32Le(out + entry::kFirstBlock, static_cast<std::uint32_t>(blocks));
        const std::size_t data = kImagePackData + static_cast<std::size_t>(blocks) * kImagePackBlock;
        ReadWholeFile(path, image.subspan(data, static_cast<std::size_t>(length)));
        blocks += fileBlocks;
        ++entries;
    }
    return kImagePackData + static_cast<std::size_t>(blocks) * kImagePackBlock;
}
