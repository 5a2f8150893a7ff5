/*
 * Checks whole-file reading and writing on real files, including full disks, FIFOs, links, owners
 * and permissions. WriteWholeFile writes straight to the path, while WriteWholeFileSafely and
 * WriteFileByRename must leave the old contents whole when a write fails. The last two differ at a
 * symbolic link, which one follows and the other replaces, and in a folder that refuses new files,
 * where one writes in place and the other gives up. Cases that could hang, or that need a size
 * limit or another user, run in a child process and report back as a string, where empty means
 * success.
 */
#include "base/whole_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

#include "tests/support/forked_case.h"
#include "tests/support/temp_dir.h"

namespace {

using testing_support::TempDir;

// The span does not own its bytes. Bytes("old") is fine as a call argument, since the temporary
// string lives until the full expression ends, but a stored span would dangle.
std::span<const std::uint8_t> Bytes(const std::string& text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

std::string FileText(const std::filesystem::path& path) {
    // The marker keeps a file that cannot be read apart from an empty one.
    return ReadWholeText(path.string()).value_or("<unreadable>");
}

std::vector<std::string> FolderNames(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    // The directory iterator gives entries in no fixed order, so they are sorted before being
    // compared. It skips just "." and "..", so a leftover temporary with a leading dot would show
    // up too.
    std::sort(names.begin(), names.end());
    return names;
}

TEST(WholeFile, WriteThenReadBack) {
    TempDir dir;
    const std::string path = (dir.path() / "data.bin").string();
    const std::vector<std::uint8_t> data{1, 2, 3, 4, 5};
    ASSERT_EQ(WriteWholeFile(path, data), data.size());
    EXPECT_EQ(GetFileLength(path), data.size());
    // The buffer is larger than the file, so the returned count is what tells how many bytes are
    // valid.
    std::vector<std::uint8_t> back(16, 0);
    ASSERT_EQ(ReadWholeFile(path, back), data.size());
    EXPECT_EQ(std::vector<std::uint8_t>(back.begin(), back.begin() + 5), data);

    // Writing one byte over five must leave a length of one: the old tail is cut off.
    const std::vector<std::uint8_t> shorter{9};
    ASSERT_EQ(WriteWholeFile(path, shorter), 1u);
    EXPECT_EQ(GetFileLength(path), 1u);
}

TEST(WholeFile, ReadStopsAtTheBufferCapacity) {
    TempDir dir;
    const std::string path = (dir.path() / "big.bin").string();
    const std::vector<std::uint8_t> data(100, 0x5A);
    ASSERT_EQ(WriteWholeFile(path, data), data.size());
    // Ten of the eleven bytes are handed over; the last is a guard that would change if the read
    // ran past its span.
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
    // A folder exists and can have a size of its own, but it still counts as having no file
    // length.
    EXPECT_EQ(GetFileLength(dir.path().string()), 0u);
    EXPECT_EQ(ReadWholeFile(missing, buffer), 0u);
    EXPECT_EQ(ReadWholeFile(dir.path().string(), buffer), 0u);
    // The parent folder is missing, and the writer does not create it.
    EXPECT_EQ(WriteWholeFile((dir.path() / "no" / "such.bin").string(), data), 0u);
    EXPECT_EQ(WriteWholeFile(dir.path().string(), data), 0u);
}

TEST(WholeFile, WriteReportsAFullDevice) {
    if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
    // /dev/full can be opened, but writes to it fail with ENOSPC. The result must then be 0 and
    // not the number of bytes handed in.
    const std::vector<std::uint8_t> data(64 * 1024, 1);
    EXPECT_EQ(WriteWholeFile("/dev/full", data), 0u);
}

}  // namespace

namespace {

// Opening a FIFO waits for its other end; each routine must turn it away before that. The
// child's watchdog reports one that waits.
TEST(WholeFile, AFifoIsRefusedAtOnce) {
    TempDir dir;
    const std::string fifo = (dir.path() / "pipe").string();
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const std::string failure = testing_support::RunInChild([&]() -> std::string {
        std::array<std::uint8_t, 4> buffer{};
        if (GetFileLength(fifo) != 0) return "GetFileLength gave a length";
        if (ReadWholeFile(fifo, buffer) != 0) return "ReadWholeFile read something";
        if (ReadWholeText(fifo)) return "ReadWholeText read something";
        // The buffer's contents do not matter here, as nothing may reach the FIFO.
        if (WriteWholeFile(fifo, buffer) != 0) return "WriteWholeFile wrote";
        if (WriteWholeFileSafely(fifo, buffer)) return "WriteWholeFileSafely wrote";
        return "";
    });
    EXPECT_EQ(failure, "");
    EXPECT_TRUE(std::filesystem::is_fifo(fifo)) << "the FIFO was replaced";
}

TEST(WholeFile, SafeWriteReplacesTheFileAndKeepsItsModeAndLinks) {
    TempDir dir;
    const std::filesystem::path file = dir.path() / "table.bin";
    ASSERT_EQ(WriteWholeFile(file.string(), Bytes("old")), 3u);
    // A mode unlike the usual one for new files shows whether the replacement took over the old
    // file's mode.
    ASSERT_EQ(chmod(file.c_str(), 0640), 0);
    ASSERT_TRUE(WriteWholeFileSafely(file.string(), Bytes("new contents")));
    EXPECT_EQ(FileText(file), "new contents");
    EXPECT_EQ(std::filesystem::status(file).permissions(), std::filesystem::perms(0640));
    EXPECT_EQ(FolderNames(dir.path()), std::vector<std::string>{"table.bin"}) << "a temporary file was left";

    std::filesystem::create_directory(dir.path() / "real");
    const std::filesystem::path target = dir.path() / "real" / "settings.ini";
    const std::filesystem::path link = dir.path() / "link.ini";
    ASSERT_EQ(WriteWholeFile(target.string(), Bytes("old")), 3u);
    // A relative link is resolved from the folder that holds it, not from the current one, so the
    // writer has to find real/settings.ini from the link's own place.
    std::filesystem::create_symlink("real/settings.ini", link);
    ASSERT_TRUE(WriteWholeFileSafely(link.string(), Bytes("through the link")));
    // The link must survive while its target gets the new bytes. A rename over the link's own path
    // would have destroyed it.
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_EQ(FileText(target), "through the link");
    EXPECT_EQ(FolderNames(dir.path() / "real"), std::vector<std::string>{"settings.ini"});

    const std::filesystem::path fresh = dir.path() / "fresh.bin";
    // Empty data for a path that does not exist yet is a valid write and creates an empty file.
    ASSERT_TRUE(WriteWholeFileSafely(fresh.string(), Bytes("")));
    EXPECT_EQ(FileText(fresh), "");
}

// A settings file saved once by a run under sudo must stay the user's, or their next save fails.
TEST(WholeFile, ARewriteByRootKeepsTheFilesOwner) {
    if (getuid() != 0) GTEST_SKIP() << "only root can give a file to another user";
    constexpr uid_t kUser = 65534;
    constexpr gid_t kGroup = 65534;
    // The two writers return different types, so each lambda reduces its result to a bool and one
    // loop can test both.
    const std::vector<std::pair<const char*, std::function<bool(const std::string&)>>> writers = {
        {"WriteWholeFileSafely", [](const std::string& path) { return WriteWholeFileSafely(path, Bytes("new")); }},
        {"WriteFileByRename", [](const std::string& path) { return WriteFileByRename(path, Bytes("new")).ok(); }},
    };
    for (const auto& [name, write] : writers) {
        // A folder for each writer keeps the second from finding a file the first has already
        // replaced.
        TempDir dir;
        const std::filesystem::path file = dir.path() / "Sperrin.ini";
        ASSERT_EQ(WriteWholeFile(file.string(), Bytes("old")), 3u);
        // Root made the file, so without this step a replacement owned by root would look correct.
        ASSERT_EQ(chown(file.c_str(), kUser, kGroup), 0);
        ASSERT_TRUE(write(file.string())) << name;
        // The struct keyword is needed because stat is also the name of the function called below.
        struct stat info {};
        ASSERT_EQ(stat(file.c_str(), &info), 0);
        EXPECT_EQ(info.st_uid, kUser) << name;
        EXPECT_EQ(info.st_gid, kGroup) << name;
        EXPECT_EQ(FileText(file), "new") << name;
    }
}

// Runs body in a child whose files may not grow past 4096 bytes: the limit stands in for a
// full disk, and writes past it fail as they would there.
std::string RunUnderFileSizeLimit(const std::function<std::string()>& body) {
    return testing_support::RunInChild([&]() -> std::string {
        // Without this the signal would end the child at the first write past the limit, before
        // the error could be checked.
        std::signal(SIGXFSZ, SIG_IGN);
        // The hard limit is lowered as well, and an ordinary process cannot raise it again.
        // Setting it in the child leaves the other tests free to write larger files.
        const rlimit limit{4096, 4096};
        if (setrlimit(RLIMIT_FSIZE, &limit) != 0) return "no file size limit";
        return body();
    });
}

TEST(WholeFile, AFailedSafeWriteLeavesTheOldFileWhole) {
    TempDir dir;
    const std::filesystem::path file = dir.path() / "table.bin";
    // 3000 bytes fit under the limit of 4096 and 10000 do not, so the old file can be made whole
    // and the rewrite fails partway.
    const std::string old(3000, 'o');
    ASSERT_EQ(WriteWholeFile(file.string(), Bytes(old)), old.size());
    const std::string failure = RunUnderFileSizeLimit([&]() -> std::string {
        const std::string longer(10000, 'n');
        if (WriteWholeFileSafely(file.string(), Bytes(longer))) return "a write past the limit succeeded";
        return "";
    });
    EXPECT_EQ(failure, "");
    EXPECT_EQ(FileText(file), old);
    // A half-written temporary must be removed after the failure, as well as kept away from the
    // real name.
    EXPECT_EQ(FolderNames(dir.path()), std::vector<std::string>{"table.bin"}) << "a temporary file was left";
}

// Root may write anything, so these run as a normal user.
TEST(WholeFile, SafeWriteHonoursPermissions) {
    const std::string failure = testing_support::RunAsNormalUser([]() -> std::string {
        // Made inside the callback, the folder belongs to the user the test runs as, who may then
        // change its mode.
        TempDir dir;
        const std::filesystem::path locked = dir.path() / "locked.bin";
        const std::filesystem::path open = dir.path() / "open.bin";
        if (WriteWholeFile(locked.string(), Bytes("kept")) != 4 || WriteWholeFile(open.string(), Bytes("old")) != 3 ||
            chmod(locked.c_str(), 0444) != 0 || chmod(open.c_str(), 0666) != 0) {
            return "could not make the files";
        }
        // A rename needs write permission on the folder alone and would succeed here, so the
        // writer has to respect the file's own mode.
        if (WriteWholeFileSafely(locked.string(), Bytes("replaced"))) return "a read-only file was replaced";
        if (FileText(locked) != "kept") return "the read-only file changed";
        // A folder we may not write: the file itself is written in place.
        if (chmod(dir.path().c_str(), 0555) != 0) return "could not lock the folder";
        // No temporary can be created here, but the file itself is open to writing, so the new
        // bytes go straight into it.
        const bool written = WriteWholeFileSafely(open.string(), Bytes("in place"));
        const std::string text = FileText(open);
        // The mode is put back before the result is checked, because a return with the folder
        // still locked would stop TempDir from removing the file in it.
        chmod(dir.path().c_str(), 0755);
        if (!written || text != "in place") return "the file in a read-only folder was not written: " + text;
        return "";
    });
    EXPECT_EQ(failure, "");
}

TEST(WriteFileByRename, ReplacesOrCreatesTheFileAndLeavesNoTemporary) {
    TempDir dir;
    // The first write finds no file and creates one; the second finds one with its own mode, which
    // has to carry over to the replacement.
    const std::filesystem::path file = dir.path() / "Angle.txt";
    const FileWriteResult fresh = WriteFileByRename(file.string(), Bytes("first"));
    EXPECT_TRUE(fresh.ok());
    EXPECT_EQ(FileText(file), "first");

    ASSERT_EQ(chmod(file.c_str(), 0640), 0);
    const FileWriteResult again = WriteFileByRename(file.string(), Bytes("second, longer"));
    EXPECT_TRUE(again.ok());
    EXPECT_EQ(again.failed, FileWriteStep::kNone);
    EXPECT_EQ(FileText(file), "second, longer");
    EXPECT_EQ(std::filesystem::status(file).permissions(), std::filesystem::perms(0640));
    EXPECT_EQ(FolderNames(dir.path()), std::vector<std::string>{"Angle.txt"});
}

// The link itself is replaced: the file it pointed to, perhaps somewhere else, keeps its bytes.
TEST(WriteFileByRename, ALinkIsReplacedNotWrittenThrough) {
    TempDir dir;
    const std::filesystem::path target = dir.path() / "elsewhere.txt";
    const std::filesystem::path link = dir.path() / "MV_Angle.txt";
    ASSERT_EQ(WriteWholeFile(target.string(), Bytes("not ours")), 8u);
    // The link holds a bare file name, which resolves within the link's own folder.
    std::filesystem::create_symlink(target.filename(), link);
    EXPECT_TRUE(WriteFileByRename(link.string(), Bytes("table")).ok());
    // WriteWholeFileSafely would have kept the link and changed the target instead.
    EXPECT_FALSE(std::filesystem::is_symlink(link));
    EXPECT_EQ(FileText(link), "table");
    EXPECT_EQ(FileText(target), "not ours");
}

TEST(WriteFileByRename, EachFailureNamesItsStepAndLeavesNoTemporary) {
    TempDir dir;
    // A folder of the file's name: the rename fails, even for root, and the folder stays.
    const std::filesystem::path folder = dir.path() / "Angle.txt";
    std::filesystem::create_directory(folder);
    const FileWriteResult renamed = WriteFileByRename(folder.string(), Bytes("table"));
    EXPECT_EQ(renamed.failed, FileWriteStep::kRename);
    // The error is left open here apart from being non-zero; the step is what matters.
    EXPECT_NE(renamed.error, 0);
    EXPECT_TRUE(std::filesystem::is_directory(folder));
    EXPECT_EQ(FolderNames(dir.path()), std::vector<std::string>{"Angle.txt"});
    const std::string line = FileWriteFailureText("Angle.txt", renamed);
    // rfind with position 0 matches at the start of the line and nowhere else. The rest is the
    // system's own error text, so it is not compared.
    EXPECT_EQ(line.rfind("Angle.txt: renaming the temporary file over it failed: ", 0), 0u) << line;

    const FileWriteResult missing = WriteFileByRename((dir.path() / "no" / "such.txt").string(), Bytes("x"));
    EXPECT_EQ(missing.failed, FileWriteStep::kCreateTemporary);
    EXPECT_EQ(missing.error, ENOENT);
    // An empty path is refused at the same step as a missing folder.
    EXPECT_EQ(WriteFileByRename("", Bytes("x")).failed, FileWriteStep::kCreateTemporary);
}

TEST(WriteFileByRename, AFailedWriteKeepsTheOldFile) {
    TempDir dir;
    const std::filesystem::path file = dir.path() / "PowerCableA1.txt";
    const std::string old(3000, 'o');
    ASSERT_EQ(WriteWholeFile(file.string(), Bytes(old)), old.size());
    const std::string failure = RunUnderFileSizeLimit([&]() -> std::string {
        const FileWriteResult result = WriteFileByRename(file.string(), Bytes(std::string(10000, 'n')));
        // The temporary is created without trouble and then outgrows the limit, so the write must
        // be the step that is named.
        if (result.failed != FileWriteStep::kWrite) {
            return "the step was not the write: " + std::to_string(static_cast<int>(result.failed));
        }
        // EFBIG is what a write past RLIMIT_FSIZE returns; it must reach the caller and not be
        // overwritten by the clean-up.
        if (result.error != EFBIG) return "not the size limit's error: " + std::to_string(result.error);
        return "";
    });
    EXPECT_EQ(failure, "");
    EXPECT_EQ(FileText(file), old);
    EXPECT_EQ(FolderNames(dir.path()), std::vector<std::string>{"PowerCableA1.txt"});
}

// Root may write anything, so this runs as a normal user. Unlike the settings writer, a folder
// that refuses the temporary file refuses the write: the old file is not cut in place.
TEST(WriteFileByRename, AnUnwritableFolderKeepsTheOldFile) {
    const std::string failure = testing_support::RunAsNormalUser([]() -> std::string {
        TempDir dir;
        const std::filesystem::path file = dir.path() / "AngleB.txt";
        // The file is writable by everybody, so the locked folder is the one thing that can cause
        // the refusal.
        if (WriteWholeFile(file.string(), Bytes("old")) != 3 || chmod(file.c_str(), 0666) != 0 ||
            chmod(dir.path().c_str(), 0555) != 0) {
            return "could not make the folder";
        }
        // Text and names are collected right after the write, while the folder is still locked,
        // since 0555 allows reading and listing.
        const FileWriteResult result = WriteFileByRename(file.string(), Bytes("new"));
        const std::string text = FileText(file);
        const auto names = FolderNames(dir.path());
        // Unlocked before the checks, so that each return below leaves a folder TempDir can empty.
        chmod(dir.path().c_str(), 0755);
        if (result.failed != FileWriteStep::kCreateTemporary || result.error != EACCES) {
            return "not refused at the temporary file";
        }
        if (text != "old") return "the old file changed: " + text;
        if (names != std::vector<std::string>{"AngleB.txt"}) return "a temporary file was left";
        return "";
    });
    EXPECT_EQ(failure, "");
}

}  // namespace
