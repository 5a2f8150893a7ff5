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
    {"needle", 0x626D7DE858DBA589ull, 0xEC38D1EC75727B01ull},
    {"digits", 0x13721F58BA8EEC09ull, 0xBD6254B66FF45F35ull},
    {"wave", 0x421B0CC6319AE10Dull, 0x282A4898083A1F1Dull},
    {"wattmeter", 0xED03BCB44B38AAB5ull, 0x5763363BB236B115ull},
    {"qc", 0xDF2C3D98EC1F2551ull, 0x5CBEACA38D803439ull},
    {"pd", 0xA885221DD45A9B79ull, 0x40F52B9897CB2BA1ull},
    {"config", 0x6A9F1FC91A182821ull, 0xAC04FB698B274D25ull},
    {"menu", 0xD13B51E5BFEB7845ull, 0x39928F6B9D4F2999ull},
};

TEST(BQN5214FrameDigests, EveryScreenDrawsItsPinnedFrames) {
    testing_support::ExpectPinnedFrames(
        {BQN5214ShowcaseProgram, ApplyBQN5214ShowcaseState, AdvanceBQN5214Showcase, kLaterTicks, kPinned});
}

}  // namespace
