// Pins the pixels of every hot-air screen, drawn as their screenshots are.
#include <gtest/gtest.h>

#include "tests/support/frame_digests.h"
#include "tools/screenshots/hotair617_showcase.h"

namespace {

using testing_support::PinnedFrames;

// As many ticks as the screenshots draw.
constexpr int kLaterTicks = 301;

// Screen, first frame, later frame.
constexpr PinnedFrames kPinned[] = {
    {"standard", 0x5F58CB3FC5CB890Dull, 0x04957689D3CCD5BDull},
    {"simple", 0x74F8B8A7000C0EF1ull, 0x4D846DEB148E1DC1ull},
    {"curve", 0x3CEA4EC7802CD355ull, 0x23F07D4B5083226Dull},
    {"cooldown", 0xE511B91559A9D365ull, 0x9C35589A25C70E39ull},
    {"factory", 0x0A2FC66D0CA83161ull, 0x5AA24DE5D64B35F9ull},
    {"setup", 0x7E01E5238E9DD605ull, 0x336A213DD66790F1ull},
    {"set", 0x71D46EBDD586323Dull, 0x71D46EBDD586323Dull},
};

TEST(HotAir617FrameDigests, EveryScreenDrawsItsPinnedFrames) {
    testing_support::ExpectPinnedFrames({HotAir617ShowcaseProgram, ApplyHotAir617ShowcaseState,
                                         AdvanceHotAir617Showcase, kLaterTicks, kPinned});
}

}  // namespace
