// Pins the pixels of every BQN5214D screen and its menu, drawn as their screenshots are, so a
// panel that moves two pixels fails here and not only in the eye.
#include <gtest/gtest.h>

#include "screens/bqn5214/bqn5214_program.h"
#include "tests/support/frame_digests.h"
#include "tests/support/screen_harness.h"
#include "tools/screenshots/bqn5214_showcase.h"

namespace {

using testing_support::PinnedFrames;

// Each frame from a first visit: nothing kept from the screens drawn before it.
const testing_support::ScreenStateReset kVisitReset(ResetBQN5214ScreenState);

// As many ticks as the screenshots draw.
constexpr int kLaterTicks = 301;

// Screen, first frame, later frame.
constexpr PinnedFrames kPinned[] = {
    {"needle", 0xEF59280514BBEDF5ull, 0x67AA3A88A1D25971ull},
    {"digits", 0x9D3FBB53DC01D53Dull, 0x68FE470DBF7ACA31ull},
    {"wave", 0x44ACDAD01F19576Dull, 0x539B7265AF1431FDull},
    {"wattmeter", 0xCC5E02ECB7F4ECF5ull, 0xC4B558D9CBE00ED5ull},
    {"qc", 0xA3C3EE522653E241ull, 0xA448291266BF7C3Dull},
    {"pd", 0x40E4E3D12D167779ull, 0x36E9D5FEFA144281ull},
    {"config", 0x4C7BF063920B1BBDull, 0xF41613F002F7DB49ull},
    {"menu", 0xF7C1FCF570DF3ED9ull, 0x4834E45630843E85ull},
};

TEST(BQN5214FrameDigests, EveryScreenDrawsItsPinnedFrames) {
    testing_support::ExpectPinnedFrames(
        {BQN5214ShowcaseProgram, ApplyBQN5214ShowcaseState, AdvanceBQN5214Showcase, kLaterTicks, kPinned});
}

}  // namespace
