/*
 * Lets the user walk through the settings and change the selected one, writing the shared setting
 * at once and repainting the rows concerned. configWalk in g_BrannState holds the selected item
 * and the direction, so a later visit starts where the last one stopped. Walk moves the selection
 * and Change alters its value; both end in DrawItem, which first brings the stored values into
 * range. Nothing is redrawn by a timer but the clock, so a value changed elsewhere shows only when
 * its row is next drawn.
 */
#include "screens/brann/config_screen.h"

#include <array>
#include <cstdio>
#include <cstring>

#include "gfx/alpha_565.h"
#include "gfx/generated_assets.h"
#include "gfx/shaded_boxes_565.h"
#include "gfx/text_565.h"
#include "lcd/display_ports.h"
#include "lcd/key_queue.h"
#include "lcd/panel.h"
#include "lcd/screen_control.h"
#include "lcd/shared_settings.h"
#include "lcd/tick_flags.h"
#include "screens/brann/brann_screen_state.h"
#include "screens/brann/furniture.h"
#include "screens/common/config_rules.h"
#include "screens/common/crossed_speaker.h"
#include "screens/common/key_codes.h"
#include "screens/common/screen_pass.h"

namespace brann {

namespace {

constexpr std::uint16_t kTitleGround = 0x4A49;
constexpr std::uint16_t kKeyGround = 0x39E9;
constexpr std::uint16_t kRowLine = 0x2104;
constexpr std::int32_t kItemCount = 10;
constexpr std::int32_t kRowsPerPage = 6;
constexpr std::uint16_t kValueRight = 304;
constexpr std::uint8_t kLongestCount = 20;
constexpr std::uint16_t kBrightest = 100;
constexpr std::uint16_t kDimmest = 10;
constexpr std::uint16_t kLastGui = 2;

// kChanged is lit like kSelected but paints no arrow and leaves the help line as it stands, since
// the item is still the same.
enum class Style { kNormal, kChanged, kSelected };

// The values index the labels from kLabel0 and the help texts from kHelp0, so the order here and
// in the text table must agree.
enum Item : std::int32_t {
    kLanguage,
    kMode,
    kProtect,
    kBrightness,
    kScreenOff,
    kSound,
    kGui,
    kDefaults,
    kBoxNumber,
    kVersion,
};

// Item 7 is the second row of the second page: 7 % 6 = 1, so y is 56. Items 1 and 7 share that
// place.
std::uint16_t RowY(std::int32_t item) { return static_cast<std::uint16_t>(30 + 26 * (item % kRowsPerPage)); }

// Runs before a row is drawn, so that the texts picked by these values, such as the GUI name at
// offset g_ScreenIndex, stay within their lists.
void Clamp() {
    if (g_ShortPeriod > kLongestCount) g_ShortPeriod = kLongestCount;
    NormaliseScreenOff();
    if (g_ScreenIndex > kLastGui) g_ScreenIndex = kLastGui;
}

ConfigValueText ValueText(std::int32_t item) {
    switch (item) {
        case kLanguage: return CopiedValueText(TextOf(Text::kOtherLanguage));
        case kMode: return CopiedValueText(TextOf(g_CcMode == 1 ? Text::kConstCurrent : Text::kConstVoltage));
        case kProtect:
            return g_ShortPeriod == 0 ? CopiedValueText(TextOf(Text::kUnprotected))
                                      : ExpandCountFormat(TextOf(Text::kSeconds), g_ShortPeriod);
        case kBrightness: {
            ConfigValueText text{};
            std::snprintf(text.data(), text.size(), "%3d%%", int{g_LcdBrightness});
            return text;
        }
        case kScreenOff:
            return g_ScreenOffMinutes == 0 ? CopiedValueText(TextOf(Text::kNeverOff))
                                           : ExpandCountFormat(TextOf(Text::kMinutes), g_ScreenOffMinutes);
        case kGui: return CopiedValueText(TextAfter(Text::kGuiStandard, g_ScreenIndex));
        case kBoxNumber: return ExpandCountFormat("%5d", g_BoxNumber);
        case kVersion: return CopiedValueText("HW:V1.0 SW:V1.1");
        default: return {};
    }
}

void DrawItem(std::int32_t item, Style style) {
    Clamp();
    const std::uint16_t y = RowY(item);
    const bool lit = style != Style::kNormal;
    const std::uint16_t ground = lit ? 0x0400 : kRowLine;
    LcdFill565(0, static_cast<std::uint16_t>(y + 1), 320, 24, ground);
    LcdHLine565(0, y, 320, kRowLine);
    // Only a normal row has a line under it; a lit one leaves that row as the page has it.
    const auto under = static_cast<std::uint16_t>(y + 25);
    if (!lit) {
        LcdHLine565(0, under, 20, kRowLine);
        LcdHLine565(20, under, 284, 0xC618);
        LcdHLine565(304, under, 16, kRowLine);
    } else {
        LcdHLine565(0, under, 320, kBlack);
    }
    if (style == Style::kSelected) {
        // The arrow points where the walk goes next: down from the first item, up from the last,
        // and by the direction between them. The one up-arrow picture is turned over for down.
        const bool down = item == kLanguage || (!g_BrannState.configWalk.backward && item != kVersion);
        GfxAlphaIcon565(2, static_cast<std::uint16_t>(y + 4), g_OsselUpArrow, kWhite, ground, down ? kUpsideDown : 0);
    }
    DrawBrannText(20, static_cast<std::uint16_t>(y + 5), TextAfter(Text::kLabel0, static_cast<std::size_t>(item)),
                  lit ? kWhite : 0xC618, ground);
    if (item == kSound) {
        // Sound is item 5, whose row starts at y 160, so the fixed 164 is 4 below its top. Moving
        // the item in the list means changing this number.
        GfxAlphaIcon565(284, 164, g_OsselSpeaker, 0xDEFB, ground, 0);
        if (g_BeepOn == 0) DrawSpeakerCross565(292, 164, SpeakerCross::kNarrow, 0x8000);
    } else {
        const ConfigValueText value = ValueText(item);
        // Ends the text at x 304, counting 8 pixels for a byte of text: a brightness of 50 gives
        // four characters and starts at 304 - 32 = 272.
        DrawBrannText(static_cast<std::uint16_t>(kValueRight - 8 * std::strlen(value.data())),
                      static_cast<std::uint16_t>(y + 5), value.data(), lit ? kWhite : 0x8410, ground);
    }
    if (style == Style::kSelected) {
        LcdFill565(18, 192, 302, 16, kBlack);
        // kDefaults is the last item with a help text; the line is cleared first, so the later two
        // leave it blank.
        if (item <= kDefaults) DrawBrannText(18, 192, TextAfter(Text::kHelp0, static_cast<std::size_t>(item)), 0xDEE0, kBlack);
    }
}

void DrawPage() {
    const std::int32_t selected = g_BrannState.configWalk.row;
    const std::int32_t first = selected / kRowsPerPage * kRowsPerPage;
    LcdFill565(0, 30, 320, 180, kBlack);
    for (std::int32_t item = first; item < first + kRowsPerPage && item < kItemCount; ++item) {
        DrawItem(item, item == selected ? Style::kSelected : Style::kNormal);
    }
}

void DrawLayout() {
    GfxGripBar565(0, 0, 320, 30, kTitleGround);
    GfxAlphaIconCut565(16, 7, g_BrannSettings, kWhite, kTitleGround, 0);
    DrawBrannText(40, 7, Text::kConfigTitle, kWhite, kTitleGround);
    LcdHLine565(0, 210, 320, 0x0042);
    LcdHLine565(0, 211, 320, 0x0083);
    LcdHLine565(0, 212, 320, 0x00C5);
    LcdFill565(0, 213, 320, 24, kKeyGround);
    LcdHLine565(0, 237, 320, 0x00C5);
    LcdHLine565(0, 238, 320, 0x0083);
    LcdHLine565(0, 239, 320, 0x0042);
    DrawBrannText(24, 218, Text::kExit, kWhite, kKeyGround);
    DrawBrannText(104, 218, Text::kItem, kWhite, kKeyGround);
    DrawBrannText(184, 218, "<<<", kWhite, kKeyGround);
    DrawBrannText(264, 218, ">>>", kWhite, kKeyGround);
    GfxAlphaIconCut565(2, 218, g_OsselReturnArrow, kWhite, kKeyGround, kMirrored);
    GfxAlphaIconCut565(82, 218, g_BrannEditArrow, kWhite, kKeyGround, 0);
    DrawPage();
}

void Walk() {
    // Kept because the step overwrites the row. From 5 to 6 the page changes and is drawn whole;
    // from 3 to 4 two rows are enough.
    const std::int32_t old = g_BrannState.configWalk.row;
    const std::int32_t now = StepSetupWalk(g_BrannState.configWalk, kItemCount - 1);
    if (old / kRowsPerPage != now / kRowsPerPage) {
        DrawPage();
        return;
    }
    DrawItem(old, Style::kNormal);
    DrawItem(now, Style::kSelected);
}

// Steps within 0 to 20 and stops at both ends; at 0 the test also keeps the unsigned byte from
// wrapping to 255.
void StepCount(SharedValue<std::uint8_t>& value, bool up) {
    const std::uint8_t v = value;
    if (up && v < kLongestCount) value = static_cast<std::uint8_t>(v + 1);
    if (!up && v > 0) value = static_cast<std::uint8_t>(v - 1);
}

void Change(bool up) {
    KeyBeep();
    const std::int32_t item = g_BrannState.configWalk.row;
    switch (item) {
        case kLanguage:
            g_Language = g_Language == 0 ? 1 : 0;
            // Texts all over the screen depend on the language, so the title and key bar are
            // repainted along with the rows.
            DrawLayout();
            return;
        case kMode: g_CcMode = g_CcMode == 1 ? 0 : 1; break;
        case kProtect: StepCount(g_ShortPeriod, up); break;
        case kBrightness: {
            const std::uint16_t b = g_LcdBrightness;
            if (up && b < kBrightest) g_LcdBrightness = static_cast<std::uint16_t>(b + 1);
            if (!up && b > kDimmest) g_LcdBrightness = static_cast<std::uint16_t>(b - 1);
            break;
        }
        case kScreenOff: StepScreenOff(up); break;
        case kSound: g_BeepOn = g_BeepOn != 0 ? 0 : 1; break;
        case kGui: {
            const std::uint16_t gui = g_ScreenIndex;
            g_ScreenIndex = up ? (gui >= kLastGui ? 0 : gui + 1) : (gui == 0 ? kLastGui : gui - 1);
            break;
        }
        default: break;
    }
    DrawItem(item, Style::kChanged);
}

}  // namespace

}  // namespace brann

std::int32_t BrannConfigScreen() {
    using namespace brann;
    // A row outside 0 to 9 would pick labels beyond the list, so the walk starts afresh.
    if (g_BrannState.configWalk.row < 0 || g_BrannState.configWalk.row >= kItemCount) g_BrannState.configWalk = {};
    // Drops keys pressed before the screen appeared, which could otherwise change a setting
    // unseen.
    ClearKeyQueue();
    DrawLayout();
    for (;;) {
        if (TakeTick(g_SecondTick)) DrawSecondsClock(248, 8, kWhite, kTitleGround);
        const std::uint8_t key = PopKey();
        if (key == KEY_F1) return 0;
        if (const auto held = HeldSoftKeyResult(key)) return *held;
        switch (key) {
            case KEY_F2: Walk(); break;
            case KEY_F3:
            case KEY_KNOB1_LEFT: Change(false); break;
            case KEY_F4:
            case KEY_KNOB1_RIGHT: Change(true); break;
            default: break;
        }
        PresentLcdBrann();
        if (ScreenMustLeave(g_LcdPortBrann)) return 0;
    }
}
