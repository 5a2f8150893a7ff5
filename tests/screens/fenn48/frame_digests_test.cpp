// Pins the pixels of both Fenn48 screens, drawn as their screenshots are, so a panel that
// moves two pixels fails here and not only in the eye.
#include <gtest/gtest.h>

#include "tests/support/frame_digests.h"
#include "tools/screenshots/fenn48_showcase.h"

namespace {

using testing_support::PinnedFrames;

// As many ticks as the screenshots draw.
constexpr int kLaterTicks = 301;

// Screen, first frame, later frame.
constexpr PinnedFrames kPinned[] = {
    {"main", 0xD67C978B756BA6DEull, 0x74226FB53DBFC29Aull},
    {"standby", 0xAE8BA41807E6FBD9ull, 0xAE8BA41807E6FBD9ull},
};

TEST(Fenn48FrameDigests, EveryScreenDrawsItsPinnedFrames) {
    testing_support::ExpectPinnedFrames(
        {Fenn48ShowcaseProgram, ApplyFenn48ShowcaseState, nullptr, kLaterTicks, kPinned});
}

}  // namespace
