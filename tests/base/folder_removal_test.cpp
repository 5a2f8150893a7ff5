/*
 * Checks three ways of deleting a folder tree on real files in temporary folders. One table runs
 * all three through the same symbolic link cases, where the links must go and their targets must
 * stay. The other tests cover where the three differ: plain files, and what the user is told when
 * deletion fails.
 */
#include "base/folder_removal.h"
#include "platform/folder_delete_prompt.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "tests/support/recording_services.h"
#include "tests/support/temp_dir.h"

namespace fs = std::filesystem;

namespace {

using testing_support::TempDir;

// The temporary stream closes at the end of the statement, so the file is complete on return. The
// parent folder must already exist, as the stream does not create it.
void touch(const fs::path& p) { std::ofstream(p) << "x"; }

// Gives the three functions one signature; the lambda for DeleteFolderRecursive turns its int
// result into a bool, with 1 as success.
struct Delete {
    const char* name;
    std::function<bool(const std::string&)> run;
};

const Delete kDeletes[] = {
    {"DeleteFolderShell", [](const std::string& p) { return DeleteFolderShell(p); }},
    {"DeleteFolderRecursive", [](const std::string& p) { return DeleteFolderRecursive(p) == 1; }},
    {"DeletePathRecursive", [](const std::string& p) { return DeletePathRecursive(p); }},
};

TEST(FolderRemoval, LinksAreRemovedNotFollowed) {
    for (const Delete& d : kDeletes) {
        // A new folder for each function, so that none depends on what the one before it left
        // behind.
        TempDir dir;
        const fs::path outside = dir.path() / "outside";
        fs::create_directories(outside / "inner");
        touch(outside / "keep.txt");
        touch(outside / "inner" / "keep2.txt");

        const fs::path doomed = dir.path() / "doomed";
        fs::create_directories(doomed / "sub" / "deeper");
        touch(doomed / ".hidden");
        touch(doomed / "sub" / "deeper" / "file.bin");
        // A delete that walked through this link would empty the outside folder, which the keep
        // files below would reveal.
        fs::create_directory_symlink(outside, doomed / "link-to-outside");
        fs::create_symlink(outside / "keep.txt", doomed / "sub" / "link-to-file");

        EXPECT_TRUE(d.run(doomed.string())) << d.name;
        // symlink_status looks at the path itself. Plain exists() follows links and would report a
        // dangling link as gone.
        EXPECT_FALSE(fs::exists(fs::symlink_status(doomed))) << d.name;
        EXPECT_TRUE(fs::exists(outside / "keep.txt")) << d.name;
        EXPECT_TRUE(fs::exists(outside / "inner" / "keep2.txt")) << d.name;

        const fs::path topLink = dir.path() / "top-link";
        fs::create_directory_symlink(outside, topLink);
        // Here the path handed in is itself a link to a folder: just the link may disappear.
        EXPECT_TRUE(d.run(topLink.string())) << d.name;
        EXPECT_FALSE(fs::exists(fs::symlink_status(topLink))) << d.name;
        EXPECT_TRUE(fs::exists(outside / "inner" / "keep2.txt")) << d.name;
    }
}

TEST(FolderRemoval, FilesAreDeletedByThePathDeletesOnly) {
    TempDir dir;
    const fs::path file = dir.path() / "file.txt";
    touch(file);
    testing_support::RecordingPrompts prompts;
    // A plain file is refused with 0 and left in place, unlike in the two calls that follow.
    EXPECT_EQ(DeleteFolderRecursive(file.string()), 0);
    EXPECT_TRUE(fs::exists(file));
    EXPECT_TRUE(DeletePathRecursive(file.string()));
    EXPECT_FALSE(fs::exists(file));
    // Created again because DeletePathRecursive has just removed it.
    touch(file);
    EXPECT_TRUE(DeleteFolderShell(file.string()));
    EXPECT_FALSE(fs::exists(file));
}

TEST(FolderRemoval, FailureIsReportedInAMessageBox) {
    testing_support::RecordingPrompts prompts;
    TempDir dir;
    EXPECT_EQ(DeleteFolderRecursive((dir.path() / "missing").string()), 0);
    EXPECT_FALSE(DeleteFolderShell((dir.path() / "missing").string()));
    EXPECT_FALSE(DeletePathRecursive(""));
    const auto boxes = prompts.boxes();
    // Three calls fail but a single warning box is expected, so callers cannot count on every
    // failure being shown and must check the result.
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], "删除目录失败！");
    EXPECT_EQ(prompts.kinds(), std::vector{platform::MessageKind::Warning});
}

}  // namespace
