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
    {"temp", 0x1D983F25C94C30B2ull, 0x6A29FC17FFCFAFD2ull},
    {"power", 0x209AF1CB126EEA8Eull, 0x209AF1CB126EEA8Eull},
    {"diag", 0x4E976BA07DAA1BAAull, 0xED1A2997B2723EAEull},
    {"status", 0x445A734102BA6EB6ull, 0x445A734102BA6EB6ull},
    {"status-b", 0xC76B5B8FD558C48Aull, 0xC76B5B8FD558C48Aull},
    {"dual", 0x038C93305825EC2Aull, 0x1A983458AE9AB29Aull},
    {"saver", 0xF0C65766D5B3A2DEull, 0x1EFEA5F67A98BF3Eull},
};

TEST(Station826FrameDigests, EveryScreenDrawsItsPinnedFrames) {
    testing_support::ExpectPinnedFrames({Station826Program, ApplyStation826ShowcaseState, nullptr, kLaterTicks, kPinned});
}

}  // namespace
