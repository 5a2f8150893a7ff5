/*
 * Paints the Config panel: header, seven ruled rows and five soft keys. The full drawing clears
 * the panel and builds everything, while a single row, the header picture and the clock can each
 * be repainted in place when only they change. Row positions come from ConfigItemY, and labels and
 * values from the config item functions at the moment of drawing, so a redraw picks up the current
 * language and settings.
 */
#include "screens/6240/config_layout.h"

#include <array>
#include <cstring>

#include "gfx/alpha_rgb.h"
#include "gfx/generated_assets.h"
#include "lcd/panel.h"
#include "lcd/shared_readings.h"
#include "gfx/text_rgb.h"
#include "lcd/tick_flags.h"
#include "screens/6240/config_items.h"
#include "screens/6240/fitted_text.h"
#include "screens/6240/palette.h"
#include "screens/6240/status_marks.h"
#include "screens/6240/texts.h"
#include "screens/common/clock_texts.h"

namespace {

using supply6240::kBlack;
using supply6240::kWhite;
using supply6240::UseText;

constexpr COLORREF kRed = 0x0000FF;
constexpr COLORREF kYellow = 0x00FFFF;
constexpr COLORREF kDarkText = 0x202020;
// With blue in the high byte this is cyan, and kKeyText below is a dark blue.
constexpr COLORREF kSelectedGround = 0xFFFF00;
constexpr COLORREF kKeyFace = 0xDEDEDE;
constexpr COLORREF kKeyText = 0xC00000;
constexpr std::uint16_t kItemLeft = 20;
constexpr std::uint16_t kItemRowLength = 440;
constexpr std::uint16_t kValueRightMargin = 20;
constexpr std::uint16_t kGlyphHeight = 16;
constexpr std::uint16_t kKeyWidth = 96;
constexpr std::uint16_t kKeyY = 300;
constexpr std::uint16_t kKeyLabelDx = 26;
constexpr std::uint16_t kKeyFaceEnd = 94;  // from the key's left
constexpr int kSoftKeyCount = 5;

// The arrows of F1..F4 turned by the alpha-icon renderer's orientation codes; F5 has the menu image.
constexpr int kArrowTurns[kSoftKeyCount - 1] = {0, 1, 4, 5};

// Indexed by key, F1 first. The first four entries pair with kArrowTurns, so the two tables must
// keep the same order.
const supply6240::Text kSoftKeyLabels[kSoftKeyCount] = {
    supply6240::Text::kConfigPrevItem, supply6240::Text::kConfigNextItem, supply6240::Text::kConfigPrevOption,
    supply6240::Text::kConfigNextOption, supply6240::Text::kMainMenu};

std::uint16_t PanelWidth() { return static_cast<std::uint16_t>(g_LcdWidth); }

// Right-aligned to the margin; a value wider than the panel starts at 0.
std::uint16_t ValueLeft(const char* value) {
    // Signed arithmetic lets an overlong value go below 0 and be caught, where unsigned would wrap
    // to a far right position. On a 480-pixel panel a 6-character value starts at 480 - 48 - 20 =
    // 412.
    const long long left = static_cast<long long>(PanelWidth()) - 8 * static_cast<long long>(std::strlen(value)) -
                           kValueRightMargin;
    return left < 0 ? 0 : static_cast<std::uint16_t>(left);
}

void DrawHeader() {
    Supply6240DrawConfigHeaderPicture(Supply6240TIndicated());
    UseText(2, kDarkText, kWhite);
    GfxTextRgb(64, 6, supply6240::TextOf(supply6240::Text::kConfigTitle));
    LcdHLineRgb(0, 28, PanelWidth(), 0x808080);
    LcdHLineRgb(0, 29, PanelWidth(), 0x606060);
    LcdHLineRgb(0, 30, PanelWidth(), 0x808080);
}

// One font for the whole bar: the small one when a label does not fit its key.
void DrawSoftKeys() {
    std::array<const char*, kSoftKeyCount> labels{};
    for (int key = 0; key < kSoftKeyCount; ++key) labels[key] = supply6240::TextOf(kSoftKeyLabels[key]);
    // Labels start 26 pixels into the key and the face ends at 94, which leaves 68 pixels: 8
    // characters of 8 pixels fit, 9 do not.
    const std::uint8_t font = supply6240::FittingFont(labels, kKeyFaceEnd - kKeyLabelDx);
    for (int key = 0; key < kSoftKeyCount; ++key) {
        // Keys are 96 pixels apart, so F3 starts at 192 and the fifth key ends at 480.
        const auto x0 = static_cast<std::uint16_t>(kKeyWidth * key);
        // The outer lines are 88 pixels long, the next ones 90 and the face 92, each starting one
        // pixel further left, which gives the key stepped corners.
        LcdHLineRgb(static_cast<std::uint16_t>(x0 + 4), 298, 88, 0x808080);
        LcdHLineRgb(static_cast<std::uint16_t>(x0 + 4), 317, 88, 0x808080);
        LcdHLineRgb(static_cast<std::uint16_t>(x0 + 3), 299, 90, 0xC0C0C0);
        LcdHLineRgb(static_cast<std::uint16_t>(x0 + 3), 316, 90, 0xC0C0C0);
        LcdFillRgb(static_cast<std::uint16_t>(x0 + 2), kKeyY, 92, kGlyphHeight, kKeyFace);
        UseText(font, kKeyText, kKeyFace);
        GfxTextRgb(static_cast<std::uint16_t>(x0 + kKeyLabelDx), kKeyY, labels[key]);
        // The last key takes the menu image and turn 0; kArrowTurns has only four entries and must
        // not be read for it.
        const bool menu = key == kSoftKeyCount - 1;
        GfxAlphaIconRgb(static_cast<std::uint16_t>(x0 + 8), kKeyY, menu ? g_SupplyMenuImage : g_SupplyArrow,
                        kKeyText, kKeyFace, menu ? 0 : kArrowTurns[key]);
    }
}

}  // namespace

void Supply6240DrawConfigHeaderPicture(bool indicated) {
    GfxAlphaIconRgb(4, 2, g_Supply6240ConfigHeader, indicated ? kRed : kYellow, kWhite, 0);
}

void Supply6240DrawConfigItem(std::int32_t item, bool selected) {
    // Drawing a row can therefore write to its setting: the stored value is corrected before it is
    // shown, so the text and the setting agree.
    supply6240::NormaliseConfigSetting(item);
    const std::uint16_t y = ConfigItemY(item);
    // The row is cleared first, so a shorter value leaves nothing of a longer one beside it.
    LcdFillRgb(kItemLeft, y, kItemRowLength, kGlyphHeight, kWhite);
    const COLORREF colour = selected ? kRed : kDarkText;
    UseText(2, colour, selected ? kSelectedGround : kWhite);
    GfxTextRgb(kItemLeft, y, supply6240::ConfigLabelOf(item));
    // Kept in a local because the position and the drawing both use its buffer.
    const supply6240::ConfigValueText value = supply6240::ConfigValueOf(item);
    // Only the label carries the selection ground; the value changes its text colour alone.
    UseText(2, colour, kWhite);
    GfxTextRgb(ValueLeft(value.data()), y, value.data());
}

void Supply6240DrawConfig(std::int32_t selected) {
    // This also wipes the clock, which is not drawn here and returns with the next
    // Supply6240DrawConfigClock.
    LcdFillRgb(0, 0, PanelWidth(), static_cast<std::uint16_t>(g_LcdHeight), kWhite);
    DrawHeader();
    for (std::int32_t item = 0; item < supply6240::kConfigItemCount; ++item) {
        // The rule lies below the 16-pixel text: item 0 covers rows 48 to 63 and its lines are at
        // 66 and 67. Redrawing one row clears only the text rows, so the rules survive it.
        const auto rule = static_cast<std::uint16_t>(ConfigItemY(item) + 18);
        LcdHLineRgb(kItemLeft, rule, kItemRowLength, 0xDFDFDF);
        LcdHLineRgb(kItemLeft, static_cast<std::uint16_t>(rule + 1), kItemRowLength, 0xC0C0C0);
        Supply6240DrawConfigItem(item, item == selected);
    }
    DrawSoftKeys();
}

void Supply6240DrawConfigClock() {
    // Space-padded hours keep the text the same length, so a one-digit hour covers the same cells
    // as a two-digit one.
    const ClockString clock = ClockTextWithSeconds(g_ClockHour, g_ClockMinute, g_ClockSecond, ClockHours::kSpacePadded);
    UseText(2, kBlack, kYellow);
    GfxTextRgb(410, 7, clock.data());
}
