// Pins the pixels of every 6240 screen, drawn as its screenshot is, so a panel that moves two
// pixels fails here and not only in the eye.
#include <gtest/gtest.h>

#include "screens/6240/charger_screen.h"
#include "screens/6240/config_screen.h"
#include "screens/6240/supply6240_program.h"
#include "screens/6240/wave_screen.h"
#include "tests/support/frame_digests.h"
#include "tests/support/screen_harness.h"
#include "tools/screenshots/supply6240_showcase.h"

namespace {

using testing_support::PinnedFrames;

// Each frame from a first visit: nothing kept from the screens drawn before it.
const testing_support::ScreenStateReset kVisitReset([] {
    ResetSupply6240WaveVisit();
    Supply6240ResetChargerScreen();
    g_Supply6240ConfigItem = 0;
});

// As many ticks as the screenshots draw.
constexpr int kLaterTicks = 301;

// Screen, first frame, later frame.
constexpr PinnedFrames kPinned[] = {
    {"meter", 0x1919170C266F4929ull, 0xE93C604098EF746Full},
    {"digits", 0x6D8CF1753865A60Dull, 0xE10E17C4C1AE174Cull},
    {"wave", 0xE84C6FFB045E3FDAull, 0x3203CA8B7567989Cull},
    {"wattmeter", 0xB209D86A814D69B6ull, 0x3AAC00169B9783EEull},
    {"charger", 0x887466F365C38667ull, 0xD0F02745A152D77Bull},
    {"config", 0xEC7720078EC88CD3ull, 0x34099CD60F0B3679ull},
    {"menu", 0x4932E008FF71C9A7ull, 0x4932E008FF71C9A7ull},
};

TEST(Supply6240FrameDigests, EveryScreenDrawsItsPinnedFrames) {
    testing_support::ExpectPinnedFrames(
        {Supply6240MirrorProgram, ApplySupply6240ShowcaseState, AdvanceSupply6240Showcase, kLaterTicks, kPinned});
}

}  // namespace
