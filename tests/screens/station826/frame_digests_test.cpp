// Pins the pixels of every Station826 screen, drawn as their screenshots are, so a panel
// that moves two pixels fails here and not only in the eye.
#include <gtest/gtest.h>

#include "screens/station826/station826_program.h"
#include "tests/support/frame_digests.h"
#include "tools/screenshots/station826_showcase.h"

namespace {

using testing_support::PinnedFrames;

// As many ticks as the screenshots draw.
constexpr int kLaterTicks = 301;

// Screen, first frame, later frame.
constexpr PinnedFrames kPinned[] = {
    {"setup", 0xE36740EE81071BBEull, 0x93C4938FDB5FAA7Aull},
    {"temp", 0x1A215D5BB4F147A6ull, 0xD5FFC4889953A366ull},
    {"power", 0x6D33434EE1D8C626ull, 0x00C30451E2C4CEC2ull},
    {"diag", 0x4A5823089A40F32Aull, 0x32C280C6E00635EAull},
    {"status", 0x7A813D271B96DCF6ull, 0xD5A6AF77087CDFB6ull},
    {"status-b", 0x3B9015F6BC855C4Aull, 0x1C5CC613D941AD8Aull},
    {"dual", 0x2D81C0C21D58706Aull, 0xF22FA2C55E18249Aull},
    {"saver", 0xF0C65766D5B3A2DEull, 0x1EFEA5F67A98BF3Eull},
};

TEST(Station826FrameDigests, EveryScreenDrawsItsPinnedFrames) {
    testing_support::ExpectPinnedFrames({Station826Program, ApplyStation826ShowcaseState, nullptr, kLaterTicks, kPinned});
}

}  // namespace
