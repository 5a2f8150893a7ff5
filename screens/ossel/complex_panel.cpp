/*
 * Draws the right-hand panel, the output marks and the soft keys of the Complex screen from the
 * shared readings and settings. The caller's counters decide whether a main readout is being
 * edited, and the display cache holds the reading last drawn for each number. The direct draw
 * functions fill their slots as they draw, the periodic pass redraws what has drifted from its
 * slot, and the forget functions empty a slot so that the next periodic pass redraws it.
 */
#include "screens/ossel/complex_panel.h"

#include <cstdio>

#include "base/byte_order.h"
#include "gfx/alpha_565.h"
#include "gfx/digit_fonts_565.h"
#include "gfx/generated_assets.h"
#include "gfx/text_565.h"
#include "lcd/display_cache.h"
#include "lcd/number_formatters.h"
#include "lcd/panel.h"
#include "lcd/shared_readings.h"
#include "lcd/shared_settings.h"
#include "screens/common/readout_field.h"
#include "screens/ossel/furniture.h"
#include "screens/ossel/memories.h"
#include "screens/ossel/ossel_screen_state.h"
#include "screens/ossel/output_marks.h"
#include "screens/ossel/readout_text.h"

namespace ossel {

namespace {

constexpr std::uint16_t kPanel = 0xA5FC;
constexpr std::uint16_t kKeyGround = 0x630C;
constexpr std::uint16_t kLabelInk = 0x0104;

// Display-cache slots, 32-bit: the two readouts, then QC V, QC I, PD V, PD I.
constexpr std::size_t kVoltageSlot = 0;
constexpr std::size_t kCurrentSlot = 4;
constexpr std::size_t kPortSlots = 8;

// Subtracts the smaller from the larger, so the unsigned result can't wrap: 3 and 5 give 2 in
// either order.
std::uint32_t Gap(std::uint32_t a, std::uint32_t b) { return a > b ? a - b : b - a; }

void DrawMainReadout(std::uint16_t y, std::uint32_t measured, std::uint32_t set, bool editing, const char* unit,
                     std::uint16_t ink) {
    // A reading within 1 of the set point is shown as the set point, which keeps the last digit
    // still: with 5000 set, 4999 and 5001 show as 5000, while 4998 shows as itself. During an edit
    // the set point is shown whatever the reading, in red.
    const std::uint32_t shown = editing || Gap(measured, set) <= 1 ? set : measured;
    DrawReadout(k20x29Readout, ReadoutFormat::kMilli4, 368, y, shown, unit, editing ? kRed : ink, kPanel);
}

// The picture and its row belong to the current rows; voltage rows pass null, and DrawPortValue
// doesn't touch it for them.
struct PortValue {
    std::uint16_t y;
    bool voltage;
    const std::uint8_t* picture;
    std::uint16_t pictureY;
};

void DrawPortValue(const PortValue& port, std::uint32_t value) {
    char text[kReadoutTextSize];
    FormatReadout(text, sizeof text, value, ReadoutFormat::kMilli4, port.voltage ? "V" : "A");
    // The whole field is cleared first, so a shorter text leaves nothing of a longer one.
    LcdFill565(434, port.y, kReadout6x12Width, 12, kPanel);
    // Voltages turn red from 6001 up; 6000 is still black, and currents stay black at any value.
    UseOsselText(port.voltage && value > 6000 ? kRed : kBlack, kPanel, kFont6x12);
    GfxText565(434, port.y, text);
    if (!port.voltage) DrawPortPicture(370, port.pictureY, port.picture, value, 0x8410, 0xD800, kPanel);
}

// A key is 96 columns wide, so five fill the 480. The right corner is the left one mirrored, 8
// columns in from the key's end, and the side lines start 8 rows down, below the corners.
void DrawCap(std::uint16_t k) {
    const auto x = static_cast<std::uint16_t>(96 * k);
    LcdFill565(x, 301, 96, 19, kWhite);
    GfxAlphaIcon565(x, 301, g_OsselCapCorner, kWhite, kKeyGround, 0);
    GfxAlphaIcon565(static_cast<std::uint16_t>(x + 88), 301, g_OsselCapCorner, kWhite, kKeyGround, kMirrored);
    LcdVLine565(x, 309, 11, 0xC618);
    LcdVLine565(static_cast<std::uint16_t>(x + 95), 309, 11, 0xC618);
}

void DrawMemoryKey(std::size_t k) {
    const auto x = static_cast<std::uint16_t>(96 * k);
    char text[16];
    FormatMilli3(text, sizeof text, MemoryVoltage(k), "V");
    UseOsselText(0x001F, kWhite, kFont6x12);
    GfxText565(static_cast<std::uint16_t>(x + 6), 304, text);
    FormatMilli3(text, sizeof text, MemoryCurrent(k), "A");
    UseOsselText(0xC000, kWhite, kFont6x12);
    GfxText565(static_cast<std::uint16_t>(x + 50), 304, text);
}

// Icon and label sit 8 and 26 columns into the key, so key 2 has them at 200 and 218.
SoftKey KeyAt(std::uint16_t k, const std::uint8_t* icon, Text label, int orientation = 0) {
    return {icon, orientation, static_cast<std::uint16_t>(96 * k + 8), static_cast<std::uint16_t>(96 * k + 26), label};
}

}  // namespace

// The slot takes the reading even when the set point is what gets shown, because
// DrawComplexReadouts compares readings with readings. One local copy serves both the slot and the
// digits.
void DrawComplexVoltage(const ComplexCounters& counters) {
    const std::uint32_t measured = g_MeasVoltage;
    g_DisplayCache.setU32(kVoltageSlot, CacheKey(measured));
    DrawMainReadout(24, measured, g_SetVoltage, counters.voltageEdit != 0, "V", 0xC104);
}

void DrawComplexCurrent(const ComplexCounters& counters) {
    const std::uint32_t measured = g_MeasCurrent;
    g_DisplayCache.setU32(kCurrentSlot, CacheKey(measured));
    DrawMainReadout(56, measured, g_SetCurrent, counters.currentEdit != 0, "A", 0x2118);
}

// Emptied rather than set a little away from the reading, which may move there before the
// next readouts.
void ForgetComplexVoltage() { g_DisplayCache.setU32(kVoltageSlot, kEmptiedSlot); }
void ForgetComplexCurrent() { g_DisplayCache.setU32(kCurrentSlot, kEmptiedSlot); }

// A main readout under edit is left alone, since the edit draws it. The others are redrawn when
// more than 2 from the slot: after 5000, a reading of 5002 changes nothing and 5003 is drawn.
// Slots move just with a redraw, so a slow drift adds up until it shows.
void DrawComplexReadouts(const ComplexCounters& counters) {
    if (counters.voltageEdit == 0 && Gap(CacheKey(g_MeasVoltage), g_DisplayCache.u32(kVoltageSlot)) > 2) {
        DrawComplexVoltage(counters);
    }
    if (counters.currentEdit == 0 && Gap(CacheKey(g_MeasCurrent), g_DisplayCache.u32(kCurrentSlot)) > 2) {
        DrawComplexCurrent(counters);
    }
    const PortValue ports[] = {{90, true, nullptr, 0},
                               {100, false, g_OsselPortQc, 90},
                               {114, true, nullptr, 0},
                               {124, false, g_OsselPortPd, 114}};
    // Must keep the order of the rows above, as one index picks the row, the value and the slot;
    // the slots come out at 8, 12, 16 and 20.
    const std::uint32_t values[] = {g_QcVoltage, g_QcCurrent, g_PdVoltage, g_PdCurrent};
    for (std::size_t i = 0; i < 4; ++i) {
        const std::size_t slot = kPortSlots + 4 * i;
        if (Gap(values[i], g_DisplayCache.u32(slot)) <= 2) continue;
        g_DisplayCache.setU32(slot, values[i]);
        DrawPortValue(ports[i], values[i]);
    }
}

void DrawComplexEditArrow(std::uint16_t y, bool shown) {
    // Hidden, its box is cleared: white ink blended on white leaves a faint arrow.
    if (shown) {
        GfxAlphaIcon565(342, y, g_SupplyArrow, kRed, kWhite, 0);
    } else {
        // The picture starts with its width and height as little-endian 16-bit numbers, which give
        // the box to clear.
        LcdFill565(342, y, ReadU16Le(g_SupplyArrow), ReadU16Le(g_SupplyArrow + 2), kWhite);
    }
}

void DrawComplexLockMark(std::uint16_t y, bool shown) { DrawKnobLock(326, y, shown, 0x2100, kWhite); }

void DrawComplexProtection() {
    // The plug is green while the set voltage is below the protection voltage and grey from
    // equality upwards, so this has to be drawn again when either of them changes.
    GfxAlphaIcon565(368, 2, g_OsselUsbPlug, g_SetVoltage < g_UsbProtectVoltage ? 0x1402 : 0x4208, kPanel, 0);
    char text[16];
    FormatMilli3(text, sizeof text, g_UsbProtectVoltage, "V");
    Gfx12x17Digits565(420, 4, text, kBlack, kPanel);
}

void DrawComplexOutput() {
    DrawOutputSwitch(0, 114, 0x2604, 0x2104, kWhite);
    DrawModePicture(0, 0, 0xD904, kWhite);
}

// The row is cleared and the caps drawn before the labels, which lie on them. View 2 fills the
// first keys with the stored memories; views 0 and 1 share the first two keys and differ in the
// next two. The fifth key is the same in all three, so the user can move on from any view.
void DrawComplexSoftKeys() {
    LcdFill565(0, 304, 480, 16, kWhite);
    for (std::uint16_t k = 0; k < 5; ++k) DrawCap(k);
    const auto draw = [](const SoftKey& key) { DrawSoftKey(key, 304, kBlack, kLabelInk, kWhite); };
    if (g_OsselState.complexView == 2) {
        for (std::size_t k = 0; k < kScreenMemories; ++k) DrawMemoryKey(k);
    } else {
        draw(KeyAt(0, g_OsselReturnArrow, Text::kMainMenu, kMirrored));
        draw(KeyAt(1, g_OsselUpDownArrows, Text::kComplexScaleSet));
        if (g_OsselState.complexView == 0) {
            draw(KeyAt(2, g_OsselPower, Text::kComplexOutput));
            draw(KeyAt(3, g_OsselPower, Text::kOneKeyOn));
        } else {
            draw(KeyAt(2, g_SupplyPause, Text::kComplexPause));
            draw(KeyAt(3, g_SupplyPlay, Text::kComplexPlay));
        }
    }
    draw(KeyAt(4, g_OsselUpDownArrows, Text::kSubMenu));
}

// Expects its grounds to be filled already. The port numbers are not drawn here: their slots are
// still empty after the screen's cache fill, so the first DrawComplexReadouts draws them.
void DrawComplexPanel(const ComplexCounters& counters) {
    DrawBeepIndicator(290, 0, 0x2104, kWhite);
    DrawBlinkingClock(316, 2, kBlack, kWhite);
    DrawComplexVoltage(counters);
    DrawComplexCurrent(counters);
    DrawComplexOutput();
    DrawPortPicture(370, 90, g_OsselPortQc, g_QcCurrent, 0x8410, 0xD800, kPanel);
    DrawPortPicture(370, 114, g_OsselPortPd, g_PdCurrent, 0x8410, 0xD800, kPanel);
    DrawComplexProtection();
}

}  // namespace ossel
