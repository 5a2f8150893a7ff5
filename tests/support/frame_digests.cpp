#include "tests/support/frame_digests.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

#include "screens/common/offscreen_driver.h"
#include "tests/support/recording_services.h"
#include "tests/support/screen_harness.h"

namespace testing_support {

namespace {

constexpr const char* kPrintVariable = "RVT_PRINT_FRAME_DIGESTS";

std::uint64_t DigestWord(std::uint32_t word, std::uint64_t hash) {
    const std::uint8_t bytes[4] = {static_cast<std::uint8_t>(word), static_cast<std::uint8_t>(word >> 8),
                                   static_cast<std::uint8_t>(word >> 16), static_cast<std::uint8_t>(word >> 24)};
    return Fnv1a(bytes, sizeof bytes, hash);
}

std::string Row(const char* screen, std::uint64_t first, std::uint64_t later) {
    char line[128];
    std::snprintf(line, sizeof line, "    {\"%s\", 0x%016llXull, 0x%016llXull},\n", screen,
                  static_cast<unsigned long long>(first), static_cast<unsigned long long>(later));
    return line;
}

// The command that prints the table of the running test.
std::string PrintCommand() {
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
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
        ResetScreenState();
        if (pinned.resetState != nullptr) pinned.resetState();
        return CanvasDigest(
            RenderScreenOffscreen(program, static_cast<std::uint16_t>(index), ticks, advance, applyState));
    };
    std::vector<std::uint64_t> digests;
    for (std::size_t index = 0; index < pinned.screens.size(); ++index) {
        digests.push_back(draw(index, 0));
        digests.push_back(draw(index, kPinnedLaterTicks));
    }
    return digests;
}

// DrawDigests in a child process, so that each program draws as at its start: a program's
// defaults do not write every shared setting, and another program drawn before it in this
// process would leave its own (Ossel's brightness in Drell's Config). Empty when the child
// failed.
std::vector<std::uint64_t> DigestsInChild(const PinnedProgram& pinned) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) return {};
    const pid_t child = fork();
    if (child == 0) {
        close(pipeEnds[0]);
        const std::vector<std::uint64_t> digests = DrawDigests(pinned);
        const auto size = static_cast<ssize_t>(digests.size() * sizeof(std::uint64_t));
        _exit(write(pipeEnds[1], digests.data(), static_cast<std::size_t>(size)) == size ? 0 : 1);
    }
    close(pipeEnds[1]);
    std::vector<std::uint64_t> digests(2 * pinned.screens.size());
    const std::size_t size = digests.size() * sizeof(std::uint64_t);
    std::size_t got = 0;
    auto* bytes = reinterpret_cast<char*>(digests.data());
    while (child > 0 && got < size) {
        const ssize_t n = read(pipeEnds[0], bytes + got, size - got);
        if (n <= 0) break;
        got += static_cast<std::size_t>(n);
    }
    close(pipeEnds[0]);
    int status = 0;
    if (child > 0) waitpid(child, &status, 0);
    const bool finished = child > 0 && got == size && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return finished ? digests : std::vector<std::uint64_t>{};
}

}  // namespace

std::uint64_t Fnv1a(const std::uint8_t* bytes, std::size_t size, std::uint64_t hash) {
    for (std::size_t i = 0; i < size; ++i) hash = (hash ^ bytes[i]) * 0x100000001B3ull;
    return hash;
}

std::uint64_t CanvasDigest(const platform::Canvas& canvas) {
    std::uint64_t hash = DigestWord(static_cast<std::uint32_t>(canvas.width()), kFnv1aStart);
    hash = DigestWord(static_cast<std::uint32_t>(canvas.height()), hash);
    const std::size_t count = static_cast<std::size_t>(canvas.width()) * static_cast<std::size_t>(canvas.height());
    for (std::size_t i = 0; i < count; ++i) hash = DigestWord(canvas.data()[i], hash);
    return hash;
}

void ExpectPinnedFrames(const PinnedProgram& pinned) {
    const ScreenProgram& program = pinned.program();
    const bool menuRow = program.menu != nullptr && pinned.screens.size() == program.screenCount + 1;
    EXPECT_TRUE(pinned.screens.size() == program.screenCount || menuRow)
        << "one row a screen of the program's table, and at most one for its menu";
    const std::vector<std::uint64_t> digests = DigestsInChild(pinned);
    if (digests.size() != 2 * pinned.screens.size()) {
        ADD_FAILURE() << "the process drawing the frames of " << pinned.name << " did not finish";
        return;
    }
    std::string table;
    std::string changed;
    for (std::size_t index = 0; index < pinned.screens.size(); ++index) {
        const PinnedFrames& row = pinned.screens[index];
        const std::uint64_t first = digests[2 * index];
        const std::uint64_t later = digests[2 * index + 1];
        table += Row(row.screen, first, later);
        if (first != row.firstFrame) changed += std::string("  ") + row.screen + ", first frame\n";
        if (later != row.laterFrame) {
            changed += std::string("  ") + row.screen + ", after " + std::to_string(kPinnedLaterTicks) + " ticks\n";
        }
    }
    if (std::getenv(kPrintVariable) != nullptr) std::printf("the frames are now:\n%s", table.c_str());
    EXPECT_TRUE(changed.empty()) << "the pixels of these frames changed:\n"
                                 << changed << "where that is meant, print the new table with\n  " << PrintCommand()
                                 << "\n(in the source folder) and paste it over the pinned one";
}

}  // namespace testing_support
