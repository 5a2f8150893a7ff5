#include "workbench/developer/image_folder_pack.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "base/byte_order.h"
#include "tests/support/temp_dir.h"

namespace {

namespace entry = IMAGE_PACK_ENTRY;
using testing_support::TempDir;

void makeFile(const std::filesystem::path& path, std::size_t length, char fill) {
    std::ofstream(path, std::ios::binary) << std::string(length, fill);
}

struct Entry {
    std::string type, name;
    std::uint32_t length, blocks, first;
};

Entry entryAt(const std::vector<std::uint8_t>& image, std::size_t index) {
    const std::uint8_t* p = image.data() + kImagePackDirectory + index * entry::kSize;
    return {reinterpret_cast<const char*>(p + entry::kType), reinterpret_cast<const char*>(p + entry::kName),
            ReadU32Le(p + entry::kLength), ReadU32Le(p + entry::kBlocks), ReadU32Le(p + entry::kFirstBlock)};
}

class ImageFolderPack : public testing::Test {
protected:
    std::size_t scan() { return ScanImageFolder(dir.path().string(), image); }

    TempDir dir;
    std::vector<std::uint8_t> image = std::vector<std::uint8_t>(kImagePackSize, 0xEE);
};

TEST_F(ImageFolderPack, PacksKnownTypesInNameOrderAndSkipsTheRest) {
    makeFile(dir.path() / "Logo.BMP", 300, 'b');
    makeFile(dir.path() / "notes.md", 10, 'm');
    makeFile(dir.path() / "panel.dtsi", 5, 'd');
    std::filesystem::create_directory(dir.path() / "sub.bin");

    EXPECT_EQ(scan(), kImagePackData + 3 * kImagePackBlock);
    const Entry picture = entryAt(image, 0);
    EXPECT_EQ(picture.type, "BMP");
    EXPECT_EQ(picture.name, "logo.bmp");
    EXPECT_EQ(picture.length, 300u);
    EXPECT_EQ(picture.blocks, 2u);
    EXPECT_EQ(picture.first, 0u);
    const Entry panel = entryAt(image, 1);
    EXPECT_EQ(panel.type, "LCD");
    EXPECT_EQ(panel.name, "panel.dtsi");
    EXPECT_EQ(panel.first, 2u);
    EXPECT_EQ(image[kImagePackData + 299], 'b');
    EXPECT_EQ(image[kImagePackData + 2 * kImagePackBlock], 'd');
    EXPECT_EQ(image[kImagePackDirectory + 2 * entry::kSize], 0xEE);  // no third entry
    EXPECT_EQ(image[0], 0xEE);
}

TEST_F(ImageFolderPack, OnlyPackedFilesCountTowardTheBlockLimit) {
    makeFile(dir.path() / "a_clip.mp4", 5 * 1024 * 1024, 'v');
    makeFile(dir.path() / "b_big.bin", 16127 * kImagePackBlock, 'x');
    makeFile(dir.path() / "c_fits.txt", 256, 't');
    makeFile(dir.path() / "d_over.txt", 257, 'o');

    // The large clip is skipped; the .bin and one more block fill the limit of 16128 exactly,
    // which stops the scan.
    EXPECT_EQ(scan(), kImagePackData + 16127 * kImagePackBlock);
    EXPECT_EQ(entryAt(image, 0).name, "b_big.bin");
    EXPECT_EQ(image[kImagePackDirectory + entry::kSize], 0xEE);
}

TEST_F(ImageFolderPack, LongNamesAreSkippedAndSmallBuffersRefused) {
    makeFile(dir.path() / (std::string(96, 'n') + ".txt"), 1, 'l');
    makeFile(dir.path() / (std::string(91, 'k') + ".txt"), 1, 'k');
    EXPECT_EQ(scan(), kImagePackData + kImagePackBlock);
    EXPECT_EQ(entryAt(image, 0).name.size(), 95u);

    std::vector<std::uint8_t> small(kImagePackSize - 1);
    EXPECT_EQ(ScanImageFolder(dir.path().string(), small), 0u);
}

TEST_F(ImageFolderPack, DirectoryStopsAt500Entries) {
    for (int i = 0; i < 501; ++i) makeFile(dir.path() / ("f" + std::to_string(1000 + i) + ".txt"), 1, 'e');
    EXPECT_EQ(scan(), kImagePackData + 500 * kImagePackBlock);
    EXPECT_EQ(entryAt(image, 499).name, "f1499.txt");
}

}  // namespace
