/*
 * Paints the Digits screen in two stages: DrawDigitsLayout lays down the bands, marks and set
 * values once, and DrawDigitsReadouts then refreshes the measured numbers. The readouts compare
 * new values with g_DisplayCache and draw only what differs, so the cache has to be emptied when
 * the layout is painted afresh. The smaller functions repaint one part after a key has changed a
 * setting. Power is computed here from current and voltage and written back to the shared
 * readings.
 */
#include "screens/ossel/digits_layout.h"

#include <cstdint>
#include <cstdio>

#include "gfx/alpha_565.h"
#include "gfx/digit_fonts_565.h"
#include "gfx/generated_assets.h"
#include "gfx/text_565.h"
#include "lcd/display_cache.h"
#include "lcd/number_formatters.h"
#include "lcd/panel.h"
#include "lcd/shared_readings.h"
#include "lcd/shared_settings.h"
#include "screens/common/crossed_speaker.h"
#include "screens/common/readout_field.h"
#include "screens/ossel/furniture.h"
#include "screens/ossel/memories.h"
#include "screens/ossel/ossel_screen_state.h"
#include "screens/ossel/output_marks.h"
#include "screens/ossel/readout_text.h"

namespace ossel {

namespace {

constexpr std::uint16_t kBar = 0x0108;
constexpr std::uint16_t kEdge = 0x416A;
constexpr std::uint16_t kFrame = 0x4390;
constexpr std::uint16_t kReadout = 0xFFE0;

// Display-cache slots, 32-bit.
enum Slot : std::size_t {
    kMainVoltage = 0,
    kMainCurrent = 4,
    kMainPower = 8,
    // Slots are 4 apart, so QC uses 12, 16 and 20, and PD uses 24, 28 and 32.
    kPortStart = 12,  // QC then PD: voltage, current, power
};

// Subtracts the smaller from the larger, since an unsigned difference would otherwise wrap: Gap(3,
// 5) is 2.
std::uint32_t Gap(std::uint32_t a, std::uint32_t b) { return a > b ? a - b : b - a; }

void DrawShadedBar(std::uint16_t y) {
    // The bar fades outwards from x 408, from 0xFFFF at r = 0 to 0x0841 at r = 49, where 255 - 5 *
    // r is 10. A loop running past r = 51 would make that unsigned term wrap.
    for (std::uint32_t r = 0; r < 50; ++r) {
        const auto colour =
            static_cast<std::uint16_t>(((255 - 5 * r) / 8) << 11 | ((2040 - 40 * r) / 32) << 5 | (255 - 5 * r) / 8);
        LcdVLine565(static_cast<std::uint16_t>(408 - r), y, 2, colour);
        LcdVLine565(static_cast<std::uint16_t>(408 + r), y, 2, colour);
    }
}

// A main readout: the set point while the reading is within 1 mV (or mA) of it.
void DrawMainReadout(std::size_t slot, std::uint32_t measured, std::uint32_t set, std::uint16_t y) {
    // Only the measured value is compared. A moved set point goes unnoticed here, which is why
    // ForgetDigitsMainReadouts exists.
    if (CacheKey(measured) == g_DisplayCache.u32(slot)) return;
    g_DisplayCache.setU32(slot, CacheKey(measured));
    // With a set point of 5000, a reading of 4999 shows 5000 and a reading of 4998 shows 4998.
    const std::uint32_t shown = Gap(measured, set) <= 1 ? set : measured;
    DrawReadout(k32x43Readout, ReadoutFormat::kMilli4, 100, y, shown, "", kReadout, kBlack);
}

// Points at one port's shared readings; DrawPort reads the first two and writes the power. The
// voltage text stands at y, with current 25 and power 50 pixels below it.
struct PortRow {
    SharedValue<std::uint16_t>* voltage;
    SharedValue<std::uint16_t>* current;
    SharedValue<std::uint32_t>* power;
    const std::uint8_t* picture;
    std::uint16_t pictureY;
    std::uint16_t y;
};

bool Changed(std::size_t slot, std::uint32_t value) {
    // The slot keeps the value last drawn, not the last one seen, so slow drift still adds up:
    // after drawing 1000, 1002 is ignored but 1003 is drawn.
    if (Gap(value, g_DisplayCache.u32(slot)) <= 2) return false;
    g_DisplayCache.setU32(slot, value);
    return true;
}

void DrawPortValue(std::uint16_t y, std::uint32_t value, const char* unit, std::uint16_t ink) {
    DrawReadout(k12x16Readout, ReadoutFormat::kMilli4, 380, y, value, unit, ink, kBlack);
}

void DrawPort(const PortRow& row, std::size_t slot) {
    // One copy of the current serves the test, the text, the picture and the power, so these agree
    // even if the shared reading changes meanwhile.
    const std::uint32_t current = *row.current;
    if (Changed(slot, *row.voltage)) DrawPortValue(row.y, *row.voltage, "V", kRed);
    // The picture is redrawn with the number because its colour depends on the same current.
    if (Changed(slot + 4, current)) {
        DrawPortValue(static_cast<std::uint16_t>(row.y + 25), current, "A", 0x07E0);
        DrawPortPicture(388, row.pictureY, row.picture, current, 0x8410, 0xD800, kBlack);
    }
    *row.power = PowerMilliwatts(current, *row.voltage);
    // The shared power is updated on every call, even when the change is too small to draw.
    if (Changed(slot + 8, *row.power)) DrawPortValue(static_cast<std::uint16_t>(row.y + 50), *row.power, "W", 0x421F);
}

}  // namespace

void DrawDigitsSetVoltage() {
    char text[16];
    FormatMilli3(text, sizeof text, g_SetVoltage, "V");
    Gfx20x29Digits565(58, 246, text, kRed, kBlack);
}

void DrawDigitsSetCurrent() {
    char text[16];
    FormatMilli3(text, sizeof text, g_SetCurrent, "A");
    Gfx20x29Digits565(228, 246, text, 0x841F, kBlack);
}

void DrawDigitsLocks() {
    // A locked knob gets the dark icon. The left one stands by the set voltage and the right one
    // by the set current.
    GfxAlphaIcon565(8, 246, g_OsselKnobLock, g_KnobLock != 0 ? 0x39E7 : kWhite, kBlack, 0);
    GfxAlphaIcon565(190, 246, g_OsselKnobLock, g_UpperKnobLock != 0 ? 0x39E7 : kWhite, kBlack, 0);
}

void DrawDigitsOutput() {
    DrawTerminals(8, 86, 0xF904, 0xC618, kBlack);
    DrawOutputSwitch(8, 120, 0x07E0, 0x2104, kBlack);
}

void DrawDigitsProtection() {
    // Equality does not count as below: with protection at 5500, a set voltage of 5499 lights the
    // plug green and 5500 greys it.
    const bool below = g_SetVoltage < g_UsbProtectVoltage;
    GfxAlphaIcon565(12, 176, g_OsselUsbPlug, below ? 0x07E0 : 0x4208, kBlack, 0);
    char text[16];
    FormatMilli3Short(text, sizeof text, g_UsbProtectVoltage, "V");
    Gfx12x16Digits565(8, 209, text, below ? 0x0018 : 0x8410, kBlack);
}

void DrawDigitsSoftKeys() {
    // The row is wiped first because the two sub-views put different texts on it. Rows 296 to 311
    // lie between the rules at 293 and 314, so those survive.
    LcdFill565(0, 296, 480, 16, kBar);
    if (g_OsselState.digitsView == 0) {
        DrawSoftKey({g_OsselReturnArrow, kMirrored, 8, 26, Text::kMainMenu}, 296, kWhite, kWhite, kBar);
        DrawSoftKey({g_OsselPower, 0, 104, 122, Text::kOutputSwitch}, 296, kWhite, kWhite, kBar);
        DrawSoftKey({g_OsselPower, 0, 200, 218, Text::kOneKeyOn}, 296, kWhite, kWhite, kBar);
    } else {
        for (std::size_t k = 0; k < kScreenMemories; ++k) {
            const auto x = static_cast<std::uint16_t>(96 * k);
            char text[16];
            // The colours are set again for each memory, because the current of the previous one
            // left the dimmer ink selected.
            UseOsselText(kWhite, kBar, kFont6x12);
            std::snprintf(text, sizeof text, "M%d", static_cast<int>(k + 1));
            GfxText565(static_cast<std::uint16_t>(x + 4), 296, text);
            FormatMilli3(text, sizeof text, MemoryVoltage(k), "V");
            GfxText565(static_cast<std::uint16_t>(x + 18), 296, text);
            FormatMilli3Short(text, sizeof text, MemoryCurrent(k), "A");
            UseOsselText(0x7B6C, kBar, kFont6x12);
            GfxText565(static_cast<std::uint16_t>(x + 60), 296, text);
        }
    }
    DrawSoftKey({g_OsselUpDownArrows, 0, 392, 410, Text::kSubMenu}, 296, kWhite, kWhite, kBar);
}

// The fills come first, since they would cover anything drawn earlier in their areas. The column
// at x 330 separates the main readouts from the ports. The measured numbers are left to
// DrawDigitsReadouts; only their V, A and W signs are placed here.
void DrawDigitsLayout() {
    LcdFill565(0, 0, 480, 32, kBar);
    LcdHLine565(0, 32, 480, kEdge);
    LcdFill565(0, 33, 480, 6, kFrame);
    LcdFill565(0, 39, 480, 242, kBlack);
    LcdFill565(0, 281, 480, 6, kFrame);
    LcdHLine565(0, 287, 480, kEdge);
    LcdFill565(0, 288, 480, 32, kBar);
    LcdFill565(330, 39, 6, 242, kFrame);
    LcdVLine565(336, 39, 242, kEdge);
    GfxAlphaIconCut565(8, 6, g_OsselLogo, 0xC000, kBar, 0);
    DrawOsselText(100, 8, Text::kDigitsTitle, kWhite, kBar);
    GfxAlphaIconCut565(450, 8, g_OsselSpeaker, 0xDEFB, kBar, 0);
    if (g_BeepOn == 0) DrawSpeakerCross565(450, 9, SpeakerCross::kWide, 0xC600);
    for (const std::uint16_t x : {2, 98, 194, 290, 386}) {
        LcdHLine565(x, 292, 92, 0x2610);
        LcdHLine565(x, 293, 92, 0x2410);
        LcdHLine565(x, 314, 92, 0x2410);
        LcdHLine565(x, 315, 92, 0x2610);
    }
    DrawDigitsSoftKeys();
    DrawDigitsSetVoltage();
    DrawDigitsSetCurrent();
    DrawDigitsLocks();
    DrawDigitsOutput();
    DrawModePicture(8, 50, kWhite, kBlack);
    DrawDigitsProtection();
    DrawPortPicture(388, 48, g_OsselPortQc, g_QcCurrent, 0x8410, 0xD800, kBlack);
    DrawPortPicture(388, 168, g_OsselPortPd, g_PdCurrent, 0x8410, 0xD800, kBlack);
    Gfx40x45Digits565(258, 60, "V", 0xC7E0, kBlack);
    Gfx40x45Digits565(258, 120, "A", 0xC7E0, kBlack);
    Gfx40x45Digits565(258, 180, "W", 0xC7E0, kBlack);
    LcdFill565(0, 235, 330, 2, 0x8410);
    DrawShadedBar(70);
    DrawShadedBar(190);
}

// Main power is left out because it never shows a set point in place of the reading.
void ForgetDigitsMainReadouts() {
    g_DisplayCache.setU32(kMainVoltage, kEmptiedSlot);
    g_DisplayCache.setU32(kMainCurrent, kEmptiedSlot);
}

void DrawDigitsReadouts() {
    DrawMainReadout(kMainVoltage, g_MeasVoltage, g_SetVoltage, 50);
    DrawMainReadout(kMainCurrent, g_MeasCurrent, g_SetCurrent, 110);
    // Power comes from the raw readings, not from the set points that the two rows above may be
    // showing.
    const std::uint32_t power = PowerMilliwatts(g_MeasCurrent, g_MeasVoltage);
    g_MeasPower = power;
    // Unlike the port values, any difference redraws this one.
    if (power != g_DisplayCache.u32(kMainPower)) {
        g_DisplayCache.setU32(kMainPower, power);
        DrawReadout(k32x43Readout, ReadoutFormat::kMilli4, 100, 170, power, "", kReadout, kBlack);
    }
    DrawPort({&g_QcVoltage, &g_QcCurrent, &g_QcPower, g_OsselPortQc, 48, 80}, kPortStart);
    // The PD slots begin 12 after the QC ones, three values of 4.
    DrawPort({&g_PdVoltage, &g_PdCurrent, &g_PdPower, g_OsselPortPd, 168, 200}, kPortStart + 12);
}

}  // namespace ossel
