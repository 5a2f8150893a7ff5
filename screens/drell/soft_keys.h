#pragma once

#include <cstdint>
#include <optional>

#include "lcd/colour.h"
#include "screens/drell/texts.h"

// The soft-key bar along the bottom of every Drell screen: five slots of 158 pixels at a
// pitch of 160, F1 under slot 0.
constexpr int kDrellSoftKeySlots = 5;
constexpr int kDrellAllSlots = -1;

enum DrellKeyColour : std::uint8_t { kDrellKeyNormal, kDrellKeyClick, kDrellKeyHold };

struct DrellSoftKey {
    std::optional<drell::Text> caption{};  // none: the bare bar
    const std::uint8_t* icon = nullptr;    // alpha
    int orientation = 0;
};

struct DrellSoftKeyBar {
    std::uint16_t y;
    std::uint16_t height;
    std::uint16_t captionRow;
    COLORREF colours[3];  // by DrellKeyColour
    COLORREF iconColour;
    std::uint16_t iconDx;  // an icon's x from its slot's left edge
    std::uint16_t iconY;
    // Paged bars: slot 0 switches g_SubMode between the keys below (page 0) and the four
    // memories (page 1); fixed bars show their five keys always.
    bool paged;
    std::uint16_t switchIconY;
    bool testerSlot;  // page 0's slot 4 shows the chosen tester function
    DrellSoftKey keys[kDrellSoftKeySlots];
};

// The 60-row grey bar with its five keys always shown (MultiMeter, Config).
constexpr DrellSoftKeyBar DrellFixedSoftKeys(const DrellSoftKey (&keys)[kDrellSoftKeySlots]) {
    return {.y = 420,
            .height = 60,
            .captionRow = 440,
            .colours = {0x606060, 0x808080, 0xA0A0A0},
            .iconColour = 0x0000FF,
            .iconDx = 12,
            .iconY = 442,
            .paged = false,
            .switchIconY = 0,
            .testerSlot = false,
            .keys = {keys[0], keys[1], keys[2], keys[3], keys[4]}};
}

// The 42-row paged bar of the Digital, NeedleMeter and WattMeter screens, its slot 0 the page
// switch; `testerSlot` as in DrellSoftKeyBar.
constexpr DrellSoftKeyBar DrellPagedSoftKeys(bool testerSlot, const DrellSoftKey (&keys)[kDrellSoftKeySlots]) {
    return {.y = 438,
            .height = 42,
            .captionRow = 446,
            .colours = {0xC0673F, 0x67C03F, 0x4067C0},
            .iconColour = 0x0000FF,
            .iconDx = 12,
            .iconY = 446,
            .paged = true,
            .switchIconY = 446,
            .testerSlot = testerSlot,
            .keys = {keys[0], keys[1], keys[2], keys[3], keys[4]}};
}

// Draws one slot (0..4) or all of them; returns the slot argument.
int DrellDrawSoftKeys(const DrellSoftKeyBar& bar, int slot, DrellKeyColour colour);

// A slot drawn in a key colour for five 100 ms ticks. Reset on screen entry.
struct DrellKeyHighlight {
    std::uint16_t slot = 0xFF;
    std::uint16_t countdown = 0;
};

constexpr std::uint16_t kDrellHighlightTicks = 5;

// Draws the slot in the colour (unless `drawn` is false) and starts its countdown; a slot lit
// before goes back to its normal colour.
void DrellHighlightSlot(const DrellSoftKeyBar& bar, DrellKeyHighlight& highlight, int slot, DrellKeyColour colour,
                        bool drawn = true);
// On each 100 ms tick: the slot goes back to its normal colour when the countdown runs out.
void DrellCountDownHighlight(const DrellSoftKeyBar& bar, DrellKeyHighlight& highlight);
// Ends a running highlight at once; false when none runs.
bool DrellEndHighlight(const DrellSoftKeyBar& bar, DrellKeyHighlight& highlight);
