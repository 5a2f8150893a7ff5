#pragma once

#include <cstdint>
#include <optional>

#include "platform/shared_value.h"
#include "screens/brann/texts.h"

// What the Brann screens place alike: text settings, the clocks, the speaker mark, the title
// logo, soft keys and the held soft keys' results.
namespace brann {

constexpr std::uint16_t kWhite = 0xFFFF;
constexpr std::uint16_t kBlack = 0x0000;
constexpr std::uint16_t kRed = 0xF800;
constexpr std::uint16_t kTitleRed = 0xF800;
constexpr std::uint8_t kFont8x16 = 2;  // ASCII font of most texts, with GBK size 5
constexpr std::uint8_t kFont6x12 = 0;
constexpr std::uint8_t kFont8x12 = 1;
constexpr std::uint8_t kGbk12 = 0;
constexpr std::uint8_t kGbk16 = 5;
constexpr std::uint8_t kGbk24 = 16;
constexpr int kMirrored = 2;  // GfxAlphaIcon565 orientation
constexpr int kUpsideDown = 1;
constexpr std::uint16_t kSoftKeyRow = 220;
constexpr std::uint16_t kSaveDelay = 15;

void UseBrannText(std::uint16_t fore, std::uint16_t back, std::uint8_t asciiFont = kFont8x16,
                  std::uint8_t gbkSize = kGbk16);
void DrawBrannText(std::uint16_t x, std::uint16_t y, const char* text, std::uint16_t fore, std::uint16_t back);
void DrawBrannText(std::uint16_t x, std::uint16_t y, Text text, std::uint16_t fore, std::uint16_t back);
// Centred on `centre` in 8-pixel cells, from 0 when wider than the room left of it.
void DrawCentredText(std::uint16_t centre, std::uint16_t y, const char* text, std::uint16_t fore,
                     std::uint16_t back);

// The Shorter and Welder titles: ASCII font 5 / GBK size 16 in 12-pixel cells centred on x 200,
// black on white.
void DrawScreenTitle(Text title);

// "hh:mm" with the colon blinking; "hh:mm:ss".
void DrawBlinkingClock(std::uint16_t x, std::uint16_t y, std::uint16_t fore, std::uint16_t back);
void DrawSecondsClock(std::uint16_t x, std::uint16_t y, std::uint16_t fore, std::uint16_t back);

// The speaker at (x, y), crossed in 0x8000 from x + 8 while the beep is off.
void DrawBeepIndicator(std::uint16_t x, std::uint16_t y, std::uint16_t ink, std::uint16_t back);

void DrawLogo(std::uint16_t ink, std::uint16_t back);

// A soft key's icon at (iconX, iconY) and its label at (labelX, labelY).
struct SoftKey {
    const std::uint8_t* icon;
    int orientation;
    std::uint16_t iconX;
    std::uint16_t iconY;
    Text label;
};
void DrawSoftKeyIcon(const SoftKey& key, std::uint16_t ink, std::uint16_t back);

// A held F1..F4 returns 2, 4, 3 or 8, the screens of the menu's shortcuts; nothing else does.
std::optional<std::int32_t> HeldSoftKeyResult(std::uint8_t key);

// The 1 ms settle before an output switches, then the switch.
void ToggleOutput(platform::SharedValue<std::uint16_t>& output);

// The power of a voltage and a current in mW, taken in 64 bits; past 32 bits it stays at the most.
std::uint32_t PowerMilliwatts(std::uint32_t millivolts, std::uint32_t milliamps);

// The voltage a readout shows: the set point while the measured value lies within `window`.
std::uint16_t ShownVoltage(std::uint16_t measured, std::uint16_t set, std::uint16_t window);

}  // namespace brann
