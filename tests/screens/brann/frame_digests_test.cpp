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
    {"complex", 0x1B01FDB7FFD3406Eull, 0x1477D1661DE36A82ull},
    {"digits", 0x536358A1D90B214Eull, 0xA8344F4FCB63930Aull},
    {"power", 0xDCADE77F351A568Eull, 0x7EA01D36AE46796Aull},
    {"shorter", 0xC762B8EE0A628CE6ull, 0xBB42B2DDD4433A82ull},
    {"cables", 0xFFB4F29719648C9Aull, 0x8A340DC4CB248176ull},
    {"battery", 0x16E1DA29B4ABE342ull, 0x41AF6858D3E0DBA6ull},
    {"qc", 0x73AEF6A7A96B5F9Aull, 0x06C96F2B7195213Eull},
    {"pd", 0xF43E8E8F21ED4D32ull, 0x8FB67DD0CA81A0B2ull},
    {"welder", 0x59CCE48397A8EE1Aull, 0x7C5944A914A2CE16ull},
    {"config", 0x22480D987E9BD4AEull, 0x9C5E7BD79216C00Aull},
    {"menu", 0x57A5F7B725FFA482ull, 0x916C6925E114EB26ull},
};

TEST(BrannFrameDigests, EveryScreenDrawsItsPinnedFrames) {
    // The needle screens write "Angle.txt" into the current folder.
    const testing_support::TempDir scratch;
    const testing_support::ScopedCurrentDir inScratch(scratch.path());
    testing_support::ExpectPinnedFrames(
        {BrannProgram, ApplyBrannShowcaseState, AdvanceBrannShowcase, kLaterTicks, kPinned});
}

}  // namespace
