/*
 * Holds drawing helpers that take their position from the caller, so that several screens can
 * place the same marks. Most marks are single pictures given a colour and a ground; the large
 * reading is put together from one picture per character.
 */
#include "screens/kaldercable/cable_marks.h"

#include "gfx/alpha_565.h"
#include "gfx/generated_assets.h"
#include "gfx/text_565.h"
#include "lcd/tick_flags.h"
#include "screens/common/clock_texts.h"
#include "screens/common/crossed_speaker.h"
#include "screens/common/text_use.h"

namespace {

constexpr std::uint16_t kWhite = 0xFFFF;
constexpr std::uint16_t kBlack = 0x0000;
constexpr int kQuarterTurn = 5;
constexpr int kMirrorLeftRight = 2;

// Indexed by the digit's value, so the order must stay 0 to 9.
const std::uint8_t* const kBigDigits[10] = {g_Digit28x30_0, g_Digit28x30_1, g_Digit28x30_2, g_Digit28x30_3,
                                            g_Digit28x30_4, g_Digit28x30_5, g_Digit28x30_6, g_Digit28x30_7,
                                            g_Digit28x30_8, g_Digit28x30_9};

}  // namespace

void DrawKalderCableSpeaker(std::uint16_t x, std::uint16_t y, std::uint16_t back, std::uint16_t cross) {
    DrawSpeakerMark565(x, y, g_KalderCableSpeaker, 0xDEFB, back, cross);
}

void DrawKalderCableClock(std::uint16_t x, std::uint16_t y) {
    UseText(2, 5, kWhite, kBlack);
    GfxText565(x, y, BlinkingClockText(g_ClockHour, g_ClockMinute, g_ClockSecond, ClockHours::kZeroPadded).data());
}

// One arrow picture serves all three keys: as stored, turned a quarter and mirrored.
void DrawKalderCableBottomKeys(std::uint16_t y, std::uint16_t back) {
    GfxAlphaIcon565(25, y, g_KalderCableKeyArrow, kWhite, back, 0);
    GfxAlphaIcon565(110, y, g_KalderCableKeyArrow, kWhite, back, kQuarterTurn);
    GfxAlphaIcon565(195, y, g_KalderCableKeyArrow, kWhite, back, kMirrorLeftRight);
}

// Moves its own copy of x along after each known character. "3.275V" takes 28 + 16 + 3 x 28 + 32 =
// 160 pixels, so from x 34 it ends before 194. Skipped characters leave no gap.
void KalderCableBigText(std::uint16_t x, std::uint16_t y, std::uint16_t colour, const char* text) {
    for (const char* c = text; *c != '\0'; ++c) {
        if (*c >= '0' && *c <= '9') {
            GfxAlphaIconCut565(x, y, kBigDigits[*c - '0'], colour, kBlack, 0);
            x = static_cast<std::uint16_t>(x + 28);
        } else if (*c == '.') {
            GfxAlphaIconCut565(x, y, g_KalderCableBigDot, colour, kBlack, 0);
            x = static_cast<std::uint16_t>(x + 16);
        } else if (*c == 'A' || *c == 'V') {
            GfxAlphaIconCut565(x, y, *c == 'A' ? g_KalderCableBigAmp : g_KalderCableBigVolt, colour, kBlack, 0);
            x = static_cast<std::uint16_t>(x + 32);
        }
    }
}
