/*
 * Turns one key code into a change of the iron's state or of the set temperature, and tells the
 * caller whether to leave, redraw its readouts or do nothing. Turning the iron off is announced
 * through g_StateRedraw instead of the result.
 */
#include "screens/station826/set_temp_keys.h"

#include "lcd/screen_control.h"
#include "lcd/shared_readings.h"
#include "lcd/shared_settings.h"
#include "screens/common/key_codes.h"
#include "screens/station826/set_temperature.h"

namespace station826 {

namespace {

constexpr std::uint16_t kSaveDelay = 20;
constexpr std::uint32_t kTurnedOff = 1;

SetTempKey Step(SetTempStep step) {
    // A step refused at a limit leaves a running g_SaveDelay as it is.
    if (!StepSetTemp(g_SetTemp, step)) return SetTempKey::kNone;
    g_SaveDelay = kSaveDelay;
    return SetTempKey::kChanged;
}

}  // namespace

SetTempKey ActOnSetTempKey(std::uint8_t key) {
    switch (key) {
        case KEY_F1: return SetTempKey::kLeave;
        case KEY_F2:
        case KEY_F2_HOLD:
            // Repeated F2 codes while the iron is off ask for no further redraw.
            if (g_IronState != kTurnedOff) {
                g_IronState = kTurnedOff;
                g_IronHeaterOn = 0;
                g_IronRunFlag = 0;
                g_StateRedraw = 1;
            }
            return SetTempKey::kNone;
        case KEY_F3:
        case KEY_F3_HOLD: return Step(SetTempStep::kUp);
        case KEY_F4:
        case KEY_F4_HOLD: return Step(SetTempStep::kDown);
        case KEY_F5:
        case KEY_F5_HOLD: return Step(SetTempStep::kRoundDown);
        case KEY_F6:
        case KEY_F6_HOLD: return Step(SetTempStep::kRoundUp);
        default: return SetTempKey::kNone;
    }
}

}  // namespace station826
