#pragma once

#include <cstdint>

#include "screens/ossel/texts.h"

// What the Ossel screens place alike: text settings, the clocks, the speaker mark, soft keys,
// the port pictures and the settle after a set-point change.
namespace ossel {

constexpr std::uint16_t kWhite = 0xFFFF;
constexpr std::uint16_t kBlack = 0x0000;
constexpr std::uint16_t kRed = 0xF800;
constexpr std::uint8_t kFont8x16 = 2;  // ASCII font of most texts, with GBK size 5
constexpr std::uint8_t kFont6x12 = 0;
constexpr std::uint8_t kGbk16 = 5;
constexpr std::uint8_t kGbk24 = 16;
constexpr int kMirrored = 2;  // GfxAlphaIcon565 orientation
constexpr std::uint16_t kPortBusyMilliamps = 51;

// ASCII font 2 and GBK size 5 (or the given ones) in these RGB565 colours.
void UseOsselText(std::uint16_t fore, std::uint16_t back, std::uint8_t asciiFont = kFont8x16,
                  std::uint8_t gbkSize = kGbk16);
void DrawOsselText(std::uint16_t x, std::uint16_t y, Text text, std::uint16_t fore, std::uint16_t back);

// "hh:mm" with the colon blinking; "hh:mm:ss".
void DrawBlinkingClock(std::uint16_t x, std::uint16_t y, std::uint16_t fore, std::uint16_t back);
void DrawSecondsClock(std::uint16_t x, std::uint16_t y, std::uint16_t fore, std::uint16_t back);

// The speaker at (x, y), crossed in 0x8000 from x + 8 while the beep is off.
void DrawBeepIndicator(std::uint16_t x, std::uint16_t y, std::uint16_t ink, std::uint16_t back);

// One soft key: its 16 x 16 icon and its label on one row.
struct SoftKey {
    const std::uint8_t* icon;  // may be null
    int orientation;
    std::uint16_t iconX;
    std::uint16_t labelX;
    Text label;
};
void DrawSoftKey(const SoftKey& key, std::uint16_t y, std::uint16_t iconInk, std::uint16_t textInk,
                 std::uint16_t back);

// The QC or PD picture in `busy` from kPortBusyMilliamps (or `threshold`) on, else `idle`.
void DrawPortPicture(std::uint16_t x, std::uint16_t y, const std::uint8_t* picture, std::uint32_t milliamps,
                     std::uint16_t idle, std::uint16_t busy, std::uint16_t back,
                     std::uint32_t threshold = kPortBusyMilliamps);

// A 3-pixel rule centred on x 300, 320 wide, shading from light grey in the middle.
void DrawCentredShade(std::uint16_t y);

// After an accepted set-point or output change: the 1 ms settle, then the save countdown.
void NoteSettingChanged(std::uint16_t saveDelay);

}  // namespace ossel
