/*
 * Draws the setup menu: a title bar, a bottom bar with the key captions, and the page of rows that
 * holds g_SetupItem. ValueText reads the shared settings, bringing several of them into range on
 * the way, and Station826DrawSetupItem keeps the resulting text in g_ShownValues.
 * Station826FollowSetupValues builds the texts again and redraws a row whose text differs from the
 * kept one, so it relies on the page having been drawn before.
 */
#include "screens/station826/setup_frame.h"

#include <cstdio>
#include <cstring>

#include "gfx/alpha_565.h"
#include "gfx/generated_assets.h"
#include "gfx/shaded_boxes_565.h"
#include "gfx/text_565.h"
#include "lcd/panel.h"
#include "lcd/screen_control.h"
#include "lcd/shared_settings.h"
#include "screens/common/text_use.h"
#include "screens/station826/palette.h"
#include "screens/station826/sound_mark.h"
#include "screens/station826/texts.h"

platform::SharedValue<std::uint32_t> g_SetupItem;

namespace station826 {

namespace {

constexpr std::uint16_t kTitleBar = 0x4A49;
constexpr std::uint16_t kBottomBand = 0x39E9;
constexpr std::uint16_t kHighlightedRow = 0x0400;
constexpr std::uint16_t kPlainRow = 0x2104;
constexpr std::uint16_t kPlainValue = 0x8410;
constexpr std::uint16_t kHelpColour = 0xDEE0;
constexpr std::uint16_t kRowHeight = 26;
constexpr std::uint16_t kListTop = 30;
constexpr std::size_t kGuiCount = 6;

// The order sets the row an item stands in and the index of its name and help texts. The key
// handling in setup_keys.cpp uses the same positions as plain numbers, so both must change
// together.
enum Item : std::uint32_t {
    kLanguage, kHeatSpeed, kTempStep, kMaxTemp, kMinTemp, kTempSetSave, kSleepDelay, kSleepTemp,
    kHibernateDelay, kPowerOnProtect, kBrightness, kSound, kGuiSet, kDefaultSet, kBoxNumber,
};

// Item 8 is the third row of its page: 8 % 6 = 2, and 2 * 26 + 30 = 82.
std::uint16_t RowTop(std::uint32_t item) { return static_cast<std::uint16_t>(item % kItemsPerPage * kRowHeight + kListTop); }

void DrawBottomBar() {
    // The three shades run inwards from both edges of the 30-row bar and leave the 24 rows between
    // them to the band.
    constexpr std::uint16_t kEdges[3] = {0x0042, 0x0083, 0x00C5};
    for (int i = 0; i < 3; ++i) {
        LcdHLine565(0, static_cast<std::uint16_t>(kHeight - 30 + i), kWidth, kEdges[i]);
        LcdHLine565(0, static_cast<std::uint16_t>(kHeight - 1 - i), kWidth, kEdges[i]);
    }
    LcdFill565(0, kHeight - 27, kWidth, 24, kBottomBand);
    UseText(2, 5, kWhite, kBottomBand);
    GfxText565(26, 218, TextOf(Text::kItem));
    GfxText565(160, 218, TextOf(Text::kQuit));
    GfxText565(264, 218, TextOf(Text::kModify));
    GfxAlphaIconCut565(140, 218, g_Station826ReturnIcon, kWhite, kBottomBand, kMirrored);
    GfxAlphaIconCut565(4, 218, g_Station826Arrow, kWhite, kBottomBand, kArrowUp);
    GfxAlphaIconCut565(240, 218, g_Station826Arrow, kWhite, kBottomBand, kArrowUp);
    GfxAlphaIconCut565(64, 218, g_Station826Arrow, kWhite, kBottomBand, kArrowDown);
    GfxAlphaIconCut565(300, 218, g_Station826Arrow, kWhite, kBottomBand, kArrowDown);
}

// What the row shows of a setting, brought into that first.
std::uint16_t Shown(SharedValue<std::uint16_t>& value, std::uint16_t highest) {
    // Stores only when the value is too high, so a value in range is not written again.
    if (value > highest) value = highest;
    return value;
}

std::uint16_t ShownFlag(SharedValue<std::uint16_t>& flag) {
    if (flag != 0) flag = 1;
    return flag;
}

// The value text of an item, empty for the items that show none.
void ValueText(std::uint32_t item, char (&text)[32]) {
    // Items without a case, and a GUI index past the names, keep this empty text. The parameter is
    // a reference to the whole array, so sizeof text gives 32 in the lambdas as well.
    text[0] = 0;
    const auto degrees = [&](unsigned value) { std::snprintf(text, sizeof text, "%3u^", value); };
    const auto seconds = [&](unsigned value) {
        std::snprintf(text, sizeof text, "%3u%s", value, TextOf(Text::kSeconds));
    };
    const auto onOff = [&](unsigned flag) { std::snprintf(text, sizeof text, "%s", TextOf(flag != 0 ? Text::kOn : Text::kOff)); };
    switch (item) {
        case kLanguage: std::snprintf(text, sizeof text, "%s", TextOf(Text::kLanguageOption)); break;
        case kHeatSpeed:
            // Brought into range before it is used as a text index.
            if (g_HeatSpeed > 2) g_HeatSpeed = 0;
            std::snprintf(text, sizeof text, "%s", TextOf(Text::kHeatSpeed, g_HeatSpeed));
            break;
        case kTempStep:
            std::snprintf(text, sizeof text, "%2u^", static_cast<unsigned>(Shown(g_TempStep, 50)));
            break;
        case kMaxTemp: degrees(g_MaxTemp); break;
        case kMinTemp: degrees(g_MinTemp); break;
        case kTempSetSave: onOff(ShownFlag(g_TempSetSave)); break;
        case kSleepDelay: seconds(Shown(g_SleepDelay, 990)); break;
        case kSleepTemp: degrees(Shown(g_SleepTemp, 300)); break;
        // The width in the format is a minimum: 3600 takes four digits, and the row makes room
        // because it is aligned by length.
        case kHibernateDelay: seconds(Shown(g_HibernateDelay, kLongestHibernateDelay)); break;
        case kPowerOnProtect: onOff(ShownFlag(g_PowerOnProtect)); break;
        case kBrightness: std::snprintf(text, sizeof text, "%3u%%", static_cast<unsigned>(g_LcdBrightness)); break;
        case kGuiSet:
            if (g_ScreenIndex < kGuiCount) std::snprintf(text, sizeof text, "%s", TextOf(Text::kGuiName, g_ScreenIndex));
            break;
        case kBoxNumber: std::snprintf(text, sizeof text, "%5u", static_cast<unsigned>(g_BoxNumber)); break;
        default: break;
    }
}

// The value text each row showed when drawn: a setting changed from elsewhere is drawn again.
char g_ShownValues[kLastSetupItem + 1][32];

}  // namespace

void Station826DrawSetupFrame() {
    GfxGripBar565(0, 0, kWidth, 30, kTitleBar);
    GfxAlphaIconCut565(16, 7, g_Station826SetupIcon, kWhite, kTitleBar, kAsStored);
    UseText(2, 5, kWhite, kTitleBar);
    GfxText565(40, 7, TextOf(Text::kSetupTitle));
    // The last page has three rows, so what was under the other three must be cleared here.
    LcdFill565(0, 30, kWidth, kHeight - 60, kBlack);
    DrawBottomBar();
    DrawSetupPage();
}

void DrawSetupPage() {
    const std::uint32_t selected = g_SetupItem;
    const std::uint32_t first = selected - selected % kItemsPerPage;
    // On the last page this runs on to item 17; Station826DrawSetupItem returns at once for those
    // past 14.
    for (std::uint32_t item = first; item < first + kItemsPerPage; ++item) {
        Station826DrawSetupItem(item, item == selected ? ItemMode::kSelected : ItemMode::kPlain);
    }
}

void Station826DrawSetupItem(std::uint32_t item, ItemMode mode) {
    if (item > kLastSetupItem) return;
    const std::uint16_t y = RowTop(item);
    const bool highlighted = mode != ItemMode::kPlain;
    const std::uint16_t ground = highlighted ? kHighlightedRow : kPlainRow;
    LcdFill565(0, static_cast<std::uint16_t>(y + 1), kWidth, 24, ground);
    LcdHLine565(0, y, kWidth, kPlainRow);
    const std::uint16_t rule = static_cast<std::uint16_t>(y + 25);
    if (!highlighted) {
        LcdHLine565(0, rule, 20, kPlainRow);
        LcdHLine565(kWidth - 36, rule, 36, kPlainRow);
        // Drawn last and from x 20, so the grey rule starts in line with the item's name.
        LcdHLine565(20, rule, kWidth - 36, kLightGrey);
    } else {
        LcdHLine565(0, rule, kWidth, kBlack);  // no rule left over from when the row was plain
    }
    // Items 5 and 11 end a page with another one after it, and items 6 and 12 begin a page with
    // another one before it; the arrows show that the list goes on.
    if (item == kTempSetSave || item == kSound) {
        GfxAlphaIconCut565(2, static_cast<std::uint16_t>(y + 4), g_Station826Arrow, kWhite, ground, kArrowDown);
    } else if (item == kSleepDelay || item == kGuiSet) {
        GfxAlphaIconCut565(2, static_cast<std::uint16_t>(y + 4), g_Station826Arrow, kWhite, ground, kArrowUp);
    }
    UseText(2, 5, highlighted ? kWhite : kLightGrey, ground);
    GfxText565(20, static_cast<std::uint16_t>(y + 5), TextOf(Text::kItemName, item));
    // The text is built right in the kept copy, so that copy matches what the row shows.
    char (&value)[32] = g_ShownValues[item];
    ValueText(item, value);
    UseText(2, 5, highlighted ? kWhite : kPlainValue, ground);
    const auto length = static_cast<std::uint16_t>(std::strlen(value));
    // Right-aligned with 8 pixels a character and a 16-pixel margin: "300^" starts 48 pixels
    // before the edge.
    if (length > 0) GfxText565(static_cast<std::uint16_t>(kWidth - 8 * length - 16), static_cast<std::uint16_t>(y + 5), value);
    // The sound item is the sixth row of its page, whose top is 160, so the fixed 164 lies 4 below
    // it like the arrow icons.
    if (item == kSound) DrawSoundMark(284, 164, 0xDEFB, ground, kCrossRed);
    // The help line lies below the sixth row, which ends at 185. A highlighted row leaves the line
    // alone, as its item has not changed.
    if (mode == ItemMode::kSelected) {
        LcdFill565(18, 192, kWidth - 18, 16, kBlack);
        UseText(2, 5, kHelpColour, kBlack);
        GfxText565(18, 192, TextOf(Text::kItemHelp, item));
    }
}

void Station826FollowSetupValues() {
    const std::uint32_t selected = g_SetupItem;
    const std::uint32_t first = selected - selected % kItemsPerPage;
    // The second bound is needed here because g_ShownValues is indexed before any drawing function
    // checks the item.
    for (std::uint32_t item = first; item < first + kItemsPerPage && item <= kLastSetupItem; ++item) {
        char value[32];
        ValueText(item, value);
        if (std::strcmp(value, g_ShownValues[item]) != 0) {
            Station826DrawSetupItem(item, item == selected ? ItemMode::kSelected : ItemMode::kPlain);
        }
    }
}

}  // namespace station826
