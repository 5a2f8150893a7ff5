/*
 * Checks file lookups, folder creation and path name handling. Lookups run in a temporary folder
 * and accept wildcard patterns as well as plain paths, while the name functions are given plain
 * strings that need not exist on disk.
 */
#include "base/file_system.h"
#include "base/path_names.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "tests/support/temp_dir.h"

namespace fs = std::filesystem;

namespace {

using testing_support::TempDir;

TEST(FileSystem, FindsPlainPathsAndPatterns) {
    TempDir dir;
    std::ofstream(dir.path() / "b.bin") << "x";
    std::ofstream(dir.path() / "a.bin") << "x";
    fs::create_directory(dir.path() / "folder");
    const std::string base = dir.path().string() + "/";

    EXPECT_TRUE(FileExists(base + "a.bin"));
    EXPECT_TRUE(FileExists(base + "*.bin"));
    EXPECT_FALSE(FileExists(base + "*.txt"));
    EXPECT_FALSE(FileExists(""));
    EXPECT_TRUE(IsDirectory(base + "fold?r"));
    EXPECT_FALSE(IsDirectory(base + "a.bin"));
    // A pattern is resolved to a matching file's name. b.bin was created first, so an answer that
    // followed creation order would fail here.
    EXPECT_EQ(GetFileNameOf(base + "*.bin"), "a.bin");
    EXPECT_EQ(GetFileFolder(base + "*.bin"), base);
    EXPECT_EQ(GetFileNameOf(base + "*.txt"), "");

    EXPECT_TRUE(MakeFolder(base + "made"));
    // An existing folder counts as failure, so false does not mean that the folder is absent.
    EXPECT_FALSE(MakeFolder(base + "made"));
    EXPECT_TRUE(IsDirectory(base + "made"));
}

TEST(FileSystem, ProgramFolderHoldsTheTestProgram) {
    const std::string folder = GetProgramFolder();
    // Stops the test here if the name is empty, because back() on an empty string is undefined.
    ASSERT_FALSE(folder.empty());
    EXPECT_EQ(folder.back(), '/');
    EXPECT_TRUE(fs::is_directory(folder));
}

TEST(PathNames, SiblingNamesAndExtensions) {
    struct Case {
        const char* path;
        const char* sibling;
        const char* extension;
    };
    // The two functions treat dots differently. MakeSiblingName ignores dots in folder names and a
    // leading dot of the file name, so ".profile" becomes ".profile.txt". FileExtension cuts at
    // the last dot of the whole path, which gives ".d/image" for "/a/b.d/image".
    const Case cases[] = {
        {"/a/b/image.bin", "/a/b/image.txt", ".bin"},
        {"/a/b.d/image", "/a/b.d/image.txt", ".d/image"},
        {"name.tar.gz", "name.tar.txt", ".gz"},
        {"/a/.profile", "/a/.profile.txt", ".profile"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MakeSiblingName(c.path, ".txt"), c.sibling) << c.path;
        EXPECT_EQ(FileExtension(c.path), c.extension) << c.path;
    }
    EXPECT_EQ(FileExtension("noext"), "");
}

}  // namespace
