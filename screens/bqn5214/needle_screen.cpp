/*
 * Runs the Needle screen until a key or the port ends it. Entry empties the display cache, resets
 * the readout state and paints the layout; each pass of the loop then serves the ticks that are
 * due, one key and the panel update. The 20 ms tick stores a current sample in the shared ring,
 * picks the range from the newest eight and moves the needle. Readouts follow the slower 500 ms
 * tick, and keys that change a set point mark them for redrawing.
 */
#include "screens/bqn5214/needle_screen.h"

#include <algorithm>

#include "lcd/display_cache.h"
#include "lcd/display_ports.h"
#include "lcd/key_queue.h"
#include "lcd/shared_readings.h"
#include "lcd/shared_settings.h"
#include "lcd/tick_flags.h"
#include "screens/bqn5214/charging_animation.h"
#include "screens/bqn5214/needle.h"
#include "screens/bqn5214/needle_layout.h"
#include "screens/bqn5214/needle_range.h"
#include "screens/bqn5214/output_readouts.h"
#include "screens/bqn5214/set_point_keys.h"
#include "screens/common/screen_pass.h"

namespace {

using namespace bqn5214;
using namespace bqn5214::needle;

constexpr std::uint16_t kRingLast = 6399;

constexpr PortReadoutStyle kPortReadouts{.qc = {{400, 128}, {400, 149}, {400, 170}},
                                         .pd = {{400, 226}, {400, 247}, {400, 268}},
                                         .currentColour = 0x07E0,
                                         .powerColour = 0xFA08};
constexpr MainReadoutStyle kMainReadouts{.font = &k20x22Readout,
                                         .voltage = {220, 172},
                                         .current = {80, 208},
                                         .power = {220, 208},
                                         .voltageColour = 0xFFFF,
                                         .currentColour = 0x001F,
                                         .powerColour = 0xFFE0};

// Kept at file level so that SetPointsChanged, called from the key handling, can reach it.
MainReadoutState readouts;  // of this visit

void SetPointsChanged() { readouts.setPointsChanged(); }

// The shared key handling draws nothing of this screen by itself; it calls back through these
// entries.
constexpr SetPointKeyScreen kKeys{.showSetVoltage = DrawSetVoltage,
                                  .showSetCurrent = DrawSetCurrent,
                                  .showRecalledSetPoints = DrawSetPoints,
                                  .setPointsChanged = SetPointsChanged,
                                  .drawProtectionMark = DrawProtectionMark,
                                  .drawMemoryBox = DrawMemoryBox,
                                  .drawOutputMark = DrawOutputMark,
                                  .drawVoltageKnobMark = DrawVoltageKnobMark,
                                  .drawCurrentKnobMark = DrawCurrentKnobMark};

// The ring is shared with other screens, so an index they left at the end wraps too.
void SampleAndMoveNeedle() {
    const std::uint16_t index = g_WaveIndex >= kRingLast ? 0 : static_cast<std::uint16_t>(g_WaveIndex + 1);
    g_WaveIndex = index;
    const std::uint32_t current = g_MeasCurrent;
    // The ring holds 16-bit samples, so the range is chosen from the low half, while the needle
    // below uses the full reading.
    g_WaveSamples16[index] = static_cast<std::uint16_t>(current & 0xFFFFu);
    const std::uint8_t range = RangeForLargest(LargestOfNewestEight(index));
    if (range != g_MeterScale) {
        // The old labels must go while g_MeterScale still names their range; after the assignment
        // their places would be lost.
        RemoveRangeLabels(g_MeterScale);
        g_MeterScale = range;
        DrawRangeLabels(range);
        DrawRangeUnit(range);
    }
    const std::uint32_t position = NeedlePositionFor(range, current);
    // Compared in 64 bits because the position is unsigned and the stored one signed. The limit of
    // 200 comes before the narrowing, so a huge position cannot turn negative.
    if (static_cast<std::int64_t>(position) != NeedlePositionDrawn()) BQN5214MoveNeedle(static_cast<std::int32_t>(std::min<std::uint32_t>(position, 200)));
}

}  // namespace

std::int32_t BQN5214NeedleScreen() {
    // Fills every slot with 0xFF bytes, so that values left by another screen do not pass for ones
    // already drawn here.
    g_DisplayCache.fill(0xFF);
    readouts = {};
    DrawLayout();
    ChargingAnimation charging({.qcX = 344, .qcY = 149, .pdX = 344, .pdY = 247});
    for (;;) {
        if (TakeTick(g_Tick200ms)) charging.step();
        if (TakeTick(g_Tick20ms)) {
            // Readouts wait for a pass without a 20 ms tick; the 500 ms flag is not even looked at
            // in the others.
            SampleAndMoveNeedle();
        } else if (TakeTick(g_Tick500ms)) {
            DrawPortReadouts(kPortReadouts);
            DrawMainReadouts(kMainReadouts, readouts);
        }
        // The clock's colon blinks, so it is drawn again each second.
        if (TakeTick(g_SecondTick)) DrawClock();
        // A key that yields a result ends the screen at once, before this pass is presented.
        if (const auto result = ServeSetPointKey(PopKey(), kKeys)) return *result;
        PresentLcdBQN5214();
        if (ScreenMustLeave(g_LcdPortBQN5214)) return 0;
    }
}
