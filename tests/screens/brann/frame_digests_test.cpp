// Pins the pixels of every Brann screen and its menu, drawn as their screenshots are, so a
// panel that moves two pixels fails here and not only in the eye.
#include <gtest/gtest.h>

#include "screens/brann/brann_program.h"
#include "tests/support/frame_digests.h"
#include "tests/support/screen_harness.h"
#include "tests/support/temp_dir.h"
#include "tools/screenshots/brann_showcase.h"

namespace {

using testing_support::PinnedFrames;

// Each frame from a first visit: nothing kept from the screens drawn before it.
const testing_support::ScreenStateReset kVisitReset(ResetBrannScreenState);

// As many ticks as the screenshots draw.
constexpr int kLaterTicks = 301;

// Screen, first frame, later frame.
constexpr PinnedFrames kPinned[] = {
    {"complex", 0x36B4631DF387DF42ull, 0xDABBFB659964AED2ull},
    {"digits", 0xD86D4D3E1C2EE162ull, 0xD301E8ED4A117922ull},
    {"power", 0xBF2157363101111Eull, 0xA201C19AE039402Eull},
    {"shorter", 0xE5350BCFEDBB2E1Aull, 0xB10982B3C5B15E4Eull},
    {"cables", 0x0BBDFFB45645531Aull, 0x4299A2632DA29C92ull},
    {"battery", 0x16E1DA29B4ABE342ull, 0xCEB8A68D95260DFEull},
    {"qc", 0x8FA667AC974DE9D6ull, 0x5487CCD4DA65C866ull},
    {"pd", 0xF5EAC66A8D104B6Aull, 0xD9D81BD9E93CAA22ull},
    {"welder", 0x59CCE48397A8EE1Aull, 0x7C5944A914A2CE16ull},
    {"config", 0x22480D987E9BD4AEull, 0x9C5E7BD79216C00Aull},
    {"menu", 0x57A5F7B725FFA482ull, 0xE6B98B6F7D8AB582ull},
};

TEST(BrannFrameDigests, EveryScreenDrawsItsPinnedFrames) {
    // The needle screens write "Angle.txt" into the current folder.
    const testing_support::TempDir scratch;
    const testing_support::ScopedCurrentDir inScratch(scratch.path());
    testing_support::ExpectPinnedFrames(
        {BrannProgram, ApplyBrannShowcaseState, AdvanceBrannShowcase, kLaterTicks, kPinned});
}

}  // namespace
