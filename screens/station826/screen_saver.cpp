/*
 * Glides a logo along straight lines between random places while a text banner runs along the top
 * row. Station826ScreenSaver makes the starting step, then one step for a 200 ms tick it takes,
 * and polls the keys between steps. The state in g_Saver doubles as the record of what is on the
 * panel, so a step clears the old box before it changes the position.
 */
#include "screens/station826/screen_saver.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <optional>

#include "gfx/alpha_565.h"
#include "gfx/generated_assets.h"
#include "gfx/text_565.h"
#include "lcd/display_ports.h"
#include "lcd/key_queue.h"
#include "lcd/panel.h"
#include "lcd/tick_flags.h"
#include "screens/common/key_codes.h"
#include "screens/common/screen_pass.h"
#include "screens/common/screen_random.h"
#include "screens/common/text_use.h"
#include "screens/station826/palette.h"
#include "screens/station826/texts.h"

namespace station826 {

namespace {

constexpr std::uint16_t kBoxWidth = 160;
constexpr std::uint16_t kBoxHeight = 35;

// The box moves in floats and is cut to whole pixels only where it is drawn, so a shallow
// move keeps its slope instead of losing a fraction every step.
struct SaverState {
    float x = 30;
    float y = 30;
    int targetX = 0;
    int targetY = 0;
    float stepX = 0;
    float stepY = 0;
    // Steps left before the box is put on the target and a new target is picked.
    int stepsLeft = 0;
    int bannerX = 0;
};
SaverState g_Saver;

std::uint16_t Pixel(float v) { return static_cast<std::uint16_t>(static_cast<int>(v)); }

int Random() { return ScreenRandom().next(); }

// Characters are taken as 12 pixels wide. The old banner is cleared first, since bannerX is the
// sole record of where it was drawn; the banner goes back to 0 when two more pixels would bring
// its end to the right edge.
void MoveBanner() {
    const char* banner = TextOf(Text::kBanner);
    const int width = 12 * static_cast<int>(std::strlen(banner));
    LcdFill565(static_cast<std::uint16_t>(g_Saver.bannerX), 0, static_cast<std::uint16_t>(width), 24, kBlack);
    g_Saver.bannerX = g_Saver.bannerX + 2 < kWidth - width ? g_Saver.bannerX + 2 : 0;
    UseText(5, 16, kWhite, kBlack);
    GfxText565(static_cast<std::uint16_t>(g_Saver.bannerX), 0, banner);
}

void ClearBox() { LcdFill565(Pixel(g_Saver.x), Pixel(g_Saver.y), kBoxWidth, kBoxHeight, kBlack); }

void PickTarget() {
    for (;;) {
        const int tx = Random() % 160;
        int ty = Random() % 205;
        // The banner covers the top 24 rows, so targets in rows 0 to 25 move down to 30.
        if (ty < 26) ty = 30;
        const std::optional<SaverMove> move = PlanSaverMove(g_Saver.x, g_Saver.y, tx, ty);
        // The box is already there; without another draw there would be no distance to divide by.
        if (!move) continue;
        g_Saver.targetX = tx;
        g_Saver.targetY = ty;
        g_Saver.stepsLeft = move->steps;
        g_Saver.stepX = move->stepX;
        g_Saver.stepY = move->stepY;
        return;
    }
}

}  // namespace

std::optional<SaverMove> PlanSaverMove(float x, float y, int tx, int ty) {
    const int fromX = static_cast<int>(x);
    const int fromY = static_cast<int>(y);
    const int dx = std::abs(tx - fromX);
    const int dy = std::abs(ty - fromY);
    if (dx == 0 && dy == 0) return std::nullopt;
    // The integer quotient is exactly 1 or -1. From (30, 30) to (130, 80) this gives 100 steps of
    // 1 in x and 0.5 in y.
    if (dx != 0) return SaverMove{dx, static_cast<float>((tx - fromX) / dx), (static_cast<float>(ty) - y) / static_cast<float>(dx)};
    return SaverMove{dy, (static_cast<float>(tx) - x) / static_cast<float>(dy), static_cast<float>((ty - fromY) / dy)};
}

void Station826SaverStep(int argument) {
    if (argument == kSaverStart) {
        LcdFill565(0, 0, kWidth, kHeight, kBlack);
        // Must come before PickTarget, which plans from the position held here.
        g_Saver = SaverState{};
        PickTarget();
    }
    MoveBanner();
    ClearBox();
    // Landing exactly on the target drops the rounding error the float steps added up, so the next
    // move is planned from whole pixels.
    if (g_Saver.stepsLeft == 0) {
        g_Saver.x = static_cast<float>(g_Saver.targetX);
        g_Saver.y = static_cast<float>(g_Saver.targetY);
        PickTarget();
        MoveBanner();
        ClearBox();
    }
    g_Saver.x += g_Saver.stepX;
    g_Saver.y += g_Saver.stepY;
    // A fresh random colour is drawn at every step.
    GfxAlphaIconCut565(Pixel(g_Saver.x), Pixel(g_Saver.y), g_Station826Logo, static_cast<std::uint16_t>(Random()), kBlack,
                       kAsStored);
    --g_Saver.stepsLeft;
}

SaverBox SaverBoxPosition() { return {static_cast<int>(g_Saver.x), static_cast<int>(g_Saver.y)}; }

}  // namespace station826

std::int32_t Station826ScreenSaver() {
    using namespace station826;
    Station826SaverStep(kSaverStart);
    for (;;) {
        if (TakeTick(g_Tick200ms)) Station826SaverStep(kSaverStep);
        const std::uint8_t key = PopKey();
        if (key == KEY_F1 || key == KEY_F1_HOLD) return 0;
        PresentLcdRVt826();
        if (ScreenMustLeave(g_LcdPortStation826)) return 0;
    }
}
