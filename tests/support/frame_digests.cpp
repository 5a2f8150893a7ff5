/*
 * Draws each screen of a program twice, at its start and some ticks later, reduces the frames to
 * 64-bit digests and compares them with a pinned table. ExpectPinnedFrames checks the table's
 * length, then has a forked child run CompareWithPinned, which takes the digests from DrawDigests
 * and returns a text of what changed. The parent turns that text into the test's failure.
 */
#include "tests/support/frame_digests.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "screens/common/offscreen_driver.h"
#include "tests/support/forked_case.h"
#include "tests/support/recording_services.h"
#include "tests/support/screen_harness.h"

namespace testing_support {

namespace {

constexpr const char* kPrintVariable = "RVT_PRINT_FRAME_DIGESTS";

// Splitting by shifts keeps the digest independent of the host's byte order: 0x00112233 goes in as
// 33 22 11 00.
std::uint64_t DigestWord(std::uint32_t word, std::uint64_t hash) {
    const std::uint8_t bytes[4] = {static_cast<std::uint8_t>(word), static_cast<std::uint8_t>(word >> 8),
                                   static_cast<std::uint8_t>(word >> 16), static_cast<std::uint8_t>(word >> 24)};
    return Fnv1a(bytes, sizeof bytes, hash);
}

// Written as an initializer of PinnedFrames, so the printed lines compile when pasted into the
// table.
std::string Row(const char* screen, std::uint64_t first, std::uint64_t later) {
    char line[128];
    std::snprintf(line, sizeof line, "    {\"%s\", 0x%016llXull, 0x%016llXull},\n", screen,
                  static_cast<unsigned long long>(first), static_cast<unsigned long long>(later));
    return line;
}

// The command that prints the table of the running test.
std::string PrintCommand() {
    // The forked child inherits googletest's state, so the running test is still known there.
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    // The anchors and the escaped dot make ctest pick this one test, not others whose names
    // contain it.
    return std::string(kPrintVariable) + "=1 ctest --preset default -V -R '^" + test->test_suite_name() + "\\." +
           test->name() + "$'";
}

// Both frames of every row, in order.
std::vector<std::uint64_t> DrawDigests(const PinnedProgram& pinned) {
    const SilentTone tone;
    const RecordingSleeper sleeper;
    const ScreenProgram& program = pinned.program();
    const std::function<void(int)> advance = pinned.advance;
    // The state goes over the program's defaults, as the screenshot tool writes it.
    const std::function<void()> applyState = [&] { pinned.applyState(0); };
    auto draw = [&](std::size_t index, int ticks) {
        // Both resets run before each frame, so the later frame is a run of its own from tick 0
        // and not a continuation of the first.
        ResetScreenState();
        if (pinned.resetState != nullptr) pinned.resetState();
        return CanvasDigest(
            RenderScreenOffscreen(program, static_cast<std::uint16_t>(index), ticks, advance, applyState));
    };
    std::vector<std::uint64_t> digests;
    // Row i leaves its digests at 2 * i and 2 * i + 1, the places CompareWithPinned reads.
    for (std::size_t index = 0; index < pinned.screens.size(); ++index) {
        digests.push_back(draw(index, 0));
        digests.push_back(draw(index, kPinnedLaterTicks));
    }
    return digests;
}

}  // namespace

// The product wraps modulo 2^64, as the hash intends. With size 0 the hash comes back unchanged,
// so data may be fed in pieces.
std::uint64_t Fnv1a(const std::uint8_t* bytes, std::size_t size, std::uint64_t hash) {
    for (std::size_t i = 0; i < size; ++i) hash = (hash ^ bytes[i]) * 0x100000001B3ull;
    return hash;
}

std::uint64_t CanvasDigest(const platform::Canvas& canvas) {
    // The size goes in first, so a 2x8 and a 4x4 canvas of one colour get different digests.
    std::uint64_t hash = DigestWord(static_cast<std::uint32_t>(canvas.width()), kFnv1aStart);
    hash = DigestWord(static_cast<std::uint32_t>(canvas.height()), hash);
    const std::size_t count = static_cast<std::size_t>(canvas.width()) * static_cast<std::size_t>(canvas.height());
    for (std::size_t i = 0; i < count; ++i) hash = DigestWord(canvas.data()[i], hash);
    return hash;
}

namespace {

// What changed against the pinned table, or nothing; the new table printed when asked.
std::string CompareWithPinned(const PinnedProgram& pinned) {
    const std::vector<std::uint64_t> digests = DrawDigests(pinned);
    std::string table;
    std::string changed;
    for (std::size_t index = 0; index < pinned.screens.size(); ++index) {
        const PinnedFrames& row = pinned.screens[index];
        const std::uint64_t first = digests[2 * index];
        const std::uint64_t later = digests[2 * index + 1];
        // Unchanged rows go in as well, so the printout can replace the whole table.
        table += Row(row.screen, first, later);
        if (first != row.firstFrame) changed += std::string("  ") + row.screen + ", first frame\n";
        if (later != row.laterFrame) {
            changed += std::string("  ") + row.screen + ", after " + std::to_string(kPinnedLaterTicks) + " ticks\n";
        }
    }
    if (std::getenv(kPrintVariable) != nullptr) {
        std::printf("the frames are now:\n%s", table.c_str());
        // The child leaves by _exit, which does not flush stdio; without this the table could be
        // lost.
        std::fflush(stdout);
    }
    if (changed.empty()) return {};
    return "the pixels of these frames changed:\n" + changed + "where that is meant, print the new table with\n  " +
           PrintCommand() + "\n(in the source folder) and paste it over the pinned one";
}

}  // namespace

void ExpectPinnedFrames(const PinnedProgram& pinned) {
    const ScreenProgram& program = pinned.program();
    // A sixth row for a program of five screens has index 5, one past the table, and stands for
    // the menu.
    const bool menuRow = program.menu != nullptr && pinned.screens.size() == program.screenCount + 1;
    EXPECT_TRUE(pinned.screens.size() == program.screenCount || menuRow)
        << "one row a screen of the program's table, and at most one for its menu";
    // In a child process, so that each program draws as at its start: a program's defaults do
    // not write every shared setting, and another program drawn before it in this process
    // would leave its own (Ossel's brightness in Drell's Config).
    const std::string report = RunInChild([&] { return CompareWithPinned(pinned); });
    // An expectation that failed inside the child would be lost with it, so the child returns text
    // and the parent does the expecting.
    EXPECT_TRUE(report.empty()) << pinned.name << ": " << report;
}

}  // namespace testing_support
