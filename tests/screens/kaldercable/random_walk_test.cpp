// Random settings and keys through the cable's GUIs and its user setup, run as its page runs
// them, then the last frame against a fresh draw. The GUIs make up their own readings.
#include <gtest/gtest.h>

#include "lcd/shared_settings.h"
#include "screens/common/key_codes.h"
#include "screens/kaldercable/kaldercable_program.h"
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

// Screens: 0 standard, 1 simple, 2 analog meter. The standard GUI's ramp and the analog GUI's
// random values go on in the fresh draw: their needles and readouts stand elsewhere.
constexpr WalkMask kMasks[] = {
    {"the standard GUI's needle follows its own test ramp", 0, 0, 20, 240, 133},
    {"the standard GUI's current readout is its own test ramp", 0, 132, 166, 108, 29},
    {"the standard GUI's chart is the history of its ramp", 0, 14, 203, 201, 101},
    {"the standard GUI's clock blinks with the seconds", 0, 170, 4, 40, 16},
    {"the analog GUI's needle shows a random current", 2, 12, 12, 216, 216},
    {"the analog GUI's voltage readout is random", 2, 34, 256, 176, 30},
    {"the analog GUI's clock blinks with the seconds", 2, 4, 3, 40, 16},
};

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
    });
}

}  // namespace
