/*
 * Shows the options as a two-page list beside a fixed panel and lets keys and knobs pick and
 * change them. The selection lives in g_DrellState, and the page follows from it, so there is no
 * separate page state to keep in step. Changes go through DrellConfigStep and are drawn straight
 * away, while a 100 ms check redraws values that something else has changed. That check compares
 * against the texts remembered in g_ShownValues, which DrawValue must therefore update whenever it
 * draws. Changing the language repaints everything, since the texts depend on it.
 */
#include "screens/drell/config_screen.h"

#include <cstring>

#include "gfx/alpha_rgb.h"
#include "gfx/generated_assets.h"
#include "gfx/round_shapes_rgb.h"
#include "gfx/text_rgb.h"
#include "lcd/display_ports.h"
#include "lcd/hardware_hooks.h"
#include "lcd/key_queue.h"
#include "lcd/panel.h"
#include "lcd/screen_control.h"
#include "lcd/tick_flags.h"
#include "screens/common/clock_texts.h"
#include "screens/common/key_codes.h"
#include "screens/common/screen_pass.h"
#include "screens/common/text_use.h"
#include "screens/drell/config_items.h"
#include "screens/drell/drell_screen_state.h"
#include "screens/drell/soft_keys.h"
#include "screens/drell/texts.h"

namespace {

constexpr COLORREF kBlack = 0x000000;
constexpr COLORREF kWhite = 0xFFFFFF;
constexpr COLORREF kPanel = 0x706050;
constexpr COLORREF kTitle = 0xFF00FF;
constexpr COLORREF kSelectedRow = 0x0000FF;
constexpr COLORREF kRow = 0x202020;
constexpr COLORREF kIdleName = 0xA0A0A0;
constexpr COLORREF kLanguageChosen = 0xFF0000;
constexpr COLORREF kLanguageOther = 0x808080;
constexpr std::uint16_t kRowHeight = 60;

// The order is the slot number that ServeKey highlights, 0 for F1 to 4 for F5.
const DrellSoftKeyBar kConfigSoftKeys = DrellFixedSoftKeys({
    {drell::Text::kConfigSaveEsc, g_DrellKeyMenu},
    {drell::Text::kConfigLastItem, g_DrellKeyArrow, 0},
    {drell::Text::kConfigNextItem, g_DrellKeyArrow, 1},
    {drell::Text::kConfigUpOption, g_DrellKeyArrow, 5},
    {drell::Text::kConfigDownOption, g_DrellKeyArrow, 4},
});

// Needs the item names to follow kConfigItem1 without gaps and in the order of the options.
drell::Text ItemName(int item) {
    return static_cast<drell::Text>(static_cast<int>(drell::Text::kConfigItem1) + item);
}

bool OnSecondPage(int item) { return item >= kDrellConfigFirstPageItems; }

// Rows restart at the top on the second page: item 6 is at 360, item 7 at 0 and item 9 at 120.
std::uint16_t RowTop(int item) {
    const int row = OnSecondPage(item) ? item - kDrellConfigFirstPageItems : item;
    return static_cast<std::uint16_t>(kRowHeight * row);
}

void UseRowText(bool selected) { UseText(4, 12, selected ? kWhite : kIdleName, selected ? kSelectedRow : kRow); }

// Paints the full row, value included, so a DrawValue has to follow. The black underneath keeps
// the old row colour out of the rounded corners.
void DrawName(int item, bool selected) {
    const std::uint16_t y = RowTop(item);
    LcdFillRgb(200, y, 600, kRowHeight, kBlack);
    GfxRoundRectRgb(200, static_cast<std::uint16_t>(y + 3), 600, 54, selected ? kSelectedRow : kRow);
    UseRowText(selected);
    GfxTextRgb(220, static_cast<std::uint16_t>(y + 20), drell::TextOf(ItemName(item)));
}

// The value each option showed when drawn: a setting changed from elsewhere is drawn again.
DrellConfigValueText g_ShownValues[kDrellConfigItemCount];

void DrawValue(int item, bool selected) {
    const auto y = static_cast<std::uint16_t>(RowTop(item) + 20);
    const DrellConfigValueText value = DrellConfigValueOf(item);
    // Remembered before the language branch returns, so each item drawn has an entry for
    // FollowValues to compare with.
    g_ShownValues[item] = value;
    const COLORREF row = selected ? kSelectedRow : kRow;
    // The language row shows both names at fixed places and marks the choice by colour, so it
    // needs no clearing.
    if (item == 0) {
        const bool chinese = g_Language != 0;
        UseText(4, 12, chinese ? kLanguageOther : kLanguageChosen, row);
        GfxTextRgb(620, y, drell::TextOf(drell::Text::kChineseName));
        UseText(4, 12, chinese ? kLanguageChosen : kLanguageOther, row);
        GfxTextRgb(720, y, drell::TextOf(drell::Text::kEnglishName));
        return;
    }
    // Values differ in length, so the field is cleared before the new text is drawn.
    LcdFillRgb(400, y, 380, 20, row);
    UseRowText(selected);
    // Right-aligned at column 780, counting 10 columns for each byte of the text: a four-character
    // value such as " 50R" starts at 740.
    GfxTextRgb(static_cast<std::uint16_t>(780 - 10 * static_cast<int>(std::strlen(value.text))), y, value.text);
}

void DrawItem(int item, bool selected) {
    DrawName(item, selected);
    DrawValue(item, selected);
}

struct ShownItems {
    int first;
    int last;  // past the page's last
};

ShownItems PageOf(int selected) {
    if (OnSecondPage(selected)) return {kDrellConfigFirstPageItems, kDrellConfigItemCount};
    return {0, kDrellConfigFirstPageItems};
}

// The whole area is blanked because the second page has three rows and would leave four of the
// first page's seven standing.
void DrawList() {
    LcdFillRgb(200, 0, 600, 420, kBlack);
    const int selected = DrellConfigSelected();
    const ShownItems page = PageOf(selected);
    for (int item = page.first; item < page.last; ++item) DrawItem(item, item == selected);
}

// Looks at the visible page alone; the other page gets current values when DrawList paints it. The
// language's text is always empty, so its row is never redrawn from here.
void FollowValues() {
    const int selected = DrellConfigSelected();
    const ShownItems page = PageOf(selected);
    for (int item = page.first; item < page.last; ++item) {
        const DrellConfigValueText value = DrellConfigValueOf(item);
        if (std::strcmp(value.text, g_ShownValues[item].text) != 0) DrawValue(item, item == selected);
    }
}

void DrawLayout() {
    // The panel's rounded edge blends with what lies under it: the menu's picture, or the
    // panel itself when the language changes.
    LcdFillRgb(0, 0, 200, 420, kBlack);
    GfxRoundRectRgb(0, 0, 200, 420, kPanel);
    LcdFillRgb(0, 420, 800, 60, kBlack);
    GfxAlphaIconRgb(68, 20, g_DrellConfigGear, kWhite, kPanel, 0);
    const char* title = drell::TextOf(drell::Text::kConfigTitle);
    UseText(5, 16, kTitle, kPanel);
    // Centres the title in the 200-column panel at 12 columns a byte: six characters start at
    // column 64.
    GfxTextRgb(static_cast<std::uint16_t>((200 - 12 * static_cast<int>(std::strlen(title))) / 2), 100, title);
    DrellDrawSoftKeys(kConfigSoftKeys, kDrellAllSlots, kDrellKeyNormal);
    DrawList();
}

// The old selection has to be read before the new one is stored, or its row would keep the
// highlight. Within a page two rows are redrawn; crossing between items 6 and 7 takes the whole
// list.
void Select(int next) {
    const int current = DrellConfigSelected();
    g_DrellState.configItem = next;
    if (OnSecondPage(current) != OnSecondPage(next)) {
        DrawList();
        return;
    }
    DrawItem(current, false);
    DrawItem(next, true);
}

// The list does not wrap: at the first item this beeps and leaves the selection, as Next does at
// the last.
void Previous() {
    const int item = DrellConfigSelected();
    if (item == 0) {
        KeyBeep();
        return;
    }
    Select(item - 1);
}

void Next() {
    const int item = DrellConfigSelected();
    if (item >= kDrellConfigItemCount - 1) {
        KeyBeep();
        return;
    }
    Select(item + 1);
}

void Edit(bool up) {
    const int item = DrellConfigSelected();
    DrellConfigStep(item, up);
    if (item == 0) {
        // A new language alters the title, soft keys and names as well, so redrawing one value
        // would not do.
        DrawLayout();
    } else {
        DrawValue(item, true);
    }
}

std::int32_t ServeKey(DrellKeyHighlight& highlight, std::uint8_t key) {
    // Lights the pressed key's slot for a while; the knobs do the same work without it, having no
    // slot on the bar.
    const auto soft = [&](int slot) { DrellHighlightSlot(kConfigSoftKeys, highlight, slot, kDrellKeyClick); };
    switch (key) {
        case KEY_F1:
        // F1 calls the save hook before leaving. KEY_BACK leaves without that call, though the
        // shared settings already hold the changes.
        case KEY_F1_HOLD: SaveSettingsHook(); return SCREEN_RET_MENU;
        case KEY_F2:
        case KEY_F2_HOLD: soft(1); Previous(); return 0;
        case KEY_F3:
        case KEY_F3_HOLD: soft(2); Next(); return 0;
        case KEY_F4:
        case KEY_F4_HOLD: soft(3); Edit(true); return 0;
        case KEY_F5:
        case KEY_F5_HOLD: soft(4); Edit(false); return 0;
        case KEY_KNOB1_LEFT: Previous(); return 0;
        case KEY_KNOB1_RIGHT: Next(); return 0;
        case KEY_KNOB2_RIGHT: Edit(true); return 0;
        case KEY_KNOB2_LEFT: Edit(false); return 0;
        case KEY_BACK: return SCREEN_RET_BACK;
        default: return 0;
    }
}

}  // namespace

std::int32_t DrellConfigScreen() {
    DrellKeyHighlight highlight;
    // Keys still waiting from before the screen opened would otherwise act on the list.
    ClearKeyQueue();
    DrawLayout();
    for (;;) {
        // The clock is not part of DrawLayout, so after a full repaint it comes back with the next
        // second.
        if (TakeTick(g_SecondTick)) {
            const ClockString clock =
                ClockTextWithSeconds(g_ClockHour, g_ClockMinute, g_ClockSecond, ClockHours::kSpacePadded);
            UseText(4, 5, kWhite, kPanel);
            GfxTextRgb(60, 380, clock.data());
        }
        if (TakeTick(g_Tick100ms)) {
            // The countdown moves in 100 ms steps, so a highlight's length is set by how often
            // this runs.
            DrellCountDownHighlight(kConfigSoftKeys, highlight);
            FollowValues();
        }
        const std::int32_t leave = ServeKey(highlight, PopKey());
        // A key that leaves ends the loop before presenting; otherwise the pass is shown and then
        // the port is asked whether the screen has to go, which returns 0.
        if (leave != 0) return leave;
        PresentLcdDrell();
        if (ScreenMustLeave(g_LcdPortDrell)) return 0;
    }
}
