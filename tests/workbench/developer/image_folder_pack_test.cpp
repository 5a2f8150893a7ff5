/*
 * These tests write small folders to disk, let ScanImageFolder pack them into a caller-owned
 * buffer, and read the result back as raw bytes. The buffer holds a directory of fixed-size
 * entries at kImagePackDirectory and, from kImagePackData on, file contents in whole blocks. Files
 * are taken in name order, and those of a known kind that cannot go in are listed with a reason
 * while the scan continues. The buffer starts out non-zero, so the tests can tell bytes the scan
 * cleared from bytes it never touched.
 */
#include "workbench/developer/image_folder_pack.h"

#include <gtest/gtest.h>

#include <algorithm>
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

// The temporary stream closes at the end of the statement, so the file is complete before a scan
// reads it. A different fill letter per file shows whose bytes landed where.
void makeFile(const std::filesystem::path& path, std::size_t length, char fill) {
    std::ofstream(path, std::ios::binary) << std::string(length, fill);
}

// first counts blocks from kImagePackData, not bytes from the start of the image: a value of 2
// means the contents begin at kImagePackData + 2 * kImagePackBlock.
struct Entry {
    std::string type, name;
    std::uint32_t length, blocks, first;
};

// Type and name are read up to their terminating zero, so this relies on the scan having ended
// both texts. The strings are copies and stay valid when the buffer is packed again.
Entry entryAt(const std::vector<std::uint8_t>& image, std::size_t index) {
    const std::uint8_t* p = image.data() + kImagePackDirectory + index * entry::kSize;
    return {reinterpret_cast<const char*>(p + entry::kType), reinterpret_cast<const char*>(p + entry::kName),
            ReadU32Le(p + entry::kLength), ReadU32Le(p + entry::kBlocks), ReadU32Le(p + entry::kFirstBlock)};
}

using Reason = LeftOutReason;
using LeftOut = std::vector<LeftOutFile>;

// Each test gets a new fixture object, hence an empty folder and a freshly filled buffer. Calling
// scan() twice in one test reuses the same buffer.
class ImageFolderPack : public testing::Test {
protected:
    ImagePack scan() { return ScanImageFolder(dir.path().string(), image); }

    // Checks the half-open range from..to; both must lie within the image, and an empty range
    // passes.
    bool zeroFrom(std::size_t from, std::size_t to) const {
        return std::all_of(image.begin() + static_cast<std::ptrdiff_t>(from),
                           image.begin() + static_cast<std::ptrdiff_t>(to), [](std::uint8_t b) { return b == 0; });
    }

    TempDir dir;
    // The parentheses matter: with braces the two values would become a two-byte list instead of a
    // size and a fill.
    std::vector<std::uint8_t> image = std::vector<std::uint8_t>(kImagePackSize, 0xEE);
};

TEST_F(ImageFolderPack, PacksKnownTypesInNameOrderAndSkipsTheRest) {
    makeFile(dir.path() / "Logo.BMP", 300, 'b');
    makeFile(dir.path() / "notes.md", 10, 'm');
    makeFile(dir.path() / "panel.dtsi", 5, 'd');
    // A directory with a known extension is neither packed nor reported.
    std::filesystem::create_directory(dir.path() / "sub.bin");

    const ImagePack pack = scan();
    EXPECT_EQ(pack.status, ImagePackStatus::kPacked);
    // 300 bytes take two blocks and 5 bytes take one.
    EXPECT_EQ(pack.length, kImagePackData + 3 * kImagePackBlock);
    EXPECT_TRUE(pack.leftOut.empty());  // the .md file is no kind of the image's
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
    EXPECT_TRUE(zeroFrom(kImagePackData + 300, kImagePackData + 2 * kImagePackBlock));  // block padding
    EXPECT_TRUE(zeroFrom(kImagePackData + 2 * kImagePackBlock + 5, pack.length));
    EXPECT_TRUE(zeroFrom(kImagePackDirectory + 2 * entry::kSize, kImagePackData));  // no third entry
    // Bytes before the directory and from pack.length on belong to the caller and keep their fill.
    EXPECT_EQ(image[0], 0xEE);
    EXPECT_EQ(image[kImagePackDirectory - 1], 0xEE);
    EXPECT_EQ(image[pack.length], 0xEE);
}

TEST_F(ImageFolderPack, FilesThatDoNotFitAreLeftOutAndTheScanGoesOn) {
    makeFile(dir.path() / "a_video.bin", 4608 * 1024, 'v');  // 4.5 MiB, first in name order
    for (const char* name : {"b1.png", "b2.jpg", "b3.bmp", "b4.png"}) makeFile(dir.path() / name, 1000, 'p');

    const ImagePack pack = scan();
    EXPECT_EQ(pack.status, ImagePackStatus::kPacked);
    EXPECT_EQ(pack.leftOut, LeftOut({{"a_video.bin", Reason::kNoRoom}}));
    // Four files of 1000 bytes take four blocks each, so the last starts at block 12. The skipped
    // video uses up neither blocks nor a directory slot.
    EXPECT_EQ(pack.length, kImagePackData + 4 * 4 * kImagePackBlock);
    EXPECT_EQ(entryAt(image, 0).name, "b1.png");
    EXPECT_EQ(entryAt(image, 3).name, "b4.png");
    EXPECT_EQ(entryAt(image, 3).first, 12u);
}

TEST_F(ImageFolderPack, OnlyPackedFilesCountTowardTheBlockLimit) {
    // Too large as well, yet absent from the expected leftOut: like the .md file it is no kind of
    // the image's, so its size is never reported.
    makeFile(dir.path() / "a_clip.mp4", 5 * 1024 * 1024, 'v');
    makeFile(dir.path() / "b_big.bin", 16127 * kImagePackBlock, 'x');
    makeFile(dir.path() / "c_fits.txt", 256, 't');
    makeFile(dir.path() / "d_over.txt", 257, 'o');
    makeFile(dir.path() / "e_empty.txt", 0, 'e');

    // The large clip is skipped; the .bin and one more block would reach the limit of 16128,
    // so neither text goes in; an empty file takes no block.
    const ImagePack pack = scan();
    EXPECT_EQ(pack.length, kImagePackData + 16127 * kImagePackBlock);
    EXPECT_EQ(pack.leftOut, LeftOut({{"c_fits.txt", Reason::kNoRoom}, {"d_over.txt", Reason::kNoRoom}}));
    EXPECT_EQ(entryAt(image, 0).name, "b_big.bin");
    // Entries stay contiguous: the empty file gets slot 1 although two files before it were left
    // out.
    EXPECT_EQ(entryAt(image, 1).name, "e_empty.txt");
    EXPECT_EQ(entryAt(image, 1).blocks, 0u);
}

TEST_F(ImageFolderPack, LongNamesAndUnreadableFilesAreLeftOutAndSmallBuffersRefused) {
    // 100 characters are too many, while the 95 of the next name are accepted in full.
    const std::string longName = std::string(96, 'n') + ".txt";
    makeFile(dir.path() / longName, 1, 'l');
    makeFile(dir.path() / (std::string(91, 'k') + ".txt"), 1, 'k');
    // The link's target is never created, so the name is listed but cannot be opened.
    std::filesystem::create_symlink(dir.path() / "gone.png", dir.path() / "broken.png");
    const ImagePack pack = scan();
    EXPECT_EQ(pack.length, kImagePackData + kImagePackBlock);
    EXPECT_EQ(entryAt(image, 0).name.size(), 95u);
    EXPECT_EQ(pack.leftOut, LeftOut({{"broken.png", Reason::kUnreadable}, {longName, Reason::kNameTooLong}}));

    // One byte short is refused outright, however little the folder holds.
    std::vector<std::uint8_t> small(kImagePackSize - 1);
    EXPECT_EQ(ScanImageFolder(dir.path().string(), small).status, ImagePackStatus::kBufferTooSmall);
}

TEST_F(ImageFolderPack, DirectoryHolds500EntriesAndReportsTheRest) {
    // Counting from 1000 keeps all numbers at four digits, so name order equals numeric order and
    // entry 499 is f1499.txt.
    for (int i = 0; i < 502; ++i) makeFile(dir.path() / ("f" + std::to_string(1000 + i) + ".txt"), 1, 'e');
    const ImagePack pack = scan();
    EXPECT_EQ(pack.length, kImagePackData + 500 * kImagePackBlock);
    EXPECT_EQ(entryAt(image, 499).name, "f1499.txt");
    EXPECT_EQ(pack.leftOut, LeftOut({{"f1500.txt", Reason::kDirectoryFull}, {"f1501.txt", Reason::kDirectoryFull}}));
}

TEST_F(ImageFolderPack, SecondPackIntoAUsedBufferKeepsNothingOfTheFirst) {
    for (int i = 0; i < 17; ++i) makeFile(dir.path() / ("old" + std::to_string(10 + i) + ".bmp"), 300, 'o');
    // An assertion, because the checks below prove nothing unless old entries and contents really
    // filled the buffer first.
    ASSERT_EQ(scan().length, kImagePackData + 17 * 2 * kImagePackBlock);

    TempDir second;
    makeFile(second.path() / "new1.png", 10, 'n');
    makeFile(second.path() / "new2.png", 20, 'm');
    const ImagePack pack = ScanImageFolder(second.path().string(), image);
    EXPECT_EQ(pack.length, kImagePackData + 2 * kImagePackBlock);
    EXPECT_EQ(entryAt(image, 1).name, "new2.png");
    // Fifteen of the seventeen old entries lie here and must be cleared, or a reader would still
    // find them.
    EXPECT_TRUE(zeroFrom(kImagePackDirectory + 2 * entry::kSize, kImagePackData));
    EXPECT_TRUE(zeroFrom(kImagePackData + 10, kImagePackData + kImagePackBlock));
    EXPECT_TRUE(zeroFrom(kImagePackData + kImagePackBlock + 20, pack.length));
}

TEST_F(ImageFolderPack, MissingFolderOrFileIsNotAnEmptyFolder) {
    EXPECT_EQ(scan().status, ImagePackStatus::kPacked);
    // An empty folder still yields the part up to kImagePackData, with no blocks after it; a
    // failure yields length 0.
    EXPECT_EQ(scan().length, kImagePackData);
    makeFile(dir.path() / "plain.txt", 3, 't');
    // The elements must share one type for the loop's list to be deduced, hence string() on the
    // paths.
    for (const std::string& folder : {(dir.path() / "missing").string(), (dir.path() / "plain.txt").string(),
                                     std::string()}) {
        const ImagePack pack = ScanImageFolder(folder, image);
        EXPECT_EQ(pack.status, ImagePackStatus::kNoFolder) << folder;
        EXPECT_EQ(pack.length, 0u) << folder;
    }
}

}  // namespace
