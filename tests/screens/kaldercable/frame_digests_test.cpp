// Pins the pixels of every cable screen, drawn as their screenshots are, in a folder of their
// own since the GUIs write their dial tables.
#include <gtest/gtest.h>

#include "tests/support/frame_digests.h"
#include "tests/support/temp_dir.h"
#include "tools/screenshots/kaldercable_showcase.h"

namespace {

using testing_support::PinnedFrames;

// As many ticks as the screenshots draw.
constexpr int kLaterTicks = 301;

// Screen, first frame, later frame.
constexpr PinnedFrames kPinned[] = {
    {"standard", 0xD22F6FCA611F378Aull, 0xD98D5E186B25496Eull},
    {"simple", 0xC2C1C5A8AE7D06C6ull, 0xC2C1C5A8AE7D06C6ull},
    {"analog", 0x5968450143D07B96ull, 0x5FD2935EFC68B19Eull},
    {"setup", 0x40793F03801FB106ull, 0x40793F03801FB106ull},
};

TEST(KalderCableFrameDigests, EveryScreenDrawsItsPinnedFrames) {
    const testing_support::TempDir folder;
    const testing_support::ScopedCurrentDir inFolder(folder.path());
    testing_support::ExpectPinnedFrames({KalderCableShowcaseProgram, ApplyKalderCableShowcaseState, nullptr,
                                         kLaterTicks, kPinned});
}

}  // namespace
