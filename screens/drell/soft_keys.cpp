/*
 * Draws the five-slot soft-key bar and runs the short highlight of a pressed key.
 * DrellDrawSoftKeys draws one slot or all of them, and DrawSlot chooses the content from the bar's
 * layout, g_SubMode and g_TesterMode. The caller owns the DrellKeyHighlight: DrellHighlightSlot
 * starts it, DrellCountDownHighlight has to be called on each tick to end it, and
 * DrellEndHighlight stops it early. A slot that goes out is drawn afresh, so it also picks up
 * settings changed in the meantime.
 */
#include "screens/drell/soft_keys.h"

#include <cstring>

#include "gfx/alpha_rgb.h"
#include "gfx/generated_assets.h"
#include "gfx/shaded_boxes_rgb.h"
#include "gfx/text_rgb.h"
#include "lcd/number_formatters.h"
#include "lcd/panel.h"
#include "lcd/screen_control.h"
#include "lcd/shared_settings.h"
#include "screens/common/text_use.h"
#include "screens/drell/tester_text.h"

namespace {

constexpr int kPitch = 160;
constexpr std::uint16_t kSlotWidth = 158;
constexpr COLORREF kBevelEdge = 0x000000;
constexpr COLORREF kCaptionColour = 0xFFFFFF;
constexpr COLORREF kMemoryMark = 0x80FF40;
constexpr std::uint8_t kCaptionFont = 4;
constexpr std::uint8_t kCaptionGbkSize = 12;
constexpr int kCaptionCell = 10;
constexpr std::uint16_t kTesterIconRise = 4;

constexpr drell::Text kTesterCaptions[] = {drell::Text::kTesterResistance, drell::Text::kTesterDiode,
                                           drell::Text::kTesterVoltage, drell::Text::kTesterContinuity};

std::uint16_t SlotLeft(int slot) { return static_cast<std::uint16_t>(kPitch * slot); }

void DrawCaption(const DrellSoftKeyBar& bar, int slot, drell::Text caption, COLORREF fill) {
    const char* text = drell::TextOf(caption);
    const auto n = static_cast<int>(std::strlen(text));
    UseText(kCaptionFont, kCaptionGbkSize, kCaptionColour, fill);
    // Each byte moves the start 10 pixels left of 120: 8 bytes in slot 1 start at 160 + 120 - 80 =
    // 200. More than 12 bytes would start left of the slot, and in slot 0 the cast would wrap.
    GfxTextRgb(static_cast<std::uint16_t>(kPitch * slot + 120 - kCaptionCell * n), bar.captionRow, text);
}

void DrawKey(const DrellSoftKeyBar& bar, int slot, const DrellSoftKey& key, COLORREF fill, std::uint16_t iconY) {
    if (key.icon != nullptr) {
        GfxAlphaMaskRgb(static_cast<std::uint16_t>(SlotLeft(slot) + bar.iconDx), iconY, key.icon, bar.iconColour,
                        key.orientation);
    }
    if (key.caption) DrawCaption(bar, slot, *key.caption, fill);
}

const std::uint8_t* TesterIcon(std::uint8_t mode) {
    switch (mode) {
        case kDrellTesterResistance: return g_DrellKeyResistance;
        case kDrellTesterDiode: return g_DrellKeyDiode;
        case kDrellTesterVoltage: return g_DrellKeyVoltage;
        default: return g_DrellKeyContinuity;
    }
}

void DrawTesterKey(const DrellSoftKeyBar& bar, int slot, COLORREF fill) {
    const std::uint8_t mode = g_TesterMode;
    // Other modes leave the bare bar. The check also keeps mode - 1 inside the four captions and
    // lets the default of TesterIcon stand for continuity alone.
    if (mode < kDrellTesterResistance || mode > kDrellTesterContinuity) return;
    const DrellSoftKey key{kTesterCaptions[mode - 1], TesterIcon(mode), 0};
    DrawKey(bar, slot, key, fill, static_cast<std::uint16_t>(bar.iconY - kTesterIconRise));
}

void DrawMemory(const DrellSoftKeyBar& bar, int slot, COLORREF fill) {
    // Slot 0 is the page switch, so slots 1 to 4 show memories 0 to 3.
    const auto memory = static_cast<std::size_t>(slot - 1);
    const int left = SlotLeft(slot);
    char text[24];
    UseText(kCaptionFont, kCaptionGbkSize, kCaptionColour, fill);
    FormatMilli3(text, sizeof text, g_MemoryVolt[memory], "V");
    GfxTextRgb(static_cast<std::uint16_t>(left + 15), bar.captionRow, text);
    LcdFillRgb(static_cast<std::uint16_t>(left + 75), static_cast<std::uint16_t>(bar.captionRow + 11), 14, 4,
               kMemoryMark);
    FormatMilli3Short(text, sizeof text, g_MemoryCurr[memory], "A");
    GfxTextRgb(static_cast<std::uint16_t>(left + 92), bar.captionRow, text);
}

void DrawSlot(const DrellSoftKeyBar& bar, int slot, COLORREF fill) {
    // The bar starts one pixel into its slot: slot 0 fills columns 1 to 158 and slot 1 begins at
    // 161, which leaves two columns between them. Its fill also wipes the old content.
    GfxBevelBarRgb(static_cast<std::uint16_t>(SlotLeft(slot) + 1), bar.y, kSlotWidth, bar.height, fill, kBevelEdge);
    // The order of these tests matters: the page switch stays on both pages, and on the memory
    // page slot 4 shows the last memory instead of the tester function.
    if (bar.paged && slot == 0) {
        const DrellSoftKey key{drell::Text::kMenuSwitch, g_DrellKeySwitch, 2};
        DrawKey(bar, slot, key, fill, bar.switchIconY);
    } else if (bar.paged && g_SubMode != 0) {
        DrawMemory(bar, slot, fill);
    } else if (bar.testerSlot && slot == kDrellSoftKeySlots - 1) {
        DrawTesterKey(bar, slot, fill);
    } else {
        DrawKey(bar, slot, bar.keys[slot], fill, bar.iconY);
    }
}

}  // namespace

int DrellDrawSoftKeys(const DrellSoftKeyBar& bar, int slot, DrellKeyColour colour) {
    const COLORREF fill = bar.colours[colour];
    if (slot == kDrellAllSlots) {
        for (int s = 0; s < kDrellSoftKeySlots; ++s) DrawSlot(bar, s, fill);
    } else if (slot >= 0 && slot < kDrellSoftKeySlots) {
        // Slot numbers outside 0 to 4, other than kDrellAllSlots, draw nothing.
        DrawSlot(bar, slot, fill);
    }
    return slot;
}

void DrellHighlightSlot(const DrellSoftKeyBar& bar, DrellKeyHighlight& highlight, int slot, DrellKeyColour colour,
                        bool drawn) {
    // One key is lit at a time: one still lit from before goes out.
    if (highlight.countdown != 0 && highlight.slot != slot) DrellDrawSoftKeys(bar, highlight.slot, kDrellKeyNormal);
    // Lighting the slot that is already lit does not put it out first; it takes the new colour and
    // its countdown starts over.
    if (drawn) DrellDrawSoftKeys(bar, slot, colour);
    highlight.slot = static_cast<std::uint16_t>(slot);
    highlight.countdown = kDrellHighlightTicks;
}

void DrellCountDownHighlight(const DrellSoftKeyBar& bar, DrellKeyHighlight& highlight) {
    if (highlight.countdown == 0) return;
    // A highlight started at 5 goes out on the fifth call; later calls return above until another
    // one starts.
    if (--highlight.countdown == 0) DrellDrawSoftKeys(bar, highlight.slot, kDrellKeyNormal);
}

bool DrellEndHighlight(const DrellSoftKeyBar& bar, DrellKeyHighlight& highlight) {
    if (highlight.countdown == 0) return false;
    highlight.countdown = 0;
    DrellDrawSoftKeys(bar, highlight.slot, kDrellKeyNormal);
    return true;
}
