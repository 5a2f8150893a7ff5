/*
 * Feeds the needle meter from the shared settings and readings: it computes the tables, picks the
 * reading by channel, and names, steps and redraws the scale.
 */
#include "screens/brann/needle_source.h"

#include <algorithm>

#include "lcd/screen_control.h"
#include "lcd/shared_readings.h"
#include "lcd/shared_settings.h"
#include "screens/brann/furniture.h"
#include "screens/brann/texts.h"
#include "screens/common/needle_meter.h"

namespace brann {

NeedleTables EnterNeedleTables() {
    NeedleTables tables = ComputeNeedleTables();
    static_cast<void>(WriteNeedleTableFile(tables, NeedleTableForm::kPlain));
    return tables;
}

std::uint16_t ComplexNeedleReading() {
    switch (g_MeterChannel) {
        case 1: return g_CableNeedle;
        case 2: return g_QcAux[1];
        case 3: return g_PdNeedle;
        default: return g_MainNeedle;
    }
}

const char* ScaleName() {
    return TextAfter(Text::kScale0, std::min<std::uint8_t>(g_MeterScale, kNeedleScaleCount - 1));
}

void NextScale(const NeedleMeter& meter, std::uint16_t needle) {
    g_MeterScale = static_cast<std::uint8_t>(g_MeterScale >= kNeedleScaleCount - 1 ? 0 : g_MeterScale + 1);
    // `needle` is a position, not a reading, and is not converted to the new scale here; the
    // output screens' loop does that in its next MoveNeedle.
    DrawNeedleScale(meter, g_MeterScale, ScaleName());
    DrawNeedleAt(*meter.tables, needle, kNeedleColour);
    g_SaveDelay = kSaveDelay;
}

}  // namespace brann
