/*
 * Checks the whole-file helpers on a temporary folder: they return byte counts, and 0 for the
 * failures tried here.
 */
#include "link/whole_file.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <vector>

#include "tests/support/temp_dir.h"

namespace {

using testing_support::TempDir;

TEST(WholeFile, WriteThenReadBack) {
    TempDir dir;
    const std::string path = (dir.path() / "data.bin").string();
    const std::vector<std::uint8_t> data{1, 2, 3, 4, 5};
    ASSERT_EQ(WriteWholeFile(path, data), data.size());
    EXPECT_EQ(GetFileLength(path), data.size());
    // Larger than the file, so the returned count must be the file's 5 bytes and not the buffer's
    // 16.
    std::vector<std::uint8_t> back(16, 0);
    ASSERT_EQ(ReadWholeFile(path, back), data.size());
    EXPECT_EQ(std::vector<std::uint8_t>(back.begin(), back.begin() + 5), data);

    // Overwriting 5 bytes with 1 shows that the old content is cut off; otherwise the length would
    // stay 5.
    const std::vector<std::uint8_t> shorter{9};
    ASSERT_EQ(WriteWholeFile(path, shorter), 1u);
    EXPECT_EQ(GetFileLength(path), 1u);
}

TEST(WholeFile, ReadStopsAtTheBufferCapacity) {
    TempDir dir;
    const std::string path = (dir.path() / "big.bin").string();
    const std::vector<std::uint8_t> data(100, 0x5A);
    ASSERT_EQ(WriteWholeFile(path, data), data.size());
    // Only the first 10 of 11 bytes are offered; the last is a guard that must keep its 0xEE.
    std::array<std::uint8_t, 11> buffer{};
    buffer.back() = 0xEE;
    EXPECT_EQ(ReadWholeFile(path, std::span(buffer).first(10)), 10u);
    EXPECT_EQ(buffer[9], 0x5A);
    EXPECT_EQ(buffer.back(), 0xEE);
}

TEST(WholeFile, FailuresGiveZero) {
    TempDir dir;
    const std::string missing = (dir.path() / "missing.bin").string();
    std::array<std::uint8_t, 4> buffer{};
    const std::array<std::uint8_t, 2> data{1, 2};
    EXPECT_EQ(GetFileLength(""), 0u);
    EXPECT_EQ(GetFileLength(missing), 0u);
    EXPECT_EQ(GetFileLength(dir.path().string()), 0u);
    EXPECT_EQ(ReadWholeFile(missing, buffer), 0u);
    EXPECT_EQ(ReadWholeFile(dir.path().string(), buffer), 0u);
    // The parent folder does not exist, and writing does not create it.
    EXPECT_EQ(WriteWholeFile((dir.path() / "no" / "such.bin").string(), data), 0u);
    EXPECT_EQ(WriteWholeFile(dir.path().string(), data), 0u);
}

TEST(WholeFile, WriteReportsAFullDevice) {
    if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
    // Writes to /dev/full fail for lack of space, but with buffering the error may surface only at
    // a flush or close.
    const std::vector<std::uint8_t> data(64 * 1024, 1);
    EXPECT_EQ(WriteWholeFile("/dev/full", data), 0u);
}

}  // namespace
