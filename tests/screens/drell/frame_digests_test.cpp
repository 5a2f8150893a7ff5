// Pins the pixels of every Drell screen and its menu, drawn as their screenshots are, so a
// panel that moves two pixels fails here and not only in the eye.
#include <gtest/gtest.h>

#include "screens/drell/drell_program.h"
#include "tests/support/frame_digests.h"
#include "tests/support/screen_harness.h"
#include "tests/support/temp_dir.h"
#include "tools/screenshots/drell_showcase.h"

namespace {

using testing_support::PinnedFrames;

// Each frame from a first visit: nothing kept from the screens drawn before it.
const testing_support::ScreenStateReset kVisitReset(ResetDrellScreenState);

// As many ticks as the screenshots draw.
constexpr int kLaterTicks = 301;

// Screen, first frame, later frame.
constexpr PinnedFrames kPinned[] = {
    {"needlewave", 0x5BC20A36F46521A5ull, 0x7CD0964052EE2B95ull},
    {"digital", 0x799E8F553A7E1436ull, 0x90B113377FAD56C6ull},
    {"wave", 0x5329F6FEF431FDB7ull, 0x3395FC40A34DA867ull},
    {"needlemeter", 0xC67748335BC61A1Cull, 0xA96DA9325B18C04Bull},
    {"multimeter", 0x2A0698302E12B63Dull, 0x516B92CBD989A25Eull},
    {"wattmeter", 0xADB11EC1BE8BAC95ull, 0xEF9B7AC30BCE9F4Full},
    {"charger", 0x0CCFE815C41A857Aull, 0xEA20396532DE9188ull},
    {"config", 0x713FA02BA2C944E9ull, 0x6AC410875337B859ull},
    {"menu", 0xAEE6449F819ADE7Bull, 0xAEE6449F819ADE7Bull},
};

TEST(DrellFrameDigests, EveryScreenDrawsItsPinnedFrames) {
    // The NeedleMeter and QC/PD Test screens write "MV_Angle.txt" into the current folder.
    const testing_support::TempDir scratch;
    const testing_support::ScopedCurrentDir inScratch(scratch.path());
    testing_support::ExpectPinnedFrames(
        {DrellProgram, ApplyDrellShowcaseState, AdvanceDrellShowcase, kLaterTicks, kPinned});
}

}  // namespace
