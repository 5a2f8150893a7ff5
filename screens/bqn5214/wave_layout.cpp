#include "screens/bqn5214/wave_layout.h"

#include <cstdio>
#include <cstring>

#include "gfx/text_565.h"
#include "gfx/text_state.h"
#include "lcd/panel.h"
#include "lcd/tick_flags.h"
#include "screens/bqn5214/grey_fade.h"
#include "screens/bqn5214/memory_boxes.h"
#include "screens/bqn5214/palette.h"
#include "screens/bqn5214/protection_mark.h"
#include "screens/bqn5214/text_colours.h"
#include "screens/bqn5214/wave_chart.h"

namespace bqn5214::wave {

namespace {

constexpr std::uint16_t kChartBottom = 261;
constexpr MemoryBoxColours kMemoryColours{.label = 0x0310, .voltage = 0x8300, .current = 0x2104};
constexpr ProtectionMarkStyle kProtection{.bracketX = 0, .bracketY = 279, .bracketWhenBelow = 0x630C,
                                          .bracketOtherwise = 0x07E0, .ground = kBlack, .showsVoltage = false,
                                          .voltageX = 0, .voltageY = 0, .voltageWhenAbove = 0,
                                          .voltageWhenEqual = 0, .voltageWhenBelow = 0};

// Seconds back from the newest sample: 9 at the left, 0 at the right, centred on x 50 i + 21.
void DrawTimeLabels() {
    for (int i = 0; i <= 9; ++i) {
        char text[4];
        std::snprintf(text, sizeof text, "%d", 9 - i);
        UseText565(kWhite, kBlack);
        g_AsciiFont = 0;
        GfxText565(static_cast<std::uint16_t>(50 * i + 21 - 3 * static_cast<int>(std::strlen(text))), kChartBottom, text);
    }
}

}  // namespace

void DrawOutputMark() { bqn5214::DrawOutputMark(48, 279, 0x27E4, 0x4208, kBlack); }
void DrawProtectionMark() { bqn5214::DrawProtectionMark(kProtection); }
void DrawMemoryBox(int memory) { bqn5214::DrawMemoryBox(memory, kMemoryColours); }
void DrawVoltageKnobMark() { bqn5214::DrawVoltageKnobMark(kVoltageKnob); }
void DrawCurrentKnobMark() { bqn5214::DrawCurrentKnobMark(kCurrentKnob); }

void DrawClock() {
    char clock[sizeof "255:255"];
    std::snprintf(clock, sizeof clock, g_ClockSecond % 2 != 0 ? "%2d:%02d" : "%2d %02d", int{g_ClockHour},
                  int{g_ClockMinute});
    UseText565(kWhite, kBlack);
    GfxText565(410, 284, clock);
}

void DrawLayout() {
    LcdFill565(0, kChartBottom, static_cast<std::uint16_t>(g_LcdWidth),
               static_cast<std::uint16_t>(g_LcdHeight - kChartBottom), kBlack);
    DrawChart();
    DrawBuzzer({.x = 456, .y = 282, .colour = kWhite, .ground = kBlack, .crossColour = kCrossRed,
                .cross = BuzzerCross::kNarrow});
    DrawOutputMark();
    DrawModeMark(108, 280, 0xC104, kBlack);
    DrawProtectionMark();
    DrawVoltageKnobMark();
    DrawCurrentKnobMark();
    DrawTimeLabels();
    for (int memory = 0; memory < kMemoryCount; ++memory) DrawMemoryBox(memory);
    DrawGreyFade(240, 276, 1, 240, 255, -1);
    DrawGreyFade(240, 301, 1, 240, 255, -1);
}

}  // namespace bqn5214::wave
