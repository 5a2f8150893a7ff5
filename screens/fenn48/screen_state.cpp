/*
 * Holds the main screen's shared state and can mark its arc dots and ring segments as not yet
 * drawn.
 */
#include "screens/fenn48/screen_state.h"

#include <cstring>

namespace fenn48 {

ScreenState g_Fenn48ScreenState;

void ForgetDrawnMarks() {
    std::memset(g_Fenn48ScreenState.gunArcDrawn, 0xFF, sizeof g_Fenn48ScreenState.gunArcDrawn);
    std::memset(g_Fenn48ScreenState.ironRingDrawn, 0xFF, sizeof g_Fenn48ScreenState.ironRingDrawn);
}

}  // namespace fenn48
