/*
 * Paints the still parts of the multimeter screen: the function cards on the left, the header box,
 * the reading box, the grid of numbered cells and the soft keys. One table of functions feeds both
 * the cards and the header, and other code finds a function's row in it by code or by index. The
 * layout runs once on entry; the header and the selection bars are drawn again later, when the
 * function changes or a new reading comes. Text drawing takes its font and colours from the last
 * UseText, so that call must come right before the texts it is meant for.
 */
#include "screens/drell/multimeter_layout.h"

#include <cstdio>
#include <cstring>

#include "gfx/alpha_rgb.h"
#include "gfx/generated_assets.h"
#include "gfx/round_shapes_rgb.h"
#include "gfx/text_rgb.h"
#include "lcd/panel.h"
#include "lcd/shared_settings.h"
#include "screens/common/text_use.h"
#include "screens/drell/tester_text.h"

namespace {

constexpr COLORREF kBlack = 0x000000;
constexpr COLORREF kWhite = 0xFFFFFF;
constexpr COLORREF kCardHeader = 0x808080;
constexpr COLORREF kReadingBox = 0x004080;
constexpr COLORREF kCellArea = 0x303030;
constexpr COLORREF kCellHeader = 0x000080;
constexpr COLORREF kCellBody = 0x808080;
constexpr COLORREF kCellNumber = 0xDEDE00;
constexpr COLORREF kHeaderBox = 0x804000;
constexpr COLORREF kHeaderPicture = 0x0000FF;
constexpr COLORREF kRangeColour = 0x00FFFF;
constexpr std::uint16_t kCardWidth = 150;
constexpr std::uint16_t kCardHeight = 104;
constexpr std::uint16_t kCardHeaderRows = 24;

// The index is the row's distance from the middle, 0 to 3, so the bar is brightest along its
// centre line.
constexpr COLORREF kSelectedRows[4] = {0x50FF50, 0x40C040, 0x30A030, 0x208020};  // by distance from the middle
constexpr COLORREF kIdleRow = 0x808080;

void DrawCard(std::uint16_t y, const DrellMeterFunction& f) {
    GfxRoundPanelRgb(0, y, kCardWidth, kCardHeight, kCardHeaderRows, kCardHeader, f.cardColour, f.picture, nullptr);
    const char* caption = drell::TextOf(f.card);
    const int n = static_cast<int>(std::strlen(caption));
    UseText(4, 12, kWhite, f.cardColour);
    // Centres the caption in the 102 pixels right of the 48 kept for the picture, at 10 pixels a
    // byte: the start is 99 - 5n, so four bytes begin at 79.
    GfxTextRgb(static_cast<std::uint16_t>(48 + (kCardWidth - 48) / 2 - 5 * n), static_cast<std::uint16_t>(y + 50),
               caption);
}

// Numbers run along the rows: r = 2, c = 3 is cell 20, its panel at 396, 270 and its number at
// 438, 274. Cells are 60 high on a pitch of 80, and the last one ends at 796, 410, inside the area
// the layout fills first.
void DrawChannelGrid() {
    UseText(2, 5, kCellNumber, kCellHeader);
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 8; ++c) {
            const auto x = static_cast<std::uint16_t>(156 + 80 * c);
            const auto y = static_cast<std::uint16_t>(110 + 80 * r);
            GfxRoundPanelRgb(x, y, 80, 60, 20, kCellHeader, kCellBody, nullptr, nullptr);
            char number[8];
            std::snprintf(number, sizeof number, "%2d", c + 1 + 8 * r);
            GfxTextRgb(static_cast<std::uint16_t>(198 + 80 * c), static_cast<std::uint16_t>(114 + 80 * r), number);
        }
    }
}

// 350 is the middle of the header box, which runs from 150 to 550, and each byte of text takes 12
// pixels: ten bytes start at 290. A text of 59 bytes or more would give a negative start, which
// wraps in the unsigned result.
std::uint16_t CentredAt350(const char* text) {
    return static_cast<std::uint16_t>(350 - 6 * static_cast<int>(std::strlen(text)));
}

}  // namespace

// A row's index sets the place of its card and selection bar and the key that chooses it, so
// moving a row moves them together. The soft key labels are a separate list and must be put in the
// same order by hand.
const DrellMeterFunction kDrellMeterFunctions[kDrellMeterFunctionCount] = {
    {kDrellTesterVoltage, drell::Text::kCardVoltage, drell::Text::kRangeTitleVoltage, drell::Text::kRangeVoltage,
     g_DrellTesterVoltage40, 0x808000},
    {kDrellTesterResistance, drell::Text::kCardResistance, drell::Text::kRangeTitleResistance,
     drell::Text::kRangeResistance, g_DrellTesterResistance40, 0x008080},
    {kDrellTesterContinuity, drell::Text::kCardContinuity, drell::Text::kRangeTitleContinuity,
     drell::Text::kRangeContinuity, g_DrellTesterContinuity40, 0x800080},
    {kDrellTesterDiode, drell::Text::kCardDiode, drell::Text::kRangeTitleDiode, drell::Text::kRangeDiode,
     g_DrellTesterDiode40, 0x8080A0},
};

// Slot 0 is the menu; slots 1 to 4 follow the rows of kDrellMeterFunctions.
const DrellSoftKeyBar kMultiMeterSoftKeys = DrellFixedSoftKeys({
    {drell::Text::kMainMenu, g_DrellKeyMenu},
    {drell::Text::kTesterVoltage, g_DrellKeyVoltage},
    {drell::Text::kTesterResistance, g_DrellKeyResistance},
    {drell::Text::kBeep, g_DrellKeyContinuity},
    {drell::Text::kTesterDiode, g_DrellKeyDiode},
});

int DrellMeterFunctionIndex(std::uint8_t code) {
    for (int i = 0; i < kDrellMeterFunctionCount; ++i) {
        if (kDrellMeterFunctions[i].code == code) return i;
    }
    return -1;
}

void DrellDrawFunctionHeader(std::uint8_t function) {
    // The rounded edge blends with what lies under it, so a redrawn header starts on black.
    LcdFillRgb(150, 0, 400, 104, kBlack);
    GfxRoundRectRgb(150, 0, 400, 104, kHeaderBox);
    const int index = DrellMeterFunctionIndex(function);
    // An unknown code leaves the header box empty instead of reading outside the table.
    if (index < 0) return;
    const DrellMeterFunction& f = kDrellMeterFunctions[index];
    GfxAlphaMaskRgb(160, 30, f.picture, kHeaderPicture, 0);
    const char* title = drell::TextOf(f.title);
    const char* range = drell::TextOf(f.range);
    UseText(5, 16, kWhite, kHeaderBox);
    GfxTextRgb(CentredAt350(title), 12, title);
    UseText(5, 16, kRangeColour, kHeaderBox);
    GfxTextRgb(CentredAt350(range), 50, range);
}

// The row k away from y starts that many pixels further in and is twice as many shorter: with x =
// 8 and length 134, the middle row covers 8 to 141 and the outer ones 11 to 138. The length must
// be at least 6 and y at least 3, or the unsigned values wrap.
void DrellDrawSelectBar(bool selected, std::uint16_t x, std::uint16_t y, std::uint16_t length) {
    for (int k = -3; k <= 3; ++k) {
        const int away = k < 0 ? -k : k;
        LcdHLineRgb(static_cast<std::uint16_t>(x + away), static_cast<std::uint16_t>(y + k),
                    static_cast<std::uint16_t>(length - 2 * away), selected ? kSelectedRows[away] : kIdleRow);
    }
}

// The black fill comes first because the rounded shapes blend their edges with what lies under
// them. Four cards of 104 rows reach down to 416, where the cell area ends too. The selection bars
// and the reading are not drawn here; the first readout pass adds them.
void DrellMultiMeterLayout() {
    LcdFillRgb(0, 0, 800, 480, kBlack);
    for (int i = 0; i < kDrellMeterFunctionCount; ++i) {
        DrawCard(static_cast<std::uint16_t>(kCardHeight * i), kDrellMeterFunctions[i]);
    }
    DrellDrawSoftKeys(kMultiMeterSoftKeys, kDrellAllSlots, kDrellKeyNormal);
    GfxRoundRectRgb(550, 0, 250, 104, kReadingBox);
    LcdFillRgb(150, 104, 650, 312, kCellArea);
    DrawChannelGrid();
    DrellDrawFunctionHeader(g_TesterMode);
}
