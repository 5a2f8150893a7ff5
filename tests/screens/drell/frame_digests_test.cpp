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
    {"needlewave", 0xFE69F6653B6D8386ull, 0xF080B2226F7A2032ull},
    {"digital", 0x962F9BBC719477D5ull, 0xF2E3CB2D8211BB99ull},
    {"wave", 0xC0DF5BD2ADADBDDDull, 0x3EB572A0AE53939Cull},
    {"needlemeter", 0xE8F08A842FCD372Eull, 0x142E8E961903F856ull},
    {"multimeter", 0x2A0698302E12B63Dull, 0x516B92CBD989A25Eull},
    {"wattmeter", 0xE1A633509E24EDF2ull, 0x026EA1D8A109B2F7ull},
    {"charger", 0x0CCFE815C41A857Aull, 0xEA20396532DE9188ull},
    {"config", 0xA3FAE7B39BA02DE9ull, 0x9D7F580F4C0EA159ull},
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
