// Random settings and keys through the cable's GUIs and its user setup, run as its page runs
// them, then the last frame against a fresh draw. The GUIs make up their own readings.
#include <gtest/gtest.h>

#include <bit>

#include "lcd/shared_settings.h"
#include "screens/common/key_codes.h"
#include "screens/common/screen_random.h"
#include "screens/kaldercable/cable_state.h"
#include "screens/kaldercable/kaldercable_program.h"
#include "screens/kaldercable/meter_scale.h"
#include "tests/support/random_screen_walk.h"
#include "tests/support/temp_dir.h"
#include "tools/screenshots/kaldercable_showcase.h"

namespace {

using testing_support::WalkMask;
using testing_support::WalkValue;
using testing_support::WriteShared;

// The range 4 and the GUI and variant 3 are past the last and shown as the first.
constexpr std::uint32_t kProtectEdges[] = {100, 999, 1000, 6000};
constexpr std::uint32_t kBoxEdges[] = {9, 10, 99, 100, 9999, 10000};

// Settings only the program's own keys change, and the label ground nothing changes.
constexpr WalkValue kStartValues[] = {
    {"g_MeterScale", WriteShared<g_MeterScale>, 0, 4, {}, false},
    {"g_ScreenIndex", WriteShared<g_ScreenIndex>, 0, 3, {}, false},
    {"g_SubMode", WriteShared<g_SubMode>, 0, 3, {}, false},
    {"g_BeepOn", WriteShared<g_BeepOn>, 0, 1, {}, false},
    {"g_ProtectCurrent", WriteShared<g_ProtectCurrent>, 100, 6000, kProtectEdges, false},
    {"g_LcdBrightness", WriteShared<g_LcdBrightness>, 50, 100, {}, false},
    {"g_BoxNumber", WriteShared<g_BoxNumber>, 0, 0xFFFF, kBoxEdges, false},
    {"g_CableTextBack", WriteShared<g_CableTextBack>, 0, 0xFFFF, {}, false},
};

constexpr std::uint8_t kKeys[] = {KEY_F1, KEY_F1_HOLD, KEY_F2, KEY_F2_HOLD, KEY_F3, KEY_F3_HOLD};

// Screens: 0 standard, 1 simple, 2 analog meter. The GUIs' own motion (the standard GUI's
// ramp and sample rings, the analog GUI's random values and its last needle) is carried from
// the walk into the fresh draw, so both show the same needles, readouts and chart.
constexpr WalkMask kMasks[] = {
    {"the standard GUI's clock blinks with the seconds", 0, 170, 4, 40, 16},
    {"the analog GUI's clock blinks with the seconds", 2, 4, 3, 40, 16},
};

KalderCableState g_keptCable;
platform::MsvcRandom g_keptRandom;

void KeepMotion() {
    g_keptCable = CableState();
    g_keptRandom = ScreenRandom();
}

// The MSVC generator one draw back: its step (state x 214013 + 2531011) undone modulo 2^32.
constexpr std::uint32_t kRandomIncrement = 2531011u;
constexpr std::uint32_t kRandomMultiplierInverse = 0xB9B33155u;
static_assert(214013u * kRandomMultiplierInverse == 1u);
void DrawBack(platform::MsvcRandom& random) {
    const auto state = std::bit_cast<std::uint32_t>(random);
    random.seed((state - kRandomIncrement) * kRandomMultiplierInverse);
}

// The GUIs move on every pass, not on ticks, and the fresh draw makes one pass more than the
// walk makes after keepMotion for the same quiet ticks: its screen's first pass comes before
// its first tick. So the motion goes back one pass from where the walk kept it: the standard
// GUI's ramp and rings one sample, the analog GUI's generator two draws. The needle the analog
// GUI last drew is none: the fresh layout has none to erase.
void RestoreMotion() {
    KalderCableState cable = g_keptCable;
    cable.ramp = cable.ramp == 0 ? KalderCableFullScale() : static_cast<std::uint16_t>(cable.ramp - kKalderCableRampStep);
    --cable.ringIndex;
    cable.analogNeedle = -1;
    CableState() = cable;
    ScreenRandom() = g_keptRandom;
    DrawBack(ScreenRandom());
    DrawBack(ScreenRandom());
}

TEST(KalderCableRandomWalk, EveryScreenEqualsAFreshDrawAfterRandomUse) {
    // The GUIs write their dial tables into the working folder.
    const testing_support::TempDir folder;
    const testing_support::ScopedCurrentDir inFolder(folder.path());
    testing_support::ExpectFreshDrawAfterRandomWalks({
        .name = "KalderCable",
        .program = KalderCableProgram,
        .applyState = ApplyKalderCableShowcaseState,
        .languageCount = 2,
        .values = {},  // no device sends it anything
        .startValues = kStartValues,
        .keys = kKeys,
        .masks = kMasks,
        .loop = testing_support::WalkLoop::kPaged,
        .ciSeeds = 6,
        .keepMotion = KeepMotion,
        .restoreMotion = RestoreMotion,
    });
}

}  // namespace
