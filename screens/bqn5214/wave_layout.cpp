/*
 * Paints the screen around the chart and redraws single marks on request. Several items overlap,
 * so the order of painting is part of the result: DrawLayout ends with the two grey rows, and a
 * later redraw of the output mark or a memory box also repaints what belongs on top of it. The
 * marks themselves come from shared drawing functions, which get this screen's places and colours.
 */
#include "screens/bqn5214/wave_layout.h"

#include "gfx/generated_assets.h"
#include "gfx/text_565.h"
#include "lcd/panel.h"
#include "lcd/tick_flags.h"
#include "screens/bqn5214/clock_readout.h"
#include "screens/bqn5214/grey_fade.h"
#include "screens/bqn5214/memory_boxes.h"
#include "screens/bqn5214/palette.h"
#include "screens/bqn5214/protection_mark.h"
#include "screens/bqn5214/wave_chart.h"
#include "screens/common/chart_window.h"
#include "screens/common/crossed_speaker.h"
#include "screens/common/text_use.h"

namespace bqn5214::wave {

namespace {

constexpr std::uint16_t kChartBottom = 261;
constexpr MemoryBoxColours kMemoryColours{.label = 0x0310, .voltage = 0x8300, .current = 0x2104};
// With showsVoltage false, the voltage places and colours are left at zero.
constexpr ProtectionMarkStyle kProtection{.bracketX = 0, .bracketY = 279, .bracketWhenBelow = 0x630C,
                                          .bracketOtherwise = 0x07E0, .ground = kBlack, .showsVoltage = false,
                                          .voltageX = 0, .voltageY = 0, .voltageWhenAbove = 0,
                                          .voltageWhenEqual = 0, .voltageWhenBelow = 0};

// Seconds back from the newest sample: 9 at the left, 0 at the right.
void DrawTimeLabels() {
    // Ten labels for a window of 450 samples at 20 ms each, which is 9 s.
    constexpr std::size_t kLabelCount = 10;
    UseText(0, 5, kWhite, kBlack);
    for (std::size_t i = 0; i < kLabelCount; ++i) {
        const ChartTimeLabel label = ChartTimeLabelOf(0, i, kLabelCount);
        GfxText565(label.x, kChartBottom, label.text.data());
    }
}

void DrawLowerGreyRow() { DrawGreyFade(240, 301, 1, 240, 255, -1); }

// The bare mark, without the repairs that DrawOutputMark adds; DrawLayout uses it because it
// paints the boxes and grey rows afterwards.
void DrawOutputImage() { bqn5214::DrawOutputMark(48, 279, 0x27E4, 0x4208, kBlack); }

}  // namespace

// The grey rows lie over everything under them, and the first memory box over the output
// mark's last row: what is drawn again puts back what lies over it.
void DrawOutputMark() {
    DrawOutputImage();
    DrawMemoryBox(0);
}
void DrawProtectionMark() { bqn5214::DrawProtectionMark(kProtection); }
void DrawMemoryBox(int memory) {
    bqn5214::DrawMemoryBox(memory, kMemoryColours);
    DrawLowerGreyRow();
}
void DrawVoltageKnobMark() { bqn5214::DrawVoltageKnobMark(kVoltageKnob); }
void DrawCurrentKnobMark() { bqn5214::DrawCurrentKnobMark(kCurrentKnob); }

void DrawClock() {
    DrawClock565(ClockForm::kBlinkingColon, 410, 284, kWhite, kBlack);
}

void DrawLayout() {
    // Starts at the row where the chart's own fill ends, so the two fills together cover the
    // panel.
    LcdFill565(0, kChartBottom, static_cast<std::uint16_t>(g_LcdWidth),
               static_cast<std::uint16_t>(g_LcdHeight - kChartBottom), kBlack);
    DrawChart();
    DrawSpeakerMark565(456, 282, g_BQN5214Buzzer, kWhite, kBlack, kCrossRed);
    DrawOutputImage();
    DrawModeMark(108, 280, 0xC104, kBlack);
    DrawProtectionMark();
    DrawVoltageKnobMark();
    DrawCurrentKnobMark();
    DrawTimeLabels();
    // Calls the shared function directly, so the lower grey row is drawn once after all the boxes
    // instead of once for each box.
    for (int memory = 0; memory < kMemoryCount; ++memory) bqn5214::DrawMemoryBox(memory, kMemoryColours);
    DrawGreyFade(240, 276, 1, 240, 255, -1);
    DrawLowerGreyRow();
}

}  // namespace bqn5214::wave
