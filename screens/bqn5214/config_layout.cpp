/*
 * Paints the Config screen on a white ground. DrawConfig lays out the whole panel, and
 * DrawConfigItem and DrawConfigHelp then repaint single parts when the selection or a value
 * changes. Each drawer sets its own text colours through UseText before it draws, so none depends
 * on what was drawn before it. Drawing an item normalises its setting first, which means that a
 * repaint can change a stored value.
 */
#include "screens/bqn5214/config_layout.h"

#include <cstdio>
#include <cstring>

#include "gfx/alpha_565.h"
#include "gfx/generated_assets.h"
#include "gfx/image_alpha.h"
#include "gfx/text_565.h"
#include "lcd/panel.h"
#include "lcd/tick_flags.h"
#include "screens/bqn5214/clock_readout.h"
#include "screens/bqn5214/config_items.h"
#include "screens/bqn5214/marked_line.h"
#include "screens/bqn5214/palette.h"
#include "screens/bqn5214/texts.h"
#include "screens/common/text_use.h"

namespace bqn5214 {

namespace {

constexpr std::uint16_t kSelectedGround = 0x07FF;
constexpr std::uint16_t kCurrentLanguage = 0x8410;
constexpr std::uint16_t kOtherLanguage = 0x001F;
constexpr std::uint16_t kHelpColour = 0x0010;
constexpr std::uint16_t kKeyColour = 0x0018;
constexpr std::uint16_t kItemLeft = 40;
constexpr std::uint16_t kRowLength = 400;
constexpr std::uint16_t kValueRightMargin = 40;
constexpr std::uint16_t kHelpY = 268;
constexpr std::uint16_t kKeyY = 304;
constexpr std::uint16_t kChineseNameX = 300;
constexpr std::uint16_t kEnglishNameX = 376;

struct SoftKey {
    Text label;
    const std::uint8_t* image;
    int orientation;
};

// The menu image sits at the first key; the left-pointing arrow of the other three is turned
// down, up, or kept.
const SoftKey kSoftKeys[] = {
    {.label = Text::kConfigLastItem, .image = g_SupplyMenuImage, .orientation = 0},
    {.label = Text::kConfigNextItem, .image = g_BQN5214KeyArrow, .orientation = 6},
    {.label = Text::kConfigUp, .image = g_BQN5214KeyArrow, .orientation = 5},
    {.label = Text::kConfigDown, .image = g_BQN5214KeyArrow, .orientation = 0},
};

std::uint16_t PanelWidth() { return static_cast<std::uint16_t>(g_LcdWidth); }

// Right-aligned to the margin; a value wider than the panel starts at 0.
std::uint16_t ValueLeft(const char* value) {
    // Worked out in a signed type, so a text that is too wide gives a negative number for the
    // check below instead of wrapping to a large one. With a panel 480 wide and cells 8 wide, five
    // characters would start at 480 - 40 - 40 = 400.
    const long long left = static_cast<long long>(PanelWidth()) -
                           kCellWidth * static_cast<long long>(std::strlen(value)) - kValueRightMargin;
    return left < 0 ? 0 : static_cast<std::uint16_t>(left);
}

// Both names stay on show, each in its own language whatever the current one is. Grey marks the
// language in use and blue the one that a change would switch to.
void DrawLanguageNames(std::uint16_t y) {
    const bool chinese = Language() == 1;
    UseText(2, 5, chinese ? kCurrentLanguage : kOtherLanguage, kWhite);
    GfxText565(kChineseNameX, y, TextIn(Text::kLanguageName, 1));
    UseText(2, 5, chinese ? kOtherLanguage : kCurrentLanguage, kWhite);
    GfxText565(kEnglishNameX, y, TextIn(Text::kLanguageName, 0));
}

void DrawSoftKeys() {
    // Each key takes 120 pixels, so the four start at 0, 120, 240 and 360, with the icon 8 and the
    // label 26 pixels in.
    std::uint16_t x = 0;
    for (const SoftKey& key : kSoftKeys) {
        GfxAlphaIcon565(static_cast<std::uint16_t>(x + 8), kKeyY, key.image, kKeyColour, kWhite, key.orientation);
        UseText(2, 5, kKeyColour, kWhite);
        GfxText565(static_cast<std::uint16_t>(x + 26), kKeyY, TextOf(key.label));
        x = static_cast<std::uint16_t>(x + 120);
    }
}

}  // namespace

std::uint16_t ConfigItemY(std::int32_t item) { return static_cast<std::uint16_t>(32 * item + 48); }

void DrawConfigItem(std::int32_t item, bool selected) {
    // Has to come before the value text is made, because ConfigValueOf formats the stored number
    // without checking it.
    NormaliseConfigSetting(item);
    const std::uint16_t y = ConfigItemY(item);
    LcdFill565(kItemLeft, y, kRowLength, kGlyphHeight, kWhite);
    const std::uint16_t colour = selected ? kRed : kDarkGrey;
    UseText(2, 5, colour, selected ? kSelectedGround : kWhite);
    GfxText565(kItemLeft, y, ConfigLabelOf(item));
    // This row has two names in place of a value, so it is finished here; ConfigValueOf would give
    // an empty text for it.
    if (item == kConfigLanguage) {
        DrawLanguageNames(y);
        return;
    }
    const ConfigValueText value = ConfigValueOf(item);
    // The version can't be selected and keeps its black. Other values share the label's colour but
    // stand on white even when selected, so the cyan ground marks the label alone.
    UseText(2, 5, item == kConfigVersion ? kBlack : colour, kWhite);
    GfxText565(ValueLeft(value.data()), y, value.data());
}

void DrawConfigHelp(std::int32_t item) { DrawMarkedLine(kHelpY, ConfigHelpOf(item), kHelpColour); }

void DrawConfig(std::int32_t selected) {
    LcdFill565(0, 0, PanelWidth(), static_cast<std::uint16_t>(g_LcdHeight), kWhite);
    GfxImageAlpha565(0, 2, g_BQN5214Logo, kWhite, 0, 1);
    UseText(2, 5, kDarkGrey, kWhite);
    GfxText565(80, 6, TextOf(Text::kConfigTitle));
    for (std::int32_t row = 0; row < kConfigRowCount; ++row) {
        // The two lines of a rule start 18 pixels below the top of their row: row 2 starts at 32 *
        // 2 + 48 = 112 and has its lines at 130 and 131.
        const auto rule = static_cast<std::uint16_t>(32 * row + 66);
        LcdHLine565(kItemLeft, rule, kRowLength, 0xDEFB);
        LcdHLine565(kItemLeft, static_cast<std::uint16_t>(rule + 1), kRowLength, 0xC618);
        DrawConfigItem(row, row == selected);
    }
    DrawSoftKeys();
    DrawConfigHelp(selected);
}

void DrawConfigClock() {
    DrawClock565(ClockForm::kWithSeconds, 410, 7, kBlack, kWhite);
}

}  // namespace bqn5214
