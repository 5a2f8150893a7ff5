/*
 * Shows a short message box over the current screen and takes it away after a countdown. ToastPost
 * only records the message, type and countdown; ToastShow draws the box and then blocks, running
 * its own small pass loop on the 200 ms tick flag. It presents through the running program's
 * record, so it works for whichever program the driver started.
 */
#include "screens/common/toast.h"

#include <cstring>

#include "gfx/alpha_rgb.h"
#include "gfx/generated_assets.h"
#include "lcd/key_queue.h"
#include "lcd/panel.h"
#include "lcd/screen_control.h"
#include "gfx/text_rgb.h"
#include "gfx/text_state.h"
#include "lcd/tick_flags.h"
#include "screens/common/centred_text.h"
#include "screens/common/running_program.h"
#include "screens/common/screen_pass.h"
#include "screens/common/toast_assets.h"

platform::SharedValue<std::int32_t> g_ToastMessage;
platform::SharedValue<std::int32_t> g_ToastType;
platform::SharedValue<std::int32_t> g_ToastCountdown;

namespace {

constexpr std::uint16_t kBoxX = 40;
constexpr std::uint16_t kBoxY = 100;
constexpr std::uint16_t kBoxWidth = 400;
constexpr std::uint16_t kBoxHeight = 120;
constexpr std::uint16_t kBandHeight = 4;
constexpr COLORREF kWhite = 0xFFFFFF;
constexpr int kTitleCentre = 216;
constexpr int kTitleCellWidth = 8;  // ASCII font 2
// Five ticks of 200 ms, so the box stays for about a second.
constexpr std::int32_t kToastTicks = 5;

// COLORREF keeps red in the low byte, so these are green, green, yellow and red.
constexpr COLORREF kTypeColours[kToastTypeCount] = {0x00FF00, 0x00FF00, 0x00FFFF, 0x0000FF};

void DrawBox(std::int32_t type, std::int32_t message) {
    // The white middle covers rows 104 to 215, leaving four rows above and below for the coloured
    // bands. An unknown type gets this part alone.
    LcdFillRgb(kBoxX, kBoxY + kBandHeight, kBoxWidth, kBoxHeight - 2 * kBandHeight, kWhite);
    if (type < 0 || type >= kToastTypeCount) return;
    const COLORREF colour = kTypeColours[type];
    LcdFillRgb(kBoxX, kBoxY, kBoxWidth, kBandHeight, colour);
    LcdFillRgb(kBoxX, kBoxY + kBoxHeight - kBandHeight, kBoxWidth, kBandHeight, colour);
    GfxAlphaIconRgb(42, 108, g_ToastIcons[type], colour, kWhite, 0);
    // A language the tables do not hold shows English.
    const std::uint8_t language = g_Language < kToastLanguageCount ? g_Language.load() : 0;
    g_AsciiFont = 2;
    g_GbkFontSize = 5;
    g_ForeColor = colour;
    g_BackColor = kWhite;
    // Titles are grouped by type and then language, while the messages below are grouped by
    // language and then message, so the two index sums differ.
    const char* title = g_ToastTitles[type * kToastLanguageCount + language];
    GfxTextRgb(CentredTextLeft(kTitleCentre, std::strlen(title), kTitleCellWidth), 116, title);
    // A message index the table does not hold draws no text rather than reading past it.
    if (message < 0 || message >= kToastMessageCount) return;
    g_ForeColor = 0;
    GfxTextRgb(104, 160, g_ToastMessages[language * kToastMessageCount + message]);
}

}  // namespace

void ToastPost(std::int32_t message, std::int32_t type) {
    g_ToastMessage = message;
    g_ToastType = type;
    g_ToastCountdown = kToastTicks;
}

void ToastShow() {
    // Saved before the box is drawn, or the restore would bring back the box itself.
    LcdSaveRegion(kBoxX, kBoxY, kBoxWidth, kBoxHeight);
    DrawBox(g_ToastType, g_ToastMessage);
    LCD_PORT* port = RunningPort();
    const PresentFunction present = RunningPresent();
    for (;;) {
        const bool ticked = TakeTick(g_Tick200ms);
        // The countdown moves only on a tick served here: 5 falls to 0 on the fifth. A countdown
        // already at 0 ends the toast on the first tick and is set back to 0 from -1.
        if (ticked && --g_ToastCountdown <= 0) {
            g_ToastCountdown = 0;
            LcdRestoreRegion(kBoxX, kBoxY, kBoxWidth, kBoxHeight);
            // Drops keys pressed while the box was up, so the screen beneath does not act on them.
            ClearKeyQueue();
            return;
        }
        if (present != nullptr) present();
        // A stop leaves at once, with the box still on the canvas and the countdown as it stands.
        // Without a recorded port there is no stop flag to read, so g_bScreenRun alone decides.
        if (port != nullptr ? ScreenMustLeave(*port) : g_bScreenRun == 0) return;
    }
}
