// Pins the pixels of every Ossel screen and its menu, drawn as their screenshots are, so a
// panel that moves two pixels fails here and not only in the eye.
#include <gtest/gtest.h>

#include "screens/ossel/ossel_program.h"
#include "tests/support/frame_digests.h"
#include "tests/support/screen_harness.h"
#include "tests/support/temp_dir.h"
#include "tools/screenshots/ossel_showcase.h"

namespace {

using testing_support::PinnedFrames;

// Each frame from a first visit: nothing kept from the screens drawn before it.
const testing_support::ScreenStateReset kVisitReset(ResetOsselScreenState);

// As many ticks as the screenshots draw.
constexpr int kLaterTicks = 301;

// Screen, first frame, later frame.
constexpr PinnedFrames kPinned[] = {
    {"complex", 0xA4C8708D1D84C6DDull, 0x9C2DCF899E115D49ull},
    {"digits", 0x8C5E4782EDA96441ull, 0xDE7EEF40E9B9003Dull},
    {"wattmeter", 0xD89D619484E58CE1ull, 0xDF550721574435EDull},
    {"shorter", 0xC0EBA679B7B694DDull, 0x45B69CAD1EDA8A41ull},
    {"welder", 0x0B13464495E7C9C9ull, 0x493CB8E43AE17E61ull},
    {"wave", 0xE56ED97B7CD75C71ull, 0x57B968DCE41EE7E5ull},
    {"battery", 0xF6C6554E5C950911ull, 0xF6C6554E5C950911ull},
    {"qc", 0x8A534A9E8D0588ADull, 0xD0ABDAFF6C979D79ull},
    {"pd", 0xA8F33F59F7D7C509ull, 0xA98FE848CC78B119ull},
    {"config", 0x1C449C9B9646B155ull, 0x9D7EE63155458501ull},
    {"menu", 0x9FEF3DBE547A88FDull, 0xE6F63D1A976554ADull},
};

TEST(OsselFrameDigests, EveryScreenDrawsItsPinnedFrames) {
    // The Complex screen writes "Angle.txt" into the current folder.
    const testing_support::TempDir scratch;
    const testing_support::ScopedCurrentDir inScratch(scratch.path());
    testing_support::ExpectPinnedFrames(
        {OsselProgram, ApplyOsselShowcaseState, AdvanceOsselShowcase, kLaterTicks, kPinned});
}

}  // namespace
