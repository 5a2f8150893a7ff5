/*
 * Draws the factory adjust on a black panel: a title, the access code, a table of three rows with
 * raw, adjusted and displayed columns, and a message line above the key labels. The layout paints
 * the whole frame once, and the smaller functions then repaint single parts over it. The code
 * numbers, adjusted values and row frame are read from HotAirAdjustState(), so the caller must
 * update the state before it calls them. The raw and displayed columns get their values as
 * arguments instead.
 */
#include "screens/hotair617/factory_adjust_layout.h"

#include <cstdio>
#include <cstring>

#include "gfx/lines_565.h"
#include "gfx/text_565.h"
#include "lcd/panel.h"
#include "screens/common/text_use.h"
#include "screens/hotair617/factory_adjust_state.h"
#include "screens/hotair617/main_readouts.h"

namespace {

constexpr std::uint16_t kBlack = 0x0000;
constexpr std::uint16_t kWhite = 0xFFFF;
constexpr std::uint16_t kRed = 0xF800;
constexpr std::uint16_t kYellow = 0xFFE0;
constexpr std::uint16_t kGreen = 0x07E0;
constexpr std::uint16_t kCyan = 0x07FF;
constexpr std::uint16_t kValueGreen = 0x27E4;
constexpr std::uint16_t kPanelWidth = 480;
constexpr std::uint8_t kSmallFont = 2;
constexpr std::uint8_t kLargeFont = 5;
constexpr std::uint16_t kLargeGlyphWidth = 12;
constexpr std::uint16_t kAdjustedX = 300;
constexpr std::uint16_t kMessageX = 24;
constexpr std::uint16_t kMessageY = 258;

// English only: the factory's own screen.
constexpr const char* kTitle = "Manufactory Adjust";
constexpr const char* kRowLabels[kHotAirAdjustRowCount] = {"Ext Sensor Temp:", "Inn Sensor Temp", "Ext AC Voltage"};

// Text rows stand 30 pixels apart, at 150, 180 and 210. The row frames use the same pitch and
// start 4 pixels higher, so both must move together.
std::uint16_t RowY(std::int32_t row) { return static_cast<std::uint16_t>(150 + 30 * row); }

void Text(std::uint8_t font, std::uint16_t x, std::uint16_t y, std::uint16_t colour, const char* text) {
    // Font and colours are set before every text, so no draw here depends on what the previous one
    // left selected.
    UseText(font, 5, colour, kBlack);
    GfxText565(x, y, text);
}

}  // namespace

void HotAir617AdjustRowValue(std::uint16_t x, std::int32_t row, std::int32_t value, std::uint16_t colour) {
    char text[16];
    // Limiting the number to three characters and padding it to three keeps each text four
    // characters long, so a new value covers the old one: 85 is drawn as " 85C".
    std::snprintf(text, sizeof text, row == 2 ? "%3dV" : "%3dC", static_cast<int>(HotAir617ThreeDigits(value)));
    Text(kSmallFont, x, RowY(row), colour, text);
}

void HotAir617AdjustLayout() {
    // The fill wipes the panel, so it has to come before everything else.
    LcdFill565(0, 0, kPanelWidth, 320, kBlack);
    // Centres the title by its length: 18 characters of 12 pixels take 216, which leaves (480 -
    // 216) / 2 = 132 on the left.
    const auto titleX = static_cast<std::uint16_t>((kPanelWidth - kLargeGlyphWidth * std::strlen(kTitle)) / 2);
    Text(kLargeFont, titleX, 20, kRed, kTitle);
    LcdFill565(80, 48, 320, 2, 0x0010);
    LcdFill565(80, 50, 320, 2, 0x2104);
    Text(kSmallFont, 30, 80, kYellow, "Access Code:");
    for (std::int32_t row = 0; row < kHotAirAdjustRowCount; ++row)
        Text(kSmallFont, 30, RowY(row), kWhite, kRowLabels[row]);
    Text(kSmallFont, 200, 120, kWhite, "RAW Test");
    Text(kSmallFont, 300, 120, kWhite, "Adjust");
    Text(kSmallFont, 400, 120, kWhite, "Display");
    Text(kLargeFont, 20, 290, kCyan, "Save");
    Text(kLargeFont, 412, 290, kCyan, "Exit");
    HotAir617AdjustCodeNumbers();
    for (std::int32_t row = 0; row < kHotAirAdjustRowCount; ++row) HotAir617AdjustValue(row);
}

void HotAir617AdjustCodeNumbers() {
    const HotAir617AdjustState& state = HotAirAdjustState();
    // Green tells that the code was accepted, white that it is still locked.
    const std::uint16_t colour = state.unlocked ? kGreen : kWhite;
    for (std::size_t i = 0; i < state.code.size(); ++i) {
        char text[8];
        std::snprintf(text, sizeof text, "%02d", static_cast<int>(state.code[i]));
        Text(kSmallFont, static_cast<std::uint16_t>(200 + 100 * i), 80, colour, text);
    }
}

void HotAir617AdjustValue(std::int32_t row) {
    HotAir617AdjustRowValue(kAdjustedX, row, HotAirAdjustState().adjusted[static_cast<std::size_t>(row)], kValueGreen);
}

void HotAir617AdjustSelectRow() {
    const std::int32_t selected = HotAirAdjustState().row;
    for (std::int32_t row = 0; row < kHotAirAdjustRowCount; ++row) {
        // Each row's frame is drawn, the unselected ones in black, which erases the previous
        // selection without having to remember it.
        GfxRect565(24, static_cast<std::uint16_t>(146 + 30 * row), 430, 22, row == selected ? kRed : kBlack);
    }
}

// The width of 456 reaches from x 24 to the right edge of the 480-pixel panel.
void HotAir617AdjustClearMessage() { LcdFill565(kMessageX, kMessageY, 456, 16, kBlack); }

void HotAir617AdjustMessage(HotAirAdjustMessage message) {
    // A shorter message would leave the tail of a longer one.
    HotAir617AdjustClearMessage();
    switch (message) {
        case HotAirAdjustMessage::kAccessCodeError:
            Text(kSmallFont, kMessageX, kMessageY, kYellow, "AccessCode Error!");
            break;
        case HotAirAdjustMessage::kCaliDataOkay:
            Text(kSmallFont, kMessageX, kMessageY, kGreen, "CaliData okay!");
            break;
        case HotAirAdjustMessage::kCaliDataError:
            Text(kSmallFont, kMessageX, kMessageY, kYellow, "CaliData Error!");
            break;
    }
}
